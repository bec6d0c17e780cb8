/*
 * Applies, saves and restores the chosen ground texture, and drives the tablet's brightness
 * controls. Once QML has completed the item, Demarrage() loads the saved record, sets the texture,
 * connects the buttons and fills the brightness block. After that, clicks go through
 * OnClickApparence(), which changes the texture or opens the colour picker, saves the record and
 * leaves the page. Brightness goes through utilitaires_, and its controls are hidden when that
 * service is missing, the tablet is not rooted or the reading fails.
 */
#include "CanvasApparence.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CanvasParametres.h"
#include "LiensCoque.h"
#include "Log.h"
#include "LogiqueLuminosite.h"
#include "SauvegardesBinaireGenerique.h"
#include "Scene.h"
#include "ToggleSwitch.h"
#include "UtilitaireAndroid.h"

#include <cmath>
#include <exception>

CanvasApparence::CanvasApparence(QQuickItem* parent) : QQuickItem(parent) {}
CanvasApparence::~CanvasApparence()
{
    routines_.ArreterTout();
}

void CanvasApparence::componentComplete()
{
    // Start-up waits for this point because the material, textures and buttons are properties set
    // from QML, still empty in the constructor.
    QQuickItem::componentComplete();
    routines_.Demarrer(Demarrage());
}

void CanvasApparence::Texture(int index)
{
    // A missing material or an index outside the texture list leaves the current texture in place.
    if (!material_ || index < 0 || index >= texture2D_.size())
        return;
    material_->setProperty("baseColorMap", QVariant::fromValue(texture2D_[index]));
}

Routine CanvasApparence::Demarrage()
{
    co_await AttendreFrame{};
    co_await AttendreFinFrame{};

    // Stays empty when loading throws, which leads to the default texture below.
    std::optional<Apparence> sauve;
    try
    {
        sauve = SauvegardesBinaireGenerique::ChargerObjet<Apparence>(Apparence::Dossier, Apparence::NomFichier);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CanvasApparence] Lecture de l'apparence impossible : ") + e.what());
    }
    // An index without a texture (the default fourth button, or an older save) restores the default.
    if (sauve && sauve->apparence >= 0 && sauve->apparence < texture2D_.size())
    {
        apparence_ = *sauve;
        Texture(sauve->apparence);
    }
    else
    {
        // The saved record is kept even though its index has no texture. With two textures and a
        // saved index of 2, apparence_ holds 2 while texture 1 is shown.
        if (sauve)
            apparence_ = *sauve;
        Texture(TextureParDefaut);
    }
    emit apparenceChange();

    for (int i = 0; i < btnApparence_.size(); ++i)
        if (auto* b = qobject_cast<BoutonsClick*>(btnApparence_[i]))
            b->FonctionAppuiCourt = [this, i] { OnClickApparence(i); };

    if (QObject* porteur = ArbreScene::Controle(this, QStringLiteral("sliderLuminositeMode")))
        switchMode_ = qobject_cast<ToggleSwitch*>(porteur) ? qobject_cast<ToggleSwitch*>(porteur)
                                                           : porteur->findChild<ToggleSwitch*>();

    utilitaires_ = UtilitaireManager::Utilitaires();
    if (utilitaires_)
        RemplirLuminosite();
    else
        CacherLuminosite();

    sliderLuminosite_ = ArbreScene::Controle(this, QStringLiteral("sliderLuminosite"));
    // Connected only after RemplirLuminosite() has set the slider, so that showing the current
    // brightness does not write it back to the tablet.
    if (sliderLuminosite_ && utilitaires_)
        connect(sliderLuminosite_, SIGNAL(valueChanged()), this, SLOT(OnSliderLuminosite()));
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnAPropos")))
        b->FonctionAppuiCourt = [this] { OnClickAPropos(); };
}

void CanvasApparence::CacherLuminosite()
{
    ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("blocLuminosite")), false);
    ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("sliderLuminositeMode")), false);
    ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("textLuminositeMode")), false);
}

// Needs a non-null utilitaires_, which Demarrage() checks before calling.
void CanvasApparence::RemplirLuminosite()
{
    if (!utilitaires_->ModeRoot())
    {
        CacherLuminosite();
        return;
    }
    // A tablet whose brightness cannot be read hides the block; the rest of start-up goes on.
    try
    {
        const std::string mode = utilitaires_->GetModeLuminosite();
        ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textLuminositeMode")),
                                QString::fromStdString(LogiqueLuminosite::LibelleMode(mode)));
        const bool auto_ = mode == "1";
        // The switch is moved by a simulated click, so it is clicked only when its state differs
        // from the tablet's.
        if (switchMode_ && switchMode_->CurrentValue() != auto_)
            switchMode_->OnPointerClick();

        const std::string texte = utilitaires_->GetValeurLuminosite();
        ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textLuminosite")),
                                QString::fromStdString(LogiqueLuminosite::LibelleDemarrage(texte)));
        // Text that does not yield an integer leaves the slider where it is.
        if (auto v = LogiqueLuminosite::Entier(texte))
            if (QObject* slider = ArbreScene::Controle(this, QStringLiteral("sliderLuminosite")))
                slider->setProperty("value", *v);
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[CanvasApparence] Luminosité illisible : ") + e.what());
        CacherLuminosite();
    }
}

void CanvasApparence::OnSliderLuminosite()
{
    if (!utilitaires_ || !sliderLuminosite_)
        return;
    // The slider's fraction is dropped, not rounded: 127.9 is sent as 127, and the label shows
    // that same number.
    const int v = static_cast<int>(std::trunc(sliderLuminosite_->property("value").toDouble()));
    utilitaires_->SetLuminosite(v);
    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textLuminosite")),
                            QString::fromStdString(LogiqueLuminosite::LibelleSlider(v)));
}

void CanvasApparence::OnClickLuminositeMode(int mode)
{
    if (!utilitaires_)
        return;
    utilitaires_->SetModeLuminosite(mode);
    // Another mode is still sent to the tablet, but the label keeps its text.
    if (mode == 1 || mode == 0)
        ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textLuminositeMode")),
                                QString::fromStdString(LogiqueLuminosite::LibelleMode(mode == 1 ? "1" : "0")));
}

// Index 2 hides this page and the settings and shows the picker; 0 and 1 set a texture at once;
// another index only records the choice. In each case the index is then saved and the settings
// page gets its return click.
void CanvasApparence::OnClickApparence(int index)
{
    if (index == IndexCouleur)
    {
        setVisible(false);
        if (canvasParametres_)
            canvasParametres_->setVisible(false);
        QQuickItem* selecteur = selecteurCouleur_;
        // Without a picker set from QML, the scene is searched by name.
        if (!selecteur)
            selecteur = qobject_cast<QQuickItem*>(Scene::Trouver("CanvasSelectCouleur"));
        if (selecteur)
            selecteur->setVisible(true);
    }
    if (index == 0 || index == 1)
        Texture(index);
    apparence_.apparence = index;
    emit apparenceChange();
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(apparence_, Apparence::Dossier, Apparence::NomFichier, true);
    }
    catch (const std::exception& e)
    {
        // A failed save is only logged: the choice holds for this session and the page still
        // closes.
        Log::Erreur(std::string("[CanvasApparence] Enregistrement de l'apparence impossible : ") + e.what());
    }
    if (canvasParametres_)
        canvasParametres_->OnClickRetour();
}

void CanvasApparence::OnClickAPropos()
{
    if (auto& f = Coque::Liens().ouvrirAPropos)
        f();
    else
        Log::Avertissement("[CanvasApparence] Page « à propos » absente");
}
