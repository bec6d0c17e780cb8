/*
 * Supplies the save-layer tests with sample records and with the means to turn them into bytes and
 * back. Each record describes its stored fields once, in a static DescriptionType that
 * BinarySerializer follows for writing and reading. Ecrire and Lire run that round trip, while
 * Octets assembles streams by hand for old, damaged or reordered input. Hex and Resume reduce
 * results to values that a test can compare in one expression.
 */
#pragma once
// Small record types declared the way the system's records are, for the save-layer tests.
#include "BinarySerializer.h"

#include <cstdint>
#include <string>
#include <vector>

struct ModeTest : IBinaireSerializable
{
    std::int32_t mode = 0;
    TARNIS_ENREGISTREMENT
};
// The description is built on the first call and shared by every later one; inline allows several
// test sources to include this header.
inline const DescriptionType& ModeTest::DescriptionChamps()
{
    // The type name passed here differs from the struct's own name. The field name is what lands
    // in the stream: 04, the four letters of "mode", then the four value bytes.
    static const DescriptionType d = DescriptionType::De<ModeTest>("ModeAntennes", {ChampStocke("mode", &ModeTest::mode)});
    return d;
}

struct LigneTest : IBinaireSerializable
{
    // A nested record carries its own header. The entry takes 7 bytes of name, 8 of header and 3 x
    // 10 for x, y and z, 45 in all.
    Vector3d pointA;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& LigneTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneTest>("LigneTest", {ChampStocke("pointA", &LigneTest::pointA)});
    return d;
}

struct SectionTest : IBinaireSerializable
{
    double largeurSection = 3.0;
    std::string etiquette;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& SectionTest::DescriptionChamps()
{
    // Fields are written in this order, and tests rely on the text coming last: its length prefix
    // sits at offset 8 + 23 + 10 = 41.
    static const DescriptionType d = DescriptionType::De<SectionTest>(
        "SectionTest", {ChampStocke("largeurSection", &SectionTest::largeurSection), ChampStocke("etiquette", &SectionTest::etiquette)});
    return d;
}

enum class CouleurTest
{
    Rouge,
    Vert,
    Bleu
};

// Every kind the format knows, with non-zero initial values so that defaults are visible.
struct CompletTest : IBinaireSerializable
{
    std::string nom = "sans nom";
    std::int32_t entier = 7;
    double reel = 1.25;
    float flottant = 2.5f;
    bool actif = true;
    Vector3d point{1, 2, 3};
    SectionTest section;
    std::vector<SectionTest> sections;
    std::vector<Vector3d> points;
    // Only the count survives a round trip: {9, 9, 9} comes back as three zeros.
    std::vector<std::int32_t> comptes;
    // Described below but not stored, like grand: writing Bleu and reading into a new record still
    // gives Vert.
    CouleurTest couleur = CouleurTest::Vert;
    std::int64_t grand = 5;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& CompletTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<CompletTest>("CompletTest", {
        ChampStocke("nom", &CompletTest::nom),
        ChampStocke("entier", &CompletTest::entier),
        ChampStocke("reel", &CompletTest::reel),
        ChampStocke("flottant", &CompletTest::flottant),
        ChampStocke("actif", &CompletTest::actif),
        ChampStocke("point", &CompletTest::point),
        ChampStocke("section", &CompletTest::section),
        ChampStocke("sections", &CompletTest::sections),
        ChampStocke("points", &CompletTest::points),
        ChampStocke("comptes", &CompletTest::comptes),
        ChampStocke("couleur", &CompletTest::couleur),
        ChampStocke("grand", &CompletTest::grand),
    });
    return d;
}

// The same type before it gained "ajout": a newer type must read the older files.
struct AncienTest : IBinaireSerializable
{
    std::string nom;
    std::int32_t entier = 0;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& AncienTest::DescriptionChamps()
{
    // Shares the type name "EvolutifTest" with NouveauTest, so that the two stand for one type at
    // two stages.
    static const DescriptionType d =
        DescriptionType::De<AncienTest>("EvolutifTest", {ChampStocke("nom", &AncienTest::nom), ChampStocke("entier", &AncienTest::entier)});
    return d;
}

struct NouveauTest : IBinaireSerializable
{
    std::string nom;
    std::int32_t entier = 0;
    // Neither 42.0 nor "defaut" is the default of its kind, so a field that was never read can be
    // told from one reset to zero or empty.
    double ajout = 42.0;
    std::string texteAjoute = "defaut";
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& NouveauTest::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<NouveauTest>(
        "EvolutifTest", {ChampStocke("nom", &NouveauTest::nom), ChampStocke("entier", &NouveauTest::entier),
                         ChampStocke("ajout", &NouveauTest::ajout), ChampStocke("texteAjoute", &NouveauTest::texteAjoute)});
    return d;
}

// Builds stored bytes by hand.
struct Octets
{
    // Each method returns the object for chaining; callers copy b before the temporary dies.
    // Octets().i32(2).i32(1) gives the 8-byte header 02 00 00 00 01 00 00 00.
    std::string b;
    Octets& i32(std::int32_t v)
    {
        // Copies the value as it lies in memory, so the expected little-endian bytes come from a
        // little-endian machine.
        b.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    Octets& f64(double v)
    {
        b.append(reinterpret_cast<const char*>(&v), 8);
        return *this;
    }
    Octets& u8(std::uint8_t v)
    {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    Octets& texte(const std::string& t)
    {
        // From 128 on, the top bit of this byte would announce a second length byte. The size
        // counts bytes, so "é" counts for two.
        b.push_back(static_cast<char>(t.size())); // names and texts below 128 bytes
        b += t;
        return *this;
    }
};

inline std::string Hex(const std::vector<std::uint8_t>& octets)
{
    static const char* chiffres = "0123456789abcdef";
    std::string s;
    for (std::uint8_t o : octets)
    {
        // The separator goes before every byte except the first, so the dump has no trailing space
        // to upset a comparison.
        if (!s.empty())
            s.push_back(' ');
        s.push_back(chiffres[o >> 4]);
        s.push_back(chiffres[o & 15]);
    }
    return s;
}

template <class T>
std::vector<std::uint8_t> Ecrire(const T& r)
{
    EcrivainBinaire w;
    BinarySerializer::WriteObject(w, r);
    return w.Octets();
}

// The record starts from its initial values and ReadObject overwrites what it finds, so absent
// entries stay visible. A stream cut within the 8-byte header throws ErreurSauvegarde.
template <class T>
T Lire(const std::string& octets)
{
    LecteurBinaire r(octets);
    T t;
    BinarySerializer::ReadObject(r, t);
    return t;
}

// A list record addressed by its `nom`.
struct NomTest : IBinaireSerializable
{
    std::string nom;
    std::int32_t valeur = 0;
    // Declaring the other constructor removes the implicit default one, which Lire needs for its
    // local record.
    NomTest() = default;
    NomTest(std::string n, std::int32_t v) : nom(std::move(n)), valeur(v) {}
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& NomTest::DescriptionChamps()
{
    static const DescriptionType d =
        DescriptionType::De<NomTest>("NomTest", {ChampStocke("nom", &NomTest::nom), ChampStocke("valeur", &NomTest::valeur)});
    return d;
}

// Keeps order and duplicates, so a single comparison checks both.
inline std::vector<std::pair<std::string, int>> Resume(const std::vector<NomTest>& liste)
{
    std::vector<std::pair<std::string, int>> r;
    for (const NomTest& n : liste)
        r.emplace_back(n.nom, n.valeur);
    return r;
}
