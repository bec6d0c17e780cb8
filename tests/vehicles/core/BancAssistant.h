/*
 * Pairs one wizard with one fresh record and checks its navigation from a table of cases.
 * VerifierNavigation builds a new bench for each row, sets the record's mode, opens the wizard on
 * the row's page, presses at most one button and compares what the wizard then reports. The mode
 * has to be set before Ouvrir, so that the page opens in that mode.
 */
#pragma once
#include "AssistantPages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// A wizard over a fresh record of its kind, numbers in a French format ("1,5").
template <class Assistant, class Record>
struct BancAssistant
{
    Assistant a;
    std::shared_ptr<Record> r = std::make_shared<Record>();

    BancAssistant() { a.LiensAssistant().formatNombre = FormatFrancais; }

    static std::string FormatFrancais(double x)
    {
        char t[64];
        // Six significant digits without trailing zeros: 12.0 gives "12", and 11.5 gives "11,5"
        // once the point is replaced below.
        std::snprintf(t, sizeof t, "%g", x);
        std::string s = t;
        for (char& c : s)
            if (c == '.')
                c = ',';
        return s;
    }
    // at() throws when the page has fewer fields; a negative index converts to a huge one and
    // throws as well.
    const std::string& Champ(int i) const { return a.Contenu().champs.at(static_cast<std::size_t>(i)).texte; }
    // The marked entry, -1 for none.
    static int Marque(const std::vector<ChoixAssistant>& b)
    {
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i].marque)
                return static_cast<int>(i);
        return -1;
    }
};

// Mode, page opened, action → page shown, title, Next, validate.
struct CasNavigation
{
    enum Action { Rien, Suivant, Precedent };
    bool modifier;
    int page;
    Action action;
    int attendue;
    const char* titre;
    bool suivant;
    AssistantPages::ActionValider valider;
};

template <class Banc>
void VerifierNavigation(const std::vector<CasNavigation>& cas)
{
    for (const auto& c : cas)
    {
        Banc b;
        b.r->Modifier(c.modifier);
        b.a.Ouvrir(b.r, c.page);
        if (c.action == CasNavigation::Suivant)
            b.a.Suivant();
        else if (c.action == CasNavigation::Precedent)
            b.a.Precedent();
        EXPECT_EQ(b.a.CanvasActuel(), c.attendue) << c.page;
        EXPECT_TRUE(b.a.PageVisible(c.attendue)) << c.page;
        EXPECT_EQ(b.a.TitreAffiche(), c.titre) << c.page;
        EXPECT_EQ(b.a.BoutonSuivant(), c.suivant) << c.page;
        EXPECT_EQ(b.a.ActionDuBoutonValider(), c.valider) << c.page;
    }
}
