// The utilities bridge over the simulated plug-in package: range checks before any call, the
// failures each operation swallows or lets through, and the named-handler answers.
#include "ReinitialisationPlateforme.h"
#include "UtilitaireAndroid.h"
#include "UtilitairesSimules.h"

#include <algorithm>

namespace
{
class Utilitaires : public TestPlateforme
{
protected:
    // Compares the whole recorded text, arguments included, so "setValeurLuminosite 10" does not
    // match a call made with 100.
    bool Appele(const std::shared_ptr<UtilitairesSimules>& s, const std::string& appel)
    {
        auto a = s->Appels();
        return std::find(a.begin(), a.end(), appel) != a.end();
    }
};
} // namespace

TEST_F(Utilitaires, LesReglagesHorsBornesSontRefusesSansAppel)
{
    auto s = UtilitairesSimules::Enregistrer();
    UtilitaireAndroid u;
    struct Cas
    {
        int valeur;
        int attendu;
    };
    // Brightness is accepted from 10 to 255, both included, and 9 and 256 sit just outside. The
    // second check ties the two results together: a value answered with -1 must never have reached
    // the plug-in.
    for (Cas c : {Cas{9, -1}, Cas{256, -1}, Cas{-5, -1}, Cas{10, 0}, Cas{255, 0}})
    {
        EXPECT_EQ(u.SetLuminosite(c.valeur), c.attendu) << c.valeur;
        EXPECT_EQ(Appele(s, "setValeurLuminosite " + std::to_string(c.valeur)), c.attendu == 0) << c.valeur;
    }
    for (Cas c : {Cas{2, -1}, Cas{-1, -1}, Cas{0, 0}, Cas{1, 0}})
    {
        EXPECT_EQ(u.SetModeLuminosite(c.valeur), c.attendu) << c.valeur;
        EXPECT_EQ(Appele(s, "setModeLuminosite " + std::to_string(c.valeur)), c.attendu == 0) << c.valeur;
    }
    // The texts read back match the last values accepted above, 255 and 1.
    EXPECT_EQ(u.GetValeurLuminosite(), "255");
    EXPECT_EQ(u.GetModeLuminosite(), "1");
}

TEST_F(Utilitaires, ChaqueAppelGardeOuLaisseRemonterSonEchec)
{
    UtilitairesSimules::Etat e;
    // The operations named here fail in the simulated package, which receives the list when it is
    // registered.
    e.echecs = {"setValeurLuminosite", "getValeurLuminosite", "getStockageAppareil", "modeRoot",
                "getIdAndroid",        "setMediaVolume",      "getMediaVolume"};
    UtilitairesSimules::Enregistrer(e);
    UtilitaireAndroid u;
    // The setters log and still answer 0.
    EXPECT_EQ(u.SetLuminosite(100), 0);
    EXPECT_TRUE(Log::Contient("setValeurLuminosite"));
    // Storage and root turn a failure into their neutral answer.
    EXPECT_EQ(u.GetSockage(), "");
    EXPECT_FALSE(u.ModeRoot());
    // The reads reach their caller.
    EXPECT_THROW(u.GetValeurLuminosite(), ErreurPlugin);
    // These exceptions are left to the caller, who would otherwise take a failed read for a real
    // value.
    EXPECT_THROW(u.GetIdAndroid(), ErreurPlugin);
    // Volume failures are warnings.
    u.SetVolume(3);
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] Erreur setMediaVolume : "));
    // The call returns normally after the failure, so its caller learns of it only from the log.
    u.GetVolume("CanvasVolume", "OnVolumeRecu");
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] Erreur getMediaVolume : "));
}

TEST_F(Utilitaires, SansPaquetRienNEstOffertEtLeVolumeAvertit)
{
    // Nothing is registered, yet the constructor completes: the missing volume bridge is only
    // logged, and each later call deals with the absence in its own way.
    UtilitaireAndroid u;
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] Erreur init VolumePluginBridge : "));
    EXPECT_FALSE(u.ModeRoot());
    EXPECT_EQ(u.GetSockage(), "");
    EXPECT_THROW(u.GetModeLuminosite(), ErreurPlugin);
    EXPECT_THROW(u.GetInfoCharge("CanvasCan", "OnAlimentationChangeCallback"), ErreurPlugin);
    // Emptied so that the checks below see only what the two volume calls write.
    Log::Vider();
    u.GetVolume("CanvasVolume", "OnVolumeRecu");
    u.SetVolume(4);
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] VolumePluginBridge null; GetVolume ignoré."));
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] VolumePluginBridge null; SetVolume ignoré."));
}

TEST_F(Utilitaires, LesReponsesArriventParLeursGestionnairesSurLeFilPrincipal)
{
    auto s = UtilitairesSimules::Enregistrer();
    std::vector<std::string> volume, charge;
    // A handler is found by the pair of names, so the calls below must pass exactly the same two
    // texts.
    RappelsNommes::Enregistrer("CanvasVolume", "OnVolumeRecu", [&](const std::string& t) { volume.push_back(t); });
    RappelsNommes::Enregistrer("CanvasCan", "OnAlimentationChangeCallback",
                               [&](const std::string& t) { charge.push_back(t); });
    UtilitaireAndroid u;
    u.SetVolume(11);
    u.GetVolume("CanvasVolume", "OnVolumeRecu");
    u.GetInfoCharge("CanvasCan", "OnAlimentationChangeCallback");
    // The answers wait for a frame. Nothing may reach a handler from inside the call that asked
    // for it.
    EXPECT_TRUE(volume.empty());
    Frames(1);
    EXPECT_EQ(volume, std::vector<std::string>{"11"});
    // Asking for the charge state brings a first answer at once. Later changes come through the
    // same handler until StopGetInfoCharge.
    EXPECT_EQ(charge, std::vector<std::string>{"1"});
    s->Alimentation("0");
    Frames(1);
    EXPECT_EQ(charge, (std::vector<std::string>{"1", "0"}));
    u.StopGetInfoCharge();
    s->Alimentation("1");
    Frames(1);
    // Still two entries: the change made after the stop is not delivered, even once a frame has
    // run.
    EXPECT_EQ(charge.size(), 2u);
    EXPECT_TRUE(
        Appele(s, std::string("start CanvasCan OnAlimentationChangeCallback ") + UtilitaireAndroid::ActiviteHote));
}
