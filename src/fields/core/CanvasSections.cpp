/*
 * Opens a link to the section controller of the active implement's protocol and runs the two-way
 * exchange with it. InitSections opens the link, DesactiveSection closes it, and InitSections does
 * nothing while a link is open. Answers arrive as text in OnSectionUpdate, which only stores them;
 * ParFrame acts on them: ModeAuto sends the requested states, ModeManuel makes the sections follow
 * the reported ones, TestGeneral moves the master button. ParFrame waits for a first readable
 * answer, because etatManuel_ is empty until then. OublierEchange clears the exchange between two
 * controllers.
 */
#include "CanvasSections.h"

#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "ControleDeSections.h"
#include "Horloge.h"
#include "Outil.h"
#include "Peinture.h"
#include "RappelsNommes.h"
#include "ReponseSections.h"
#include "SectionsProtocolesManager.h"
#include "Voisins.h"

CanvasSections::CanvasSections() = default;

// The callbacks handed out capture this page, so they are withdrawn before it goes. The painting
// and the section switching given to Demarrer must still exist at this moment.
CanvasSections::~CanvasSections()
{
    if (rappelFrame_ != 0)
        BoucleFrame::Retirer(rappelFrame_);
    if (abonnement_ != 0 && controleDeSections_ != nullptr)
        controleDeSections_->DesabonnerSectionsChanged(abonnement_);
    if (peinture_ != nullptr)
        peinture_->FonctionModeAutoManuel() = nullptr;
    Debrancher();
}

void CanvasSections::Demarrer(Peinture& peinture, ControleDeSections& controleDeSections)
{
    // A non-zero rappelFrame_ means already started; a second pass would subscribe and register
    // the frame work twice.
    if (rappelFrame_ != 0)
        return;
    peinture_ = &peinture;
    controleDeSections_ = &controleDeSections;
    peinture_->FonctionModeAutoManuel() = [this] { ModeAutoManuel(); };
    abonnement_ = controleDeSections_->AbonnerSectionsChanged([this](std::vector<Sections>* s) { Redimensionner(s); });
    // The subscription tells only of later changes, so the current array is taken by hand.
    Redimensionner(controleDeSections_->GetSections());
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
}

void CanvasSections::Brancher()
{
    principal = this;
    auto& liens = CanvasOutils::LiensSelection();
    liens.desactiveSection = [this] { DesactiveSection(); };
    liens.initSections = [this] { InitSections(); };
    Voisins::lienSections.init = [this] { return init_; };
    Voisins::lienSections.boutonGeneralVisible = [this] { return boutonVisible_; };
    Voisins::lienSections.etatGeneral = [this] { return etatGeneral_; };
    RappelsNommes::Enregistrer(NomObjet, NomRappel, [this](const std::string& texte) { OnSectionUpdate(texte); });
}

void CanvasSections::Debrancher()
{
    // Another page may have called Brancher since and now own the slots; emptying them would cut
    // that page off.
    if (principal != this)
        return;
    principal = nullptr;
    auto& liens = CanvasOutils::LiensSelection();
    liens.desactiveSection = nullptr;
    liens.initSections = nullptr;
    Voisins::lienSections = {};
    RappelsNommes::Desinscrire(NomObjet, NomRappel);
}

// Keeps a pointer to the implement's own array, not a copy, and sizes the delay lists to match; no
// array gives empty lists.
void CanvasSections::Redimensionner(std::vector<Sections>* sections)
{
    sections_ = sections;
    const std::size_t n = sections_ != nullptr ? sections_->size() : 0;
    anticipationSecOuverture_.assign(n, 0.0);
    anticipationSecFermeture_.assign(n, 0.0);
}

void CanvasSections::InitSections()
{
    if (protocoleActif_ || init_)
        return;
    const Outil* outil = Voisins::OutilActif();
    if (outil == nullptr)
        return;
    auto& manager = SectionsProtocolesManager::Instance();
    manager.SelectionnerProtocole(outil->protocoleCoupureAuto);
    protocoleActif_ = manager.GetProtocole();
    if (!protocoleActif_)
        return;
    if (!protocoleActif_->Init(NomObjet, NomRappel))
    {
        // Nothing is connected: the next implement choice tries again with a new object.
        protocoleActif_.reset();
        manager.Oublier();
        Signaler();
        return;
    }
    init_ = true;
    OublierEchange();
    // Set after OublierEchange, which clears it. Without it a first array of all 0 would equal the
    // zero-filled ancienEtat_ and not be sent.
    envoiComplet_ = true;
    AfficherGeneralBtn(true);
    // The controller starts in the mode the painting is in now.
    if (peinture_ != nullptr && peinture_->PeintureActive())
        protocoleActif_->ModeAuto();
    else
        protocoleActif_->ModeManuel();
}

void CanvasSections::DesactiveSection()
{
    if (protocoleActif_)
    {
        protocoleActif_->Deconnexion();
        // Disconnected once: the next selection must not disconnect it again.
        auto& manager = SectionsProtocolesManager::Instance();
        if (manager.GetProtocole() == protocoleActif_)
            manager.Oublier();
        AfficherGeneralBtn(false);
        protocoleActif_.reset();
        init_ = false;
    }
    // The next controller starts from nothing of this one's exchange.
    OublierEchange();
    // AfficherGeneralBtn signalled while protocoleActif_ was still set; this second signal lets
    // the page show the link as gone.
    Signaler();
}

void CanvasSections::OublierEchange()
{
    etatManuel_.reset();
    ancienEtatManuel_.clear();
    dernierTempsModeManuelSec_ = 0.0;
    etatAuto_.clear();
    ancienEtat_.clear();
    envoiComplet_ = false;
    // 3 and 2 are neither on nor off, so the first reported 0 or 1 differs from ancienEtatGeneral_
    // and reaches the button.
    etatGeneral_ = 3;
    ancienEtatGeneral_ = 2;
    if (controleDeSections_ != nullptr)
        controleDeSections_->EtatManuel(std::nullopt);
}

void CanvasSections::AfficherGeneralBtn(bool aff)
{
    boutonVisible_ = aff;
    protocolSectionOk_ = aff;
    Signaler();
}

void CanvasSections::OnSectionUpdate(const std::string& payload)
{
    // A late answer of a controller already let go must not drive the next one's sections.
    if (!protocoleActif_)
        return;
    auto reponse = LireReponseSections(payload);
    if (!reponse)
        return;
    if (reponse->general)
        etatGeneral_ = *reponse->general;
    etatManuel_ = std::move(reponse->etats);
}

void CanvasSections::ModeAutoManuel()
{
    if (peinture_ != nullptr && peinture_->PeintureActive())
    {
        if (controleDeSections_ != nullptr)
            controleDeSections_->EtatManuel(std::nullopt);
        if (protocoleActif_)
            protocoleActif_->ModeAuto();
    }
    else if (protocoleActif_)
    {
        protocoleActif_->ModeManuel();
    }
}

void CanvasSections::OnClickGeneral()
{
    general_ = !general_;
    texteGeneral_ = general_ ? TexteGeneralOn : TexteGeneralOff;
    Signaler();
}

// Reacts to a change of the reported switch, not to its level: if 0 was already handled and the
// driver then turns the button on, further reports of 0 leave it on until a 1 and a new 0 arrive.
// OnClickGeneral toggles, hence the check of general_ before each call.
void CanvasSections::TestGeneral(int etatGeneral)
{
    if (!boutonVisible_)
        return;
    if (etatGeneral == 1 && etatGeneral != ancienEtatGeneral_)
    {
        if (!general_)
            OnClickGeneral();
        ancienEtatGeneral_ = 1;
    }
    else if (etatGeneral == 0 && etatGeneral != ancienEtatGeneral_)
    {
        if (general_)
            OnClickGeneral();
        ancienEtatGeneral_ = 0;
    }
}

bool CanvasSections::TestDifferenceTableau(const std::vector<int>& tableau1, const std::vector<int>& tableau2)
{
    return tableau1 != tableau2;
}

void CanvasSections::ParFrame()
{
    if (!protocoleActif_ || Voisins::OutilActif() == nullptr || !etatManuel_ || !protocolSectionOk_)
        return;
    const bool peinture = peinture_ != nullptr && peinture_->PeintureActive();
    if (peinture)
        ModeAuto();
    // With painting off the sections follow the controller in any case; with painting on, only if
    // the implement has retourInfoCoupure, and then after ModeAuto has run.
    if (Voisins::OutilActif()->retourInfoCoupure || !peinture)
        ModeManuel();
    TestGeneral(etatGeneral_);
}

void CanvasSections::ModeAuto()
{
    if (sections_ == nullptr || !protocoleActif_)
        return;
    const std::size_t n = sections_->size();
    if (etatAuto_.size() != n || ancienEtat_.size() != n)
    {
        etatAuto_.assign(n, 0);
        ancienEtat_.assign(n, 0);
    }
    for (std::size_t i = 0; i < n; ++i)
        etatAuto_[i] = (*sections_)[i].sectionAllumeSansAnticipation ? 1 : 0;
    if (envoiComplet_ || TestDifferenceTableau(etatAuto_, ancienEtat_))
    {
        envoiComplet_ = false;
        protocoleActif_->Envoi(etatAuto_);
        ancienEtat_ = etatAuto_;
    }
}

// A changed report is applied at once, an unchanged one every PeriodeReapplication seconds. The
// repeat matters: say a 1 arrives at 0 s with a 2 s opening delay, then a 0 at 0.5 s. The section
// is still off, so the 0 starts nothing; the section comes on at about 2 s, and the repeat near
// 2.5 s finds it on and switches it off.
void CanvasSections::ModeManuel()
{
    if (!etatManuel_ || controleDeSections_ == nullptr)
        return;
    const std::vector<int>& etats = *etatManuel_;
    if (ancienEtatManuel_.size() != etats.size())
        ancienEtatManuel_.assign(etats.size(), 0);
    // Copied only when it changed: this runs every frame.
    if (controleDeSections_->EtatManuel() != etats)
        controleDeSections_->EtatManuel(etats);
    const double maintenant = Horloge::Temps();
    if (etats == ancienEtatManuel_ && maintenant - dernierTempsModeManuelSec_ < PeriodeReapplication)
        return;
    const Outil* outil = Voisins::OutilActif();
    if (sections_ != nullptr && outil != nullptr)
    {
        const std::size_t n = std::min(etats.size(), sections_->size());
        for (std::size_t i = 0; i < n; ++i)
        {
            if (i < anticipationSecOuverture_.size())
            {
                anticipationSecOuverture_[i] = outil->anticipationCoupureOuverture;
                anticipationSecFermeture_[i] = outil->anticipationCoupureFermeture;
            }
            Sections& s = (*sections_)[i];
            // Red for 0, white for any other value; the switching below reacts to 1 and 0 alone,
            // so a 2 would only colour the section.
            const float c = etats[i] != 0 ? 1.0f : 0.0f;
            s.color = {1.0f, c, c, 1.0f};
            if (etats[i] == 1 && !s.sectionAllume)
                controleDeSections_->AllumerSection(static_cast<int>(i), outil->anticipationCoupureOuverture);
            else if (etats[i] == 0 && s.sectionAllume)
                controleDeSections_->EteindreSection(static_cast<int>(i), outil->anticipationCoupureFermeture);
        }
    }
    ancienEtatManuel_ = etats;
    dernierTempsModeManuelSec_ = maintenant;
}

void CanvasSections::Signaler()
{
    if (surChangement)
        surChangement();
}
