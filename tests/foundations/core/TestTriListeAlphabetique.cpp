#include "TriListeAlphabetique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using V = std::vector<std::string>;

namespace
{
V Trie(V v)
{
    TriListeAlphabetique::Trier(v);
    return v;
}
} // namespace

TEST(TriListeAlphabetique, OrdreNaturel)
{
    struct Cas
    {
        V entree, attendu;
    };
    const Cas cas[] = {
        {{"Champ10", "champ2", "Champ1"}, {"Champ1", "champ2", "Champ10"}},
        {{"2024", "", "Avoine"}, {"Avoine", "2024", ""}},
        {{"a1", "a"}, {"a", "a1"}},
        {{"ABD", "abc"}, {"abc", "ABD"}},
        {{"x5", "x3000000000"}, {"x3000000000", "x5"}}, // beyond 32 bits: compared as text
        {{"\xD9\xA3" "abc", "zzz"}, {"zzz", "\xD9\xA3" "abc"}}, // an Arabic-Indic digit first
        {{"Parcelle 007", "Parcelle 8", "parcelle 06"}, {"parcelle 06", "Parcelle 007", "Parcelle 8"}},
        {{"Étang", "étable", "Zone"}, {"Zone", "étable", "Étang"}}, // É and é fold alike, after Z
        {{}, {}},
        {{"seul"}, {"seul"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Trie(c.entree), c.attendu);
}

TEST(TriListeAlphabetique, Comparaisons)
{
    struct Cas
    {
        std::string a, b;
        int signe;
    };
    const Cas cas[] = {
        {"ABC", "abc", 0},     {"abc", "ABD", -1},   {"a", "a1", -1},      {"Champ 7", "champ 07", 0},
        {"", "", 1},           {"", "a", 1},          {"a", "", -1},         {"1a", "a", 1},
        {"a", "1a", -1},       {"10", "9", 1},        {"x3000000000", "x5", -1},
        {"a\xD9\xA3", "a\xD9\xA4", -1}, // non-ASCII digits inside a name: text
        // Case folds beyond Latin-1: Romanian, Vietnamese, accented Greek, extended Cyrillic.
        {"\xC8\x98tefan", "\xC8\x99tefan", 0}, {"\xE1\xBA\xA0n", "\xE1\xBA\xA1n", 0},
        {"\xCE\x86\xCE\xB3\xCF\x81\xCE\xBF\xCF\x82", "\xCE\xAC\xCE\xB3\xCF\x81\xCE\xBF\xCF\x82", 0},
        {"\xD2\x90\xD0\xB0", "\xD2\x91\xD0\xB0", 0}, {"\xC3\x9F", "\xE1\xBA\x9E", -1}, // ß has no one-to-one capital
    };
    for (const Cas& c : cas)
    {
        int r = TriListeAlphabetique::Comparer(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
    }
}

TEST(TriListeAlphabetique, ComparaisonNonTransitiveOrdreDefiniEtDeterministe)
{
    // x2147483648 (text), x9 (number), x10 (number) and x2147483647 form a cycle:
    // "x2147483648" < "x9" as text, x9 < x10 as numbers, x10 < "x2147483648" as text...
    V noms;
    for (int i = 0; i < 300; ++i)
    {
        std::string nom = "x";
        nom.append(std::to_string(i % 3 == 0 ? 2147483640ULL + i : static_cast<unsigned long long>(i)));
        if (i % 2)
            nom.append("0000000000");
        noms.push_back(nom);
    }
    noms.push_back("");
    noms.push_back("");
    std::mt19937 alea(7);
    V reference = noms;
    std::shuffle(reference.begin(), reference.end(), alea);
    V a = reference, b = reference;
    TriListeAlphabetique::Trier(a);
    TriListeAlphabetique::Trier(b);
    EXPECT_EQ(a, b);
    V tries = a, source = noms;
    std::sort(tries.begin(), tries.end());
    std::sort(source.begin(), source.end());
    EXPECT_EQ(tries, source); // a permutation: nothing lost or duplicated
    EXPECT_EQ(a[a.size() - 1], "");
    EXPECT_EQ(a[a.size() - 2], "");
}

TEST(TriListeAlphabetique, ListeDEnregistrementsParSelecteur)
{
    struct Ligne
    {
        std::string nom;
        int id;
    };
    std::vector<Ligne> lignes{{"Ligne10", 1}, {"ligne2", 2}, {"", 3}, {"Ligne1", 4}};
    TriListeAlphabetique::Trier(lignes, [](const Ligne& l) { return l.nom; });
    std::vector<int> ids;
    for (const Ligne& l : lignes)
        ids.push_back(l.id);
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 1, 3}));
}
