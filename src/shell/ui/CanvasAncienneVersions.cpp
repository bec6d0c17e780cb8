/*
 * Runs the panel that lists older versions, shows the chosen one's description and downloads it.
 * Activating the panel or changing the beta switch starts a routine that fetches the list into
 * entrees_, from which lignes() builds the rows for QML. A click on a row copies its entry into
 * infoApkSelect_, and the install button reads that copy. The download reports back by scene and
 * callback name through RappelsNommes, and its busy flag lives in CanvasMaj.
 */
#include "CanvasAncienneVersions.h"

#include "CanvasChargement.h"
#include "CanvasMaj.h"
#include "InfoVersions.h"
#include "MajManager.h"
#include "RappelsNommes.h"
#include "ReglagesMaj.h"

#include <QVariantMap>

namespace
{
const std::string Nom = CanvasAncienneVersions::NomScene;
}

CanvasAncienneVersions::CanvasAncienneVersions(QObject* parent) : QObject(parent), maj_(MajManager::Maj())
{
    RappelsNommes::Enregistrer(Nom, "progressCallback", [this](const std::string& t) { progressCallback(t); });
    RappelsNommes::Enregistrer(Nom, "resultCallback", [this](const std::string& t) { resultCallback(t); });
}

CanvasAncienneVersions::~CanvasAncienneVersions()
{
    // Routines and named callbacks both hold this, so both must be gone before the members are
    // destroyed.
    routines_.ArreterTout();
    RappelsNommes::Desinscrire(Nom);
}

void CanvasAncienneVersions::Activer(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    if (actif)
    {
        // A list routine still waiting is stopped first, so that two of them never fill entrees_
        // in turn.
        routines_.Arreter(liste_);
        liste_ = routines_.Demarrer(RoutineListe());
    }
    else
        beta_ = false; // off again without a new list
    emit changement();
}

// Outside an active panel only the flag changes; the next Activer(true) then loads the list with
// it.
void CanvasAncienneVersions::OnToggleBetaChanged(bool etat)
{
    if (etat == beta_)
        return;
    beta_ = etat;
    emit changement();
    if (!actif_)
        return;
    routines_.Arreter(liste_);
    liste_ = routines_.Demarrer(RoutineListe());
}

Routine CanvasAncienneVersions::RoutineListe()
{
    chargement_ = true;
    entrees_.clear();
    surbrillance_ = -1;
    emit lignesChange();
    emit changement();
    // The answer can arrive after the panel is destroyed, so the lambda tests a QPointer instead
    // of capturing this.
    QPointer<CanvasAncienneVersions> moi(this);
    auto requete = InfoVersions::GetRequest([moi](std::optional<QString> r) {
        if (moi && r)
            moi->entrees_ = EntreesVersions::Lister(InfoVersions::LireListe(*r), moi->beta_);
    });
    // requete stays a local of the coroutine so that the request lives through the wait. A failed
    // request gives no text: entrees_ stays empty, yet the loading sign below is still cleared.
    co_await AttendreQue{[r = requete.get()] { return r->Terminee(); }};
    chargement_ = false;
    emit lignesChange();
    emit changement();
}

void CanvasAncienneVersions::ClicLigne(int index)
{
    if (index < 0 || index >= static_cast<int>(entrees_.size()))
        return;
    surbrillance_ = index;
    // This copy survives entrees_.clear() on a reload, whereas surbrillance_ goes back to -1.
    infoApkSelect_ = entrees_[static_cast<std::size_t>(index)].Info;
    textTitre_ = QStringLiteral("Description de la version ") + InfoVersions::RecupVersion(infoApkSelect_->nom);
    description_ = QString::fromStdString(infoApkSelect_->description);
    emit changement();
}

void CanvasAncienneVersions::OnClickInstaller()
{
    if (!CanvasMaj::PrendreTelechargement())
        return;
    // The lambda given to the watching routine hides the dialog and puts the delay message in the
    // title; progressCallback reports each sign of progress to CanvasMaj.
    routines_.Demarrer(CanvasMaj::SurveillerTelechargement([this] {
        if (CanvasChargement* d = CanvasMaj::Dialogue(canvasChargement_))
            d->Masquer();
        textTitre_ = QString::fromUtf8(CanvasMaj::MessageDelaiTelechargement);
        emit changement();
    }));
    routines_.Demarrer(Installation());
}

Routine CanvasAncienneVersions::Installation()
{
    CanvasChargement* d = CanvasMaj::Dialogue(canvasChargement_);
    const QString version = infoApkSelect_ ? InfoVersions::RecupVersion(infoApkSelect_->nom) : QString();
    if (d)
        d->Afficher(QStringLiteral("Mise à jour"), QStringLiteral("Téléchargement de la version ") + version +
                                                       QStringLiteral("..."));
    co_await AttendreSecondes{0.5};
    if (infoApkSelect_ && maj_)
        maj_->TelechargementApplication(infoApkSelect_->nom, ReglagesMaj::CodeAcces(), Nom, "progressCallback",
                                        "resultCallback");
    else
    {
        // Nothing was started, so no resultCallback will come to release the flag; it has to be
        // released here.
        CanvasMaj::telechargementEnCours = false;
        if ((d = CanvasMaj::Dialogue(canvasChargement_)))
            d->Masquer();
    }
}

void CanvasAncienneVersions::progressCallback(const std::string& t)
{
    CanvasMaj::SigneTelechargement();
    if (CanvasChargement* d = CanvasMaj::Dialogue(canvasChargement_))
        d->SetProgressFromMessage(QString::fromStdString(t));
}

void CanvasAncienneVersions::resultCallback(const std::string& t)
{
    CanvasMaj::telechargementEnCours = false;
    if (CanvasChargement* d = CanvasMaj::Dialogue(canvasChargement_))
    {
        // The dialog must take in the result first, since LastMessage() is read from it on the
        // next line.
        d->SetResultFromMessage(QString::fromStdString(t));
        textTitre_ = d->LastMessage();
        emit changement();
    }
}

QVariantList CanvasAncienneVersions::lignes() const
{
    QVariantList l;
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        l.append(QVariantMap{{QStringLiteral("texte"), entrees_[i].TexteLigne},
                             {QStringLiteral("label"), entrees_[i].Label()},
                             {QStringLiteral("beta"), entrees_[i].IsBeta}});
    return l;
}
