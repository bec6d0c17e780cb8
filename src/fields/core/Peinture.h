#pragma once
#include "EcrivainJournal.h"
#include "IndexTriangles.h"
#include "MeshCouverture.h"
#include "Routine.h"
#include "Sections.h"
#include "Vector3.h"
#include "Vector3d.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ControleDeSections;
class CompteurHectares;

// Paints the ground covered by the lit sections: pairs of edge points make strips, strips
// make meshes of quads (each quad its own four vertices), the quad between the last pair and
// the implement is drawn live, and every mesh update is journalled in the active field's
// "Taches" folder so that coverage survives a restart (appended by a writer thread, synced at
// least once a second, and folded into the mesh list by it at each rollover). Also owns the paint on/off button.
class Peinture
{
public:
    using Bande = std::vector<Vector3d>;
    using Quad = std::array<Vector3d, 4>;

    static constexpr int MAX_VERTEX_COUNT = 60000;
    static constexpr double hauteurPeinture = 0.01;
    static constexpr const char* NomJournal = "PeinturesTemp";
    static constexpr const char* NomListe = "AnciennePeinturesTemp";

    Peinture();
    ~Peinture();

    void SetControleDeSections(ControleDeSections* c) { controleDeSections_ = c; }
    void SetCompteurHectares(CompteurHectares* c) { compteurHectares_ = c; }
    // Metres by which the outer ends of a painted band are pushed outwards.
    void SetOffsetPeinture(double offset) { offsetPeinture_ = offset; }
    double OffsetPeinture() const { return offsetPeinture_; }

    // Start on the vehicle object: after the end of the first frame, subscribes to the
    // section changes and to the frame loop.
    void Demarrer();

    void AjoutPointsListes();
    void NouvelleListe();
    Vector3d DecalagePointSection(const Vector3d& gauche, const Vector3d& droit) const;
    void ModeAutoManuel();
    // Erases the coverage. With viderFichiersLive the field's two live files are emptied too,
    // so erased coverage does not come back at the next start; leaving a field for another
    // keeps them, so its unsaved coverage returns when it is opened again.
    void SuppressionPeinture(bool viderFichiersLive = true);
    void InitDernierPeinture();
    void GenerateListeMesh();
    // Steering engage and release toggle painting when the implement asks for it.
    void ParFrame();
    // Waits until every journal chunk queued so far is written and synced (folds, a field
    // change and quitting do it themselves); failed appends are logged.
    void ViderJournal();

    bool PeintureActive() const { return peintureActive_; }
    void PeintureActive(bool actif) { peintureActive_ = actif; }
    // 0: painting on, 1: off.
    int ImageBouton() const { return imageBouton_; }
    std::function<void()>& FonctionModeAutoManuel() { return fonctionModeAutoManuel_; }

    // Writable: a caller that replaces the list, or changes the vertices or indices of a mesh
    // other than the current one, calls AttendreCopiesJournal first.
    std::vector<MeshCouverture>& ListeMeshs() { return listeMeshs_; }
    // Returns once the journal writer has copied the finished meshes a rollover handed to it,
    // which it reads in place.
    void AttendreCopiesJournal()
    {
        if (ecrivain_)
            ecrivain_->AttendreCopies();
    }
    const std::vector<MeshCouverture>& ListeMeshs() const { return listeMeshs_; }
    int IndexMesh() const { return indexMesh_; }
    const std::vector<Bande>& PeintureListe() const { return listeDeListesPt_; }
    const Bande& ListeDePoints() const { return listeDePoints_; }
    const std::vector<Bande>& BandesSections() const { return listeDeListeDeSectionsConcecutive_; }
    const std::vector<std::vector<int>>& ListNumSectionConcecutive() const { return listNumSectionConcecutive_; }

    // Every coverage triangle, filed for the cut-off's top view.
    const IndexTriangles& Couverture() const { return couverture_; }
    // Changes whenever a mesh is added to or removed from the list (drawing rebuilds then);
    // growth of the current mesh only raises its vertex count.
    unsigned VersionListe() const { return versionListe_; }
    unsigned VersionContenu() const { return versionContenu_; }

    // The live quads between the last kept pairs and the implement, as drawn after each frame.
    std::vector<Quad> QuadsVivants() const;

    void SetSections(std::vector<Sections>* sections) { sections_ = sections; }

private:
    using Sommets = std::vector<Vector3>;
    void MeshBande(const Bande& bande, std::size_t debut, Sommets& sommets, std::vector<int>& indices) const;
    void MeshToutesSections();
    void MeshSectionsDisjointes();
    void GenerateMesh();
    void ApplyMesh(std::size_t avant, const std::vector<int>& nouveaux);
    // At a rollover (the per-fix chain) the fold is queued on the writer thread; elsewhere it is
    // waited for, and a list that cannot be written keeps the current mesh going.
    void CreateNewMesh(bool bascule = false);
    // Starts a new mesh when there is none or the current one is full.
    void AssurerPlace();
    void Indexer(const MeshCouverture& mesh, std::size_t premierIndice);
    void RebatirCouverture();
    // Folds the journal into the mesh list, safely against power cuts; false when the list
    // could not be written (the error is logged and the journal kept).
    bool Plier();
    // The same without waiting: queued behind the chunks already given, with the meshes the
    // writer's copy of the list lacks.
    void PlierSansAttendre();
    EcrivainJournal& Ecrivain();
    void SignalerErreursJournal();
    std::pair<Vector3d, Vector3d> BoutsOutil() const;
    Routine AttendreFinPremiereFrame();

    ControleDeSections* controleDeSections_ = nullptr;
    CompteurHectares* compteurHectares_ = nullptr;
    std::vector<Sections>* sections_ = nullptr;
    double offsetPeinture_ = 0.0;

    bool peintureActive_ = false;
    bool ancienValeurPeintureOnOff_ = false;
    int imageBouton_ = 1;
    std::function<void()> fonctionModeAutoManuel_;

    Bande listeDePoints_;
    std::vector<Bande> listeDeListesPt_;
    std::vector<std::vector<int>> listNumSectionConcecutive_;
    std::vector<std::vector<int>> ancienneListNumSectionConcecutive_;
    std::vector<Bande> listeDeListeDeSectionsConcecutive_;
    std::vector<MeshCouverture> listeMeshs_;
    int indexMesh_ = -1;
    std::size_t lastPointIndex_ = 0;
    std::size_t lastIndex_ = 0;
    std::vector<std::size_t> lastPointIndexParSection_;

    IndexTriangles couverture_;
    unsigned versionListe_ = 0;
    unsigned versionContenu_ = 0;
    int abonnement_ = 0;
    int rappelFrame_ = 0;
    GestionnaireRoutines routines_;
    // The journal goes through a writer thread: the per-fix chain only queues its chunks.
    std::unique_ptr<EcrivainJournal> ecrivain_;
    std::string dossierJournal_;
    // Shared with the queued chunks: the writer never frees it.
    std::shared_ptr<const std::filesystem::path> fichierJournal_;
    // Vertices of the current mesh that sit in asides of the journal, before its own (a fold
    // cut short and not yet redone).
    std::size_t sommetsAvantJournal_ = 0;
    // Meshes at the front of the list that the writer's copy holds as they are now.
    std::size_t miroir_ = 0;
};
