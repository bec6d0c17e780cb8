/*
 * Replaces the dialogs and clock of the pages with in-memory hooks, so that a test drives them
 * without a user. A question records its text and consumes the next scripted answer, while an
 * alert only records its text. The hooks capture this fixture, so TearDown resets them before it
 * is destroyed.
 */
#pragma once
#include "CanvasGestionTaches.h"
#include "FixtureCouverture.h"
#include "LiensPagesChamps.h"
#include "LogiqueCanvasAjChamp.h"
#include "PagesChamps.h"

#include <deque>
#include <string>
#include <vector>

// The field pages over a fresh save tree: alerts are recorded, questions get the scripted
// answers in turn (no when none is left), and the clock reads a fixed date.
class FixturePagesChamps : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        RemettreAZero();
        LiensPagesChamps::alerte = [this](const std::string&, const std::string& texte) { alertes.push_back(texte); };
        const auto repondre = [this](const std::string&, const std::string& texte) -> LiensPagesChamps::Reponse
        {
            questions.push_back(texte);
            // With reponses holding 1 then 0, three questions get 1, 0 and -1.
            const int r = reponses.empty() ? -1 : reponses.front();
            if (!reponses.empty())
                reponses.pop_front();
            // The answer is copied when the question is asked, so later changes to reponses do not
            // alter it.
            return [r] { return r; };
        };
        LiensPagesChamps::question = repondre;
        LiensPagesChamps::questionLimite = repondre;
        // The member is read at call time, so a test can move the date after SetUp.
        LiensPagesChamps::maintenant = [this] { return maintenant; };
        // tm_year counts from 1900 and tm_mon from 0: 126 is 2026 and 3 is April.
        maintenant.tm_year = 126;
        maintenant.tm_mon = 3;
        maintenant.tm_mday = 7;
        maintenant.tm_hour = 9;
        maintenant.tm_min = 5;
    }
    void TearDown() override
    {
        RemettreAZero();
        FixtureCouverture::TearDown();
    }
    static void RemettreAZero()
    {
        LiensPagesChamps::Reinitialiser();
        CanvasChamps::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
        LogiqueCanvasAjChamp::ancienNom.clear();
    }

    std::filesystem::path Racine() const { return SauvegardesBinaire::DossierSauvegardes(); }
    bool Existe(const std::string& relatif) const { return std::filesystem::exists(Racine() / relatif); }

    std::vector<std::string> alertes;
    std::vector<std::string> questions;
    std::deque<int> reponses;
    std::tm maintenant{};
};
