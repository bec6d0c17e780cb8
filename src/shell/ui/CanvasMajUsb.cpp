/*
 * Lists the packages found on a USB stick and installs the chosen one, with one button for both
 * steps. A search fills lignes_ through maj_; choosing a row stores its name and switches the
 * button to Installer, a coroutine that reports failures as alerts.
 */
#include "CanvasMajUsb.h"

#include "InfoVersions.h"
#include "MajManager.h"
#include "MessageAlerte.h"
#include "ReponseUsb.h"

CanvasMajUsb::CanvasMajUsb(QObject* parent) : QObject(parent), maj_(MajManager::Maj()) {}
CanvasMajUsb::~CanvasMajUsb() { routines_.ArreterTout(); }

void CanvasMajUsb::BoutonRechercher()
{
    if (modeInstallation_)
        installation_ = routines_.Demarrer(Installer());
    else
        OnClickRechercherUsb();
}

void CanvasMajUsb::OnClickRechercherUsb()
{
    // Emptied and announced first, so a search that finds nothing or fails leaves an empty list
    // and not the old rows.
    lignes_.clear();
    surbrillance_ = -1;
    emit lignesChange();
    emit changement();
    // A null maj_ counts as an empty answer, and both end without an alert.
    const auto noms = maj_ ? maj_->CleUsbConnectee() : std::vector<std::string>{};
    if (noms.empty())
        return;
    if (const auto alerte = ReponseUsb::AlerteRecherche(noms))
    {
        MessageAlerte().MessageAlerteSimple("Attention !", *alerte);
        return;
    }
    // The stick's names go to the installer: only plain package names are offered, as on the network.
    for (const auto& n : noms)
        if (InfoVersions::NomDePaquet(n))
            lignes_.append(QString::fromStdString(n));
    if (lignes_.isEmpty())
    {
        MessageAlerte().MessageAlerteSimple("Attention !", ReponseUsb::AlerteAucuneApplication);
        return;
    }
    emit lignesChange();
}

void CanvasMajUsb::ClicLigne(int index)
{
    if (index < 0 || index >= lignes_.size())
        return;
    surbrillance_ = index;
    AfficherInfos(lignes_[index]);
}

// QML can call this directly with any text, so the name is checked again before it becomes the one
// to install.
void CanvasMajUsb::AfficherInfos(const QString& nom)
{
    if (!InfoVersions::NomDePaquet(nom.toStdString()))
        return;
    nomUsbSelect_ = nom;
    labelRechercher_ = QStringLiteral("Installer");
    modeInstallation_ = true;
    emit changement();
}

Routine CanvasMajUsb::Installer()
{
    chargement_ = true;
    emit changement();
    // The loading indicator is announced before this pause, which gives the page time to draw it
    // before the install call.
    co_await AttendreSecondes{1.0};
    if (!nomUsbSelect_)
    {
        chargement_ = false;
        emit changement();
        MessageAlerte().MessageAlerteSimple("Attention !", ReponseUsb::AlerteSansNom);
    }
    else
    {
        // Without maj_ the value -2 goes through the same alert lookup as a real result code.
        const int resultat = maj_ ? maj_->MettreAJourDepuisUsb(nomUsbSelect_->toStdString()) : -2;
        if (const auto alerte = ReponseUsb::AlerteInstallation(resultat))
        {
            chargement_ = false;
            emit changement();
            MessageAlerte().MessageAlerteSimple("Attention !", *alerte);
        }
    }
    chargement_ = false;
    emit changement();
}
