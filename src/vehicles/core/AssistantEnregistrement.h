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

    std::shared_ptr<Enregistrement> record_;
    Liens liens_;
    // The picture names of the chosen type, as the picture page lists them.
    std::vector<std::string> sImages_;
};
