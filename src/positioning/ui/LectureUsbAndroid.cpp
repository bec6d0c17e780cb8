/*
 * Drives the USB plug-in by method name. Initialisation creates the object and registers a
 * listener; the device calls then go through Objet, which throws until that has succeeded.
 * Received data takes the other direction, from the listener through the shared reception_ block
 * to the callback set by DefinirReception, which can be set before or after initialisation.
 */
#include "LectureUsbAndroid.h"

#include "Log.h"

LectureUsbAndroid::LectureUsbAndroid() = default;

LectureUsbAndroid::~LectureUsbAndroid()
{
    // Clearing waits for a delivery in progress, since the callback runs under the same lock; none
    // starts after this line.
    DefinirReception(nullptr);
}

int LectureUsbAndroid::Initialisation()
{
    // A second call keeps the existing object and listener. After a failure the pointer is empty,
    // so a new call tries again.
    if (deviceListerObject)
        return 0;
    try
    {
        // No host activity on this platform: the plug-in gets none.
        deviceListerObject = Plugin::Creer(ClassePluginUsb, {std::monostate{}});
        auto reception = reception_;
        deviceListerObject->DefinirEcouteur(InterfaceEcouteur,
                                            [reception](const std::string& methode, const ArgumentsPlugin& arguments)
                                            {
                                                if (methode != "onDataReceived" || arguments.empty())
                                                    return;
                                                // Held while the callback runs, so the callback must
                                                // not call DefinirReception: the mutex is not
                                                // recursive.
                                                std::lock_guard<std::mutex> g(reception->verrou);
                                                if (reception->rappel)
                                                    reception->rappel(ValeursPlugin::EnTexte(arguments[0]));
                                            });
        return 0;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[LectureUsbAndroid] Initialisation : ") + e.what());
        // Drops an object whose listener could not be set; otherwise the next call would return 0
        // with no reception in place.
        deviceListerObject.reset();
        return -1;
    }
}

ObjetPlugin& LectureUsbAndroid::Objet()
{
    if (!deviceListerObject)
        throw ErreurPlugin("plug-in USB non initialisé");
    return *deviceListerObject;
}

std::optional<std::vector<std::string>> LectureUsbAndroid::ListePeripheriques()
{
    auto v = Objet().Appeler("getListeUsb", {});
    if (auto* liste = std::get_if<TextesPlugin>(&v))
        return *liste;
    // No value means the answer was not a text list; an empty list is still an answer.
    return std::nullopt;
}

std::vector<int> LectureUsbAndroid::NomInterfaces(int index)
{
    auto v = Objet().Appeler("getInterfaceName", {std::int64_t{index}});
    std::vector<int> numeros;
    if (auto* liste = std::get_if<EntiersPlugin>(&v))
        for (auto n : *liste)
            numeros.push_back(static_cast<int>(n));
    return numeros;
}

std::string LectureUsbAndroid::Connexion(int interfaceUsb)
{
    return ValeursPlugin::EnTexte(Objet().Appeler("connexion", {std::int64_t{interfaceUsb}}));
}

std::string LectureUsbAndroid::Deconnexion()
{
    return ValeursPlugin::EnTexte(Objet().Appeler("deconnexion", {}));
}

void LectureUsbAndroid::Ecrire(const OctetsPlugin& octets)
{
    Objet().Appeler("ecrireDonnees", {octets});
}

void LectureUsbAndroid::Ecrire(const std::string& texte)
{
    Objet().Appeler("ecrireDonneesString", {texte});
}

void LectureUsbAndroid::DefinirReception(std::function<void(const std::string&)> reception)
{
    std::lock_guard<std::mutex> g(reception_->verrou);
    reception_->rappel = std::move(reception);
}

std::unique_ptr<UsbInterface> UsbManager::LectureUsb()
{
    return std::make_unique<LectureUsbAndroid>();
}
