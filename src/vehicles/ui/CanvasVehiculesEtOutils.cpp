/*
 * Keeps, in static members, which of two tabs a page shows, the colours of the tab buttons and two
 * button flags. ActiveCanvasVehicules and ActiveCanvasOutils both go through ActiveMenuOnglet,
 * which swaps the tabs, and DesactiveCanvas closes whichever is open. These end by calling
 * Changement so that a listener can read the new state, whereas Reinitialiser drops the callbacks
 * and notifies nobody.
 */
#include "CanvasVehiculesEtOutils.h"

#include "CanvasOutils.h"

void CanvasVehiculesEtOutils::Changement()
{
    if (changement)
        changement();
}

void CanvasVehiculesEtOutils::ActiveMenuOnglet(const std::string& nomEnfant)
{
    visible = true;
    onglet = nomEnfant;
    // Hide first, so that one tab's watch (the GPIO routine) stops before the other starts.
    if (nomEnfant != OngletVehicules && CanvasVehicule::Visible())
        CanvasVehicule::PageMasquee();
    if (nomEnfant != OngletOutils && CanvasOutils::Visible())
        CanvasOutils::PageMasquee();
    // Asking again for the tab already on screen skips PageAffichee, so its opening work is not
    // repeated.
    if (nomEnfant == OngletVehicules && !CanvasVehicule::Visible())
        CanvasVehicule::PageAffichee();
    if (nomEnfant == OngletOutils && !CanvasOutils::Visible())
        CanvasOutils::PageAffichee();
    // Both go back to idle first, so a name that matches neither tab leaves no button highlighted.
    couleurVehicules = couleurOutils = CouleurOnglet;
    if (nomEnfant == OngletVehicules)
        couleurVehicules = CouleurOngletActif;
    else if (nomEnfant == OngletOutils)
        couleurOutils = CouleurOngletActif;
    Changement();
}

void CanvasVehiculesEtOutils::ActiveCanvasVehicules()
{
    ActiveMenuOnglet(OngletVehicules);
    boutonVehicules = true;
    // ActiveMenuOnglet has already notified once, before the button flag was set; this second call
    // publishes the flag.
    Changement();
}

void CanvasVehiculesEtOutils::ActiveCanvasOutils()
{
    ActiveMenuOnglet(OngletOutils);
    boutonOutils = true;
    Changement();
}

void CanvasVehiculesEtOutils::DesactiveCanvas()
{
    if (masquerCanvas)
        masquerCanvas();
    visible = false;
    onglet.clear();
    if (CanvasVehicule::Visible())
        CanvasVehicule::PageMasquee();
    if (CanvasOutils::Visible())
        CanvasOutils::PageMasquee();
    boutonVehicules = boutonOutils = false;
    Changement();
}

void CanvasVehiculesEtOutils::Reinitialiser()
{
    visible = false;
    onglet.clear();
    couleurVehicules = couleurOutils = CouleurOnglet;
    boutonVehicules = boutonOutils = false;
    masquerCanvas = nullptr;
    changement = nullptr;
}
