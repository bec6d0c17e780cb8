/*
 * Splits the caster's answer into a header and the first stream bytes while it arrives in pieces.
 * feed() adds bytes to one buffer and Analyser() rescans it from the start until the state leaves
 * EnCours; finish() settles a reply that stopped early. From then on neither changes the buffer,
 * so the views returned by entete() and reste() stay usable as long as the object is left in
 * place. Status reading works on plain text and needs no decoder object.
 */
#include "DecodeurReponseCaster.h"

#include <charconv>

namespace
{
constexpr std::string_view PrefixeTable = "SOURCETABLE";

bool EstBlanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
} // namespace

DecodeurReponseCaster::Etat DecodeurReponseCaster::feed(std::string_view octets)
{
    // Bytes fed after the verdict are not stored: the caller has to take the rest of the stream
    // from its own reads.
    if (etat_ != Etat::EnCours)
        return etat_;
    // Bounded: once past the limit without an end of header the reply is refused.
    tampon_.append(octets);
    Analyser();
    return etat_;
}

void DecodeurReponseCaster::Analyser()
{
    const std::string_view t = tampon_;
    const std::size_t n = std::min(t.size(), PrefixeTable.size());
    // Only the bytes present are compared: "SOUR" matches and waits, while "HTTP" differs at once
    // and goes on to the header search.
    if (t.substr(0, n) == PrefixeTable.substr(0, n))
    {
        if (n == PrefixeTable.size())
            etat_ = Etat::TableSources;
        return; // maybe the start of "SOURCETABLE": wait for more
    }

    const std::size_t finLigne = t.find('\n');
    if (finLigne != std::string_view::npos && finLigne < TailleMaxEntete && t.substr(0, 3) == "ICY")
    {
        // Version 1 casters: the status line alone, sometimes followed by an empty line.
        finEntete_ = finLigne + 1;
        // For "ICY 200 OK\r\n" the line feed is at 11, so the header ends at 12, or at 14 when an
        // empty line is already there.
        if (t.substr(finEntete_, 2) == "\r\n")
            finEntete_ += 2;
        etat_ = Etat::Complet;
        return;
    }
    std::size_t fin = t.find("\r\n\r\n");
    std::size_t longueur = 4;
    const std::size_t finLf = t.find("\n\n");
    // The earlier ending wins: after a header closed by two line feeds, the stream bytes may hold
    // CR LF CR LF by chance.
    if (finLf != std::string_view::npos && (fin == std::string_view::npos || finLf < fin))
    {
        fin = finLf;
        longueur = 2;
    }
    // The limit bears on the header's end, not on the buffer, so a short header read together with
    // many stream bytes is accepted.
    if (fin != std::string_view::npos && fin + longueur <= TailleMaxEntete)
    {
        finEntete_ = fin + longueur;
        etat_ = Etat::Complet;
        return;
    }
    if (t.size() >= TailleMaxEntete)
        etat_ = Etat::Invalide;
}

DecodeurReponseCaster::Etat DecodeurReponseCaster::finish()
{
    if (etat_ != Etat::EnCours)
        return etat_;
    if (tampon_.empty())
    {
        etat_ = Etat::Invalide;
        return etat_;
    }
    // The caster stopped before ending its header: what came is the whole reply.
    finEntete_ = tampon_.size();
    etat_ = Etat::Complet;
    return etat_;
}

std::string_view DecodeurReponseCaster::entete() const
{
    if (etat_ == Etat::Complet)
        return std::string_view(tampon_).substr(0, finEntete_);
    if (etat_ == Etat::TableSources)
        return tampon_;
    return std::string_view(tampon_).substr(0, std::min(tampon_.size(), TailleMaxEntete));
}

std::string_view DecodeurReponseCaster::reste() const
{
    if (etat_ != Etat::Complet)
        return {};
    return std::string_view(tampon_).substr(finEntete_);
}

int DecodeurReponseCaster::statut() const
{
    if (etat_ != Etat::Complet)
        return -1;
    return LireStatut(entete());
}

int DecodeurReponseCaster::LireStatut(std::string_view reponse)
{
    std::string_view ligne = reponse.substr(0, reponse.find('\n'));
    const std::size_t espace = ligne.find(' ');
    if (espace == std::string_view::npos)
        return -1;
    std::string_view mot = ligne.substr(espace + 1);
    mot = mot.substr(0, mot.find(' '));
    while (!mot.empty() && EstBlanc(mot.front()))
        mot.remove_prefix(1);
    while (!mot.empty() && EstBlanc(mot.back()))
        mot.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is dropped here and negative values
    // are refused below.
    if (!mot.empty() && mot.front() == '+')
        mot.remove_prefix(1);
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
    // The whole word must be a number that fits an int: "200" gives 200, while "200x" and "-5"
    // give -1.
    if (mot.empty() || erreur != std::errc() || fin != mot.data() + mot.size() || valeur < 0)
        return -1;
    return valeur;
}

std::string DecodeurReponseCaster::InterpreteHttpResponse(std::string_view reponse)
{
    switch (const int statut = LireStatut(reponse))
    {
    case -1:
        return "Impossible d'interpréter la réponse HTTP du caster.";
    case 200:
        return "200 OK : Connexion au caster réussie.";
    case 401:
        return "401 Unauthorized : Identifiants incorrects.";
    case 403:
        return "403 Forbidden : Accès interdit (droits insuffisants ou mountpoint protégé).";
    case 404:
        return "404 Not Found : Point de montage inexistant.";
    case 408:
        return "408 Request Timeout : Timeout lors de la requête HTTP.";
    case 503:
        return "503 Service Unavailable : Service indisponible (caster surchargé ?).";
    default:
        return std::to_string(statut) + " : Code de statut HTTP non pris en charge.";
    }
}
