#pragma once
#include "JournalAppels.h"
#include "Plugin.h"
#include "ReponsesDifferees.h"

#include <memory>
#include <string>
#include <vector>

// A simulated update plug-in ("com.lumetra.majautoplugin"): the instance class lists the names
// set as the USB stick's installers and answers installs with `codeUsb`; the static bridge
// plays `progression` then `resultat` to the download's handlers, `delai` seconds apart. It
// downloads and installs nothing.
class MajSimule : public ClassePlugin
{
public:
    static std::shared_ptr<MajSimule> Enregistrer();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments) override;

    double delai = 0.5;
    std::vector<std::string> usb = {"tarnis_0.2.0.apk"};
    int codeUsb = 0;
    std::vector<std::string> progression = {"12.5|50|2.5|15", "37.5|50|2.5|5", "50|50|2.5|0"};
    std::string resultat = "0";
    JournalAppels journal;

private:
    ReponsesDifferees reponses_;
};
