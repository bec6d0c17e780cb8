/*
 * Creates plug-in objects and makes static calls by class name, through a registry filled by
 * Enregistrer. The value helpers convert the variant passed in and out, falling back on a default
 * or an empty result when the held type does not fit. A mutex guards the registry; failures are
 * reported as ErreurPlugin.
 */
#include "Plugin.h"

#include <mutex>

namespace ValeursPlugin
{
bool EnBool(const ValeurPlugin& v, bool defaut)
{
    if (auto b = std::get_if<bool>(&v))
        return *b;
    // Integers count as true unless 0. A double or a text gives the default, even 1.0 or "true".
    if (auto i = std::get_if<std::int64_t>(&v))
        return *i != 0;
    return defaut;
}

std::int64_t EnEntier(const ValeurPlugin& v, std::int64_t defaut)
{
    if (auto i = std::get_if<std::int64_t>(&v))
        return *i;
    if (auto b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit in 64
    // bits.
    if (auto d = std::get_if<double>(&v))
        return static_cast<std::int64_t>(*d);
    return defaut;
}

double EnDouble(const ValeurPlugin& v, double defaut)
{
    if (auto d = std::get_if<double>(&v))
        return *d;
    // Integers beyond 2^53 may lose their last digits. Unlike in EnEntier, a bool gives the
    // default.
    if (auto i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    return defaut;
}

std::string EnTexte(const ValeurPlugin& v)
{
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    // Bytes are copied one for one, with no check of the encoding.
    if (auto o = std::get_if<OctetsPlugin>(&v))
        return std::string(o->begin(), o->end());
    return {};
}

OctetsPlugin EnOctets(const ValeurPlugin& v)
{
    if (auto o = std::get_if<OctetsPlugin>(&v))
        return *o;
    if (auto s = std::get_if<std::string>(&v))
        return OctetsPlugin(s->begin(), s->end());
    return {};
}
} // namespace ValeursPlugin

void ObjetPlugin::DefinirEcouteur(const std::string& interfaceEcouteur,
                                  std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur)
{
    // One listener per interface name: a second call replaces the first.
    ecouteurs_[interfaceEcouteur] = std::move(ecouteur);
}

ValeurPlugin ClassePlugin::AppelerStatique(const std::string& methode, const ArgumentsPlugin&)
{
    // Default for classes without static methods; those that have some override it.
    throw ErreurPlugin("méthode statique inconnue : " + methode);
}

namespace
{
std::mutex verrou;
std::map<std::string, std::shared_ptr<ClassePlugin>>& Registre()
{
    // Built at first use, so a registration made during static initialisation finds the map ready.
    static std::map<std::string, std::shared_ptr<ClassePlugin>> registre;
    return registre;
}

std::shared_ptr<ClassePlugin> Classe(const std::string& nomClasse)
{
    std::lock_guard<std::mutex> g(verrou);
    auto it = Registre().find(nomClasse);
    if (it == Registre().end())
        throw ErreurPlugin("classe de plug-in introuvable : " + nomClasse);
    // The shared pointer is copied under the lock, so the class stays alive for the caller even if
    // Retirer runs meanwhile.
    return it->second;
}
} // namespace

void Plugin::Enregistrer(const std::string& nomClasse, std::shared_ptr<ClassePlugin> classe)
{
    std::lock_guard<std::mutex> g(verrou);
    Registre()[nomClasse] = std::move(classe);
}

void Plugin::Retirer(const std::string& nomClasse)
{
    std::lock_guard<std::mutex> g(verrou);
    Registre().erase(nomClasse);
}

bool Plugin::Existe(const std::string& nomClasse)
{
    std::lock_guard<std::mutex> g(verrou);
    return Registre().count(nomClasse) != 0;
}

std::shared_ptr<ObjetPlugin> Plugin::Creer(const std::string& nomClasse, const ArgumentsPlugin& arguments)
{
    // The lock is already released here, so a class may use the registry while creating its
    // object.
    auto objet = Classe(nomClasse)->Creer(arguments);
    // Null from the class becomes an exception, so callers get a valid object or an error.
    if (!objet)
        throw ErreurPlugin("création refusée : " + nomClasse);
    return objet;
}

ValeurPlugin Plugin::AppelerStatique(const std::string& nomClasse, const std::string& methode,
                                     const ArgumentsPlugin& arguments)
{
    return Classe(nomClasse)->AppelerStatique(methode, arguments);
}

void Plugin::Reinitialiser()
{
    std::lock_guard<std::mutex> g(verrou);
    Registre().clear();
}
