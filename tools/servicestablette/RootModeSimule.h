#pragma once
#include "Plugin.h"

#include <memory>

// A simulated root-mode object ("com.lumetra.utilitairesandroid.RootMode") answering `racine`.
class RootModeSimule : public ClassePlugin
{
public:
    static std::shared_ptr<RootModeSimule> Enregistrer(bool racine = true);
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
    bool racine = true;
};
