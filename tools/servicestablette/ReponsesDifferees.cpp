/*
 * Queues answers with their due time and delivers them from a frame callback that is added with
 * the first one and removed once the queue is empty.
 */
#include "ReponsesDifferees.h"

#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"

void ReponsesDifferees::Envoyer(double delai, const std::string& go, const std::string& cb, const std::string& texte)
{
    etat_->attente.push_back({Horloge::Temps() + delai, go, cb, texte});
    if (etat_->inscrit)
        return;
    etat_->inscrit = true;
    // Shared because the callback needs its own id to remove itself, and that id is known only
    // after registration.
    auto id = std::make_shared<int>(0);
    std::weak_ptr<Etat> faible = etat_;
    *id = BoucleFrame::AjouterParFrame([faible, id] {
        auto e = faible.lock();
        if (e)
            Frame(*e);
        if (!e || e->attente.empty())
        {
            if (e)
                e->inscrit = false;
            BoucleFrame::Retirer(*id);
        }
    });
}

void ReponsesDifferees::Frame(Etat& e)
{
    // A handler may ask again: the answers due now are taken out first.
    std::vector<Reponse> dues;
    // The whole queue is scanned, so a short delay can overtake a longer one queued earlier.
    for (auto it = e.attente.begin(); it != e.attente.end();)
        if (it->echeance <= Horloge::Temps())
        {
            dues.push_back(std::move(*it));
            it = e.attente.erase(it);
        }
        else
            ++it;
    for (const Reponse& r : dues)
        RappelsNommes::Livrer(r.go, r.cb, r.texte);
}
