#pragma once
#include <memory>
#include <string>
#include <vector>

// Answers of a simulated plug-in handed to their named handler after a delay of game time,
// on the main thread, by the frame loop (so tests drive them with the hand clock). The frame
// callback exists only while answers wait and never outlives the queue it serves.
class ReponsesDifferees
{
public:
    void Envoyer(double delai, const std::string& go, const std::string& cb, const std::string& texte);
    std::size_t EnAttente() const { return etat_->attente.size(); }

private:
    struct Reponse
    {
        double echeance;
        std::string go, cb, texte;
    };
    struct Etat
    {
        std::vector<Reponse> attente;
        bool inscrit = false;
    };
    static void Frame(Etat& e);
    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>();
};
