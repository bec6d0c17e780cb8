#include "ChaineTerminal.h"

#include "AssistantsVehiculesEtOutils.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ControleManuel.h"
#include "ConvertisseurPosition.h"
#include "LigneC.h"
#include "LigneDroite.h"
#include "LiensPagesChamps.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "Vehicule.h"
#include "VehiculeAutoguidage.h"

#include <algorithm>
#include <cmath>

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

    // The manual-mode vehicle steers from the steering value within the active vehicle's stops.
    simule.controle.vehiculeActif = [] { return CanvasVehicule::vehiculeActif != nullptr; };
    simule.controle.outilActif = [] { return CanvasOutils::outilActif != nullptr; };
    simule.controle.angleVolant = [] { return AutoGuidage::AngleVolant; };
    simule.controle.convertirValeurDecimalEnDegres = [](double valeur) {
        AutoGuidage::ChargementParamAutoguidageVehicule();
        return AutoGuidage::ConvertirValeurDecimalEnDegres(valeur);
    };

    // Validating another implement weighs the current guidance line (its save and deletion
    // come with the lines page).
    CanvasOutils::LiensSelection().ligneValide = [] { return CanvasLignes::LigneValide; };
    CanvasOutils::LiensSelection().ligneNonSauvee = [] {
        const auto& courbe = CanvasLignes::LigneCourbeActive();
        if (courbe && !courbe->save)
            return true;
        const auto& droite = CanvasLignes::LigneDroiteActive();
        return droite && !droite->save;
    };

    // Coverage follows the implement and vehicle choices.
    ComposantsCouverture::Principal(&couverture);
    CanvasOutils::LiensSelection().initSectionOutil = [this](const std::shared_ptr<Outil>&) {
        couverture.InitSectionOutil();
    };
    CanvasVehicule::LiensSelection().initSectionVehicule = [this](const std::shared_ptr<Vehicule>& v) {
        couverture.InitSectionVehicule(v);
    };
    // The implement wizard's preview binds the record being edited, then the active one again.
    auto& apercu = CanvasAjoutOutils::Apercu();
    apercu.initSectionOutil = [this](const std::shared_ptr<Outil>& o) { couverture.controleDeSections.InitSectionOutil(o); };
    apercu.vehiculeParDefaut = [this] {
        if (!couverture.controleDeSections.GetVehicule())
            couverture.controleDeSections.SetVehicule(std::make_shared<Vehicule>());
    };
    apercu.rebrancherActif = [this] {
        auto& c = couverture.controleDeSections;
        if (CanvasOutils::outilActif)
            c.InitSectionOutil();
        else
        {
            c.SetSections(nullptr);
            if (auto* p = c.GetPositionDesSections())
                p->SetOutil(nullptr);
        }
    };
    // Switching fields clears the previous field's painting on screen only: its live journal
    // stays on disk until its task is closed, so unsaved coverage is never lost.
    CanvasChamps::Liens().suppressionPeinture = [this] { couverture.peinture.SuppressionPeinture(false); };

    // A task activated in manual mode puts the vehicle back where the task was left: the body
    // at rest there, and the object's pose with it so the next frame does not pull it back.
    LiensPagesChamps::placerVehicule = [this](const Vector3d& position, double cap) {
        simule.corps->Placer(Vector3d(position.x, 0.0, position.z), cap);
        deplacement.DefinirPose(PoseVehicule{static_cast<float>(position.x), 0.0f, static_cast<float>(position.z),
                                             static_cast<float>(cap)});
    };
}

ChaineTerminal::~ChaineTerminal()
{
    if (ComposantsCouverture::Principal() == &couverture)
        ComposantsCouverture::Principal(nullptr);
    CanvasOutils::LiensSelection().initSectionOutil = nullptr;
    CanvasOutils::LiensSelection().ligneValide = nullptr;
    CanvasOutils::LiensSelection().ligneNonSauvee = nullptr;
    CanvasVehicule::LiensSelection().initSectionVehicule = nullptr;
    CanvasVehicule::LiensSelection().couleursCarrosserie = nullptr;
    CanvasAjoutOutils::Apercu() = {};
    CanvasChamps::Liens().suppressionPeinture = nullptr;
    LiensPagesChamps::placerVehicule = nullptr;
}

void ChaineTerminal::BrancherControleManuel(ControleManuel& controle)
{
    // The working screen's slider is the steering value while steering is not engaged (the
    // protocol pages leave it to the slider in manual driving); engaged, the slider follows the
    // steering. A driver who moves it then takes the wheel back, as with a hand on the wheel.
    controle.lireVolant = [] { return AutoGuidage::AngleVolant; };
    controle.ecrireVolant = [](double v) {
        if (!std::isfinite(v))
            return;
        if (AutoGuidage::Autoguidage)
            AutoGuidage::Autoguidage = false;
        if (const Vehicule* vehicule = CanvasVehicule::vehiculeActif.get())
            v = std::clamp(v, std::min(vehicule->rotationVolantMaxGauche, vehicule->rotationVolantMaxDroite),
                           std::max(vehicule->rotationVolantMaxGauche, vehicule->rotationVolantMaxDroite));
        AutoGuidage::AngleVolant = v;
    };
    controle.plageVolant = [](double& gauche, double& droite, double& centre) {
        if (const Vehicule* v = CanvasVehicule::vehiculeActif.get())
        {
            gauche = v->rotationVolantMaxGauche;
            droite = v->rotationVolantMaxDroite;
            centre = v->positionCentreCapteurPreEquipe;
        }
    };
    CanvasVehicule::LiensSelection().couleursCarrosserie = [&controle](const CanvasVehicule::Couleurs3& c) {
        auto q = [](const CouleurCarrosserie& x) { return QColor::fromRgbF(x.r, x.g, x.b, x.a); };
        controle.DefinirCouleurs(q(c[0]), q(c[1]), q(c[2]));
    };
}

void ChaineTerminal::Demarrer() { couverture.Demarrer(); }
