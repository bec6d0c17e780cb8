/*
 * Manages the mobile network page: operator, SIM and signal readings, the mobile data switch, and
 * the list of APNs with its add and modify form. Commands go out through gsm_, and answers return
 * by name to the handlers registered in the constructor. After an APN is added, modified, deleted
 * or selected, the answer's handler asks for the list again, so the rows show what the service
 * reports and not a local guess. Poll() repeats the readings each second while the page is active.
 * The rows, the highlight and selection_ are dropped together whenever the list is reloaded.
 */
#include "CanvasGsm.h"

#include "GsmManager.h"
#include "Log.h"
#include "RappelsNommes.h"
#include "UtilitaireAndroid.h"

#include <QVariantMap>

#include <algorithm>
#include <cctype>

namespace
{
const std::string Nom = CanvasGsm::NomScene;
// Also tells the form's two modes apart: ValiderFormulaire() adds when the title equals this text
// and modifies otherwise.
const QString TitreAjout = QStringLiteral("Ajouter un APN");

bool EstVrai(std::string t)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for accented bytes. "True" gives true; "1" gives false.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t == "true";
}

// The row text is drawn as markup, so a "<" or "&" in an APN's name has to be escaped to show as
// typed.
QString Html(const std::string& t) { return QString::fromStdString(t).toHtmlEscaped(); }
} // namespace

CanvasGsm::CanvasGsm(QObject* parent) : QObject(parent)
{
    auto enr = [](const char* h, RappelsNommes::Gestionnaire g) { RappelsNommes::Enregistrer(Nom, h, std::move(g)); };
    enr("OnGetListeApnCallback", [this](const std::string& t) { OnListe(t); });
    // Only stored here; OnListe() reads it when a list arrives.
    enr("OnGetApnActuelCallback", [this](const std::string& t) { dernierApnActuel_ = t; });
    enr("OnGetNomOperateurCallback", [this](const std::string& t) {
        labelOperateur_ = QStringLiteral("Opérateur : ") + QString::fromStdString(t);
        emit changement();
    });
    enr("OnGetEtatSimCallback", [this](const std::string& t) {
        labelEtatSim_ = QStringLiteral("État SIM : ") + QString::fromStdString(t);
        emit changement();
    });
    enr("OnGetTypeReseauCallback", [this](const std::string& t) {
        labelTypeReseau_ = QString::fromStdString(t);
        emit changement();
    });
    enr("OnGetQualiteSignalMobileCallback", [this](const std::string& t) {
        // An answer that gives no index keeps the last signal picture.
        if (const auto i = ListeApn::IndexSignal(t, nombreImages_))
        {
            indexSignal_ = *i;
            emit changement();
        }
    });
    enr("OnIsDonneesMobileActiveCallback", [this](const std::string& t) { OnDonnees(t); });
    enr("OnAjouterApnCallback", [this](const std::string& t) {
        // The typed values are cleared only on success, so that a refused APN can be corrected and
        // sent again.
        if (EstVrai(t))
            ViderSaisies();
        DemandeListe();
    });
    enr("OnModifierApnCallback", [this](const std::string&) {
        ViderSaisies();
        DemandeListe();
    });
    enr("OnSupprimerApnCallback", [this](const std::string&) { DemandeListe(); });
    enr("OnSelectionnerApnCallback", [this](const std::string&) { DemandeListe(); });
    // Nothing is taken from this answer: the state comes from IsDonneesMobileActive, which Poll()
    // repeats, and OnDonnees() then unlocks the switch.
    enr("OnSetDonneesMobileCallback", [](const std::string&) {});
}

CanvasGsm::~CanvasGsm()
{
    routines_.ArreterTout();
    RappelsNommes::Desinscrire(Nom);
}

void CanvasGsm::Activer(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    if (actif)
    {
        // The page asks a utilities service of its own whether the tablet is rooted.
        if (UtilitaireAndroid().ModeRoot())
        {
            gsm_ = GsmManager::Gsm();
            if (gsm_)
            {
                poll_ = routines_.Demarrer(Poll());
                gsm_->IsDonneesMobileActive();
                DemandeListe();
            }
        }
    }
    else
    {
        routines_.Arreter(poll_);
        poll_ = 0;
        DetruireLignes();
    }
    emit changement();
}

// Uses gsm_ without a test, so it may be started only once gsm_ is set, as Activer() does. It runs
// until stopped.
Routine CanvasGsm::Poll()
{
    while (true)
    {
        gsm_->GetNomOperateur();
        gsm_->GetEtatSim();
        gsm_->GetTypeReseau();
        gsm_->GetQualiteSignalMobile();
        gsm_->IsDonneesMobileActive();
        co_await AttendreSecondes{1.0};
    }
}

// Also resets selection_, so a caller that still needs the chosen APN must copy it beforehand.
void CanvasGsm::DetruireLignes()
{
    lignes_.clear();
    surbrillance_ = marque_ = -1;
    selection_.reset();
    emit lignesChange();
    emit changement();
}

void CanvasGsm::ViderSaisies()
{
    for (QString* s : {&inputNom_, &inputApn_, &inputUser_, &inputMdp_, &inputMcc_, &inputMnc_})
        s->clear();
    emit changement();
}

// Empties the list and shows the loading sign until OnListe() receives the answer.
void CanvasGsm::DemandeListe()
{
    if (!Boutons())
        return;
    chargement_ = true;
    gsm_->GetListeApn();
    DetruireLignes();
}

void CanvasGsm::OnListe(const std::string& t)
{
    lignes_ = ListeApn::Lire(t);
    surbrillance_ = marque_ = -1;
    selection_.reset();
    chargement_ = false;
    // This answer is for the next list; this one marks with the one stored before.
    if (gsm_)
        gsm_->GetApnActuel();
    const auto actuel = ListeApn::Lire(dernierApnActuel_);
    // An empty current id is ruled out because it would match the first row that has no id either.
    if (!actuel.empty() && !actuel.front().Id.empty())
        for (std::size_t i = 0; i < lignes_.size(); ++i)
            if (lignes_[i].Id == actuel.front().Id)
            {
                // With a current id of 12 and rows 7, 12 and 30, both become 1. Later clicks move
                // surbrillance_ only, so marque_ keeps pointing to the APN in use. selection_
                // stays empty: marking a row does not choose it.
                surbrillance_ = marque_ = static_cast<int>(i);
                break;
            }
    emit lignesChange();
    emit changement();
}

void CanvasGsm::OnDonnees(const std::string& t)
{
    donneesMobileActive_ = EstVrai(t);
    donneesInteractable_ = true;
    chargement_ = false;
    emit changement();
}

void CanvasGsm::ClicLigne(int index)
{
    if (index < 0 || index >= static_cast<int>(lignes_.size()))
        return;
    surbrillance_ = index;
    // Kept as a copy of the row, not as an index into lignes_.
    selection_ = lignes_[static_cast<std::size_t>(index)];
    emit changement();
}

void CanvasGsm::Ajouter()
{
    if (!Boutons())
        return;
    DetruireLignes();
    avances_ = false;
    formulaire_ = true;
    titreFormulaire_ = TitreAjout;
    // Only these two fields are prefilled; the other four keep their contents.
    inputMcc_ = QStringLiteral("268");
    inputMnc_ = QStringLiteral("06");
    emit changement();
}

void CanvasGsm::Modifier()
{
    if (!Boutons() || !selection_)
        return;
    // Unlike Ajouter(), this leaves the rows alone, because clearing them would drop the selection
    // that ValiderFormulaire() needs.
    formulaire_ = true;
    titreFormulaire_ = QStringLiteral("Modifier l'APN (") + QString::fromStdString(selection_->ApnBrut) + ')';
    inputNom_ = QString::fromStdString(selection_->Nom);
    inputApn_ = QString::fromStdString(selection_->ApnBrut);
    inputUser_ = QString::fromStdString(selection_->User);
    inputMdp_ = QString::fromStdString(selection_->Password);
    inputMcc_ = QString::fromStdString(selection_->Mcc);
    inputMnc_ = QString::fromStdString(selection_->Mnc);
    emit changement();
}

void CanvasGsm::BasculerAvances()
{
    if (!Boutons())
        return;
    avances_ = !avances_;
    labelParamAvancer_ = avances_ ? QStringLiteral("Paramètres avancés\n▲") : QStringLiteral("Paramètres avancés\n▼");
    emit changement();
}

void CanvasGsm::ValiderFormulaire()
{
    if (!Boutons())
        return;
    const auto s = [](const QString& q) { return q.toStdString(); };
    if (titreFormulaire_ == TitreAjout)
    {
        chargement_ = true;
        DetruireLignes();
        gsm_->AjouterApn(s(inputNom_), s(inputApn_), s(inputMcc_), s(inputMnc_), s(inputUser_), s(inputMdp_));
    }
    else
    {
        if (!selection_)
        {
            // Its row went with a list refresh: nothing to modify, the typed values stay.
            Log::Avertissement("[CanvasGsm] APN à modifier introuvable : rien n'est envoyé.");
            return;
        }
        // Copied before DetruireLignes() resets selection_. The service finds the entry by its old
        // APN, as the form may have changed it.
        const std::string ancien = selection_->ApnBrut;
        chargement_ = true;
        DetruireLignes();
        gsm_->ModifierApn(ancien, s(inputNom_), s(inputApn_), s(inputMcc_), s(inputMnc_), s(inputUser_),
                          s(inputMdp_));
    }
    // The form closes once the request is sent, without waiting for the answer.
    formulaire_ = false;
    emit changement();
}

void CanvasGsm::AnnulerFormulaire()
{
    if (!Boutons())
        return;
    formulaire_ = avances_ = false;
    ViderSaisies();
    DemandeListe();
}

void CanvasGsm::Supprimer()
{
    if (!Boutons() || !selection_)
        return;
    chargement_ = true;
    emit changement();
    // The rows stay until the answer arrives; its handler then reloads the list.
    gsm_->SupprimerApn(selection_->ApnBrut);
}

void CanvasGsm::Selectionner()
{
    if (!Boutons() || !selection_)
        return;
    chargement_ = true;
    emit changement();
    gsm_->SelectionnerApn(selection_->ApnBrut);
}

void CanvasGsm::DonneesMobile()
{
    if (!Boutons())
        return;
    // Locked until OnDonnees() reports a state, so that a second press does not send a request
    // based on the old one.
    donneesInteractable_ = false;
    chargement_ = true;
    emit changement();
    // Asks for the opposite of the last reported state; donneesMobileActive_ itself changes only
    // in OnDonnees().
    gsm_->SetDonneesMobile(!donneesMobileActive_);
}

// Closes both panels but, unlike AnnulerFormulaire(), keeps the typed values and does not reload
// the list.
void CanvasGsm::FermerPanneaux()
{
    formulaire_ = avances_ = false;
    emit changement();
}

QVariantList CanvasGsm::lignes() const
{
    QVariantList l;
    for (std::size_t i = 0; i < lignes_.size(); ++i)
    {
        const EntreeApn& e = lignes_[i];
        // The row text of the list, drawn styled: the second line lighter and smaller.
        const QString texte = Html(e.Nom) + " (" + Html(e.ApnBrut) + ")<br><font color=\"#ECECEC\" size=\"-1\">ID: " +
                              Html(e.Id) + " | Utilisateur: " + Html(e.User) + " | MCC: " + Html(e.Mcc) +
                              "| MNC: " + Html(e.Mnc) + "</font>";
        // id, nom and apn carry the raw values; only texte is escaped and holds markup.
        l.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(e.Id)},
                             {QStringLiteral("nom"), QString::fromStdString(e.Nom)},
                             {QStringLiteral("apn"), QString::fromStdString(e.ApnBrut)},
                             {QStringLiteral("texte"), texte}});
    }
    return l;
}
