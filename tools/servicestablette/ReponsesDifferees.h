#pragma once
#include <string>
#include <vector>

// Answers of a simulated plug-in handed to their named handler after a delay of game time,
// on the main thread, by the frame loop (so tests drive them with the hand clock).
class ReponsesDifferees
{
public:
    ReponsesDifferees();
    ~ReponsesDifferees();
    ReponsesDifferees(const ReponsesDifferees&) = delete;
    ReponsesDifferees& operator=(const ReponsesDifferees&) = delete;

    void Envoyer(double delai, const std::string& go, const std::string& cb, const std::string& texte);
    std::size_t EnAttente() const { return attente_.size(); }

private:
    struct Reponse
    {
        double echeance;
        std::string go, cb, texte;
    };
    void Frame();
    std::vector<Reponse> attente_;
    int id_ = 0;
};
