#pragma once
#include <functional>
#include <memory>
#include <string>

class Champ;

// What making a field active reaches in the other subsystems (painting, lines, tasks,
// headlands, boundary, the vehicle mover) and the alert dialog. They are filled where the
// scene is assembled; an empty slot does nothing.
struct LiensChamps
{
    // Clearing the previous field, in this order.
    std::function<void()> suppressionPeinture; // Peinture.SuppressionPeinture
    std::function<void(bool jouerAnnimation, bool supprimerDerniereLigne)> supprimerLesLignes; // CanvasLignes
    std::function<void()> fermerTache; // CanvasGestionTaches.FermerTache
    std::function<void(bool, bool)> supprimerTourniere; // CanvasTourniere.SupprimerTourniere
    std::function<void()> forcerSupprimerLimite; // CanvasLimites.ForcerSupprimerLimite

    // Loading the new field's own state, in this order.
    std::function<void(const std::shared_ptr<Champ>&)> chargerDernierreLimite; // CanvasLimites
    std::function<void(const std::shared_ptr<Champ>&)> chargerDernierreLigneUtiliser; // CanvasLignes
    std::function<void(const std::shared_ptr<Champ>&)> chargerDernierreTache; // CanvasGestionTaches

    // The active-field label ("Champ: " + name) and the field list's row marking.
    std::function<void(const std::string& texteNomChamp, const std::shared_ptr<Champ>&)> afficherChampActif;
    // The vehicle mover's local frame, rebuilt on the next fix.
    std::function<void()> effacerConvertisseurPosition;

    // One-button alert (title, text); without one the text only goes to the log.
    std::function<void(const std::string& titre, const std::string& texte)> alerte;
};
