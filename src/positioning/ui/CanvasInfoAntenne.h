#pragma once
#include "Routine.h"

#include <string>

class CanvasPortSerie;

// Receiver information dialog: queries the receiver's configuration and inertial status and
// lists every reply line that matches one of the two reply formats, under two headings.
class CanvasInfoAntenne
{
public:
    explicit CanvasInfoAntenne(CanvasPortSerie* canvasPortSerie);
    ~CanvasInfoAntenne();

    // Subscribes to the serial page's chunks, clears the listing and starts the query.
    void Afficher();
    // Unsubscribes, clears, and ends a query in progress.
    void Masquer();
    // Refresh button: starts the query unless one is in progress.
    void Actualiser();
    bool ActualiserActif() const { return canvasPortSerie_ != nullptr; }

    void Effacer();
    void OnDonneesChange(const std::string& donnees);

    const std::string& TexteAffiche() const { return textInfos_; }

    std::string messageTotal;
    bool titreVersionAjouter = false;
    bool titreGyroAjouter = false;

private:
    Routine Requete();

    CanvasPortSerie* canvasPortSerie_;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id requete_ = 0;
    int abonnement_ = 0;
    std::string textInfos_;
};
