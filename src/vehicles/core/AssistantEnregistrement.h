#pragma once
#include "AssistantPages.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A wizard over one record kind: it holds the record it edits (the host hands it a copy) and
// the links the host fills, and drops the record on closing. `Liens` has at least `ferme`
// (after closing) and `formatNombre` (the tablet's number format).
template <class Enregistrement, class Liens>
class AssistantEnregistrement : public AssistantPages
{
public:
    using AssistantPages::AssistantPages;

    // Takes the record to edit and shows page `page`.
    void Ouvrir(std::shared_ptr<Enregistrement> record, int page)
    {
        if (!record)
            return;
        if (Ouvert())
            Fermer();
        record_ = std::move(record);
        AssistantPages::Ouvrir(page);
    }
    const std::shared_ptr<Enregistrement>& Record() const { return record_; }
    Liens& LiensAssistant() { return liens_; }

protected:
    void Ferme() override
    {
        record_.reset();
        if (liens_.ferme)
            liens_.ferme();
    }
    bool Modifier() const override { return record_ && record_->Modifier(); }
    bool AvecRecord() const override { return record_ != nullptr; }

    std::string Format(double v) const { return FormatNombre(liens_.formatNombre, v); }

    // The make and model page: a record without a make starts from the two placeholders.
    void EntreeMarque()
    {
        Enregistrement& r = *record_;
        if (r.marque.empty())
        {
            r.marque = "Marque";
            r.modele = "Modèle";
        }
        contenu_.champs = {{"Marque", r.marque}, {"Modèle", r.modele}};
    }

    // The make and model page's fields: 0 the make, 1 the model.
    void ChampMarque(int champ, const std::string& texte)
    {
        if (!DansListe(champ, contenu_.champs.size()))
            return;
        contenu_.champs[static_cast<std::size_t>(champ)].texte = texte;
        (champ == 0 ? record_->marque : record_->modele) = texte;
    }

    // A choice page of `types` (each with a `nom` and an `image`), the stored `index` marked;
    // Next only once one is chosen.
    template <class Types>
    void EntreeTypes(const Types& types, int index)
    {
        for (const auto& t : types)
            contenu_.choix.push_back({t.nom, t.image});
        const bool choisi = DansListe(index, types.size());
        if (choisi)
            Marquer(contenu_.choix, index);
        ActiveBtn(choisi);
    }

    // The pictures of the type named `nom` among `types`, under `dossier`; true when the stored
    // `index` is one of them.
    template <class Types>
    bool EntreeImages(const Types& types, const std::string& nom, const std::string& dossier, int index)
    {
        sImages_.clear();
        for (const auto& t : types)
            if (nom == t.nom)
            {
                sImages_ = t.images;
                for (const auto& image : sImages_)
                    contenu_.choix.push_back({"", dossier + image});
            }
        return DansListe(index, sImages_.size());
    }

    // A choice moves on to the next page, or stays and redraws.
    void SuivantSi(bool suivre)
    {
        if (suivre)
            Suivant();
        else
            Changement();
    }

    // The summary, once filled, shown as the page at its index outside summary edit.
    void MontrerResume()
    {
        ActiveBtn(false);
        CanvasActuel(IndexResume());
        ModifResume(false);
    }

    std::shared_ptr<Enregistrement> record_;
    Liens liens_;
    // The picture names of the chosen type, as the picture page lists them.
    std::vector<std::string> sImages_;
};
