#pragma once
#include "MaJInterface.h"

#include <memory>

class ObjetPlugin;

// The update service over "com.lumetra.majautoplugin": the instance MajAutoPlugin (USB) and the
// static MajAutoBridge (download). A failed creation is logged and the service still made: USB
// then finds nothing, installs answer -2 and a download answers its result handler with "-2",
// as it does when the bridge refuses the download call.
//
// The plug-in bridge carries no array of texts: the USB names travel as one text, each name
// followed by "\n" ("" no name, "\n" one empty name).
class MaJAndroid : public MaJInterface
{
public:
    static constexpr const char* ClassePlugin = "com.lumetra.majautoplugin.MajAutoPlugin";
    static constexpr const char* ClasseBridge = "com.lumetra.majautoplugin.MajAutoBridge";
    static constexpr const char* ActiviteHote = "TarnisActivity";

    MaJAndroid();
    std::vector<std::string> CleUsbConnectee() override;
    int MettreAJourDepuisUsb(const std::string& nom) override;
    void TelechargementApplication(const std::string& nom, const std::string& code, const std::string& go,
                                   const std::string& progress, const std::string& result) override;

    static std::vector<std::string> LireNoms(const std::string& texte);
    static std::string EcrireNoms(const std::vector<std::string>& noms);

private:
    std::shared_ptr<ObjetPlugin> plugin_;
    bool bridge_ = false;
};
