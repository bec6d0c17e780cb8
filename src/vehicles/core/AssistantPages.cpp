/*
 * Moves a wizard between its pages, keeping one current index and a visibility flag per page. A
 * change of page goes through ChangerCanvas: the page left runs its Sortie, contenu_ is emptied,
 * the new page's Entree fills it, and `changement` signals the result. Validate either saves and
 * closes or returns to the summary, according to what RegleValider last set. Jumps put the index
 * at 0 first, so that the offset given to ChangerCanvas is the page number itself.
 */
#include "AssistantPages.h"

#include <cstdio>

// titres_ is declared before visibles_, so it is already filled when its size is read here. Eleven
// titles give twelve flags, the last one for the overlay layer.
AssistantPages::AssistantPages(std::vector<std::string> titres)
    : titres_(std::move(titres)), visibles_(titres_.size() + 1, false)
{
}

bool AssistantPages::PageVisible(int index) const
{
    return index >= 0 && index < static_cast<int>(visibles_.size()) && visibles_[static_cast<std::size_t>(index)];
}

std::string AssistantPages::Titre() const
{
    if (canvasActuel_ < 0 || canvasActuel_ >= static_cast<int>(titres_.size()))
        return "Erreur";
    return titres_[static_cast<std::size_t>(canvasActuel_)];
}

void AssistantPages::Changement()
{
    if (changement)
        changement();
}

void AssistantPages::MontrerPage(int index)
{
    // The overlay layer is not a page: it has no entry steps.
    if (index < 0 || index >= static_cast<int>(titres_.size()) || visibles_[static_cast<std::size_t>(index)])
        return;
    // Flag first, then an empty contenu_: Entree can append choices and fields without clearing
    // what the former page left.
    visibles_[static_cast<std::size_t>(index)] = true;
    contenu_ = {};
    Entree(index);
}

void AssistantPages::CacherPage(int index)
{
    if (!PageVisible(index))
        return;
    visibles_[static_cast<std::size_t>(index)] = false;
    if (index < static_cast<int>(titres_.size()))
        Sortie(index);
    // A page hidden behind the one just shown (return to the summary) keeps that one's content.
    if (index == canvasActuel_)
        contenu_ = {};
}

void AssistantPages::ChangerCanvas(int direction)
{
    CacherPage(canvasActuel_);
    canvasActuel_ += direction;
    // The title follows the page shown, jumps included; the summary's entry may move the index.
    ActualiserTitre();
    MontrerPage(canvasActuel_);
    ActualiserTitre();
    Changement();
}

void AssistantPages::Ouvrir(int page)
{
    ouvert_ = true;
    canvasActuel_ = 0;
    modifResume_ = false;
    ActualiserTitre();
    ChangerCanvas(page);
}

void AssistantPages::Fermer()
{
    if (!ouvert_)
        return;
    // Last first, so the shown page's exit steps run while its record is still held.
    for (int i = NombreEnfants() - 1; i >= 0; --i)
        CacherPage(i);
    ouvert_ = false;
    canvasActuel_ = 0;
    modifResume_ = false;
    actionValider_ = ActionValider::Aucune;
    boutonSuivant_ = false;
    lignePointilles_ = false;
    banniere_ = false;
    apercu_ = false;
    ligneCote_.clear();
    contenu_ = {};
    Ferme();
    ActualiserTitre();
    Changement();
}

void AssistantPages::Suivant()
{
    if (!ouvert_)
        return;
    // The overlay's index is the end. With eleven titles, a move past summary 10 reaches 11, where
    // no page is shown, and the following Next closes.
    if (canvasActuel_ == NombreEnfants() - 1)
    {
        Fermer();
        return;
    }
    ChangerCanvas(+1);
}

void AssistantPages::Precedent()
{
    if (!ouvert_)
        return;
    if (canvasActuel_ == 0)
    {
        Fermer();
        return;
    }
    ChangerCanvas(-1);
}

void AssistantPages::RegleValider(bool modifier)
{
    // Summary editing wins over modify mode, so a page opened from the summary goes back there
    // instead of saving at once.
    if (modifResume_)
        actionValider_ = ActionValider::RetourResume;
    else if (modifier)
        actionValider_ = ActionValider::Sauvegarder;
    else
        actionValider_ = ActionValider::Aucune;
}

void AssistantPages::Valider()
{
    if (!ouvert_ || !AvecRecord())
        return;
    const int page = canvasActuel_;
    if (page == IndexResume())
    {
        ActivationDesactivationCamera(false);
        if (Sauvegarder(true))
            Fermer();
        else
            Changement();
        return;
    }
    switch (actionValider_)
    {
    case ActionValider::Aucune:
        return;
    case ActionValider::RetourResume:
        ActivationDesactivationCamera(false);
        // From 0, the offset is the summary's own index. An edited page other than 0 stays visible
        // until CacherPage(page), so its Sortie runs after the summary's Entree.
        canvasActuel_ = 0;
        ChangerCanvas(IndexResume());
        CacherPage(page);
        Changement();
        return;
    case ActionValider::Sauvegarder:
        ActivationDesactivationCamera(false);
        if (Sauvegarder(false))
            Fermer();
        else
            Changement();
        return;
    }
}

void AssistantPages::Raccourci(int page)
{
    if (!ouvert_ || canvasActuel_ != IndexResume() || page < 0 || page >= IndexResume())
        return;
    const int resume = canvasActuel_;
    canvasActuel_ = 0;
    // Set before ChangerCanvas, because a page's Entree may call RegleValider, which reads it to
    // choose RetourResume.
    modifResume_ = true;
    CacherPage(resume);
    ChangerCanvas(page);
}

ChoixAssistant AssistantPages::Bouton(const char* libelle)
{
    ChoixAssistant b;
    b.libelle = libelle;
    return b;
}

void AssistantPages::Marquer(std::vector<ChoixAssistant>& liste, int index)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].marque = static_cast<int>(i) == index;
}

std::string AssistantPages::FormatNombre(const std::function<std::string(double)>& format, double v)
{
    if (format)
        return format(v);
    char t[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    std::snprintf(t, sizeof t, "%.15g", v);
    return t;
}
