#pragma once
#include "UsbInterface.h"

#include <memory>
#include <mutex>

// The USB link over the maker's plug-in "com.lumetra.pluginusbserieandroid", which calls its
// listener "onDataReceived" from its own thread.
class LectureUsbAndroid : public UsbInterface
{
public:
    static constexpr const char* ClassePluginUsb = "com.lumetra.pluginusbserieandroid.UsbSerieAndroid";
    static constexpr const char* InterfaceEcouteur = "com.lumetra.pluginusbserieandroid.interfaces.DataCallback";

    LectureUsbAndroid();
    ~LectureUsbAndroid() override;

    int Initialisation() override;
    std::optional<std::vector<std::string>> ListePeripheriques() override;
    std::vector<int> NomInterfaces(int index) override;
    std::string Connexion(int interfaceUsb) override;
    std::string Deconnexion() override;
    void Ecrire(const OctetsPlugin& octets) override;
    void Ecrire(const std::string& texte) override;
    void DefinirReception(std::function<void(const std::string&)> reception) override;

    std::shared_ptr<ObjetPlugin> deviceListerObject;

private:
    // Shared with the plug-in's listener, which may outlive this link.
    struct Reception
    {
        std::mutex verrou;
        std::function<void(const std::string&)> rappel;
    };
    std::shared_ptr<Reception> reception_ = std::make_shared<Reception>();
    ObjetPlugin& Objet();
};

class UsbManager
{
public:
    UsbManager() = delete;
    // A new link at each call, without plug-in object yet.
    static std::unique_ptr<UsbInterface> LectureUsb();
};
