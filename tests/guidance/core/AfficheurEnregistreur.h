/*
 * Stands in for the line display in guidance tests and draws nothing. Calls that change what is
 * shown become short texts in one list, so a test can check their order as well as their number.
 * Temporary and simulated lines are only counted, which keeps them out of that list.
 */
#pragma once
#include "IAfficheurDeLignes.h"

#include <string>
#include <vector>

// A pass display that only writes down what it is told, in order ("ajout 3", "retrait 1", "courant 2"...).
class AfficheurEnregistreur : public IAfficheurDeLignes
{
public:
    std::vector<std::string> appels;
    // Full copies of the added lines and headland rings, in one list in order of arrival.
    std::vector<LigneVector3d> ajoutees;
    LigneVector3d derniereTemporaire;
    int nbTemporaire = 0;
    int nbSimulation = 0;

    void AfficherNouvelleLignes(const LigneVector3d& l) override
    {
        appels.push_back("ajout " + std::to_string(l.NumeroLigne));
        ajoutees.push_back(l);
    }
    void AfficherLigneEnCour(int n) override { appels.push_back("courant " + std::to_string(n)); }
    void AfficherLigneTemporaire(const LigneVector3d& l) override
    {
        // Only the latest temporary line is kept.
        derniereTemporaire = l;
        ++nbTemporaire;
    }
    void AfficherLigneSimulation(const LigneVector3d&) override { ++nbSimulation; }
    void SupprimerLigneEloigner(int n) override { appels.push_back("retrait " + std::to_string(n)); }
    void AfficherLigneTourniere(int n) override { appels.push_back("tourniere " + std::to_string(n)); }
    void AfficherAnneauTourniere(const LigneVector3d& l) override
    {
        appels.push_back("anneau " + std::to_string(l.NumeroLigne));
        ajoutees.push_back(l);
    }
    void AfficherLigneLimite(const std::vector<Vector3d>&) override { appels.push_back("limite"); }

    // Counts the calls that start with the prefix: "ajout" counts additions of any line, and
    // "ajout 1" also matches "ajout 12".
    int Compter(const std::string& prefixe) const
    {
        int n = 0;
        for (const auto& a : appels)
            n += a.rfind(prefixe, 0) == 0;
        return n;
    }
};
