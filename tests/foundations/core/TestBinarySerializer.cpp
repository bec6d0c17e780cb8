#include "EnregistrementsTest.h"
#include "ReinitialisationPlateforme.h"

#include <cmath>

class BinarySerializerTest : public TestPlateforme
{
};

TEST_F(BinarySerializerTest, EntreePointAOctetPourOctet)
{
    LigneTest l;
    l.pointA = {1.5, 0, -2.25};
    auto octets = Ecrire(l);
    // Header (8 bytes) then the 45-byte entry.
    ASSERT_EQ(octets.size(), 8u + 45u);
    std::vector<std::uint8_t> entree(octets.begin() + 8, octets.end());
    EXPECT_EQ(Hex(entree), "06 70 6f 69 6e 74 41 02 00 00 00 03 00 00 00 01 78 00 00 00 00 00 00 f8 3f "
                           "01 79 00 00 00 00 00 00 00 00 01 7a 00 00 00 00 00 00 02 c0");
    EXPECT_EQ(Hex({octets.begin(), octets.begin() + 8}), "02 00 00 00 01 00 00 00");
}

TEST_F(BinarySerializerTest, TaillesEtTextes)
{
    ModeTest m;
    m.mode = 1;
    EXPECT_EQ(Hex(Ecrire(m)), "02 00 00 00 01 00 00 00 04 6d 6f 64 65 01 00 00 00");

    SectionTest s;
    s.etiquette = "é";
    auto octets = Ecrire(s);
    // 8 header + (1 + 14 + 8) double entry + (1 + 9) name + 02 c3 a9.
    EXPECT_EQ(octets.size(), 8u + 23u + 10u + 3u);
    EXPECT_EQ(Hex({octets.end() - 3, octets.end()}), "02 c3 a9");

    s.etiquette.clear();
    EXPECT_EQ(Ecrire(s).back(), 0); // empty text: the single byte 0

    // A 200-byte text takes a two-byte length.
    s.etiquette.assign(200, 'a');
    octets = Ecrire(s);
    EXPECT_EQ(Hex({octets.end() - 202, octets.end() - 200}), "c8 01");
    EXPECT_EQ(Lire<SectionTest>(std::string(octets.begin(), octets.end())).etiquette, s.etiquette);
}

// The length prefix grows by one byte at 128 and at 16,384 bytes: texts on both sides of each
// step round-trip, a multi-byte character across the first step included.
TEST_F(BinarySerializerTest, TextesAuxBornesDuPrefixeDeLongueur)
{
    struct Cas
    {
        std::string texte;
        std::size_t prefixe;
    } cas[] = {
        {std::string(127, 'a'), 1},         {std::string(128, 'a'), 2},
        {std::string(16383, 'b'), 2},       {std::string(16384, 'b'), 3},
        {std::string(126, 'c') + "é", 2},   // 128 bytes, the last character astride 127/128
        {std::string(127, 'c') + "é", 2},   // 129 bytes
        {std::string(125, 'c') + "é", 1},   // 127 bytes
    };
    for (const Cas& c : cas)
    {
        SectionTest s;
        s.etiquette = c.texte;
        auto octets = Ecrire(s);
        // 8 header + 23 double entry + 10 name of the text entry, then the prefix and the text.
        EXPECT_EQ(octets.size(), 8u + 23u + 10u + c.prefixe + c.texte.size()) << c.texte.size();
        std::uint32_t longueur = 0;
        for (std::size_t k = 0; k < c.prefixe; ++k)
            longueur |= static_cast<std::uint32_t>(octets[41 + k] & 0x7F) << (7 * k);
        EXPECT_EQ(longueur, c.texte.size());
        EXPECT_EQ(octets[41 + c.prefixe - 1] & 0x80, 0);
        EXPECT_EQ(Lire<SectionTest>(std::string(octets.begin(), octets.end())).etiquette, c.texte) << c.texte.size();
    }
}

TEST_F(BinarySerializerTest, AllerRetourDeTousLesGenres)
{
    CompletTest c;
    c.nom = "Champ «nord»";
    c.entier = -123456;
    c.reel = std::nextafter(1.0, 2.0);
    c.flottant = -0.1f;
    c.actif = false;
    c.point = {1e10, -0.0, 3.5};
    c.section.largeurSection = 6.5;
    c.section.etiquette = "milieu";
    c.sections = {SectionTest{}, SectionTest{}};
    c.sections[1].largeurSection = 2.0;
    c.sections[1].etiquette = "droite";
    c.points = {{1, 2, 3}, {4, 5, 6}};
    c.comptes = {9, 9, 9};
    c.couleur = CouleurTest::Bleu;
    c.grand = 1LL << 40;

    auto octets = Ecrire(c);
    CompletTest lu = Lire<CompletTest>(std::string(octets.begin(), octets.end()));
    EXPECT_EQ(lu.nom, c.nom);
    EXPECT_EQ(lu.entier, c.entier);
    EXPECT_EQ(lu.reel, c.reel);
    EXPECT_EQ(lu.flottant, c.flottant);
    EXPECT_EQ(lu.actif, false);
    EXPECT_EQ(lu.point, c.point);
    EXPECT_TRUE(std::signbit(lu.point.y));
    EXPECT_EQ(lu.section.largeurSection, 6.5);
    EXPECT_EQ(lu.section.etiquette, "milieu");
    ASSERT_EQ(lu.sections.size(), 2u);
    EXPECT_EQ(lu.sections[1].etiquette, "droite");
    EXPECT_EQ(lu.points, c.points);
    // Arrays of non-records keep their count only; other kinds are not stored at all.
    EXPECT_EQ(lu.comptes, std::vector<std::int32_t>(3, 0));
    EXPECT_EQ(lu.couleur, CouleurTest::Vert);
    EXPECT_EQ(lu.grand, 5);
    EXPECT_FALSE(Log::Contient("[BinarySerializer]"));
}

TEST_F(BinarySerializerTest, FormesAnciennesLues)
{
    // Version 1: 1, N (unused), an ignored int32, then unnamed values in field order.
    std::string v1 = Octets().i32(1).i32(2).i32(0).texte("ancien").i32(17).b;
    AncienTest a = Lire<AncienTest>(v1);
    EXPECT_EQ(a.nom, "ancien");
    EXPECT_EQ(a.entier, 17);

    // Unversioned: the first int32 (outside 1..999) is the ignored one.
    for (std::int32_t premier : {0, -1, 1000, 123456})
    {
        std::string brut = Octets().i32(premier).texte("brut").i32(-4).b;
        AncienTest b = Lire<AncienTest>(brut);
        EXPECT_EQ(b.nom, "brut") << premier;
        EXPECT_EQ(b.entier, -4) << premier;
    }

    // Nested records of an older record may themselves be in any form: a v1 Vector3d inside.
    std::string ligne = Octets().i32(1).i32(1).i32(0).i32(1).i32(3).i32(0).f64(1).f64(2).f64(3).b;
    EXPECT_EQ(Lire<LigneTest>(ligne).pointA, Vector3d(1, 2, 3));
}

TEST_F(BinarySerializerTest, VersionsDeDeuxA999LuesParNom)
{
    for (std::int32_t version : {2, 3, 999})
    {
        // Entries in another order than the type's: matched by name.
        std::string o = Octets().i32(version).i32(2).texte("entier").i32(5).texte("nom").texte("x").b;
        AncienTest a = Lire<AncienTest>(o);
        EXPECT_EQ(a.entier, 5) << version;
        EXPECT_EQ(a.nom, "x") << version;
    }
}

TEST_F(BinarySerializerTest, TypeEnrichiLitUnFichierPlusAncien)
{
    AncienTest ancien;
    ancien.nom = "v1";
    ancien.entier = 3;
    auto octets = Ecrire(ancien);
    NouveauTest n = Lire<NouveauTest>(std::string(octets.begin(), octets.end()));
    EXPECT_EQ(n.nom, "v1");
    EXPECT_EQ(n.entier, 3);
    EXPECT_EQ(n.ajout, 42.0);
    EXPECT_EQ(n.texteAjoute, "defaut");

    // And the reverse: the older type skips the entries it does not know (texts exactly).
    NouveauTest recent;
    recent.nom = "v2";
    recent.entier = 9;
    recent.texteAjoute = "inconnu";
    octets = Ecrire(recent);
    std::string brut(octets.begin(), octets.end());
    LecteurBinaire r(brut);
    AncienTest a;
    BinarySerializer::ReadObject(r, a);
    EXPECT_EQ(a.nom, "v2");
    EXPECT_EQ(a.entier, 9);
}

TEST_F(BinarySerializerTest, EntreeInconnueNonTexteDesaligneSansPlanter)
{
    // An unknown double entry is skipped as if it were a text: its first byte (8) is taken as
    // a length, which misaligns the rest; the guards end the record cleanly.
    std::string o = Octets().i32(2).i32(3).texte("inconnu").f64(1.0).texte("nom").texte("apres").texte("entier").i32(4).b;
    AncienTest a = Lire<AncienTest>(o);
    EXPECT_NE(a.nom, "apres");
}

TEST_F(BinarySerializerTest, ValeursIllisiblesPrennentLeDefautDeLeurGenre)
{
    struct Cas
    {
        const char* nom;
        std::string octets;
    };
    // Each: a valid "nom" entry, then a damaged "entier" entry at the end of the stream.
    const Cas cas[] = {
        {"entier coupé", Octets().i32(2).i32(2).texte("nom").texte("ok").texte("entier").u8(1).u8(2).b},
        {"valeur absente", Octets().i32(2).i32(2).texte("nom").texte("ok").texte("entier").b},
    };
    for (const Cas& c : cas)
    {
        NouveauTest n;
        n.entier = 99;
        LecteurBinaire r(c.octets);
        BinarySerializer::ReadObject(r, n);
        EXPECT_EQ(n.nom, "ok") << c.nom;
        EXPECT_EQ(n.entier, 0) << c.nom;  // the kind's default, not the initial value
        EXPECT_EQ(n.ajout, 42.0) << c.nom; // not read: keeps its initial value
    }
}

TEST_F(BinarySerializerTest, FinDuFluxAvantTousLesChampsAverti)
{
    std::string o = Octets().i32(2).i32(5).texte("nom").texte("court").b;
    NouveauTest n = Lire<NouveauTest>(o);
    EXPECT_EQ(n.nom, "court");
    EXPECT_EQ(n.ajout, 42.0);
    EXPECT_TRUE(Log::Contient("[BinarySerializer] Fin du flux atteinte avant de lire tous les champs pour EvolutifTest"));

    Log::Vider();
    // A name whose length runs past the end: the record stops there.
    std::string o2 = Octets().i32(2).i32(2).texte("nom").texte("a").u8(50).u8('x').b;
    Lire<NouveauTest>(o2);
    EXPECT_TRUE(Log::Contient("[BinarySerializer] Impossible de lire le nom du champ à la position " +
                              std::to_string(o2.size())));
}

TEST_F(BinarySerializerTest, LongueursEtComptesAberrantsSansAllocation)
{
    struct Cas
    {
        const char* nom;
        std::string octets;
    };
    const Cas cas[] = {
        {"texte de 2 Gio", Octets().i32(2).i32(1).texte("nom").u8(0xFE).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).b},
        {"longueur sur 6 octets",
         Octets().i32(2).i32(1).texte("nom").u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x01).b},
        {"longueur négative", Octets().i32(2).i32(1).texte("nom").u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F).b},
        {"tableau de 2^31-1 records", Octets().i32(2).i32(1).texte("sections").i32(0x7FFFFFFF).b},
        {"tableau négatif", Octets().i32(2).i32(1).texte("sections").i32(-5).b},
        {"tableau d'entiers immense", Octets().i32(2).i32(1).texte("comptes").i32(0x7FFFFFFF).b},
        {"compte de champs immense", Octets().i32(2).i32(0x7FFFFFFF).b},
    };
    for (const Cas& c : cas)
    {
        CompletTest t;
        LecteurBinaire r(c.octets);
        EXPECT_NO_THROW(BinarySerializer::ReadObject(r, t)) << c.nom;
        EXPECT_TRUE(t.nom.empty() || t.nom == "sans nom") << c.nom;
        EXPECT_TRUE(t.sections.empty()) << c.nom;
        EXPECT_TRUE(t.comptes.empty()) << c.nom;
    }
}

TEST_F(BinarySerializerTest, TableauPlusCourtQueSonCompteGardeLesElementsLus)
{
    // An array entry promising 3 sections, with 2 whole ones before the end of the file.
    std::string elements;
    for (int i = 0; i < 2; ++i)
    {
        SectionTest s;
        s.etiquette = "s" + std::to_string(i);
        auto e = Ecrire(s);
        elements.append(e.begin(), e.end());
    }
    std::string o = Octets().i32(2).i32(1).texte("sections").i32(3).b + elements;
    CompletTest lu = Lire<CompletTest>(o);
    ASSERT_EQ(lu.sections.size(), 2u);
    EXPECT_EQ(lu.sections[1].etiquette, "s1");

    // A third element cut inside its header is dropped; the two whole ones stay.
    std::string coupe = o + Octets().i32(2).b.substr(0, 3);
    lu = Lire<CompletTest>(coupe);
    EXPECT_EQ(lu.sections.size(), 2u);
}

TEST_F(BinarySerializerTest, FichierTronqueAChaqueOctetNePlantePas)
{
    CompletTest c;
    c.nom = "tronqué";
    c.sections.resize(2);
    c.points = {{1, 2, 3}};
    c.comptes = {1, 2};
    auto complet = Ecrire(c);
    std::string octets(complet.begin(), complet.end());
    Log::Silencieux(true);
    for (std::size_t n = 0; n <= octets.size(); ++n)
    {
        std::string coupe = octets.substr(0, n);
        LecteurBinaire r(coupe);
        CompletTest t;
        try
        {
            BinarySerializer::ReadObject(r, t);
            EXPECT_GE(n, 8u) << "header incomplete yet no error at " << n;
        }
        catch (const ErreurSauvegarde&)
        {
            EXPECT_LT(n, 8u) << "only a cut header throws, at " << n;
        }
        EXPECT_LE(r.Position(), coupe.size());
        EXPECT_LE(t.sections.size(), 2u);
    }
    Log::Silencieux(false);
    // Uncut, everything reads back.
    CompletTest t = Lire<CompletTest>(octets);
    EXPECT_EQ(t.nom, "tronqué");
    EXPECT_EQ(t.sections.size(), 2u);
}

TEST_F(BinarySerializerTest, Utf8MalFormeDevientCaractereDeRemplacement)
{
    struct Cas
    {
        std::string brut, attendu;
    };
    const Cas cas[] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xC3", "\xEF\xBF\xBD"},                       // cut sequence
        {"\xE2\x82" "x", "\xEF\xBF\xBD" "x"},           // one replacement for the maximal prefix
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate: each byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // overlong
        {"d\xC3\xA9j\xC3\xA0 \xF0\x9F\x9A\x9C", "d\xC3\xA9j\xC3\xA0 \xF0\x9F\x9A\x9C"}, // valid stays
    };
    for (const Cas& c : cas)
    {
        std::string o = Octets().i32(2).i32(1).texte("nom").texte(c.brut).b;
        EXPECT_EQ(Lire<AncienTest>(o).nom, c.attendu) << c.brut;
    }
}

TEST_F(BinarySerializerTest, Vector3dFormePropreDe24Octets)
{
    EcrivainBinaire w;
    Vector3d(1.5, 0, -2.25).WriteToBinary(w);
    ASSERT_EQ(w.Octets().size(), 24u);
    std::string o(w.Octets().begin(), w.Octets().end());
    LecteurBinaire r(o);
    Vector3d v;
    v.ReadFromBinary(r);
    EXPECT_EQ(v, Vector3d(1.5, 0, -2.25));
}
