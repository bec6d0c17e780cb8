// Appearance, brightness and volume through the real utilities bridge over the simulated
// package: restore and choice of the ground's look, the colour picker, brightness labels, and
// the volume page's slider, mute switch and answers.
#include "Apparence.h"
#include "CanvasApparence.h"
#include "CanvasParametres.h"
#include "CanvasVolume.h"
#include "FenetreCoque.h"
#include "SauvegardesBinaireGenerique.h"
#include "ToggleSwitch.h"
#include "UtilitairesSimules.h"

#include <QColor>

#include <algorithm>

namespace
{
// Checks the appearance and volume pages by moving their controls and comparing three things: what
// the page shows, what reached the simulated tablet and what was saved. Ouvrir registers the
// tablet's state before the window is built, as the pages read it while starting. The tests then
// use simule_ to read the calls received or to change the tablet behind the page's back. Volume
// answers arrive in a later frame, so one must run before they show.
class PagesReglages : public FenetreCoque
{
protected:
    // The simulation is kept in simule_ so that a test can question it later. Called with no
    // argument, it uses the default state, which includes a volume of 7.
    void Ouvrir(UtilitairesSimules::Etat e = {})
    {
        simule_ = UtilitairesSimules::Enregistrer(std::move(e));
        Construire();
        Frames(1);
    }
    QQuickItem* Page(const char* nom) const { return Item(nom, Item("ConteneurParametres")); }
    // Reads the texture from the material itself, not from the page, and gives "aucune" when the
    // material has none.
    QString TextureMontree() const
    {
        auto* t = Objet("materiel")->property("baseColorMap").value<QObject*>();
        return t ? t->objectName() : QStringLiteral("aucune");
    }
    // Compares whole entries, name and argument together: "setValeurLuminosite 12" does not match
    // a call made with 128.
    bool Appele(const std::string& appel) const
    {
        auto a = simule_->Appels();
        return std::find(a.begin(), a.end(), appel) != a.end();
    }
    std::shared_ptr<UtilitairesSimules> simule_;
};
} // namespace

TEST_F(PagesReglages, ApparenceRestaureeChoisieEtRelue)
{
    // Nothing saved: texture 1.
    Ouvrir();
    EXPECT_EQ(TextureMontree(), QStringLiteral("texture1"));

    // Texture 0: shown, saved, and the settings' back action runs.
    auto* parametres = qobject_cast<CanvasParametres*>(Item("CanvasParam"));
    parametres->ActiveCanvasMenuParametres();
    Appuyer("btnApparence", parametres);
    Appuyer("btnApparence0", Page("CanvasApparence"));
    EXPECT_EQ(TextureMontree(), QStringLiteral("texture0"));
    EXPECT_FALSE(parametres->isVisible());
    // Read back from disk, as the picture alone would not show that the choice was saved.
    auto sauve = SauvegardesBinaireGenerique::ChargerObjet<Apparence>(Apparence::Dossier, Apparence::NomFichier);
    ASSERT_TRUE(sauve);
    EXPECT_EQ(sauve->apparence, 0);

    // Restart: the view starts with texture 0; an index with no texture restores texture 1.
    struct Cas
    {
        int sauve;
        const char* attendu;
    };
    // 0 and 2 have a texture of their own; 3 and -4 have none and must both give texture1, the
    // same as when nothing is saved.
    for (Cas c : {Cas{0, "texture0"}, Cas{2, "texture2"}, Cas{3, "texture1"}, Cas{-4, "texture1"}})
    {
        Apparence a;
        a.apparence = c.sauve;
        // Written while the old window is still up, and read only by the window built after it.
        SauvegardesBinaireGenerique::SauvegardeObjet(a, Apparence::Dossier, Apparence::NomFichier, true);
        Detruire();
        Construire();
        Frames(1);
        EXPECT_EQ(TextureMontree().toStdString(), c.attendu) << c.sauve;
    }
    // Button 3 changes nothing visible but is remembered.
    Appuyer("btnApparence3", Page("CanvasApparence"));
    EXPECT_EQ(TextureMontree(), QStringLiteral("texture1"));
    EXPECT_EQ(
        SauvegardesBinaireGenerique::ChargerObjet<Apparence>(Apparence::Dossier, Apparence::NomFichier)->apparence, 3);
}

TEST_F(PagesReglages, CouleurPersonnaliseeAnnuleeEnVertTranslucide)
{
    Ouvrir();
    auto* parametres = qobject_cast<CanvasParametres*>(Item("CanvasParam"));
    parametres->ActiveCanvasMenuParametres();
    Appuyer("btnApparence", parametres);
    auto* selecteur = Item("CanvasSelectCouleur");
    // Unlike button 0, this one closes the settings and opens the colour picker, which then works
    // directly on the ground's material.
    Appuyer("btnApparence2", Page("CanvasApparence"));
    EXPECT_TRUE(selecteur->isVisible());
    EXPECT_FALSE(parametres->isVisible());
    EXPECT_FALSE(Page("CanvasApparence")->isVisible());

    // The sliders colour the material live.
    Item("sliderRouge", selecteur)->setProperty("value", 255);
    EXPECT_EQ(Objet("materiel")->property("baseColor").value<QColor>().red(), 255);
    Appuyer("btnNon", selecteur);
    // Cancelling does not bring back the earlier colour but sets pure green at 0.3 opacity. On a
    // scale of 255 that is 76.5, so the tolerance of one step accepts rounding either way.
    const QColor c = Objet("materiel")->property("baseColor").value<QColor>();
    EXPECT_FLOAT_EQ(c.redF(), 0.0f);
    EXPECT_FLOAT_EQ(c.greenF(), 1.0f);
    EXPECT_FLOAT_EQ(c.blueF(), 0.0f);
    EXPECT_NEAR(c.alphaF(), 0.3, 1.0 / 255);
    EXPECT_FALSE(selecteur->isVisible());
}

TEST_F(PagesReglages, LuminositeLibellesEtMode)
{
    UtilitairesSimules::Etat e;
    // The tablet gives its values as text. 255 is the top of the scale and fills the label with
    // 100, which at this point has no percent sign; the sign appears once the slider moves.
    e.luminosite = "255";
    e.modeLuminosite = "1";
    Ouvrir(e);
    auto* page = Page("CanvasApparence");
    EXPECT_EQ(Texte("textLuminosite", page), QStringLiteral("Luminosité: 100"));
    EXPECT_EQ(Texte("textLuminositeMode", page), QStringLiteral("Luminosite: Auto"));
    auto* mode = qobject_cast<ToggleSwitch*>(Item("sliderLuminositeMode", page));
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->CurrentValue());
    EXPECT_DOUBLE_EQ(Item("sliderLuminosite", page)->property("value").toDouble(), 255.0);
    EXPECT_FALSE(Appele("setValeurLuminosite 255")) << "filling the slider sets no brightness";

    // The fraction is cut, not rounded: 128.7 is sent as 128, and 128 of 255 is 50.2, shown as
    // 50%.
    Item("sliderLuminosite", page)->setProperty("value", 128.7);
    EXPECT_TRUE(Appele("setValeurLuminosite 128"));
    EXPECT_EQ(Texte("textLuminosite", page), QStringLiteral("Luminosité: 50%"));
    // 5 of 255 is 1.96 and is shown as 1%. The value is too low to be sent, yet the label still
    // follows the slider.
    Item("sliderLuminosite", page)->setProperty("value", 5);
    EXPECT_EQ(Texte("textLuminosite", page), QStringLiteral("Luminosité: 1%")) << "labelled even when refused";
    EXPECT_FALSE(Appele("setValeurLuminosite 5"));

    mode->OnPointerClick();
    EXPECT_TRUE(Appele("setModeLuminosite 0"));
    EXPECT_EQ(Texte("textLuminositeMode", page), QStringLiteral("Luminosite: Manuel"));
}

TEST_F(PagesReglages, LuminositeCacheeSansRootOuIllisible)
{
    struct Cas
    {
        bool root;
        bool echec;
        const char* valeur;
        bool bloc;
        const char* libelle;
    };
    // The block is hidden without root and when reading the brightness fails. A reading that
    // succeeds but is not a number keeps it visible, with the text shown as it came.
    for (Cas c : {Cas{false, false, "128", false, nullptr}, Cas{true, true, "128", false, nullptr},
                  Cas{true, false, "n/a", true, "Luminosité: n/a"}})
    {
        UtilitairesSimules::Etat e;
        e.root = c.root;
        e.luminosite = c.valeur;
        if (c.echec)
            e.echecs = {"getValeurLuminosite"};
        Ouvrir(e);
        auto* page = Page("CanvasApparence");
        // Page and host are shown by hand, since an item under a hidden parent reads as hidden and
        // the third row could not pass.
        page->setVisible(true);
        Item("CanvasParam")->setVisible(true);
        EXPECT_EQ(Item("blocLuminosite", page)->isVisible(), c.bloc) << c.valeur;
        EXPECT_EQ(Item("sliderLuminositeMode", page)->isVisible(), c.bloc);
        if (c.libelle)
        {
            EXPECT_EQ(Texte("textLuminosite", page).toStdString(), c.libelle);
        }
        // Start-up went on to the about button.
        int aPropos = 0;
        Coque::Liens().ouvrirAPropos = [&] { ++aPropos; };
        Appuyer("btnAPropos", page);
        EXPECT_EQ(aPropos, 1);
        // Window, shell state and plug-in are cleared in that order, so the next row starts with
        // only its own root and failure settings.
        Detruire();
        Reinitialiser();
        Plugin::Reinitialiser();
    }
}

TEST_F(PagesReglages, VolumeCurseurMuetEtReponses)
{
    Ouvrir();
    auto* parametres = qobject_cast<CanvasParametres*>(Item("CanvasParam"));
    auto* page = qobject_cast<CanvasVolume*>(Page("CanvasVolume"));
    auto* curseur = Item("sliderVolume", page);
    auto* muet = qobject_cast<ToggleSwitch*>(Item("toggleMuet", page));
    ASSERT_TRUE(page && curseur && muet);

    // Shown: the label for 0 until the tablet answers (7 of 100).
    parametres->ActiveCanvasMenuParametres();
    Appuyer("btnVolume", parametres);
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : muet"));
    Frames(1);
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : 7%"));
    EXPECT_NEAR(curseur->property("value").toDouble(), 0.07, 1e-9);
    EXPECT_FALSE(muet->CurrentValue());
    EXPECT_EQ(simule_->Lire().volume, 7) << "the answer sets nothing back";

    // Slider to 0: muted, the switch on; mute off brings back the last volume above 0.
    curseur->setProperty("value", 0.0);
    EXPECT_EQ(simule_->Lire().volume, 0);
    EXPECT_TRUE(muet->CurrentValue());
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : muet"));
    // The slider stood at 0.07 before it went to 0, so switching mute off must bring back 7, not
    // 0.
    muet->OnPointerClick();
    EXPECT_EQ(simule_->Lire().volume, 7);
    EXPECT_NEAR(curseur->property("value").toDouble(), 0.07, 1e-9);

    // Moving off 0 while muted turns mute off.
    muet->OnPointerClick();
    EXPECT_EQ(simule_->Lire().volume, 0);
    curseur->setProperty("value", 0.6);
    EXPECT_EQ(simule_->Lire().volume, 60);
    EXPECT_FALSE(muet->CurrentValue());

    // Answers: not a number is muted, over the maximum counts as the maximum.
    page->OnVolumeRecu(QStringLiteral("abc"));
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : muet"));
    EXPECT_TRUE(muet->CurrentValue());
    page->OnVolumeRecu(QStringLiteral("150"));
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : 100%"));
    EXPECT_DOUBLE_EQ(curseur->property("value").toDouble(), 1.0);
    EXPECT_EQ(simule_->Lire().volume, 60) << "answers move the controls without setting the volume";

    // Shown again: asked again, bound once.
    Appuyer("btnWifi", parametres);
    // Changed on the tablet without telling the page, so 30% can appear only if the page asks
    // again when it is shown.
    simule_->Modifier([](auto& e) { e.volume = 30; });
    Appuyer("btnVolume", parametres);
    Frames(1);
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : 30%"));
    // Marks the end of the call log, so only calls made after this are counted. If showing the
    // page twice had bound the slider twice, one move to 0.5 would send "setMediaVolume 50" twice.
    const auto avant = simule_->Appels().size();
    curseur->setProperty("value", 0.5);
    auto appels = simule_->Appels();
    EXPECT_EQ(std::count(appels.begin() + static_cast<long>(avant), appels.end(), std::string("setMediaVolume 50")), 1);
}

TEST_F(PagesReglages, SansObjetVolumeLaPageAvertitSeulement)
{
    UtilitairesSimules::Etat e;
    e.sansVolume = true;
    Ouvrir(e);
    auto* parametres = qobject_cast<CanvasParametres*>(Item("CanvasParam"));
    parametres->ActiveCanvasMenuParametres();
    Appuyer("btnVolume", parametres);
    Frames(1);
    auto* page = Page("CanvasVolume");
    // No answer can come, so the label stays at the text for 0 even after a frame.
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : muet"));
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] VolumePluginBridge null; GetVolume ignoré."));
    // Nothing can be set on the tablet, which gives a warning, but the page's own label still
    // follows the slider: 0.4 reads 40%.
    Item("sliderVolume", page)->setProperty("value", 0.4);
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] VolumePluginBridge null; SetVolume ignoré."));
    EXPECT_EQ(Texte("txtPourcentage", page), QStringLiteral("Volume : 40%"));
}
