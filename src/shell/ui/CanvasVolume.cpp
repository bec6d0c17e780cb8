/*
 * Keeps a slider, a mute switch and a percentage label in step with logique_, which holds the
 * values and reaches the tablet through its setVolume callback. A user's change goes into the
 * logic, then Appliquer copies the resulting state back to the controls; a volume reported by the
 * tablet ends in the same step. The flag bloqueEvenementsUI marks writes made by the code, so that
 * the handlers ignore the signals they cause.
 */
#include "CanvasVolume.h"

#include "ArbreScene.h"
#include "Log.h"
#include "RappelsNommes.h"
#include "ToggleSwitch.h"
#include "UtilitaireAndroid.h"

#include <exception>

CanvasVolume::CanvasVolume(QQuickItem* parent) : QQuickItem(parent)
{
    RappelsNommes::Enregistrer(NomScene, "OnVolumeRecu",
                               [this](const std::string& texte) { OnVolumeRecu(QString::fromStdString(texte)); });
    // utilitaires_ is empty until the first Afficher, so a volume set before that goes nowhere.
    logique_.setVolume = [this](int v)
    {
        if (utilitaires_)
            utilitaires_->SetVolume(v);
    };
}

CanvasVolume::~CanvasVolume()
{
    RappelsNommes::Desinscrire(NomScene, "OnVolumeRecu");
}

void CanvasVolume::setActif(bool actif)
{
    if (actif_ == actif)
        return;
    actif_ = actif;
    emit actifChange();
    if (actif_)
        Afficher();
}

void CanvasVolume::Afficher()
{
    utilitaires_ = UtilitaireManager::Utilitaires();
    slider_ = ArbreScene::Controle(this, QStringLiteral("sliderVolume"));
    muet_ = qobject_cast<ToggleSwitch*>(ArbreScene::Controle(this, QStringLiteral("toggleMuet")));
    // Setting the range can make a slider clamp its value and signal a change. From the second
    // showing on the handler is connected and would take that for a user's move.
    logique_.bloqueEvenementsUI = true;
    if (slider_)
    {
        slider_->setProperty("from", 0.0);
        slider_->setProperty("to", 1.0);
    }
    logique_.bloqueEvenementsUI = false;
    // Once for the life of the page: showing it again does not bind twice.
    if (!lie_)
    {
        lie_ = true;
        if (slider_)
            connect(slider_, SIGNAL(valueChanged()), this, SLOT(OnSliderChange()));
        if (muet_)
        {
            connect(muet_, &ToggleSwitch::toggleOn, this, &CanvasVolume::OnMuetOn);
            connect(muet_, &ToggleSwitch::toggleOff, this, &CanvasVolume::OnMuetOff);
        }
    }
    logique_.Afficher();
    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("txtPourcentage")), Libelle());
    emit etatChange();
    // The answer comes through OnVolumeRecu. If the request throws, the page keeps showing the
    // logic's present values.
    try
    {
        utilitaires_->GetVolume(NomScene, "OnVolumeRecu");
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[CanvasVolume] Erreur GetVolume Android : ") + e.what());
    }
}

void CanvasVolume::Appliquer()
{
    // The earlier value is restored, not plain false, so a call made inside a blocked section
    // leaves it blocked.
    const bool avant = logique_.bloqueEvenementsUI;
    logique_.bloqueEvenementsUI = true;
    if (slider_ && slider_->property("value").toDouble() != logique_.slider)
        slider_->setProperty("value", logique_.slider);
    // The comparison avoids starting the switch's animation when it already stands in the right
    // state.
    if (muet_ && muet_->CurrentValue() != logique_.muet)
        muet_->SetStateAndStartAnimation(logique_.muet);
    logique_.bloqueEvenementsUI = avant;
    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("txtPourcentage")), Libelle());
    emit etatChange();
}

void CanvasVolume::OnVolumeRecu(const QString& texte)
{
    logique_.OnVolumeRecu(texte.toStdString());
    Appliquer();
}

void CanvasVolume::OnSliderChange()
{
    // Without this test, Appliquer's write to the slider would come back here as a new user
    // change.
    if (logique_.bloqueEvenementsUI || !slider_)
        return;
    logique_.SliderChange(slider_->property("value").toDouble());
    Appliquer();
}

void CanvasVolume::OnMuetOn()
{
    if (logique_.bloqueEvenementsUI)
        return;
    logique_.MuetChange(true);
    Appliquer();
}

void CanvasVolume::OnMuetOff()
{
    if (logique_.bloqueEvenementsUI)
        return;
    logique_.MuetChange(false);
    Appliquer();
}
