#pragma once
#include "Outil.h"
#include "PositionDesSections.h"
#include "Routine.h"
#include "Sections.h"
#include "Vector3d.h"
#include "Vehicule.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Peinture;

// Owner of the active implement's sections at run time: places them at every fix, moves their
// quads, decides when the painting takes a pair of edge points, and switches each section on or
// off after its delay (one timed routine per section, stepped by the frame loop).
class ControleDeSections
{
public:
    using TableauSections = std::vector<Sections>;
    using Abonne = std::function<void(TableauSections*)>;

    // Height of the section quads above the ground (m).
    static constexpr double hauteur = 0.012;

    // One coloured quad per section, vertices in the local frame: left, right, left ahead,
    // right ahead; triangles (0, 2, 1) and (2, 3, 1).
    struct QuadSection
    {
        std::array<Vector3d, 4> sommets;
        Sections::Couleur couleur;
    };

    explicit ControleDeSections(Peinture* peinture = nullptr);
    ~ControleDeSections();
    void SetPeinture(Peinture* peinture) { peinture_ = peinture; }

    // Per-fix update: antenna position in the local frame and heading in degrees.
    void PeintureSection(double pos_x, double pos_y, double pos_z, double cap);
    void PeintureSection(const Vector3d& pos, double cap) { PeintureSection(pos.x, pos.y, pos.z, cap); }

    // Binds the active implement; does nothing without one.
    void InitSectionOutil();
    // Binds an implement being edited (wizard preview); it is placed at the next fix.
    void InitSectionOutil(const std::shared_ptr<Outil>& outil);
    // Binds the vehicle set through SetVehicule.
    void InitSectionVehicule();
    // First start on the vehicle object: an implement already active starts all off.
    void Demarrer();

    void AllumerSection(int numSection, double duree);
    void EteindreSection(int numSection, double duree);
    void DesactiverToutesLesSections();
    bool ToutesSectionAllume() const;
    bool ToutesSectionsEteinte() const;
    bool SectionActive() const;

    TableauSections* GetSections() const { return sections_; }
    void SetSections(TableauSections* sections);
    const std::optional<std::vector<int>>& EtatManuel() const { return etatManuel_; }
    void EtatManuel(std::optional<std::vector<int>> etat) { etatManuel_ = std::move(etat); }
    PositionDesSections* GetPositionDesSections() const { return positionDesSections_.get(); }
    const std::shared_ptr<Vehicule>& GetVehicule() const { return vehicule_; }
    void SetVehicule(std::shared_ptr<Vehicule> vehicule) { vehicule_ = std::move(vehicule); }
    // True while section i has a switch pending.
    bool RoutineEnCours(int i) const;
    std::size_t NombreCreneaux() const { return creneaux_.size(); }

    const Vector3d& Position() const { return position_; }
    double Rotation() const { return rotation_; }
    double DistanceSectionEntreDeuxPoints() const { return distanceSectionEntreDeuxPoints_; }
    double DeclanchementRecupPointPeinture() const { return declanchementRecupPointPeinture_; }
    const Vector3d& PositionPrecedente() const { return positionPrecedente_; }

    // Quads of the sections for drawing; Version() changes whenever they are rebuilt.
    const std::vector<QuadSection>& MeshSections() const { return meshSections_; }
    unsigned Version() const { return version_; }

    // Subscribers receive the section array each time it is replaced; returns an id.
    int AbonnerSectionsChanged(Abonne abonne);
    void DesabonnerSectionsChanged(int id);

    // Paint spacing (m) for an implement of width largeur with end speeds vG and vD.
    static double EspacementPeinture(double largeur, double vitesseGauche, double vitesseDroite);

private:
    Routine Basculer(int numSection, double duree, bool allumer, std::shared_ptr<GestionnaireRoutines::Id> id);
    void Demarrer(int numSection, double duree, bool allumer);
    void ConstruireQuads();
    void DeplacerQuads();
    void CalculDeclanchement();
    Outil* OutilLie() const;

    Peinture* peinture_ = nullptr;
    std::shared_ptr<Vehicule> vehicule_;
    std::unique_ptr<PositionDesSections> positionDesSections_;
    TableauSections* sections_ = nullptr;
    std::optional<std::vector<int>> etatManuel_;
    Vector3d position_;
    double rotation_ = 0.0;
    double distanceSectionEntreDeuxPoints_ = 0.0;
    Vector3d positionPrecedente_;
    double declanchementRecupPointPeinture_ = 0.0;
    std::vector<QuadSection> meshSections_;
    std::vector<Sections::Couleur> lastColors_;
    unsigned version_ = 0;
    std::vector<std::optional<GestionnaireRoutines::Id>> creneaux_;
    std::vector<std::pair<int, Abonne>> abonnes_;
    int prochainAbonne_ = 1;
    GestionnaireRoutines routines_;
};
