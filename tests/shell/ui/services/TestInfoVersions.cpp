/*
 * Checks how package file names become versions, how those versions are ranked and compared with
 * the installed one, and how the update settings are loaded. The data follows the order of real
 * use: LireListe turns a server reply into InfoApk entries, ObtenirDerniereVersion picks the
 * newest stable one, ComparerVersions decides whether the installed version is current, and
 * EntreesVersions::Lister builds the rows to choose from. No server is needed, as the replies and
 * lists are written here. The log and ReglagesMaj are shared by the whole process, so tests that
 * look at them clear them first.
 */
#include "EntreesVersions.h"
#include "InfoVersions.h"
#include "Log.h"
#include "ReglagesMaj.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
InfoApk Apk(const std::string& nom, const std::string& description = {})
{
    InfoApk a;
    a.nom = nom;
    a.description = description;
    return a;
}
} // namespace

TEST(InfoVersions, VersionDuNomDePaquet)
{
    struct Cas
    {
        const char* nom;
        const char* stable;  // ExtraireVersion without betas ("" none)
        const char* avecBeta; // with betas
        const char* affiche; // RecupVersion
    };
    const Cas cas[] = {
        {"tarnis_2.4.1.apk", "2.4.1", "2.4.1", "2.4.1"},
        {"tarnis_B2.5.0.apk", "", "2.5.0", "B2.5.0"},
        {"tarnis_b2.5.0.APK", "", "2.5.0", "b2.5.0"},
        {"tarnis_2.4.1.4.apk", "", "", ""},
        {"tarnis_2.4.apk", "", "", ""},
        {"tarnis_2.4.1.apk.bak", "", "", ""},
        {"tarnis-2.4.1.apk", "", "", ""},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"a_b_c_3.0.0.apk", "3.0.0", "3.0.0", "3.0.0"},
        {"tarnis_99999999999.0.0.apk", "", "", "99999999999.0.0"},
        // Not a bare file name: no version, so it is never shown nor downloaded.
        {"../../x/tarnis_9.9.9.apk", "", "", ""},
        {"dossier\\tarnis_9.9.9.apk", "", "", ""},
        {"tarnis\n_9.9.9.apk", "", "", ""},
        {"tarnis.._9.9.9.apk", "", "", ""},
    };
    // A missing version becomes "", so that "none" can stand in the same table column as a real
    // one.
    auto texte = [](const std::optional<Version>& v) {
        std::string t;
        if (v)
            for (auto c : v->composantes)
            {
                if (!t.empty())
                    t += '.';
                t += std::to_string(c);
            }
        return t;
    };
    for (const Cas& k : cas)
    {
        EXPECT_EQ(texte(InfoVersions::ExtraireVersion(k.nom, false)), k.stable) << k.nom;
        EXPECT_EQ(texte(InfoVersions::ExtraireVersion(k.nom, true)), k.avecBeta) << k.nom;
        EXPECT_EQ(InfoVersions::RecupVersion(k.nom).toStdString(), k.affiche) << k.nom;
    }
}

TEST(InfoVersions, DerniereVersionStable)
{
    // Parts are compared as numbers: 2.10.0 beats 2.9.9, which a text comparison would reverse.
    // B3.0.0 is skipped as a beta, and of two equal versions the first in the list is kept.
    const std::vector<InfoApk> liste = {Apk("t_2.4.1.apk"), Apk("t_B3.0.0.apk"), Apk("t_2.10.0.apk", "premier"),
                                        Apk("t_2.9.9.apk"), Apk("t_2.10.0.apk", "second")};
    const auto d = InfoVersions::ObtenirDerniereVersion(liste);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nom, "t_2.10.0.apk");
    EXPECT_EQ(d->description, "premier");
    EXPECT_FALSE(InfoVersions::ObtenirDerniereVersion({}));
    EXPECT_FALSE(InfoVersions::ObtenirDerniereVersion({Apk("t_B3.0.0.apk"), Apk("autre.zip")}));
}

TEST(InfoVersions, ComparaisonAvecLaVersionInstallee)
{
    Log::Vider();
    struct Cas
    {
        const char *serveur, *installee;
        bool aJour;
    };
    // True means the server has nothing newer. A missing part ranks below a zero, so server 2.4.0
    // is newer than installed 2.4, while 2.4.1 is not newer than 2.4.1.0. A text that can't be
    // read on either side gives false and a log line.
    const Cas cas[] = {{"2.4.1", "2.4.1", true},  {"2.4.10", "2.4.9", false}, {"2.4.0", "2.4", false},
                       {"2.4.1", "2.4.1.0", true}, {"2.4.1", "3.0", true},    {"2.4.1", "2.4.1-rc", false},
                       {"B2.4.1", "2.4.1", false}};
    for (const Cas& k : cas)
        EXPECT_EQ(InfoVersions::ComparerVersions(k.serveur, k.installee), k.aJour) << k.serveur << " / " << k.installee;
    EXPECT_TRUE(Log::Contient("Version locale invalide : 2.4.1-rc"));
    EXPECT_TRUE(Log::Contient("Version serveur invalide : B2.4.1"));
}

TEST(InfoVersions, ReponsesIllisiblesNeListentRien)
{
    // A readable list comes first; otherwise a reader that returned nothing for any input would
    // pass the loop below.
    EXPECT_EQ(InfoVersions::LireListe(R"({"Items":[{"nom":"t_1.0.0.apk","date":"x","description":"d"}]})").size(), 1u);
    for (const char* corps : {"", "pas du json", "[1,2]", R"({"Autre":[]})", R"({"Items":[)", R"({"Items":[]})"})
        EXPECT_TRUE(InfoVersions::LireListe(corps).empty()) << corps;
}

TEST(EntreesVersions, CinqStablesPuisCinqBetas)
{
    std::vector<InfoApk> liste;
    for (const char* v : {"1.0.0", "1.2.0", "1.1.0", "2.0.0", "1.3.0", "0.9.0", "1.4.0"})
        liste.push_back(Apk(std::string("tarnis_") + v + ".apk"));
    for (const char* v : {"B2.1.0", "b2.2.0", "B2.0.5"})
        liste.push_back(Apk(std::string("tarnis_") + v + ".apk"));
    liste.push_back(Apk("tarnis_B9.0.0.APK")); // a beta ending in upper case counts as stable here
    liste.push_back(Apk("notes.txt"));

    // Flattens a row to label, "*" for a beta, "|" and the line text, so one comparison covers
    // order, beta flag and text.
    auto versions = [](const std::vector<EntreesVersions::VersionEntry>& e) {
        std::vector<std::string> v;
        for (const auto& x : e)
        {
            std::string t = x.Label().toStdString();
            if (x.IsBeta)
                t += '*';
            t += '|';
            t += x.TexteLigne.toStdString();
            v.push_back(t);
        }
        return v;
    };
    // The upper-case B9.0.0 takes one of the five stable places, which pushes out 1.1.0 along with
    // 1.0.0 and 0.9.0. Its line text is empty, as for the betas below.
    EXPECT_EQ(versions(EntreesVersions::Lister(liste, false)),
              (std::vector<std::string>{"B9.0.0|", "2.0.0|2.0.0", "1.4.0|1.4.0", "1.3.0|1.3.0", "1.2.0|1.2.0"}));
    // Betas follow the stable rows instead of being merged by number, newest first whatever the
    // case of their letter.
    EXPECT_EQ(versions(EntreesVersions::Lister(liste, true)),
              (std::vector<std::string>{"B9.0.0|", "2.0.0|2.0.0", "1.4.0|1.4.0", "1.3.0|1.3.0", "1.2.0|1.2.0",
                                        "b2.2.0*|", "B2.1.0*|", "B2.0.5*|"}));
}

TEST(ReglagesMaj, FichierDuProprietaireEtHttpsSeulement)
{
    QTemporaryDir dossier;
    const std::string chemin = (dossier.path() + "/reglages_maj.conf").toStdString();
    {
        std::ofstream f(chemin);
        f << "serveurMaj=https://maj.exemple\ncaMaj=/tmp/ca.pem\ncodeAcces=4821\ninconnu=1\n";
    }
    // Read access for others is added on purpose, so the check after Charger proves that loading
    // removes it.
    std::filesystem::permissions(chemin, std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    Log::Vider();
    ReglagesMaj::Reinitialiser();
    ASSERT_TRUE(ReglagesMaj::Charger(chemin));
    EXPECT_EQ(ReglagesMaj::Serveur(), "https://maj.exemple");
    EXPECT_EQ(ReglagesMaj::FichierCa(), "/tmp/ca.pem");
    EXPECT_EQ(ReglagesMaj::CodeAcces(), "4821");
    EXPECT_EQ(std::filesystem::status(chemin).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
    // The access code must not reach the log while the file is loaded.
    for (const auto& l : Log::Lignes())
        EXPECT_EQ(l.texte.find("4821"), std::string::npos) << l.texte;

    // A plain http address is dropped, not stored: Serveur() is empty afterwards and the log says
    // why.
    ReglagesMaj::Definir("http://maj.exemple", "", "");
    EXPECT_EQ(ReglagesMaj::Serveur(), "");
    EXPECT_TRUE(Log::Contient("seule une adresse https://"));
    ReglagesMaj::Reinitialiser();
}
