#include "TestSauvegardes.h"
#include "DisqueSimule.h"
#include "EnregistrementsTest.h"
#include "GestionnaireFichiers.h"

#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;
using G = SauvegardesBinaireGenerique;
using Paires = std::vector<std::pair<std::string, int>>;

class ListesBinairesTest : public TestSauvegardes
{
protected:
    void Remplir(std::initializer_list<NomTest> records) { G::SauvegardeListe(std::vector<NomTest>(records), "Liste", "L"); }
    Paires Charger() { return Resume(G::ChargerListe<NomTest>("Liste", "L")); }
    fs::path FichierListe() const { return Racine() / "Liste" / "L_NomTest.bin"; }
};

TEST_F(ListesBinairesTest, FichierDUnEnregistrementOctetPourOctet)
{
    ModeTest m;
    m.mode = 1;
    G::SauvegardeObjet(m, "Parametres", "ModeAntenneParam", true);
    fs::path fichier = Racine() / "Parametres" / "ModeAntenneParam_ModeAntennes.bin";
    std::string o = LireFichier(fichier);
    EXPECT_EQ(Hex({o.begin(), o.end()}), "01 00 00 00 02 00 00 00 01 00 00 00 04 6d 6f 64 65 01 00 00 00");
    EXPECT_EQ(G::ChargerObjet<ModeTest>("Parametres", "ModeAntenneParam")->mode, 1);
    EXPECT_EQ(Racine(), Donnees() / "Sauvegardes");
}

TEST_F(ListesBinairesTest, SauvegardeObjetCreeOuAjoute)
{
    // First save into a new folder reports false, later ones true.
    EXPECT_FALSE(G::SauvegardeObjet(NomTest("a", 1), "Liste", "L"));
    EXPECT_TRUE(G::SauvegardeObjet(NomTest("b", 2), "Liste", "L"));
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"b", 2}}));
    // Overwrite leaves exactly one record.
    EXPECT_TRUE(G::SauvegardeObjet(NomTest("c", 3), "Liste", "L", true));
    EXPECT_EQ(Charger(), (Paires{{"c", 3}}));

    // A 0-byte file counts as missing; a count-0 file gets count 1 and the record.
    EcrireFichier(FichierListe(), "");
    G::SauvegardeObjet(NomTest("d", 4), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"d", 4}}));
    EcrireFichier(FichierListe(), Octets().i32(0).b);
    G::SauvegardeObjet(NomTest("e", 5), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"e", 5}}));
    EXPECT_EQ(LireFichier(FichierListe()).substr(0, 4), Octets().i32(1).b);
}

TEST_F(ListesBinairesTest, AjoutCoupeAvantLeCompteNePerdRien)
{
    Remplir({{"a", 1}, {"b", 2}});
    // Power cut during an append: the record reached the disk, the count was not raised yet.
    auto orphelin = Ecrire(NomTest("orphelin", 99));
    std::string o = LireFichier(FichierListe()) + std::string(orphelin.begin(), orphelin.end());
    EcrireFichier(FichierListe(), o);
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(G::ChargerObjet<NomTest>("Liste", "L")->nom, "a");

    // The next append replaces the half-done one instead of exposing it.
    G::SauvegardeObjet(NomTest("c", 3), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"b", 2}, {"c", 3}}));
    G::SauvegardeObjet(NomTest("d", 4), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
}

// A full disk or a power cut at any point of an append: the list still loads with every
// earlier record, and the next append goes where the cut one began. This needs the record
// written before the count is raised.
TEST_F(ListesBinairesTest, AjoutInterrompuNePerdAucunEnregistrementAnterieur)
{
    Remplir({{"a", 1}, {"b", 2}});
    const std::string depart = LireFichier(FichierListe());
    const Paires anciens{{"a", 1}, {"b", 2}}, complets{{"a", 1}, {"b", 2}, {"c", 3}};
    const std::size_t taille = Ecrire(NomTest("c", 3)).size() + 4;
    for (std::size_t libres = 0; libres <= taille; ++libres)
    {
        EcrireFichier(FichierListe(), depart);
        {
            DisqueSimule disque;
            disque.OctetsLibres(libres);
            try
            {
                G::SauvegardeObjet(NomTest("c", 3), "Liste", "L");
            }
            catch (const ErreurSauvegarde&)
            {
            }
        }
        Paires lus;
        ASSERT_NO_THROW(lus = Charger()) << libres << " octets libres";
        EXPECT_TRUE(lus == anciens || lus == complets) << libres << " octets libres";
    }
    for (int n = 0;; ++n)
    {
        EcrireFichier(FichierListe(), depart);
        DisqueSimule disque;
        disque.CouperAvant(n);
        try
        {
            G::SauvegardeObjet(NomTest("c", 3), "Liste", "L");
        }
        catch (const ErreurSauvegarde&)
        {
        }
        const bool coupe = disque.Coupe();
        disque.Retablir();
        Paires lus;
        ASSERT_NO_THROW(lus = Charger()) << "coupure avant l'étape " << n;
        EXPECT_TRUE(lus == anciens || lus == complets) << "coupure avant l'étape " << n;
        if (!coupe)
        {
            EXPECT_EQ(lus, complets);
        }
        G::SauvegardeObjet(NomTest("d", 4), "Liste", "L");
        lus = Charger();
        ASSERT_FALSE(lus.empty());
        EXPECT_EQ(lus.back(), (std::pair<std::string, int>{"d", 4})) << n;
        if (!coupe)
            break;
    }
}

// A rewrite writes and syncs the temporary file, renames it, then syncs the folder; a folder
// made for it is synced in its parent first. A sync that cannot be done is an error.
TEST_F(ListesBinairesTest, OrdreDesEtapesDUneReecriture)
{
    using E = EtapeFichier;
    using P = DisqueSimule::Pas;
    Remplir({{"a", 1}});
    DisqueSimule disque;
    G::SauvegardeListe(std::vector<NomTest>{NomTest("b", 2)}, "Liste", "L");
    EXPECT_EQ(disque.Journal(), (std::vector<P>{{E::Ecriture, "L_NomTest.bin.tmp"},
                                                {E::Synchronisation, "L_NomTest.bin.tmp"},
                                                {E::Renommage, "L_NomTest.bin"},
                                                {E::SynchronisationDossier, "Liste"}}));
    disque.Oublier();
    G::SauvegardeListe(std::vector<NomTest>{NomTest("b", 2)}, "Neuf/Sous", "L");
    const auto journal = disque.Journal();
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(std::vector<P>(journal.begin(), journal.begin() + 4),
              (std::vector<P>{{E::CreationDossier, "Neuf"},
                              {E::SynchronisationDossier, "Sauvegardes"},
                              {E::CreationDossier, "Sous"},
                              {E::SynchronisationDossier, "Neuf"}}));

    // The folder's sync is not optional: its failure is the caller's error.
    EXPECT_THROW(AccesFichier::SynchroniserDossier(Racine() / "Absent"), ErreurSauvegarde);
    disque.CouperAvant(3);
    EXPECT_THROW(G::SauvegardeListe(std::vector<NomTest>{NomTest("c", 3)}, "Liste", "L"), ErreurSauvegarde);
}

// Every name the disk holds can be saved (the temporary name stays within 255 bytes); a longer
// one is the save layer's own error, whatever the operation.
TEST_F(ListesBinairesTest, NomsDe255Octets)
{
    const std::string nom(255 - std::string("_NomTest.bin").size(), 'n');
    G::SauvegardeListe(std::vector<NomTest>{NomTest("a", 1)}, "Liste", nom);
    G::SauvegardeObjet(NomTest("b", 2), "Liste", nom);
    G::ModifierObjetBinaire(0, NomTest("z", 9), "Liste", nom);
    EXPECT_EQ(Resume(G::ChargerListe<NomTest>("Liste", nom)), (Paires{{"z", 9}, {"b", 2}}));
    EXPECT_EQ(Contenu(Racine() / "Liste").size(), 1u);
    const fs::path a = Racine() / (std::string(250, 'x') + "a"), b = Racine() / (std::string(250, 'x') + "b");
    EXPECT_LE(AccesFichier::NomTemporaire(a).filename().native().size(), 255u);
    EXPECT_NE(AccesFichier::NomTemporaire(a), AccesFichier::NomTemporaire(b));

    const std::string long_(nom.size() + 1, 'n');
    const std::string dossierLong = (Racine() / std::string(256, 'd')).string();
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    EXPECT_THROW(G::SauvegardeListe(std::vector<NomTest>{NomTest("a", 1)}, "Liste", long_), ErreurSauvegarde);
    EXPECT_THROW(G::SauvegardeObjet(NomTest("a", 1), "Liste", long_), ErreurSauvegarde);
    EXPECT_THROW(G::ChargerListe<NomTest>("Liste", long_), ErreurSauvegarde);
    EXPECT_THROW(SauvegardesBinaire::AppendNewVerticesAndIndices(dossierLong + "/Journal", {{0, 0, 0}}, {}),
                 ErreurSauvegarde);
    EXPECT_THROW(SauvegardesBinaire::AppendNewVerticesAndIndices((Racine() / std::string(250, 'j')).string(), {{0, 0, 0}}, {}),
                 ErreurSauvegarde);
    EXPECT_THROW(SauvegardesBinaire::LoadMeshFromBinary(Racine().string(), std::string(250, 'j'), sommets, indices),
                 ErreurSauvegarde);
    EXPECT_THROW(GestionnaireFichiers::CreerDossier(dossierLong), ErreurSauvegarde);
}

// A symbolic link inside the save root that leads out of it is refused like "..", a folder or
// a file; one that stays inside is followed.
TEST_F(ListesBinairesTest, LienSymboliqueHorsDuDossierDeSauvegardeRefuse)
{
    const fs::path dehors = Donnees() / "Dehors";
    fs::create_directories(dehors);
    fs::create_directory_symlink(dehors, Racine() / "Fuite");
    fs::create_directories(Racine() / "Liste");
    EcrireFichier(dehors / "L_NomTest.bin", "");
    fs::create_symlink(dehors / "L_NomTest.bin", FichierListe());
    Log::Vider();
    G::SauvegardeListe(std::vector<NomTest>{NomTest("a", 1)}, "Fuite", "L");
    G::SauvegardeListe(std::vector<NomTest>{NomTest("a", 1)}, "Fuite/Sous", "L");
    G::SauvegardeObjet(NomTest("a", 1), "Liste", "L");
    SauvegardesBinaire::SupprimerFichier("Fuite/L_NomTest.bin");
    EXPECT_TRUE(Charger().empty());
    EXPECT_TRUE(Log::Contient("[Sauvegardes] Chemin refusé"));
    EXPECT_EQ(Contenu(dehors), std::vector<fs::path>{dehors / "L_NomTest.bin"});
    EXPECT_EQ(LireFichier(dehors / "L_NomTest.bin"), "");

    fs::create_directories(Racine() / "Vrai");
    fs::create_directory_symlink(Racine() / "Vrai", Racine() / "Alias");
    G::SauvegardeListe(std::vector<NomTest>{NomTest("a", 1)}, "Alias", "L");
    EXPECT_EQ(Resume(G::ChargerListe<NomTest>("Vrai", "L")), (Paires{{"a", 1}}));
}

namespace
{
// A newer version of the record type that only gained a text field.
struct NouveauTexteTest : IBinaireSerializable
{
    std::string nom;
    std::int32_t entier = 0;
    std::string texteAjoute = "defaut";
    TARNIS_ENREGISTREMENT
};
const DescriptionType& NouveauTexteTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<NouveauTexteTest>(
        "EvolutifTest", {ChampStocke("nom", &NouveauTexteTest::nom), ChampStocke("entier", &NouveauTexteTest::entier),
                         ChampStocke("texteAjoute", &NouveauTexteTest::texteAjoute)});
    return d;
}

template <class T>
std::vector<std::pair<std::string, int>> NomsEtEntiers(const std::vector<T>& liste)
{
    std::vector<std::pair<std::string, int>> r;
    for (const T& t : liste)
        r.emplace_back(t.nom, t.entier);
    return r;
}
} // namespace

// A list whose records this type does not parse exactly (written by a newer version of it, or
// damaged): their end is a guess, so the append reads the list, adds its record and rewrites
// the whole list in this type's form. The appended records then read back for this version
// and for the newer one, and every later append goes on working.
TEST_F(ListesBinairesTest, AjoutParUnTypePlusAncienReecritLaListe)
{
    AncienTest ancien;
    Log::Silencieux(true);
    {
        // The newer version added a text: its records are skipped exactly, and only that
        // field is lost to the older version's rewrite.
        std::vector<NouveauTexteTest> recents(2);
        recents[0].nom = "premier";
        recents[0].entier = 1;
        recents[1].nom = "second";
        recents[1].entier = 2;
        recents[1].texteAjoute = "garde";
        G::SauvegardeListe(recents, "Liste", "T");
        ancien.nom = "ajoute";
        ancien.entier = 3;
        G::SauvegardeObjet(ancien, "Liste", "T");
        const Paires attendu{{"premier", 1}, {"second", 2}, {"ajoute", 3}};
        EXPECT_EQ(NomsEtEntiers(G::ChargerListe<AncienTest>("Liste", "T")), attendu);
        EXPECT_EQ(NomsEtEntiers(G::ChargerListe<NouveauTexteTest>("Liste", "T")), attendu);
    }
    {
        // The newer version added a double, which the older one cannot skip: it never read
        // the second record, but what it appends reads back whole, for both versions.
        std::vector<NouveauTest> recents(2);
        recents[0].nom = "premier";
        recents[0].entier = 1;
        recents[1].nom = "second";
        recents[1].entier = 2;
        recents[1].ajout = 7.5;
        G::SauvegardeListe(recents, "Liste", "E");
        for (auto [nom, entier] : Paires{{"ajoute", 3}, {"suivant", 4}})
        {
            ancien.nom = nom;
            ancien.entier = entier;
            ASSERT_NO_THROW(G::SauvegardeObjet(ancien, "Liste", "E"));
        }
        const auto anciens = NomsEtEntiers(G::ChargerListe<AncienTest>("Liste", "E"));
        const auto recentsLus = NomsEtEntiers(G::ChargerListe<NouveauTest>("Liste", "E"));
        ASSERT_EQ(anciens.size(), 4u);
        EXPECT_EQ(anciens[0], (std::pair<std::string, int>{"premier", 1}));
        EXPECT_EQ(anciens[2], (std::pair<std::string, int>{"ajoute", 3}));
        EXPECT_EQ(anciens[3], (std::pair<std::string, int>{"suivant", 4}));
        EXPECT_EQ(recentsLus, anciens);
    }
    Log::Silencieux(false);
}

namespace
{
struct TableauEnDernier : IBinaireSerializable
{
    std::string nom;
    std::vector<SectionTest> sections;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& TableauEnDernier::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<TableauEnDernier>(
        "TableauEnDernier", {ChampStocke("nom", &TableauEnDernier::nom), ChampStocke("sections", &TableauEnDernier::sections)});
    return d;
}
} // namespace

// A last record whose array promises more elements than the file holds, ending right after a
// whole element (found by fuzzing): the record reads as far as it goes, and an append must
// not be taken for its missing elements.
TEST_F(ListesBinairesTest, AjoutApresUnTableauPlusCourtQueSonCompte)
{
    TableauEnDernier t;
    t.nom = "premier";
    t.sections.resize(1);
    const auto octets = Ecrire(t);
    std::string o(octets.begin(), octets.end());
    const std::string cle = std::string("\x08") + "sections";
    const auto position = o.find(cle);
    ASSERT_NE(position, std::string::npos);
    o.replace(position + cle.size(), 4, Octets().i32(2).b);
    EcrireFichier(Racine() / "Liste" / "T_TableauEnDernier.bin", Octets().i32(1).b + o);
    Log::Silencieux(true);
    ASSERT_EQ(G::ChargerListe<TableauEnDernier>("Liste", "T").size(), 1u);
    t.nom = "second";
    G::SauvegardeObjet(t, "Liste", "T");
    Log::Silencieux(false);
    const auto lus = G::ChargerListe<TableauEnDernier>("Liste", "T");
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[0].nom, "premier");
    EXPECT_EQ(lus[0].sections.size(), 1u);
    EXPECT_EQ(lus[1].nom, "second");
    EXPECT_EQ(lus[1].sections.size(), 1u);
}

TEST_F(ListesBinairesTest, ChargementsEtLeursErreurs)
{
    EXPECT_TRUE(Charger().empty());
    EXPECT_FALSE(G::ChargerObjet<NomTest>("Liste", "L"));

    Remplir({{"premier", 1}, {"second", 2}});
    EXPECT_EQ(G::ChargerObjet<NomTest>("Liste", "L")->nom, "premier");

    EcrireFichier(FichierListe(), Octets().i32(-3).b);
    EXPECT_TRUE(Charger().empty());

    struct Cas
    {
        const char* nom;
        std::string octets;
    };
    auto un = Ecrire(NomTest("x", 1));
    const Cas erreurs[] = {
        {"0 octet", ""},
        {"compte coupé", "\x01\x00"},
        {"moins d'enregistrements que le compte", Octets().i32(2).b + std::string(un.begin(), un.end())},
        {"compte immense", Octets().i32(0x7FFFFFFF).b + std::string(un.begin(), un.end())},
    };
    for (const Cas& c : erreurs)
    {
        EcrireFichier(FichierListe(), c.octets);
        EXPECT_THROW(G::ChargerListe<NomTest>("Liste", "L"), ErreurSauvegarde) << c.nom;
        EXPECT_THROW(SauvegardesBinaire::SupprimerObjBinaire<NomTest>(0, "Liste", "L"), ErreurSauvegarde) << c.nom;
        EXPECT_EQ(LireFichier(FichierListe()), c.octets) << c.nom;
    }
    EcrireFichier(FichierListe(), "");
    EXPECT_THROW(G::ChargerObjet<NomTest>("Liste", "L"), ErreurSauvegarde);
}

namespace
{
// Counts how many records a load makes.
struct CompteTest : IBinaireSerializable
{
    static inline int crees = 0;
    std::string nom;
    CompteTest() { ++crees; }
    CompteTest(const CompteTest& autre) : IBinaireSerializable(autre), nom(autre.nom) { ++crees; }
    CompteTest& operator=(const CompteTest&) = default;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& CompteTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<CompteTest>("NomTest", {ChampStocke("nom", &CompteTest::nom)});
    return d;
}
} // namespace

TEST_F(ListesBinairesTest, CompteEndommageNeFabriquePasPlusQueLeFichierNeContient)
{
    // Two real records of 200-byte names, then a count raised to what those bytes could hold.
    Remplir({{std::string(200, 'a'), 1}, {std::string(200, 'b'), 2}});
    std::string o = LireFichier(FichierListe());
    const std::int32_t compte = static_cast<std::int32_t>((o.size() - 4) / 4);
    o.replace(0, 4, Octets().i32(compte).b);
    EcrireFichier(FichierListe(), o);
    CompteTest::crees = 0;
    Log::Silencieux(true);
    EXPECT_THROW(G::ChargerListe<CompteTest>("Liste", "L"), ErreurSauvegarde);
    Log::Silencieux(false);
    EXPECT_LT(CompteTest::crees, 10) << "sur " << compte << " promis";
}

TEST_F(ListesBinairesTest, RemplacerEtSupprimerParIndex)
{
    const Paires depart{{"a", 1}, {"b", 2}, {"c", 3}};
    for (int index : {-1, 3})
    {
        Remplir({{"a", 1}, {"b", 2}, {"c", 3}});
        G::ModifierObjetBinaire(index, NomTest("z", 9), "Liste", "L");
        SauvegardesBinaire::SupprimerObjBinaire<NomTest>(index, "Liste", "L");
        EXPECT_EQ(Charger(), depart) << index;
    }
    G::ModifierObjetBinaire(1, NomTest("z", 9), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"z", 9}, {"c", 3}}));
    SauvegardesBinaire::SupprimerObjBinaire<NomTest>(0, "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"z", 9}, {"c", 3}}));

    // On a missing file nothing is created.
    G::ModifierObjetBinaire(0, NomTest("z", 9), "Autre", "L");
    SauvegardesBinaire::SupprimerObjBinaire<NomTest>(0, "Autre", "L");
    EXPECT_FALSE(fs::exists(Racine() / "Autre"));
}

TEST_F(ListesBinairesTest, RemplacerEtSupprimerParNomTouchentLePremier)
{
    Remplir({{"a", 1}, {"double", 2}, {"double", 3}});
    G::ModifierObjetBinaire("double", NomTest("double", 20), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"double", 20}, {"double", 3}}));
    SauvegardesBinaire::SupprimerObjBinaire<NomTest>("double", "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"double", 3}}));
    // Exact, case-sensitive match; no match changes nothing.
    G::ModifierObjetBinaire("A", NomTest("x", 0), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"a", 1}, {"double", 3}}));

    // A type without `nom` never matches.
    ModeTest m;
    m.mode = 4;
    G::SauvegardeObjet(m, "Liste", "M");
    G::ModifierObjetBinaire("", ModeTest{}, "Liste", "M");
    SauvegardesBinaire::SupprimerObjBinaire<ModeTest>("", "Liste", "M");
    EXPECT_EQ(G::ChargerListe<ModeTest>("Liste", "M").size(), 1u);
}

TEST_F(ListesBinairesTest, SupprimerLeDernierLaisseUnCompteNul)
{
    Remplir({{"seul", 1}});
    SauvegardesBinaire::SupprimerObjBinaire<NomTest>("seul", "Liste", "L");
    EXPECT_EQ(LireFichier(FichierListe()), Octets().i32(0).b);
    EXPECT_TRUE(Charger().empty());
    EXPECT_FALSE(G::ChargerObjet<NomTest>("Liste", "L"));
}

TEST_F(ListesBinairesTest, SauvegardeBinaireAjouteParRechargement)
{
    SauvegardesBinaire::SauvegardeBinaire(NomTest("a", 1), "Liste/Sous", "L");
    SauvegardesBinaire::SauvegardeBinaire(NomTest("b", 2), "Liste/Sous", "L");
    fs::path fichier = Racine() / "Liste" / "Sous" / "L_NomTest.bin";
    EXPECT_EQ(Resume(SauvegardesBinaire::ChargerListeBinaire<NomTest>(fichier.string())), (Paires{{"a", 1}, {"b", 2}}));
}

TEST_F(ListesBinairesTest, ReecritureAtomiqueGardeLAncienContenuEnCasDEchec)
{
    Remplir({{"a", 1}, {"b", 2}});
    std::string avant = LireFichier(FichierListe());
    // The temporary file cannot be created: the rewrite fails before touching the list.
    fs::path temporaire = FichierListe();
    temporaire += ".tmp";
    fs::create_directory(temporaire);
    EXPECT_THROW(G::ModifierObjetBinaire(0, NomTest("z", 9), "Liste", "L"), ErreurSauvegarde);
    EXPECT_EQ(LireFichier(FichierListe()), avant);
    fs::remove(temporaire);

    // The disk fills up while the new content is written: the list and its folder are unchanged.
    struct rlimit ancienne{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ancienne), 0);
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = ancienne;
    limite.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    EXPECT_THROW(G::ModifierObjetBinaire(0, NomTest("z", 9), "Liste", "L"), ErreurSauvegarde);
    setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_EQ(LireFichier(FichierListe()), avant);
    EXPECT_EQ(Contenu(Racine() / "Liste").size(), 1u);

    G::ModifierObjetBinaire(0, NomTest("z", 9), "Liste", "L");
    EXPECT_EQ(Charger(), (Paires{{"z", 9}, {"b", 2}}));
    EXPECT_EQ(Contenu(Racine() / "Liste").size(), 1u); // no temporary left behind
}

TEST_F(ListesBinairesTest, CheminsHorsDuDossierDeSauvegardeRefuses)
{
    struct Cas
    {
        std::string dossier, nom;
    };
    const std::string exterieur = (Donnees() / "Dehors").string();
    const Cas cas[] = {
        {"..", "L"},           {"Liste/../..", "L"}, {"Liste/..", "L"}, {exterieur, "L"},
        {"/tmp", "L"},         {"", "L"},            {"...", "L"},      {"Liste", ""},
        {"Liste", ".."},       {"Liste", "../L"},    {"Liste", "a/b"},  {"Liste", "."},
        {"./Liste", "L"},      {"Liste", std::string("a\0b", 3)},
    };
    for (const Cas& c : cas)
    {
        Log::Vider();
        EXPECT_FALSE(G::SauvegardeObjet(NomTest("x", 1), c.dossier, c.nom)) << c.dossier << "|" << c.nom;
        G::SauvegardeListe(std::vector<NomTest>{NomTest("x", 1)}, c.dossier, c.nom);
        SauvegardesBinaire::SauvegardeBinaire(NomTest("x", 1), c.dossier, c.nom);
        EXPECT_TRUE(G::ChargerListe<NomTest>(c.dossier, c.nom).empty());
        EXPECT_FALSE(G::ChargerObjet<NomTest>(c.dossier, c.nom));
        SauvegardesBinaire::SupprimerFichier(c.dossier, c.nom);
        EXPECT_TRUE(Log::Contient("[Sauvegardes] Chemin refusé")) << c.dossier << "|" << c.nom;
    }
    // Only the save root exists in the data folder, and it is empty.
    EXPECT_EQ(Contenu(Donnees()), std::vector<fs::path>{Racine()});

    // An absolute folder inside the root is the same as the relative one.
    G::SauvegardeObjet(NomTest("abs", 1), (Racine() / "Liste").string(), "L");
    EXPECT_EQ(Charger(), (Paires{{"abs", 1}}));
}

TEST_F(ListesBinairesTest, SuppressionDeFichierEtListeDeDossiers)
{
    EXPECT_TRUE(SauvegardesBinaire::RecupererNomsDeDossier("Champs").empty());
    Remplir({{"a", 1}});
    EXPECT_TRUE(SauvegardesBinaire::RecupererNomsDeDossier("Liste").empty()); // files only

    // The whole name is needed, ending included.
    SauvegardesBinaire::SupprimerFichier("Liste", "L");
    EXPECT_TRUE(fs::exists(FichierListe()));
    SauvegardesBinaire::SupprimerFichier("Liste", "L_NomTest.bin");
    EXPECT_FALSE(fs::exists(FichierListe()));
    Remplir({{"a", 1}});
    SauvegardesBinaire::SupprimerFichier("Liste/L_NomTest.bin");
    EXPECT_FALSE(fs::exists(FichierListe()));

    fs::create_directories(Racine() / "Champs" / "Nord" / "Lignes");
    fs::create_directories(Racine() / "Champs" / "Sud");
    auto noms = SauvegardesBinaire::RecupererNomsDeDossier("Champs");
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"Nord", "Sud"}));
}

TEST_F(ListesBinairesTest, GestionDesDossiers)
{
    GestionnaireFichiers::SupprimerDossier("Absent");
    EXPECT_TRUE(Log::Contient("Le dossier n'existe pas : " + (Racine() / "Absent").string()));

    GestionnaireFichiers::CreerDossier((Racine() / "Champs" / "A" / "Taches").string());
    EcrireFichier(Racine() / "Champs" / "A" / "Taches" / "t.bin", "x");
    fs::create_directories(Racine() / "Champs" / "B");

    GestionnaireFichiers::RenommerDossier("Champs/A", "Champs/B");
    EXPECT_TRUE(Log::Contient("Le nouveau nom de dossier existe déjà : " + (Racine() / "Champs" / "B").string()));
    EXPECT_TRUE(fs::exists(Racine() / "Champs" / "A" / "Taches" / "t.bin"));
    GestionnaireFichiers::RenommerDossier("Champs/Z", "Champs/Y");
    EXPECT_TRUE(Log::Contient("Le dossier à renommer n'existe pas : " + (Racine() / "Champs" / "Z").string()));

    GestionnaireFichiers::RenommerDossier("Champs/A", "Champs/C");
    EXPECT_TRUE(Log::Contient((Racine() / "Champs" / "A").string() + " | " + (Racine() / "Champs" / "C").string()));
    EXPECT_TRUE(fs::exists(Racine() / "Champs" / "C" / "Taches" / "t.bin"));

    GestionnaireFichiers::SupprimerDossier("Champs/C");
    EXPECT_FALSE(fs::exists(Racine() / "Champs" / "C"));

    // The root itself and anything above it are never deleted or moved.
    Log::Vider();
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "Champs/../..", Racine().string(), Donnees().string()})
    {
        GestionnaireFichiers::SupprimerDossier(bad);
        GestionnaireFichiers::RenommerDossier(bad, "Champs/X");
    }
    EXPECT_TRUE(fs::exists(Racine() / "Champs" / "B"));
    EXPECT_FALSE(fs::exists(Racine() / "Champs" / "X"));
    EXPECT_TRUE(Log::Contient("[Sauvegardes] Chemin refusé"));
}

TEST_F(ListesBinairesTest, RenommerUnFichier)
{
    EXPECT_FALSE(GestionnaireFichiers::RenommerFichier("Liste/L_NomTest.bin", "Liste/M_NomTest.bin"));
    Remplir({{"a", 1}});
    EXPECT_TRUE(GestionnaireFichiers::RenommerFichier("Liste/L_NomTest.bin", "Liste/M_NomTest.bin"));
    EXPECT_EQ(Resume(G::ChargerListe<NomTest>("Liste", "M")), (Paires{{"a", 1}}));
    Remplir({{"b", 2}});
    EXPECT_THROW(GestionnaireFichiers::RenommerFichier("Liste/L_NomTest.bin", "Liste/M_NomTest.bin"), ErreurSauvegarde);
    EXPECT_FALSE(GestionnaireFichiers::RenommerFichier("Liste/L_NomTest.bin", "../M_NomTest.bin"));
    EXPECT_TRUE(fs::exists(FichierListe()));
}
