/*
 * Copies the vehicle object's state into fields that Qt properties read. The frame loop calls
 * Actualiser, which compares each value with its copy and emits a signal only on a difference, so
 * idle frames wake no binding. Writes take the other way: the speed target goes straight to the
 * vehicle object and the steering value goes out through ecrireVolant.
 */
#include "ControleManuel.h"

#include "BoucleFrame.h"
#include "Localisation.h"
#include "VehiculeSimule.h"

ControleManuel::ControleManuel(VehiculeSimule& simule, QObject* parent) : QObject(parent), simule_(simule)
{
    // The lambda captures this, so the id is kept for the destructor to remove the callback before
    // the object goes.
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
}

ControleManuel::~ControleManuel() { BoucleFrame::Retirer(idFrame_); }

void ControleManuel::arreter()
{
    simule_.controle.OnStopVitesse();
    // vitesseCible is read directly from the vehicle object and Actualiser does not watch it, so
    // the signal has to be sent here.
    emit changement();
}

bool ControleManuel::manuel() const { return manuel_; }
double ControleManuel::vitesseCible() const { return simule_.controle.sliderVitesse; }

void ControleManuel::setVitesseCible(double v)
{
    if (v == simule_.controle.sliderVitesse)
        return;
    simule_.controle.sliderVitesse = v;
    emit changement();
}

void ControleManuel::setVolant(double v)
{
    // Sent on even when equal to volant_, which is only the copy from the last read or write.
    if (ecrireVolant)
        ecrireVolant(v);
    if (v != volant_)
    {
        volant_ = v;
        emit changement();
    }
}

double ControleManuel::rotationArriere() const { return roues_[0]; }
double ControleManuel::rotationAvantGauche() const { return roues_[1]; }
double ControleManuel::rotationAvantDroite() const { return roues_[2]; }
double ControleManuel::braquage() const { return roues_[3]; }

void ControleManuel::DefinirCouleurs(const QColor& m0, const QColor& m1, const QColor& m2)
{
    couleurs_[0] = m0;
    couleurs_[1] = m1;
    couleurs_[2] = m2;
    emit couleurs();
}

void ControleManuel::Actualiser()
{
    const float r[4] = {simule_.roues.RotationArriere(), simule_.roues.RotationAvantX(0), simule_.roues.RotationAvantX(1),
                        simule_.roues.BraquageAvant()};
    // Wheel angles have their own signal, so a rolling wheel does not re-evaluate the bindings
    // tied to changement.
    if (r[0] != roues_[0] || r[1] != roues_[1] || r[2] != roues_[2] || r[3] != roues_[3])
    {
        std::copy(std::begin(r), std::end(r), std::begin(roues_));
        emit roues();
    }
    bool change = false;
    // Gathers the differences in one flag, so a frame emits changement at most once however many
    // fields moved.
    auto maj = [&change](auto& champ, auto valeur) {
        if (champ != valeur)
        {
            champ = valeur;
            change = true;
        }
    };
    maj(manuel_, simule_.Manuel());
    maj(vitesse_, Localisation::Vitesse());
    if (lireVolant)
        maj(volant_, lireVolant());
    // Starting from the present range means that without plageVolant the three comparisons below
    // find no change.
    double g = volantMin_, d = volantMax_, c = volantCentre_;
    if (plageVolant)
        plageVolant(g, d, c);
    maj(volantMin_, g);
    maj(volantMax_, d);
    maj(volantCentre_, c);
    if (change)
        emit changement();
}
