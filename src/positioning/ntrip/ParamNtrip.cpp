/*
 * Drives the NTRIP page: it loads the stored profiles into rows, passes the selected one to the
 * client and shows the state the client reports back. The client owns the selected and active
 * profiles, while the page keeps two parallel vectors, profiles and row flags, rebuilt together
 * from the stored list. Deleting a profile, mailing the logs and deleting the logs are coroutines
 * that ask a question and wait for its answer. They share one question and one answer, so starting
 * one stops the one before it. Changes reach QML through changement, and rebuilt rows also through
 * lignesChange.
 */
#include "ParamNtrip.h"

#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "DepotNtrip.h"
#include "Email.h"
#include "FilPrincipal.h"
#include "GGA.h"
#include "Log.h"
#include "Scene.h"

#include <QPointer>
#include <QThreadPool>
#include <QVariantMap>

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// Holds both the event log and its text export.
std::string DossierLog() { return (fs::path(DepotNtrip::DossierSauvegardes()) / "Logs" / "Ntrip").string(); }

QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

// Members are built in the order the header declares them: the timers, the folder and the logger
// must stay declared before the client, which receives them here.
ParamNtrip::ParamNtrip(QObject* parent)
    : QObject(parent), dossierLogNtrip_(DossierLog()), logger_(dossierLogNtrip_, FichierLogNtrip),
      client_(*this, logger_, minuterie_, this), editeur_(*this, minuterie_, this)
{
    client_.DefinirSourceGga([] { return GGA::GGAComplete(); });
    // Serial corrections need the page found at the end of the first frame, still present now, and
    // the antenna mode set to serial.
    client_.DefinirSourceSerie([this] {
        return serieConnue_ && CanvasPortSerie::Instance() &&
               CanvasSatellite::ModeAntennes().mode == ModeAntennes::PortSerie;
    });
    // The serial page is looked up for each block; without one the block is dropped.
    client_.DefinirSortieCorrections([](const QByteArray& bloc) {
        if (auto* serie = CanvasPortSerie::Instance())
            serie->EnvoiCmdsByte(std::vector<std::uint8_t>(bloc.begin(), bloc.end()));
    });
    DebutPage();
}

ParamNtrip::~ParamNtrip()
{
    // Suspended routines hold a pointer to this page, so they are stopped before the rest goes.
    routines_.ArreterTout();
    Scene::Retirer(this);
}

void ParamNtrip::DebutPage()
{
    Scene::Enregistrer(NomScene, this);
    // At the end of the first frame: the serial page exists, then the last profile reconnects.
    routines_.Demarrer([](ParamNtrip* page) -> Routine {
        // The page comes in as a parameter because the lambda object is gone once the starting
        // statement ends. A capture read after this suspension would be gone too, whereas a
        // parameter lives in the coroutine frame.
        co_await AttendreFinFrame{};
        page->RaccorderPosition();
        page->InitDernierUtilNtrip();
    }(this));
}

// Remembers just that the page was there; users of the serial port fetch the instance again.
void ParamNtrip::RaccorderPosition() { serieConnue_ = CanvasPortSerie::Instance() != nullptr; }

void ParamNtrip::DefinirTexteErreur(const QString& texte)
{
    textErreur_ = texte;
    emit changement();
}

void ParamNtrip::DefinirIndicateur(bool vert)
{
    indicateurVert_ = vert;
    emit changement();
}

// Needs no answer and starts no routine; a second alert replaces the text of the first.
void ParamNtrip::Alerte(const QString& titre, const QString& texte)
{
    alerteTitre_ = titre;
    alerteTexte_ = texte;
    alerteVisible_ = true;
    emit changement();
}

void ParamNtrip::FermerAlerte()
{
    alerteVisible_ = false;
    emit changement();
}

void ParamNtrip::Quitter()
{
    visible_ = false;
    emit changement();
}

// Rows and panel are refreshed before the page becomes visible, so it opens on current data.
void ParamNtrip::Afficher()
{
    RecupListNtrip(true);
    AfficherInfoNtrip();
    visible_ = true;
    emit changement();
}

void ParamNtrip::NouvelleConnexion() { editeur_.Afficher(); }

void ParamNtrip::OnClickModifNtrip()
{
    if (!client_.ntripSelect)
    {
        Alerte(QStringLiteral("Attention !"), QStringLiteral("Aucun profil NTRIP est sélectionner."));
        return;
    }
    editeur_.Afficher();
    ModificationNtrip(client_.ntripSelect);
}

void ParamNtrip::ModificationNtrip(const std::shared_ptr<Ntrip>& profil) { editeur_.ModifNtrip(profil); }

// Returns the number of stored profiles even when test is false, in which case the rows are left
// empty.
int ParamNtrip::RecupListNtrip(bool test)
{
    // Cleared and filled in step: position i in one vector is the same row as position i in the
    // other.
    profils_.clear();
    etatsLignes_.clear();
    const std::vector<Ntrip> liste = DepotNtrip::ChargerListe(&listeLisible_);
    // A damaged list is not an empty one: the last-used profile is kept for a later start.
    if (liste.empty() && listeLisible_)
        DepotNtrip::SupprimerParam();
    if (test)
    {
        for (std::size_t i = 0; i < liste.size(); ++i)
        {
            auto profil = std::make_shared<Ntrip>(liste[i]);
            // The position in the list replaces the stored index, since deletion and row marking
            // both work by position.
            profil->index = static_cast<int>(i);
            profils_.push_back(profil);
            etatsLignes_.push_back({});
        }
    }
    // Fresh rows carry no marks, so the active profile gets its own back; this also makes it the
    // selection.
    if (client_.ntripActif)
        SelectNtripEnSurbrillance(client_.ntripActif->index, true, true, client_.ntripActif);
    emit lignesChange();
    emit changement();
    return static_cast<int>(liste.size());
}

// Moves the highlight and the selection but leaves the active mark where it is. A position outside
// the rows is ignored.
void ParamNtrip::ClicLigne(int position)
{
    if (position < 0 || position >= static_cast<int>(profils_.size()))
        return;
    for (auto& l : etatsLignes_)
        l.surbrillance = false;
    etatsLignes_[static_cast<std::size_t>(position)].surbrillance = true;
    profils_[static_cast<std::size_t>(position)]->index = position;
    client_.ntripSelect = profils_[static_cast<std::size_t>(position)];
    emit changement();
}

// Keeps at most one row highlighted and one active. With surbrillance false, the highlight and the
// selection stay as they were; with actif false, no row remains active. For example (2, false,
// false, null) clears the active mark and nothing else. An index outside the rows changes nothing,
// not even the selection.
void ParamNtrip::SelectNtripEnSurbrillance(int index, bool surbrillance, bool actif, std::shared_ptr<Ntrip> ntrip)
{
    if (index < 0 || index >= static_cast<int>(etatsLignes_.size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    if (surbrillance)
    {
        if (ntrip)
            client_.ntripSelect = ntrip;
        for (auto& l : etatsLignes_)
            l.surbrillance = false;
        etatsLignes_[i].surbrillance = true;
    }
    for (auto& l : etatsLignes_)
        l.actif = false;
    etatsLignes_[i].actif = actif;
    emit changement();
}

// QML reads this again on lignesChange alone, so the marks in these maps date from the last
// rebuild; later moves show through ligneSurbrillance and ligneActive.
QVariantList ParamNtrip::lignes() const
{
    QVariantList lignes;
    for (std::size_t i = 0; i < profils_.size(); ++i)
    {
        QVariantMap ligne;
        ligne[QStringLiteral("url")] = Q(profils_[i]->url);
        ligne[QStringLiteral("pointDeMontage")] = Q(profils_[i]->pointDeMontage);
        ligne[QStringLiteral("utilisateur")] = Q(profils_[i]->utilisateur);
        ligne[QStringLiteral("etat")] = etatsLignes_[i].actif ? QStringLiteral("ACTIF") : QString();
        ligne[QStringLiteral("surbrillance")] = etatsLignes_[i].surbrillance;
        lignes.push_back(ligne);
    }
    return lignes;
}

int ParamNtrip::ligneSurbrillance() const
{
    for (std::size_t i = 0; i < etatsLignes_.size(); ++i)
        if (etatsLignes_[i].surbrillance)
            return static_cast<int>(i);
    return -1;
}

int ParamNtrip::ligneActive() const
{
    for (std::size_t i = 0; i < etatsLignes_.size(); ++i)
        if (etatsLignes_[i].actif)
            return static_cast<int>(i);
    return -1;
}

// Shows the profile only when a socket exists, a profile is active and the socket is connected.
// The other case also turns the green light off; the connected case does not turn it on, which is
// left to DefinirIndicateur.
void ParamNtrip::AfficherInfoNtrip()
{
    const auto& actif = client_.ntripActif;
    if (client_.SocketExiste() && actif && client_.SocketConnecte())
    {
        textEtatConnexion_ = QStringLiteral("Connecté");
        textAdresse_ = Q(actif->url);
        textInfoPointDeMontage_ = Q(actif->pointDeMontage);
        textUser_ = Q(actif->utilisateur);
    }
    else
    {
        textEtatConnexion_ = QStringLiteral("Déconnecté");
        textAdresse_.clear();
        textInfoPointDeMontage_.clear();
        textUser_.clear();
        indicateurVert_ = false;
    }
    emit changement();
}

// Finds the last-used profile among the stored ones and connects with it. A count of 0 also covers
// an unreadable list, and the last-used profile is forgotten only when the list was really read as
// empty.
void ParamNtrip::InitDernierUtilNtrip()
{
    if (RecupListNtrip(true) == 0)
    {
        if (listeLisible_)
            DepotNtrip::SupprimerParam();
        return;
    }
    const std::optional<Ntrip> dernier = DepotNtrip::ChargerParam();
    if (!dernier)
        return;
    for (std::size_t i = 0; i < profils_.size(); ++i)
    {
        // The first row with the same connection wins; password and index take no part in the
        // match.
        if (profils_[i]->MemeConnexion(*dernier))
        {
            auto profil = std::make_shared<Ntrip>(*dernier);
            // The stored position may have moved since it was saved.
            profil->index = static_cast<int>(i);
            client_.ntripSelect = profil;
            client_.Call(false);
            return;
        }
    }
    // Reached when no stored row matches, so the next start does not look for this profile again.
    DepotNtrip::SupprimerParam();
}

void ParamNtrip::PoserQuestion(const QString& titre, const QString& texte)
{
    questionTitre_ = titre;
    questionTexte_ = texte;
    questionVisible_ = true;
    // The old answer must be cleared here: a "yes" left from the previous question would let the
    // waiting routine go on at once.
    reponse_ = Reponse::Aucune;
    emit changement();
}

// Only records the answer; the waiting routine acts on it. A second press finds the question
// hidden and is ignored.
void ParamNtrip::RepondreQuestion(bool oui)
{
    if (!questionVisible_)
        return;
    questionVisible_ = false;
    reponse_ = oui ? Reponse::Oui : Reponse::Non;
    emit changement();
}

void ParamNtrip::SupprNtripConnexion()
{
    // Two waiting routines would both wake on the same answer: a "yes" meant for the deletion
    // would also send a log export still pending.
    routines_.Arreter(routineQuestion_);
    routineQuestion_ = routines_.Demarrer(RoutineSupprimerProfil());
}

Routine ParamNtrip::RoutineSupprimerProfil()
{
    if (!client_.ntripSelect)
    {
        Alerte(QStringLiteral("Attention !"), QStringLiteral("Aucun profil NTRIP sélectionner."));
        co_return;
    }
    PoserQuestion(QStringLiteral("Attention !"),
                  "Voulez vous vraiment supprimer la connexion NTRIP sur le point de montage " +
                      Q(client_.ntripSelect->pointDeMontage) + " ?");
    co_await AttendreQue{[this] { return reponse_ != Reponse::Aucune; }};
    // The wait spans frames, so the selection tested before it is tested again before use.
    if (reponse_ != Reponse::Oui || !client_.ntripSelect)
        co_return;
    // This copy keeps the profile alive after the client's selection is reset.
    const std::shared_ptr<Ntrip> selection = client_.ntripSelect;
    const int index = selection->index;
    DepotNtrip::Supprimer(index);
    // The client is told before the reload, because the reload marks the row at the active
    // profile's index. The reload then renumbers the rows: after deleting row 1, the former row 2
    // becomes 1.
    client_.ProfilSupprime(index, selection);
    client_.ntripSelect.reset();
    RecupListNtrip(true);
}

void ParamNtrip::OnClickExportLogs()
{
    routines_.Arreter(routineQuestion_);
    routineQuestion_ = routines_.Demarrer(RoutineExporterLogs());
}

Routine ParamNtrip::RoutineExporterLogs()
{
    PoserQuestion(QStringLiteral("Attention !"), QStringLiteral("Voulez-vous vraiment envoyer les logs ntrip ?"));
    co_await AttendreQue{[this] { return reponse_ != Reponse::Aucune; }};
    if (reponse_ == Reponse::Oui)
        EporterLogs();
}

// Without an active profile the body stops after saying so.
QString ParamNtrip::CorpsEmail() const
{
    QString corps = QStringLiteral("Voici le fichier de logs NTRIP exporté depuis Tarnis.\r\n");
    const auto& p = client_.ntripActif;
    if (!p)
        return corps + QStringLiteral("Aucun profil NTRIP actif.\r\n\r\n");
    corps += "Utilisateur : " + Q(p->utilisateur) + "\r\nAdresse : " + Q(p->url) + "\r\n";
    corps += QStringLiteral("Port : %1\r\n").arg(p->port);
    corps += "Point de montage : " + Q(p->pointDeMontage) + "\r\n";
    corps += QStringLiteral("Index : %1\r\n\r\n").arg(p->index);
    return corps;
}

// Disables the export and shows progress until the mail is answered. The text export and the body
// are made here, so the worker gets finished copies and does not read the page's state.
void ParamNtrip::EporterLogs()
{
    chargementVisible_ = true;
    exportActif_ = false;
    // Its signal also publishes the two flags set just above.
    DefinirTexteErreur(QStringLiteral("Envoi des logs en cours, patientez..."));
    const std::string exportTxt = (fs::path(dossierLogNtrip_) / FichierExport).string();
    logger_.ExporterEnTexte(exportTxt, logger_.Chemin());
    const std::string corps = CorpsEmail().toStdString();
    QPointer<ParamNtrip> moi(this);
    // The SMTP exchange blocks: off the main thread, the result comes back to it.
    QThreadPool::globalInstance()->start([moi, corps, exportTxt] {
        const bool ok = Email::EnvoyerEmailAvecPieceJointe("Logs NTRIP", corps, exportTxt);
        FilPrincipal::Poster([moi, ok] {
            // The page may have been destroyed while the mail was being sent; the pointer is then
            // null and the result is dropped.
            if (!moi)
                return;
            moi->chargementVisible_ = false;
            moi->exportActif_ = true;
            moi->DefinirTexteErreur(ok ? QStringLiteral("Log envoyé avec succès")
                                       : QStringLiteral("Erreur : log non envoyé"));
            emit moi->emailTermine(ok);
        });
    });
}

void ParamNtrip::OnClickSupprLogsNtrip()
{
    routines_.Arreter(routineQuestion_);
    routineQuestion_ = routines_.Demarrer(RoutineSupprimerLogs());
}

Routine ParamNtrip::RoutineSupprimerLogs()
{
    PoserQuestion(QStringLiteral("Attention !"), QStringLiteral("Voulez-vous vraiment supprimer les logs ntrip ?"));
    co_await AttendreQue{[this] { return reponse_ != Reponse::Aucune; }};
    if (reponse_ != Reponse::Oui)
        co_return;
    std::error_code e;
    // With the error code, a file that is missing or cannot be removed raises no exception, and
    // the second removal is still tried.
    fs::remove(fs::path(dossierLogNtrip_) / FichierExport, e);
    fs::remove(fs::path(dossierLogNtrip_) / FichierLogNtrip, e);
}
