/*
 * Exercises the path from JSON text to binary record lists, first the parsing alone and then whole
 * conversions on disk. Two small record types stand in the template arguments of the conversion;
 * each fixture test lays out JSON files, sometimes beside an existing binary list, runs Migrer()
 * once or more and reads the outcome back through G::ChargerListe. A repeated Migrer() plays the
 * part of the next program start, so the tests pin both what a run leaves on disk and what a later
 * run makes of it. The JSON file must survive until its records are stored, since it is what a
 * retry works from.
 */
#include "TestSauvegardes.h"
#include "DisqueSimule.h"
#include "EnregistrementsTest.h"
#include "MigrationSauvegardesRecursive.h"
#include "TexteUtf8.h"

namespace fs = std::filesystem;
using G = SauvegardesBinaireGenerique;

namespace
{
// Stand-ins for the vehicle and implement records, declared like them.
struct VehiculeTest : IBinaireSerializable
{
    std::string marque;
    // Kept when the JSON member is missing or holds something other than a number.
    double empattement = 2.5;
    // The conversion replaces the value read from JSON with the record's position in the final
    // list.
    std::int32_t indexVehicule = 0;
    Vector3d antenne;
    std::vector<SectionTest> sections;
    CouleurTest couleur = CouleurTest::Rouge;
    bool actif = false;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& VehiculeTest::DescriptionChamps()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The quoted strings are the JSON member names, so they must match the keys used
    // in the test texts.
    static const DescriptionType d = DescriptionType::De<VehiculeTest>("Vehicule", {
        ChampStocke("marque", &VehiculeTest::marque),
        ChampStocke("empattement", &VehiculeTest::empattement),
        ChampStocke("indexVehicule", &VehiculeTest::indexVehicule),
        ChampStocke("antenne", &VehiculeTest::antenne),
        ChampStocke("sections", &VehiculeTest::sections),
        ChampStocke("couleur", &VehiculeTest::couleur),
        ChampStocke("actif", &VehiculeTest::actif),
    });
    return d;
}

struct OutilTest : IBinaireSerializable
{
    std::string nom;
    std::int32_t indexOutil = 0;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& OutilTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<OutilTest>(
        "Outil", {ChampStocke("nom", &OutilTest::nom), ChampStocke("indexOutil", &OutilTest::indexOutil)});
    return d;
}

// Keeps only the names, in list order, so a single comparison covers content, order, losses and
// duplicates.
std::vector<std::string> Marques(const std::vector<VehiculeTest>& v)
{
    std::vector<std::string> r;
    for (const auto& x : v)
        r.push_back(x.marque);
    return r;
}
} // namespace

TEST(JsonHelper, ChampsParNomDefautsGardes)
{
    auto items = JsonHelper::FromJson<VehiculeTest>(
        R"({"Items":[{"marque":"Fendt","empattement":2.9,"antenne":{"x":0.5,"y":3.1,"z":-1},
            "sections":[{"largeurSection":1.5},{"etiquette":"b"}],"couleur":2,"inconnu":[1,2],"actif":true},
           {"empattement":"pas un nombre"}]})");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    const VehiculeTest& a = (*items)[0];
    EXPECT_EQ(a.marque, "Fendt");
    EXPECT_EQ(a.empattement, 2.9);
    EXPECT_EQ(a.antenne, Vector3d(0.5, 3.1, -1));
    ASSERT_EQ(a.sections.size(), 2u);
    EXPECT_EQ(a.sections[0].largeurSection, 1.5);
    EXPECT_EQ(a.sections[1].largeurSection, 3.0); // member missing: initial value
    EXPECT_EQ(a.sections[1].etiquette, "b");
    EXPECT_EQ(a.couleur, CouleurTest::Bleu);
    EXPECT_TRUE(a.actif);
    // A value of the wrong type costs only that member: the record stays in the list with its
    // initial 2.5.
    EXPECT_EQ((*items)[1].empattement, 2.5);

    // Three outcomes are kept apart: an object without Items gives no list, an empty array gives a
    // list of zero records, and cut text or a root that is not an object throws.
    EXPECT_FALSE(JsonHelper::FromJson<VehiculeTest>(R"({"Autre":[]})"));
    EXPECT_TRUE(JsonHelper::FromJson<VehiculeTest>(R"({"Items":[]})")->empty());
    EXPECT_THROW(JsonHelper::FromJson<VehiculeTest>(R"({"Items":[{)"), ErreurSauvegarde);
    EXPECT_THROW(JsonHelper::FromJson<VehiculeTest>("[1]"), ErreurSauvegarde);

    // Written form reads back the same.
    std::string texte = JsonHelper::ToJson(*items);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(texte.rfind("{\"Items\":[", 0), 0u);
    auto relus = JsonHelper::FromJson<VehiculeTest>(texte);
    ASSERT_TRUE(relus);
    EXPECT_EQ((*relus)[0].antenne, a.antenne);
    EXPECT_EQ((*relus)[0].sections[1].etiquette, "b");
    EXPECT_EQ((*relus)[0].couleur, CouleurTest::Bleu);
}

class MigrationTest : public TestSauvegardes
{
protected:
    // One call handles both lists, tools first; a failure there ends the run before the vehicles
    // are touched.
    void Migrer() { MigrationSauvegardesRecursive::MigrerOutilsEtVehicules<OutilTest, VehiculeTest>(); }
    fs::path JsonVehicules() const { return Racine() / "Vehicules" / "Vehicules.json"; }
    fs::path JsonOutils() const { return Racine() / "Outils" / "Outils.json"; }
    std::vector<VehiculeTest> Vehicules() { return G::ChargerListe<VehiculeTest>("Vehicules", "Vehicules"); }
    // Two records share number 7 and the third has none, so a correct sequence after conversion
    // cannot have come from the file.
    static std::string TroisVehicules()
    {
        return R"({"Items":[{"marque":"A","indexVehicule":7},{"marque":"B","indexVehicule":7},{"marque":"C"}]})";
    }
};

TEST_F(MigrationTest, RienAConvertir)
{
    Migrer();
    EXPECT_TRUE(Contenu(Racine()).empty());
    EXPECT_FALSE(Log::Contient("[MigrationSauvegardesRecursive]"));
}

TEST_F(MigrationTest, AjouteApresLaListeExistanteEtRenumerote)
{
    // The two saved records take numbers 0 and 1, so A, B and C must come out as 2, 3 and 4 rather
    // than 7, 7 and 0.
    VehiculeTest v;
    v.marque = "ancien1";
    G::SauvegardeObjet(v, "Vehicules", "Vehicules");
    v.marque = "ancien2";
    v.indexVehicule = 1;
    G::SauvegardeObjet(v, "Vehicules", "Vehicules");
    EcrireFichier(JsonVehicules(), TroisVehicules());
    EcrireFichier(JsonOutils(), R"({"Items":[{"nom":"Semoir","indexOutil":3}]})");

    Migrer();
    auto liste = Vehicules();
    EXPECT_EQ(Marques(liste), (std::vector<std::string>{"ancien1", "ancien2", "A", "B", "C"}));
    for (std::size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(liste[i].indexVehicule, static_cast<int>(i));
    auto outils = G::ChargerListe<OutilTest>("Outils", "Outils");
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0].nom, "Semoir");
    EXPECT_EQ(outils[0].indexOutil, 0);
    EXPECT_FALSE(fs::exists(JsonVehicules()));
    EXPECT_FALSE(fs::exists(JsonOutils()));

    // A later start finds nothing left to convert.
    Migrer();
    // Converting the same three records again would give 8.
    EXPECT_EQ(Vehicules().size(), 5u);
}

TEST_F(MigrationTest, ListeVideEtAutresJsonSupprimes)
{
    // An empty Items array creates no binary list, yet its file is removed as converted. The
    // clean-up also reaches subfolders and JSON files that do not parse, but spares other
    // extensions and other folders.
    EcrireFichier(JsonVehicules(), R"({"Items":[]})");
    EcrireFichier(Racine() / "Vehicules" / "Tracteurs" / "vieux.json", "{}");
    EcrireFichier(Racine() / "Outils" / "notes.json", "pas du json");
    EcrireFichier(Racine() / "Outils" / "garde.txt", "x");
    EcrireFichier(Racine() / "Ntrip" / "garde.json", "{}");
    Migrer();
    EXPECT_FALSE(fs::exists(Racine() / "Vehicules" / "Vehicules_Vehicule.bin"));
    EXPECT_FALSE(fs::exists(JsonVehicules()));
    EXPECT_FALSE(fs::exists(Racine() / "Vehicules" / "Tracteurs" / "vieux.json"));
    EXPECT_FALSE(fs::exists(Racine() / "Outils" / "notes.json"));
    EXPECT_TRUE(fs::exists(Racine() / "Outils" / "garde.txt"));
    EXPECT_TRUE(fs::exists(Racine() / "Ntrip" / "garde.json"));
}

TEST_F(MigrationTest, EchecSurLesOutilsLaisseLesVehiculesPourPlusTard)
{
    // The tool text stops in the middle of a record, so parsing throws. Both JSON files must
    // remain, because nothing has been stored from either.
    EcrireFichier(JsonOutils(), R"({"Items":[{"nom":)");
    EcrireFichier(JsonVehicules(), TroisVehicules());
    Migrer();
    EXPECT_TRUE(Log::Contient("[MigrationSauvegardesRecursive] Conversion interrompue"));
    EXPECT_TRUE(fs::exists(JsonOutils()));
    EXPECT_TRUE(fs::exists(JsonVehicules()));
    EXPECT_TRUE(Vehicules().empty());

    EcrireFichier(JsonOutils(), R"({"Items":[{"nom":"Herse"}]})");
    Migrer();
    EXPECT_EQ(Vehicules().size(), 3u);
    EXPECT_EQ(G::ChargerListe<OutilTest>("Outils", "Outils").size(), 1u);
}

TEST_F(MigrationTest, NouvelEssaiApresEchecDEcritureNAjoutePasDeuxFois)
{
    VehiculeTest v;
    v.marque = "ancien";
    G::SauvegardeObjet(v, "Vehicules", "Vehicules");
    EcrireFichier(JsonVehicules(), TroisVehicules());
    // The list cannot be rewritten this time.
    fs::path obstacle = Racine() / "Vehicules" / "Vehicules_Vehicule.bin.tmp";
    // A directory under the temporary file's name keeps that file from being opened for writing,
    // so the rewrite of the list fails.
    fs::create_directory(obstacle);
    Migrer();
    EXPECT_TRUE(Log::Contient("[MigrationSauvegardesRecursive] Conversion interrompue"));
    // The earlier list is still intact with its single record, and the JSON file still holds the
    // other three.
    EXPECT_EQ(Vehicules().size(), 1u);
    EXPECT_TRUE(fs::exists(JsonVehicules()));

    fs::remove(obstacle);
    Migrer();
    // Four records, not seven: the failed attempt left none of its additions behind.
    EXPECT_EQ(Marques(Vehicules()), (std::vector<std::string>{"ancien", "A", "B", "C"}));
}

// A power cut before any step of the conversion, then the next start: every record is in
// its list exactly once, numbered in order, and nothing of the old files is left.
TEST_F(MigrationTest, CoupureDeCourantAChaqueEtapeConvertitUneSeuleFois)
{
    Log::Silencieux(true);
    // No upper bound is needed: n moves the cut one step later on each pass, and the first pass
    // that finishes without a cut is checked too and then ends the loop.
    for (int n = 0;; ++n)
    {
        // The previous pass converted everything, so the same starting state is rebuilt each time.
        fs::remove_all(Racine() / "Vehicules");
        fs::remove_all(Racine() / "Outils");
        VehiculeTest v;
        v.marque = "ancien";
        G::SauvegardeObjet(v, "Vehicules", "Vehicules");
        EcrireFichier(JsonVehicules(), TroisVehicules());
        EcrireFichier(JsonOutils(), R"({"Items":[{"nom":"Semoir"},{"nom":"Herse"}]})");
        bool coupe = false;
        {
            // The inner block ends the simulated disk before the second Migrer(), which must run
            // without a cut; whether the cut happened is read while the object still exists.
            DisqueSimule disque;
            disque.CouperAvant(n);
            Migrer();
            coupe = disque.Coupe();
        }
        Migrer(); // the next start
        const auto liste = Vehicules();
        EXPECT_EQ(Marques(liste), (std::vector<std::string>{"ancien", "A", "B", "C"})) << "coupure avant l'étape " << n;
        for (std::size_t i = 1; i < liste.size(); ++i)
            EXPECT_EQ(liste[i].indexVehicule, static_cast<int>(i)) << n;
        EXPECT_EQ(G::ChargerListe<OutilTest>("Outils", "Outils").size(), 2u) << n;
        // Folders have no extension and compare empty with empty; any path with an extension must
        // be .bin, so a leftover .json or .tmp fails.
        for (const fs::path& p : Contenu(Racine()))
            EXPECT_EQ(p.extension(), p.has_extension() ? ".bin" : "") << p << " après la coupure avant l'étape " << n;
        if (!coupe)
            break;
    }
    Log::Silencieux(false);
}

TEST_F(MigrationTest, MarquesDOrdreDesOctets)
{
    struct Cas
    {
        const char* nom;
        std::string octets;
    };
    const std::string json = R"({"Items":[{"marque":"Déjà"}]})";
    std::string utf16;
    // Writes each code point as one 16-bit unit, low byte first: é, U+00E9, becomes E9 00. This
    // holds only below U+10000, as no surrogate pairs are made.
    for (char32_t c : TexteUtf8::CodesPoints(json))
    {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    const Cas cas[] = {
        {"UTF-8 avec marque", "\xEF\xBB\xBF" + json},
        {"UTF-16 petit-boutiste", "\xFF\xFE" + utf16},
    };
    for (const Cas& c : cas)
    {
        // Without this, the second case would append to the first one's list and find two records.
        fs::remove_all(Racine() / "Vehicules");
        EcrireFichier(JsonVehicules(), c.octets);
        Migrer();
        auto liste = Vehicules();
        ASSERT_EQ(liste.size(), 1u) << c.nom;
        EXPECT_EQ(liste[0].marque, "Déjà") << c.nom;
    }
}
