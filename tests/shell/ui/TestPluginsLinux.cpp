// The Linux utilities plug-ins on fake kernel class folders, through the real bridge.
#include "PluginsUtilitairesLinux.h"
#include "ReinitialisationPlateforme.h"
#include "UtilitaireAndroid.h"

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Gives each test its own temporary folder in the role of the kernel class root. The plug-ins
// receive that root as an argument, so plain text files written by Ecrire are what they read, and
// Lire shows what they wrote back.
class PluginsLinux : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        // A writable array is required because mkdtemp replaces the X's in place. The pointer it
        // returns leads into this local array, so racine_ must copy the text before SetUp ends.
        char modele[] = "/tmp/tarnis-classes-XXXXXX";
        racine_ = mkdtemp(modele);
    }
    void TearDown() override
    {
        Plugin::Reinitialiser();
        fs::remove_all(racine_);
        TestPlateforme::TearDown();
    }
    void Ecrire(const std::string& relatif, const std::string& texte)
    {
        fs::create_directories((racine_ / relatif).parent_path());
        // The stream is a temporary: the text is flushed and closed when the statement ends, and a
        // second write to the same path replaces the first.
        std::ofstream(racine_ / relatif) << texte;
    }
    std::string Lire(const std::string& relatif)
    {
        std::ifstream f(racine_ / relatif);
        std::string s;
        std::getline(f, s);
        return s;
    }
    fs::path racine_;
};
} // namespace

TEST_F(PluginsLinux, AlimentationDuSecteur)
{
    struct Cas
    {
        std::vector<std::pair<std::string, std::string>> fichiers;
        const char* attendu;
    };
    // No Mains supply at all counts as powered, hence "1" for an empty folder and for a battery
    // whose online is 0. With Mains supplies, one online is enough: AC at 0 plus USB at 1 gives
    // "1".
    const std::vector<Cas> cas = {
        {{}, "1"},
        {{{"power_supply/BAT0/type", "Battery\n"}, {"power_supply/BAT0/online", "0\n"}}, "1"},
        {{{"power_supply/AC/type", "Mains\n"}, {"power_supply/AC/online", "1\n"}}, "1"},
        {{{"power_supply/AC/type", "Mains\n"}, {"power_supply/AC/online", "0\n"}}, "0"},
        {{{"power_supply/AC/type", "Mains\n"},
          {"power_supply/AC/online", "0\n"},
          {"power_supply/USB/type", "Mains\n"},
          {"power_supply/USB/online", "1\n"}},
         "1"},
    };
    for (std::size_t i = 0; i < cas.size(); ++i)
    {
        // Without this, the AC folder of one case would still be there for the next.
        fs::remove_all(racine_ / "power_supply");
        for (auto& [chemin, texte] : cas[i].fichiers)
            Ecrire(chemin, texte);
        EXPECT_EQ(PluginsUtilitairesLinux::EtatAlimentation(racine_.string()), cas[i].attendu) << i;
    }
}

TEST_F(PluginsLinux, NotificationsAuDemarrageEtAuChangement)
{
    Ecrire("power_supply/AC/type", "Mains\n");
    Ecrire("power_supply/AC/online", "1\n");
    PluginsUtilitairesLinux::Enregistrer(racine_.string());
    std::vector<std::string> recu;
    // Registered before GetInfoCharge so that the starting value is caught as well as the change.
    RappelsNommes::Enregistrer("CanvasCan", "OnAlimentationChangeCallback",
                               [&](const std::string& t) { recu.push_back(t); });
    UtilitaireAndroid u;
    u.GetInfoCharge("CanvasCan", "OnAlimentationChangeCallback");
    Frames(1);
    EXPECT_EQ(recu, std::vector<std::string>{"1"});
    Ecrire("power_supply/AC/online", "0\n");
    // The kernel files are read again every second on the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            Frames(1);
            return recu.size() == 2;
        },
        15000));
    EXPECT_EQ(recu.back(), "0");
    u.StopGetInfoCharge();
}

TEST_F(PluginsLinux, LuminositeSurUnRetroeclairageInscriptible)
{
    PluginsUtilitairesLinux::Enregistrer(racine_.string());
    {
        // None: every brightness call is refused, the rest still works.
        UtilitaireAndroid u;
        EXPECT_THROW(u.GetValeurLuminosite(), ErreurPlugin);
        EXPECT_THROW(u.GetModeLuminosite(), ErreurPlugin);
        // The setter returns 0 here as it does after a real write below, so only the file's
        // content proves a write.
        EXPECT_EQ(u.SetLuminosite(100), 0);
        EXPECT_TRUE(u.ModeRoot());
        EXPECT_FALSE(u.GetIdAndroid().empty());
        EXPECT_EQ(u.GetSockage().rfind("Stockage : ", 0), 0u);
    }
    Ecrire("backlight/panneau/max_brightness", "1000\n");
    Ecrire("backlight/panneau/brightness", "500\n");
    UtilitaireAndroid u;
    // The device scale is mapped to 0..255: 500 / 1000 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(u.GetValeurLuminosite(), "128");
    EXPECT_EQ(u.GetModeLuminosite(), "0");
    EXPECT_EQ(u.SetLuminosite(255), 0);
    EXPECT_EQ(Lire("backlight/panneau/brightness"), "1000");
    // The other way round: 51 * 1000 / 255 = 200.
    EXPECT_EQ(u.SetLuminosite(51), 0);
    EXPECT_EQ(Lire("backlight/panneau/brightness"), "200");
    EXPECT_EQ(u.SetModeLuminosite(1), 0);
    EXPECT_TRUE(Log::Contient("setModeLuminosite"));

    // A device this process may not write is not offered (root bypasses file modes).
    if (geteuid() != 0)
    {
        // The value can still be read, yet the getter throws as well.
        fs::permissions(racine_ / "backlight/panneau/brightness", fs::perms::owner_read);
        EXPECT_THROW(u.GetValeurLuminosite(), ErreurPlugin);
    }
}

TEST_F(PluginsLinux, SansObjetVolume)
{
    PluginsUtilitairesLinux::Enregistrer(racine_.string());
    UtilitaireAndroid u;
    // The failure is logged while the object is built; construction goes on, and SetVolume then
    // only logs.
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] Erreur init VolumePluginBridge : "));
    u.SetVolume(3);
    EXPECT_TRUE(Log::Contient("[UtilitaireAndroid] VolumePluginBridge null; SetVolume ignoré."));
}
