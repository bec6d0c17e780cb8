#include "ReponsesDifferees.h"

#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"

ReponsesDifferees::ReponsesDifferees() { id_ = BoucleFrame::AjouterParFrame([this] { Frame(); }); }
ReponsesDifferees::~ReponsesDifferees() { BoucleFrame::Retirer(id_); }

void ReponsesDifferees::Envoyer(double delai, const std::string& go, const std::string& cb, const std::string& texte)
{
    attente_.push_back({Horloge::Temps() + delai, go, cb, texte});
}

void ReponsesDifferees::Frame()
{
    // A handler may ask again: the answers due now are taken out first.
    std::vector<Reponse> dues;
    for (auto it = attente_.begin(); it != attente_.end();)
        if (it->echeance <= Horloge::Temps())
        {
            dues.push_back(std::move(*it));
            it = attente_.erase(it);
        }
        else
            ++it;
    for (const Reponse& r : dues)
        RappelsNommes::Livrer(r.go, r.cb, r.texte);
}
