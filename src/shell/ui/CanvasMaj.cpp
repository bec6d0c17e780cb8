/*
 * Shows the installed version and, on a rooted tablet, asks for the update list again and again to
 * offer the newest package. Afficher starts the Poll coroutine, whose answers reach OnListe
 * through a callback; Cacher stops it and raises a counter that makes late answers stale. A
 * download takes a static lock, fetches the list afresh, hands the package name to maj_ and then
 * hears back as text through two callbacks registered by name. The lock is given back by the
 * result, by a start that fails or by the watch on silence.
 */
#include "CanvasMaj.h"

#include "CanvasChargement.h"
#include "Horloge.h"
#include "Log.h"
#include "InfoVersions.h"
#include "MajManager.h"
#include "MessagesMaj.h"
#include "ProgressionChargement.h"
#include "RappelsNommes.h"
#include "ReglagesMaj.h"
#include "Scene.h"
#include "UtilitaireAndroid.h"

#include <QLocale>

#include <iostream>

namespace
{
const std::string Nom = CanvasMaj::NomScene;

// The locale gives its decimal point as a string, which may be longer than one character; in that
// case a plain point is used.
char SeparateurDecimal()
{
    const QString p = QLocale().decimalPoint();
    return p.size() == 1 ? p.at(0).toLatin1() : '.';
}
} // namespace

CanvasChargement* CanvasMaj::Dialogue(CanvasChargement* donne)
{
    return donne ? donne : qobject_cast<CanvasChargement*>(Scene::Trouver("CanvasChargement"));
}

// Callers must take the lock before they start SurveillerTelechargement, which copies the
// generation raised here. The time is set as well, so the time-out counts from the press and not
// from the last sign of an earlier download.
bool CanvasMaj::PrendreTelechargement()
{
    if (telechargementEnCours)
        return false;
    telechargementEnCours = true;
    ++generationTelechargement_;
    signeTelechargement_ = Horloge::TempsReel();
    return true;
}

void CanvasMaj::SigneTelechargement()
{
    signeTelechargement_ = Horloge::TempsReel();
}

// Sleeps until the download is over or DelaiTelechargement has passed since the last sign. With a
// last sign at 300 s it gives up at 420 s, but a progress text at 350 s moves that to 470 s. perdu
// is taken by value because it must live in the coroutine across the wait.
Routine CanvasMaj::SurveillerTelechargement(std::function<void()> perdu)
{
    const unsigned generation = generationTelechargement_;
    // The lock alone is not enough: it may be released and taken again between two checks, and the
    // changed generation then shows that this watch belongs to the earlier download.
    auto finie = [generation] { return !telechargementEnCours || generationTelechargement_ != generation; };
    co_await AttendreQue{[finie] { return finie() || Horloge::TempsReel() - signeTelechargement_ >= DelaiTelechargement; }};
    // The wait ends for either of two reasons, so the test is repeated: only a download still
    // running has fallen silent.
    if (finie())
        co_return;
    // Released before perdu runs, so a new download can already start when the page shows its
    // message.
    telechargementEnCours = false;
    Log::Avertissement("[CanvasMaj] Téléchargement sans réponse du plug-in : abandonné");
    perdu();
}

CanvasMaj::CanvasMaj(QObject* parent) : QObject(parent)
{
    modeRoot_ = UtilitaireAndroid().ModeRoot();
    Scene::Enregistrer(NomScene, this);
    RappelsNommes::Enregistrer(Nom, "progressCallback", [this](const std::string& t) { progressCallback(t); });
    RappelsNommes::Enregistrer(Nom, "resultCallback", [this](const std::string& t) { resultCallback(t); });
}

// The routines and the named callbacks hold a bare this, so both are cut here before the members
// are destroyed.
CanvasMaj::~CanvasMaj()
{
    routines_.ArreterTout();
    RappelsNommes::Desinscrire(Nom);
    Scene::Retirer(this);
}

// Without root mode only the version is shown: maj_ stays null and no poll starts. The button
// stays hidden until an answer from the list brings it back.
void CanvasMaj::Afficher()
{
    boutonMaj_ = false;
    textVersion_ = QStringLiteral("Version: ") + InfoVersions::VersionApplication();
    emit changement();
    if (!modeRoot_)
        return;
    maj_ = MajManager::Maj();
    // A second show without a hide would leave two polls asking at once.
    Cacher();
    poll_ = routines_.Demarrer(Poll());
}

void CanvasMaj::Cacher()
{
    // Stopping the routine does not call back a request already sent; the raised counter makes its
    // callback drop the answer.
    ++generationPoll_;
    if (poll_)
        routines_.Arreter(poll_);
    poll_ = 0;
}

Routine CanvasMaj::Poll()
{
    // The callback may run after the page is gone, so it holds a QPointer and not this.
    QPointer<CanvasMaj> moi(this);
    const int generation = generationPoll_;
    while (true)
    {
        // An answer that arrives after the hide belongs to a stopped poll.
        auto requete = InfoVersions::GetRequest([moi, generation](std::optional<QString> r) {
            if (moi && moi->generationPoll_ == generation)
                moi->OnListe(r);
        });
        // The pause starts only once the request has ended, so a request that takes 3 s leads to
        // about one every 4 s. requete stays in the coroutine during the wait, which keeps the raw
        // pointer valid.
        co_await AttendreQue{[r = requete.get()] { return r->Terminee(); }};
        co_await AttendreSecondes{1.0};
    }
}

void CanvasMaj::OnListe(const std::optional<QString>& reponse)
{
    // A failed request changes nothing: the last text and button stay until the next answer.
    if (!reponse)
        return;
    const auto apk = InfoVersions::ObtenirDerniereVersion(InfoVersions::LireListe(*reponse));
    if (!apk)
        std::cout << "Aucun fichier valide trouvé." << std::endl;
    else
    {
        const QString v = InfoVersions::RecupVersion(apk->nom);
        if (InfoVersions::ComparerVersions(v, InfoVersions::VersionApplication()))
        {
            textInfo_ = QStringLiteral("Tarnis est à jour");
            nouvelleVersion_ = false;
        }
        else
        {
            textInfo_ = QStringLiteral("Une nouvelle version ") + v +
                        QStringLiteral(" de Tarnis est diponible.\r\nDescription:\r\n\r\n") +
                        QString::fromStdString(apk->description);
            nouvelleVersion_ = true;
        }
    }
    // When the list holds no valid file, nouvelleVersion_ keeps its value from the last usable
    // answer, and the button follows that.
    boutonMaj_ = nouvelleVersion_;
    emit changement();
}

void CanvasMaj::DemarrageTelechargement()
{
    if (!PrendreTelechargement())
        return;
    // The watch uses this, which is sound because routines_ belongs to the page and is stopped in
    // its destructor.
    routines_.Demarrer(SurveillerTelechargement([this] {
        if (CanvasChargement* d = Dialogue(canvasChargement_))
            d->Masquer();
        textInfo_ = QString::fromUtf8(MessageDelaiTelechargement);
        emit changement();
    }));
    CanvasChargement* dialogue = Dialogue(canvasChargement_);
    if (dialogue)
        dialogue->Afficher(QStringLiteral("Mise à jour"), QStringLiteral("Téléchargement en cours..."));
    QPointer<CanvasMaj> moi(this);
    InfoVersions::GetRequest([moi](std::optional<QString> r) {
        if (!moi)
        {
            // The lock is static and outlives the page, so it must be freed here or it would block
            // the other pages too.
            telechargementEnCours = false;
            return;
        }
        std::optional<InfoApk> apk;
        if (r)
            apk = InfoVersions::ObtenirDerniereVersion(InfoVersions::LireListe(*r));
        // maj_ is null until Afficher has run in root mode. Like a missing list or package, this
        // ends the attempt with the dialog closed and no message.
        if (!apk || !moi->maj_)
        {
            telechargementEnCours = false;
            if (CanvasChargement* d = Dialogue(moi->canvasChargement_))
                d->Masquer();
            return;
        }
        // The three names must match those registered in the constructor, or the progress and
        // result texts would not reach this page.
        moi->maj_->TelechargementApplication(apk->nom, ReglagesMaj::CodeAcces(), Nom, "progressCallback",
                                             "resultCallback");
    });
}

void CanvasMaj::progressCallback(const std::string& t)
{
    // Counted before the text is parsed, so even an unreadable progress text keeps the download
    // alive.
    SigneTelechargement();
    const auto p = MessagesMaj::LireProgression(t);
    if (!p)
        return;
    const char sep = SeparateurDecimal();
    auto f = [sep](double v, int d) { return QString::fromStdString(ProgressionChargement::Fixe(v, d, sep)); };
    // Without a total above 0 there is no percentage to give, so only the amount received is
    // shown.
    const QString base = p->total > 0 ? f(p->telecharge, 1) + " / " + f(p->total, 1) + " Mo (" +
                                            f(p->Ratio() * 100, 0) + "%)"
                                      : f(p->telecharge, 1) + QStringLiteral(" Mo téléchargés");
    if (CanvasChargement* d = Dialogue(canvasChargement_))
        d->SetProgress(p->Ratio(), base);
    QString info = base;
    if (p->vitesse > 0)
        info += " - " + f(p->vitesse, 1) + " Mo/s";
    // A remaining time of 0 is still shown and only a negative one is left out, whereas a speed of
    // 0 is left out above.
    if (p->reste >= 0)
        info += " - reste " + QString::fromStdString(ProgressionChargement::TempsRestant(p->reste));
    textInfo_ = info;
    emit changement();
}

void CanvasMaj::resultCallback(const std::string& t)
{
    // Released before the text is read, so a result that reports an error frees the lock as well.
    telechargementEnCours = false;
    if (CanvasChargement* d = Dialogue(canvasChargement_))
        d->Masquer();
    textInfo_ = QString::fromStdString(MessagesMaj::TexteResultat(MessagesMaj::LireResultat(t)));
    emit changement();
}

// Only the upper bound is checked, so index must not be negative; the callers pass 0 and 1. A
// panel already open is not hidden here.
void CanvasMaj::OuvrirPanneau(int index)
{
    if (!canvasPanneaux_)
        return;
    const auto enfants = canvasPanneaux_->childItems();
    if (index < enfants.size())
        enfants[index]->setVisible(true);
}

void CanvasMaj::OnClickAncienneVersions() { OuvrirPanneau(1); }
void CanvasMaj::OnClickInstallationUsb() { OuvrirPanneau(0); }
