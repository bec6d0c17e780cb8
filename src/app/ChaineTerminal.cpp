#include "ChaineTerminal.h"

#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "VehiculeAutoguidage.h"

ChaineTerminal::ChaineTerminal()
{
    // Every new local frame publishes its origin into the shared position state.
    ConvertisseurPosition::DefinirPublicationReference([](double lat, double lon) {
        Localisation::RefLatitude(lat);
        Localisation::RefLongitude(lon);
    });
    deplacement.BrancherSurChamps();

    // Guidance and steering read the active vehicle and implement through their own seams.
    VehiculeAutoguidage::actif = [] { return CanvasVehicule::vehiculeActif.get(); };
    OutilGuidage::outilActif = [] { return CanvasOutils::outilActif.get(); };
    AutoGuidage::Brancher();

    // Until the steering host exists the steering step only computes the target wheel angle.
    deplacement.chaine.guidageAutonome = [](const Vector3d& p) { AutoGuidage::Cible = AutoGuidage::PurePursuit(p); };
    deplacement.chaine.trieListe = &CanvasLignes::TrieListe;
    deplacement.chaine.calculDecalage = &BarreDecalage::CalculDecalage;
    deplacement.chaine.peintureSection = [this](const Vector3d& p, double cap) { couverture.PeintureSection(p, cap); };
    deplacement.chaine.coupureAuto = [this] { couverture.CoupureAuto(); };

    // Coverage follows the implement and vehicle choices.
    ComposantsCouverture::Principal(&couverture);
    CanvasOutils::LiensSelection().initSectionOutil = [this](const std::shared_ptr<Outil>&) {
        couverture.InitSectionOutil();
    };
    CanvasVehicule::LiensSelection().initSectionVehicule = [this](const std::shared_ptr<Vehicule>& v) {
        couverture.InitSectionVehicule(v);
    };
    // Switching fields clears the previous field's painting on screen only: its live journal
    // stays on disk until its task is closed, so unsaved coverage is never lost.
    CanvasChamps::Liens().suppressionPeinture = [this] { couverture.peinture.SuppressionPeinture(false); };
}

ChaineTerminal::~ChaineTerminal()
{
    if (ComposantsCouverture::Principal() == &couverture)
        ComposantsCouverture::Principal(nullptr);
    CanvasOutils::LiensSelection().initSectionOutil = nullptr;
    CanvasVehicule::LiensSelection().initSectionVehicule = nullptr;
    CanvasChamps::Liens().suppressionPeinture = nullptr;
}

void ChaineTerminal::Demarrer() { couverture.Demarrer(); }
