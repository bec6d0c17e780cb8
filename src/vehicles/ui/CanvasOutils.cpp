#include "CanvasOutils.h"

#include "Log.h"
#include "Outil.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>

void CanvasOutils::OutilSelect(const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    outilActif = outil;
    if (liens.initSectionOutil)
        liens.initSectionOutil(outil);
    if (liens.afficherBoutonMenu)
        liens.afficherBoutonMenu(outil);
    if (liens.selectOutilEnSurbrillance)
        liens.selectOutilEnSurbrillance(outil->indexOutil, true);
    if (liens.desactiveSection)
        liens.desactiveSection();
    if (liens.initSections)
        liens.initSections();
    // The implement is active either way; a failed copy only loses the restore at next start.
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(*outil, Outil::Dossier, Outil::NomParam, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Enregistrement de l'outil actif impossible : ") + e.what());
    }
}

void CanvasOutils::InitDernierOutil()
{
    std::optional<Outil> copie;
    std::vector<Outil> liste;
    try
    {
        copie = SauvegardesBinaireGenerique::ChargerObjet<Outil>(Outil::Dossier, Outil::NomParam);
        if (!copie)
            return;
        liste = SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Lecture du dernier outil impossible : ") + e.what());
        return;
    }
    const int index = copie->indexOutil;
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
        return;
    OutilSelect(std::make_shared<Outil>(std::move(liste[static_cast<std::size_t>(index)])));
}

void CanvasOutils::Reinitialiser()
{
    outilActif.reset();
    liens = Liens{};
}
