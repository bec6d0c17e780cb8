/*
 * Checks the functions that turn plug-in answers and typed fields into values, by calling them
 * directly with literal text, without a page or a simulator. The tests fix three things for each
 * format: what is accepted, which value replaces an unreadable part, and when the whole text is
 * refused. Refusal is mostly an empty optional, so that zero or an empty string can remain a real
 * result. The last test sends damaged text through the same readers and checks only limits that
 * must hold for any input.
 */
#include "Credits.h"
#include "ListeApn.h"
#include "MessagesMaj.h"
#include "ReponseUsb.h"
#include "ReponsesWifi.h"
#include "SaisieDateHeure.h"
#include "MaJAndroid.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <random>

TEST(ReponsesWifi, ReseauxDisponiblesDansLOrdreAvecNiveauxBornes)
{
    // Commas separate networks and a semicolon precedes the level; the second parameter is the
    // number of pictures. With 3 pictures level 3 becomes 2, an unreadable or missing level
    // becomes 0, and the empty entry between two commas is dropped.
    const auto r = ReponsesWifi::LireDisponibles("Maison;3,Atelier;x,,Voisin", 3);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].nom, "Maison");
    EXPECT_EQ(r[0].niveau, 2); // clamped to the last of three pictures
    EXPECT_EQ(r[1].nom, "Atelier");
    EXPECT_EQ(r[1].niveau, 0);
    EXPECT_EQ(r[2].nom, "Voisin");
    EXPECT_EQ(r[2].niveau, 0);
    EXPECT_EQ(ReponsesWifi::LireDisponibles("A;-4", 5)[0].niveau, 0);
    EXPECT_TRUE(ReponsesWifi::LireDisponibles("", 5).empty());
}

TEST(ReponsesWifi, EnregistresEtEtat)
{
    // Spaces and quotes around a saved name are removed before comparing, so both entries of this
    // untidy list are found.
    EXPECT_TRUE(ReponsesWifi::EstEnregistre("Maison", " \"Maison\" ,Atelier"));
    EXPECT_TRUE(ReponsesWifi::EstEnregistre("Atelier", " \"Maison\" ,Atelier"));
    EXPECT_FALSE(ReponsesWifi::EstEnregistre("maison", "Maison")); // case-sensitive
    EXPECT_FALSE(ReponsesWifi::EstEnregistre("Maison", ""));
    EXPECT_EQ(ReponsesWifi::NomConnexion(" Maison ;3"), "Maison");
    for (const char* vrai : {"True", " true ", "TRUE"})
        EXPECT_TRUE(ReponsesWifi::LireEtat(vrai)) << vrai;
    // Only the word "true" counts here, whatever its case or surrounding spaces; "1" is false,
    // unlike in SaisieDateHeure::LireBooleen.
    for (const char* faux : {"False", "", "1", "oui"})
        EXPECT_FALSE(ReponsesWifi::LireEtat(faux)) << faux;
}

TEST(ListeApn, ChampsParCleSansRegardALaCasse)
{
    // Each line is one entry, split on "|" into key=value fields. The sample mixes "\r\n", "\n"
    // and "\r" endings and upper and lower case keys on purpose.
    const auto e = ListeApn::Lire("_id=12 | name=Data | apn=internet | user= | mcc=208 | mnc=01 | type=default\r\n"
                                  "NAME=Pro | APN=pro.fr | pwd=secret | name=Pro2\n"
                                  "\n"
                                  "rien ici\r"
                                  "_id=3");
    // The blank line gives no entry, but "rien ici" gives one with empty fields, hence four and
    // not three.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].Id, "12");
    EXPECT_EQ(e[0].Nom, "Data");
    EXPECT_EQ(e[0].ApnBrut, "internet");
    EXPECT_EQ(e[0].User, "");
    EXPECT_EQ(e[0].Password, "");
    EXPECT_EQ(e[0].Mcc, "208");
    EXPECT_EQ(e[0].Mnc, "01");
    EXPECT_EQ(e[1].Nom, "Pro2"); // a repeated key keeps its last value
    EXPECT_EQ(e[1].ApnBrut, "pro.fr");
    EXPECT_EQ(e[1].Password, "secret");
    EXPECT_EQ(e[2].Id + e[2].Nom + e[2].ApnBrut, "");
    EXPECT_EQ(e[3].Id, "3");
    EXPECT_EQ(ListeApn::TexteLigne(e[1]).find("secret"), std::string::npos);
    // An empty user still gets its label, so the layout of the second line does not depend on
    // which fields are filled.
    EXPECT_EQ(ListeApn::TexteLigne(e[0]),
              "Data (internet)\n<color=#ECECEC><size=80%>ID: 12 | Utilisateur:  | MCC: 208| MNC: 01</size></color>");
}

TEST(ListeApn, SeparateursDeLignesEquivalents)
{
    // A "\r\n" pair must not produce an extra entry, and neither must the run of line ends that
    // closes the third text.
    const auto a = ListeApn::Lire("_id=1\r\n_id=2"), b = ListeApn::Lire("_id=1\n_id=2"),
               c = ListeApn::Lire("_id=1\r_id=2\n\n\r\n");
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].Id, "2");
}

TEST(ListeApn, IndexDuSignal)
{
    EXPECT_EQ(ListeApn::IndexSignal("9", 5), 4);
    EXPECT_EQ(ListeApn::IndexSignal("-1", 5), 0);
    EXPECT_EQ(ListeApn::IndexSignal("2", 5), 2);
    // Unlike a Wi-Fi level, an unreadable signal gives no index at all: 0 is a valid picture and
    // could not stand for "unknown".
    EXPECT_FALSE(ListeApn::IndexSignal("fort", 5));
    EXPECT_FALSE(ListeApn::IndexSignal("", 5));
}

TEST(SaisieDateHeure, NettoyageDesChamps)
{
    const auto c = SaisieDateHeure::Lire("7", "3", "2025", "9", "5");
    ASSERT_TRUE(c);
    // Short fields are padded to two digits: 7, 3, 9 and 5 become 07, 03, 09 and 05, while the
    // year keeps its four.
    EXPECT_EQ(c->jj + c->mm + c->aaaa + c->hh + c->min, "0703202509" "05");
    // Non-digits are dropped first and the rest is cut to the given length, so "1a2b" gives "12"
    // and "20251" gives "2025". If no digit is left there is no value, and one such field makes
    // Lire refuse the whole date.
    EXPECT_EQ(SaisieDateHeure::Nettoyer("1a2b", 2, true), "12");
    EXPECT_EQ(SaisieDateHeure::Nettoyer("20251", 4, false), "2025");
    EXPECT_FALSE(SaisieDateHeure::Nettoyer("ab", 2, true));
    EXPECT_FALSE(SaisieDateHeure::Lire("7", "3", "2025", "9", "ab"));
}

TEST(SaisieDateHeure, DatesImpossiblesRefusees)
{
    struct Cas
    {
        const char *jj, *mm, *aaaa, *hh, *min;
        bool valide;
    };
    // The cases sit on the edges of the calendar: 2000 is a leap year because it divides by 400,
    // 1900 is not because it divides by 100 only. Hour 24 and minute 60 are one past the last
    // valid value.
    const Cas cas[] = {
        {"29", "02", "2024", "12", "00", true},  {"29", "02", "2025", "12", "00", false},
        {"29", "02", "2000", "12", "00", true},  {"29", "02", "1900", "12", "00", false},
        {"31", "02", "2026", "12", "00", false}, {"01", "13", "2026", "12", "00", false},
        {"00", "05", "2026", "12", "00", false}, {"31", "12", "2026", "23", "59", true},
        {"10", "05", "2026", "24", "00", false}, {"10", "05", "2026", "10", "60", false},
        {"31", "04", "2026", "10", "00", false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(SaisieDateHeure::Lire(k.jj, k.mm, k.aaaa, k.hh, k.min).has_value(), k.valide)
            << k.jj << "/" << k.mm << "/" << k.aaaa << " " << k.hh << ":" << k.min;
}

TEST(SaisieDateHeure, BooleensEtHorloge)
{
    for (const char* vrai : {"Vrai", "  ON ", "1", "true", "yes"})
        EXPECT_TRUE(SaisieDateHeure::LireBooleen(vrai)) << vrai;
    for (const char* faux : {"faux", "no", "maybe", "", "  "})
        EXPECT_FALSE(SaisieDateHeure::LireBooleen(faux)) << faux;
    EXPECT_EQ(SaisieDateHeure::TexteHorloge(2026, 12, 18, 8, 5, 3), "vendredi 18 décembre 2026 - 08:05:03");
    EXPECT_EQ(SaisieDateHeure::TexteHorloge(2024, 2, 29, 23, 0, 0), "jeudi 29 février 2024 - 23:00:00");
}

TEST(Version, LectureEtOrdre)
{
    // Two to four whole numbers are accepted, and 2147483647 is the largest one allowed.
    for (const char* bonne : {"2.4", "2.4.1", "2.4.1.0", "0.0", "2147483647.1"})
        EXPECT_TRUE(Version::Lire(bonne)) << bonne;
    // One more than that limit is refused rather than wrapped. So are a single number, a fifth
    // one, empty parts, signs, suffixes and leading spaces.
    for (const char* mauvaise : {"2", "2.4.1.0.1", "2..4", "2.4.", ".2", "2.a", "2.-1", "2.4.1-rc", "2147483648.1",
                                 "", "2.+4", " 2.4"})
        EXPECT_FALSE(Version::Lire(mauvaise)) << mauvaise;
    // Dereferences the optional without a check, so it may be given only texts that Lire accepts.
    auto v = [](const char* t) { return *Version::Lire(t); };
    // A missing part sorts before an explicit 0, so "2.4" and "2.4.0" are different versions.
    // Parts compare as numbers: 9 comes before 10, which a text comparison would reverse.
    EXPECT_TRUE(v("2.4") < v("2.4.0"));
    EXPECT_TRUE(v("2.4.1") < v("2.4.1.0"));
    EXPECT_TRUE(v("2.9.9") < v("2.10.0"));
    EXPECT_TRUE(v("2.4.1") == v("2.4.1"));
}

TEST(MessagesMaj, Progression)
{
    // The ratio is the first field over the second, 12.5 / 50 = 0.25; speed and remaining time
    // follow.
    const auto p = MessagesMaj::LireProgression("12.5|50|2.5|75");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->Ratio(), 0.25);
    EXPECT_DOUBLE_EQ(p->vitesse, 2.5);
    EXPECT_EQ(p->reste, 75);
    // Only the first field has to be readable. A bad total or speed becomes 0, a bad remaining
    // time becomes -1, and anything after the fourth field is ignored. With a total of 0 the ratio
    // is 0 instead of a division by zero.
    const auto q = MessagesMaj::LireProgression("12.5|x|y|z|extra");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->total, 0);
    EXPECT_EQ(q->vitesse, 0);
    EXPECT_EQ(q->reste, -1);
    EXPECT_EQ(q->Ratio(), 0);
    // 80 / 50 would be 1.6, so the ratio is capped at 1.
    EXPECT_DOUBLE_EQ(MessagesMaj::LireProgression("80|50|0|0")->Ratio(), 1.0);
    // Refused for having fewer than four fields or an unreadable first one; a decimal comma counts
    // as unreadable.
    for (const char* ignore : {"", "12.5|50|2.5", "abc|50|2|3", "12,5|50|2|3"})
        EXPECT_FALSE(MessagesMaj::LireProgression(ignore)) << ignore;
}

TEST(MessagesMaj, Resultats)
{
    struct Cas
    {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"0", "Mise à jour téléchargée. L'installateur va se lancer."},
        {"-1", "Erreur de téléchargement ou d'installation."},
        {"-2", "Erreur fichier ou exception lors de la mise à jour."},
        {"-3", "Erreur d'exécution pendant la mise à jour."},
        {"-7", "Erreur inattendue (code -7)."},
        {"abc", "Erreur inconnue lors de la mise à jour."},
        {"", "Erreur inconnue lors de la mise à jour."},
    };
    // Reading and wording are tested as a chain, so a text that is not a number must survive the
    // first step and come out as the general message.
    for (const Cas& k : cas)
        EXPECT_EQ(MessagesMaj::TexteResultat(MessagesMaj::LireResultat(k.texte)), k.attendu) << k.texte;
}

TEST(ReponseUsb, AlertesDeRechercheEtDInstallation)
{
    // A code is recognised when it is the sole element; behind a real file name, "-2" raises no
    // alert. A list holding one empty string means that no application was found, whereas an empty
    // list says nothing.
    EXPECT_EQ(ReponseUsb::AlerteRecherche({"-2"}), "Aucune clé USB détectée");
    EXPECT_EQ(ReponseUsb::AlerteRecherche({"-1"}), "Clé USB détectée mais chemin invalide");
    EXPECT_EQ(ReponseUsb::AlerteRecherche({""}), "Aucune application trouvée sur la clé USB");
    EXPECT_FALSE(ReponseUsb::AlerteRecherche({}));
    EXPECT_FALSE(ReponseUsb::AlerteRecherche({"tarnis_2.4.1.apk", "-2"}));
    EXPECT_FALSE(ReponseUsb::AlerteInstallation(0));
    EXPECT_NE(ReponseUsb::AlerteInstallation(-1)->find("plus ancienne"), std::string::npos);
    EXPECT_EQ(ReponseUsb::AlerteInstallation(-3), "Erreur : -2");
    EXPECT_EQ(ReponseUsb::AlerteInstallation(-2), "Erreur : -2");
}

TEST(Credits, ReconstructionParNomSansRegardALaCasse)
{
    std::vector<CreditEntry> liste = {{"ALPHA", "Licence A", "scene_a"}, {"alpha", "ignorée", ""}, {"Omega", "x", ""},
                                      {"", "sans nom", ""}};
    // The images decide which entries remain. "ALPHA" supplies the description because it comes
    // first, while the name and the picture come from the image "alpha". "Omega" and the nameless
    // entry have no image and go, and the result is sorted by name.
    Credits::Reconstruire(liste, {{"Gamma", ":/g"}, {"Beta", ":/b"}, {"alpha", ":/a"}});
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].name, "alpha");
    EXPECT_EQ(liste[0].description, "Licence A");
    EXPECT_EQ(liste[0].sprite, ":/a");
    EXPECT_EQ(liste[1].name, "Beta");
    EXPECT_EQ(liste[1].description, "");
    EXPECT_EQ(liste[2].name, "Gamma");
    const auto une = liste;
    Credits::Reconstruire(liste, {{"Gamma", ":/g"}, {"Beta", ":/b"}, {"alpha", ":/a"}});
    EXPECT_EQ(liste.size(), une.size());
    EXPECT_EQ(liste[0].description, "Licence A"); // a second rebuild gives the same list

    std::vector<CreditEntry> scene = {{"Omega", "x", "scene_o"}};
    // With no images at all the list is left as it was, otherwise every credit would be lost.
    Credits::Reconstruire(scene, {});
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0].sprite, "scene_o");
}

// Random bytes, and random cuts of real answers, through the readers of plug-in answers: they
// end without a fault and keep their results within range.
TEST(DechetsServices, LesLecteursTiennentSousDesOctetsAuHasard)
{
    // The fixed seed repeats the same sequence on every run, so a failing case can be reproduced.
    std::mt19937 alea(20261226);
    const std::string graines[] = {"Maison;3,Atelier;x,,Voisin", "_id=12 | name=Data | apn=internet | pwd=x\r\n",
                                   "12.5|50|2.5|75", "2.4.1.0", "\"Maison\",Atelier", "a\nb\n\n"};
    for (int essai = 0; essai < 3000; ++essai)
    {
        std::string t = graines[static_cast<std::size_t>(essai) % std::size(graines)];
        // There are six samples and 6 is a multiple of 3, so the first and fourth are used whole
        // every time, while the other four go through the cut, which may also keep their full
        // length.
        if (essai % 3 != 0)
            t = t.substr(0, alea() % (t.size() + 1));
        // From 0 to 299 bytes are added; the rare 0 leaves the sample untouched, which lets
        // well-formed text through as well.
        const std::size_t n = alea() % 300;
        for (std::size_t i = 0; i < n; ++i)
            t.push_back(static_cast<char>(alea() % 3 == 0 ? ",;|=.\r\n 9-"[alea() % 12] : alea() & 0xff));

        for (const auto& r : ReponsesWifi::LireDisponibles(t, 4))
        {
            EXPECT_GE(r.niveau, 0);
            EXPECT_LE(r.niveau, 3);
        }
        (void)ReponsesWifi::LireEnregistres(t);
        (void)ReponsesWifi::LireEtat(t);
        const auto apn = ListeApn::Lire(t);
        // An entry needs at least one character of its own, so there can be no more entries than
        // bytes.
        EXPECT_LE(apn.size(), t.size());
        for (const auto& e : apn)
            (void)ListeApn::TexteLigne(e);
        // Being refused is a correct outcome here; the limits apply only when a value comes back.
        // The same holds for the progress and version checks below.
        if (const auto i = ListeApn::IndexSignal(t, 5))
        {
            EXPECT_GE(*i, 0);
            EXPECT_LE(*i, 4);
        }
        if (const auto p = MessagesMaj::LireProgression(t))
        {
            EXPECT_GE(p->Ratio(), 0.0);
            EXPECT_LE(p->Ratio(), 1.0);
        }
        (void)MessagesMaj::TexteResultat(MessagesMaj::LireResultat(t));
        if (const auto v = Version::Lire(t))
        {
            EXPECT_GE(v->composantes.size(), 2u);
            EXPECT_LE(v->composantes.size(), 4u);
        }
        (void)SaisieDateHeure::Lire(t, t, t, t, t);
        (void)SaisieDateHeure::LireBooleen(t);
        // Reading the names and writing them back must return the same bytes, including stray "\r"
        // and zero bytes. The added "\n" ensures that the last line is terminated, as the written
        // form expects.
        EXPECT_EQ(MaJAndroid::EcrireNoms(MaJAndroid::LireNoms(t + "\n")), t + "\n");
    }
}
