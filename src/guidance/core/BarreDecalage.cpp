/*
 * Turns a position into a signed offset and a side of the line, then into the arrows, colour and
 * text held in `affichage`. CalculDecalage measures and AffichageDecalage refreshes; the latter
 * can also run alone on the stored values. The spacing dialog works in two steps: OnValueChanged
 * keeps a candidate and Valider makes it current.
 */
#include "BarreDecalage.h"

#include "Calcul.h"
#include "CanvasLignes.h"
#include "Localisation.h"
#include "OutilGuidage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

BarreDecalage::Affichage BarreDecalage::affichage;

void BarreDecalage::CalculDecalage(const Vector3d& position)
{
    // Without a valid line the last offset and side are kept, and shown again.
    if (CanvasLignes::LigneValide)
    {
        Decalage = 100.0 * Calcul::DistanceLigne(position, CanvasLignes::PointB, CanvasLignes::PointA);
        _direction = Calcul::CoterDeLaLigne(CanvasLignes::PointA, CanvasLignes::PointB, position,
                                            Localisation::Forward());
    }
    AffichageDecalage();
}

void BarreDecalage::AffichageDecalage()
{
    // The cap at 2.0e9 keeps the cast within int, and the cast drops the fraction: 12.9 shows as
    // 12.
    const double absolu = std::fabs(Decalage);
    // A non-number offset shows as nothing rather than an undefined conversion.
    int v = std::isfinite(absolu) ? static_cast<int>(std::min(absolu, 2.0e9)) : 0;
    if (filtreActif && etatAutoguidage)
    {
        const auto [engage, enReprise] = etatAutoguidage();
        // Whole-number halving: 7 becomes 3, and 1 becomes 0, which turns every arrow off.
        if (engage && !enReprise)
            v /= 2;
    }
    affichage.valeur = v;
    if (v > 0)
    {
        const int espacement = std::max(EspacementImages, 1);
        // One arrow per started step, from 1 to 3. With a spacing of 10, an offset of 10 lights
        // one, 11 lights two, and 21 or more lights three.
        const int nombre = std::min(std::max(1, static_cast<int>(std::ceil(static_cast<double>(v) / espacement))), 3);
        for (int i = 0; i < 3; ++i)
        {
            // With surLaLigne neither side matches, so no arrow is lit.
            affichage.flechesDroite[i] = i < nombre && _direction == droite;
            affichage.flechesGauche[i] = i < nombre && _direction == gauche;
        }
        if (OutilGuidage::OutilActif())
            FonduCouleurDecalage(v);
    }
    else
    {
        affichage.flechesDroite.fill(false);
        affichage.flechesGauche.fill(false);
    }
    affichage.texte = std::to_string(v);
    ++affichage.revision;
}

void BarreDecalage::FonduCouleurDecalage(int v)
{
    // The scale is half the tool width in centimetres. For a width of 6 and v = 150, t = 150 / 300
    // = 0.5, half red and half green; from 300 on it is fully red.
    const double largeur = OutilGuidage::TailleOutils();
    // No usable width (none, zero or negative): as far off as can be shown.
    double t = largeur > 0.0 ? static_cast<double>(v) / (largeur * 0.5 * 100.0) : 1.0;
    t = std::isnan(t) ? 1.0 : std::clamp(t, 0.0, 1.0);
    affichage.flechesDroite[0] = _direction == droite;
    affichage.flechesGauche[0] = _direction == gauche;
    affichage.couleurDefinie = true;
    affichage.couleur = {t, 1.0 - t, 0.0, 1.0};
}

std::string BarreDecalage::TexteAlerteEspacement()
{
    return "Précision du décalage actuel : " + std::to_string(EspacementImages) + " cm";
}

void BarreDecalage::OnValueChanged(const std::string& valeur)
{
    std::size_t debut = valeur.find_first_not_of(" \t");
    std::size_t fin = valeur.find_last_not_of(" \t");
    if (debut == std::string::npos)
        return;
    // std::from_chars does not accept a leading plus sign.
    if (valeur[debut] == '+')
        ++debut;
    int lu = 0;
    const char* premier = valeur.data() + debut;
    const char* dernier = valeur.data() + fin + 1;
    const auto [ptr, ec] = std::from_chars(premier, dernier, lu);
    // The whole text must be one number that fits an int: "12 cm", a lone "+" or an overflow
    // leaves the earlier candidate in place. Zero and negative values are stored here and refused
    // by Valider.
    if (ec == std::errc() && ptr == dernier && premier != dernier)
        nouveauEspacement = lu;
}

bool BarreDecalage::Valider()
{
    // Zero or fewer centimetres per arrow would make the arrow count meaningless.
    if (nouveauEspacement <= 0)
        return false;
    EspacementImages = nouveauEspacement;
    return true;
}

void BarreDecalage::Reinitialiser()
{
    Decalage = 0.0;
    _direction = gauche;
    EspacementImages = 10;
    filtreActif = true;
    nouveauEspacement = 0;
    // The revision returns to 0 as well, so it does not only grow across a reset.
    affichage = Affichage{};
    // The steering side has to plug its callback in again, otherwise the halving filter has no
    // effect.
    etatAutoguidage = nullptr;
}
