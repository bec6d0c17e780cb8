/*
 * Replaces the screen side of the line pages with in-memory doubles, so guidance logic runs
 * without a user interface. Dialogs record their texts and let the test choose the answer later,
 * markers go into a plain list, and numbers are read and written with a decimal comma. The number
 * format relies on the C format for the conversion itself and only swaps the separator.
 */
#pragma once
#include "InterfacesLignes.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Dialogs answered by the test: alerts are written down, each question waits until the test
// answers it (Repondre), as a driver would a frame or more later.
class FauxDialogues : public IDialoguesLignes
{
public:
    std::vector<std::string> alertes;
    std::vector<std::string> questions;
    // One shared cell per question, 0 while unanswered. The function handed to the caller holds
    // the same cell, so it sees the answer on its next poll and stays valid if this object goes
    // away first.
    std::vector<std::shared_ptr<int>> reponses;

    void Alerte(const std::string&, const std::string& texte) override { alertes.push_back(texte); }
    std::function<int()> Question(const std::string&, const std::string& texte) override
    {
        questions.push_back(texte);
        auto r = std::make_shared<int>(0);
        reponses.push_back(r);
        return [r] { return *r; };
    }
    // Answers the last question: 1 yes, -1 no.
    void Repondre(int reponse)
    {
        if (!reponses.empty())
            *reponses.back() = reponse;
    }
    bool AAlerte(const std::string& texte) const
    {
        return std::find(alertes.begin(), alertes.end(), texte) != alertes.end();
    }
};

// The line-objects container as a list of names.
class FauxObjets : public IObjetsLignes
{
public:
    struct Objet
    {
        std::string nom;
        Vector3d position;
    };
    std::vector<Objet> enfants;
    double cap = 0.0;

    // Adds without replacing, so a name can occur several times; Dernier searches from the end to
    // get the newest.
    void PlacerMarqueur(const std::string& nom, const Vector3d& p) override { enfants.push_back({nom, p}); }
    void Detruire(const std::string& nom) override
    {
        std::erase_if(enfants, [&](const Objet& o) { return o.nom == nom; });
    }
    void ViderSaufLimite() override
    {
        std::erase_if(enfants, [](const Objet& o) { return o.nom != "Limite_interrieure"; });
    }
    int NombreEnfants() const override { return static_cast<int>(enfants.size()); }
    void OrienterMarqueurs(double c) override { cap = c; }
    // The pointer refers into enfants, so it must not be kept across a later addition or removal.
    const Objet* Dernier(const std::string& nom) const
    {
        for (auto it = enfants.rbegin(); it != enfants.rend(); ++it)
            if (it->nom == nom)
                return &*it;
        return nullptr;
    }
};

// A French number format: "," decimal separator, "." refused.
class FormatFrancais : public IFormatNombres
{
public:
    std::optional<double> Lire(const std::string& texte) const override
    {
        // Refusing "." matters because the C format would accept it: "2.5" is rejected here, while
        // "2,5" becomes "2.5" and is read as 2.5.
        if (texte.empty() || texte.find('.') != std::string::npos)
            return std::nullopt;
        std::string t = texte;
        std::replace(t.begin(), t.end(), ',', '.');
        return FormatNombresC().Lire(t);
    }
    std::string Ecrire(double valeur) const override
    {
        std::string t = FormatNombresC().Ecrire(valeur);
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    }
};
