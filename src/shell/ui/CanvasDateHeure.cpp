/*
 * Shows the tablet's clock, its time zone and automatic settings, and sends the user's changes to
 * the platform service. Activer(true) obtains the service, fills the input fields and starts
 * Rafraichir(), which updates the clock and asks for the settings once a second. The answers come
 * back through the callbacks registered in the constructor, which set the texts and emit
 * changement. The commands do nothing unless the page is active.
 */
#include "CanvasDateHeure.h"

#include "DateHeureManager.h"
#include "Log.h"
#include "MessageAlerte.h"
#include "RappelsNommes.h"
#include "SaisieDateHeure.h"

#include <QNetworkInformation>

namespace
{
const std::string Nom = CanvasDateHeure::NomScene;
QString OuiNon(const std::string& t) { return SaisieDateHeure::LireBooleen(t) ? QStringLiteral("OUI") : QStringLiteral("NON"); }
} // namespace

// The dropdown index is a position in this list, so a change of order changes which zone an index
// selects.
const QStringList CanvasDateHeure::TZ = {QStringLiteral("Europe/Paris"),  QStringLiteral("Europe/London"),
                                         QStringLiteral("Europe/Berlin"), QStringLiteral("Europe/Madrid"),
                                         QStringLiteral("Europe/Rome"),   QStringLiteral("Europe/Athens")};
std::function<QDateTime()> CanvasDateHeure::maintenant = [] { return QDateTime::currentDateTime(); };
// Can be replaced like maintenant; an empty function counts as no connection.
std::function<bool()> CanvasDateHeure::internetDisponible = &CanvasDateHeure::InternetParDefaut;

bool CanvasDateHeure::InternetParDefaut()
{
    // Carrier data or local network: whatever the system reports as reaching the internet.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    // Only Online counts: a network that reaches no further than the local site, or an unknown
    // state, gives false.
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
}

CanvasDateHeure::CanvasDateHeure(QObject* parent) : QObject(parent)
{
    // This name and the two below must match those that Rafraichir() passes with its requests, or
    // the answers find no handler.
    RappelsNommes::Enregistrer(Nom, "OnGetHeureAutomatiqueActive", [this](const std::string& t) {
        txtHeureAuto_ = OuiNon(t);
        emit changement();
    });
    RappelsNommes::Enregistrer(Nom, "OnGetFuseauAutomatiqueActive", [this](const std::string& t) {
        txtFuseauAuto_ = OuiNon(t);
        emit changement();
    });
    RappelsNommes::Enregistrer(Nom, "OnGetFuseauHoraireActuel", [this](const std::string& t) {
        txtZoneTimeActuel_ = QString::fromStdString(t);
        emit changement();
    });
}

CanvasDateHeure::~CanvasDateHeure()
{
    routines_.ArreterTout();
    RappelsNommes::Desinscrire(Nom);
}

void CanvasDateHeure::Activer(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    // Rafraichir() never ends by itself; this call is what stops it when the page is left.
    routines_.ArreterTout();
    if (actif)
    {
        dateHeure_ = DateHeureManager::DateHeureAndroid();
        fuseaux_ = TZ;
        indexFuseau_ = 0;
        // One reading fills the five fields, so they cannot straddle a minute or midnight. On 5
        // March 2024 at 09:07 they become 05, 03, 2024, 09 and 07. The refresh does not touch
        // them, so typing is not overwritten.
        const QDateTime t = maintenant();
        inputJJ_ = t.toString(QStringLiteral("dd"));
        inputMM_ = t.toString(QStringLiteral("MM"));
        inputAAAA_ = QString::number(t.date().year());
        inputHH_ = t.toString(QStringLiteral("HH"));
        inputMin_ = t.toString(QStringLiteral("mm"));
        routines_.Demarrer(Rafraichir());
    }
    emit changement();
}

Routine CanvasDateHeure::Rafraichir()
{
    while (true)
    {
        const QDateTime t = maintenant();
        txtDateHeureCourante_ = QString::fromStdString(SaisieDateHeure::TexteHorloge(
            t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()));
        emit changement();
        // Without the service the clock still runs; only the three settings keep their last text.
        if (dateHeure_)
        {
            dateHeure_->GetDateHeureAutomatiqueActive(Nom, "OnGetHeureAutomatiqueActive");
            dateHeure_->GetFuseauAutomatiqueActive(Nom, "OnGetFuseauAutomatiqueActive");
            dateHeure_->GetFuseauHoraireActuel(Nom, "OnGetFuseauHoraireActuel");
        }
        co_await AttendreSecondes{1.0};
    }
}

void CanvasDateHeure::DefinirDateHeureManuel()
{
    if (!actif_)
        return;
    // The five texts are parsed together; if they do not form a valid entry, nothing is sent and
    // the fields stay as typed.
    const auto c = SaisieDateHeure::Lire(inputJJ_.toStdString(), inputMM_.toStdString(), inputAAAA_.toStdString(),
                                         inputHH_.toStdString(), inputMin_.toStdString());
    if (!c)
    {
        Log::Avertissement("[CanvasDateHeure] Champs date/heure invalides.");
        return;
    }
    if (!dateHeure_)
    {
        Log::Avertissement("[CanvasDateHeure] dateHeure nul.");
        return;
    }
    dateHeure_->SetDateHeureManuel(c->jj, c->mm, c->aaaa, c->hh, c->min);
}

void CanvasDateHeure::ActiverDateHeureAuto()
{
    if (!actif_ || !dateHeure_)
        return;
    // Automatic time is requested only when the internet is reachable; otherwise an alert tells
    // the user and the setting is left alone.
    if (internetDisponible && internetDisponible())
        dateHeure_->SetDateHeureAutomatique();
    else
        MessageAlerte().MessageAlerteSimple("Échec !",
                                            "Impossible d'activer l'heure automatique : aucune connexion Internet.");
}

void CanvasDateHeure::ActiverFuseauAuto()
{
    if (!actif_ || !dateHeure_)
        return;
    if (internetDisponible && internetDisponible())
        dateHeure_->SetFuseauHoraireAutomatique();
    else
        MessageAlerte().MessageAlerteSimple("Échec !",
                                            "Impossible d'activer le fuseau automatique : aucune connexion Internet.");
}

void CanvasDateHeure::DefinirFuseauManuel()
{
    if (!actif_)
        return;
    // The clamp below needs at least one entry: with an empty list its upper bound would be -1,
    // under its lower bound 0.
    if (fuseaux_.isEmpty())
    {
        Log::Avertissement("[CanvasDateHeure] Aucun fuseau dans le dropdown.");
        return;
    }
    if (dateHeure_)
        dateHeure_->SetFuseauHoraireManuel(fuseaux_.value(std::clamp(indexFuseau_, 0, int(fuseaux_.size()) - 1)).toStdString());
}
