#include "DeplacementVehicules.h"

#include "Calcul.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "Log.h"

#include <cmath>
#include <exception>

namespace
{
// The field activation's slot, recognisable so that only its own mover unhooks it.
struct EffacerRepere
{
    DeplacementVehicules* deplacement;
    void operator()() const { deplacement->ConvertisseurPosition(nullptr); }
};
} // namespace

DeplacementVehicules::DeplacementVehicules() = default;

DeplacementVehicules::~DeplacementVehicules()
{
    // A later activation must not reach a mover that is gone.
    auto& lien = CanvasChamps::Liens().effacerConvertisseurPosition;
    if (const auto* e = lien.target<EffacerRepere>(); e && e->deplacement == this)
        lien = nullptr;
}

void DeplacementVehicules::ConvertisseurPosition(std::unique_ptr<::ConvertisseurPosition> convertisseur)
{
    convertisseurPosition = std::move(convertisseur);
}

void DeplacementVehicules::BrancherSurChamps()
{
    CanvasChamps::Liens().effacerConvertisseurPosition = EffacerRepere{this};
}

void DeplacementVehicules::DeplacementVehicule(double lat, double lon)
{
    if (!enabled)
        return;
    if (!CanvasChamps::ChampActif())
        return;

    InitialisationConvertisseurPosition(lat, lon);
    const bool dansLaZone = AlerteDepassementZone(lat, lon);
    if (!dansLaZone || !Info::GyroscopeValide())
        return;

    const Vector3d p = convertisseurPosition->ConvertToLocalPos(lat, lon, 0.0);
    gamePosition = Vector3d(p.x, 0.0, p.z);
    Localisation::PositionLocale(gamePosition);
    Deplacement();
}

void DeplacementVehicules::InitialisationConvertisseurPosition(double lat, double lon)
{
    if (convertisseurPosition)
        return;
    const std::shared_ptr<Champ> champ = CanvasChamps::ChampActif();
    if (!champ)
        return;

    if (champ->refLatitude != 0.0 && champ->refLongitude != 0.0)
    {
        CreerConvertisseur(champ->refLatitude, champ->refLongitude);
        return;
    }

    // The frame is in place before the save: a failed save must not lose the origin for the
    // fixes that follow, nor stop this one.
    CreerConvertisseur(lat, lon);
    champ->refLatitude = lat;
    champ->refLongitude = lon;
    try
    {
        CanvasAjChamp::SauvegardeModifChamp(champ, champ->nom, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur("[DeplacementVehicules] Enregistrement de l'origine du champ " + champ->nom +
                    " impossible : " + e.what());
    }
}

void DeplacementVehicules::CreerConvertisseur(double lat, double lon)
{
    convertisseurPosition = std::make_unique<::ConvertisseurPosition>(lat, lon, 0.0);
    // The converter publishes its origin through a hook; writing it here as well keeps the
    // shared origin right whether or not that hook is in place.
    Localisation::RefLatitude(lat);
    Localisation::RefLongitude(lon);
}

bool DeplacementVehicules::AlerteDepassementZone(double lat, double lon)
{
    if (!convertisseurPosition)
        return false;
    const double d = Calcul::DistanceVincenty(convertisseurPosition->ReferenceLatitude(),
                                              convertisseurPosition->ReferenceLongitude(), lat, lon);
    // Written so that a distance that is not a number counts as inside.
    if (!(d >= DistanceMaxZone))
        return true;

    const double maintenant = Horloge::Temps();
    if (messageAlerteActif && std::abs(maintenant - messageAlerteTemps) < IntervalleAlerteZone)
        return false;
    if (alerte)
        alerte(TitreAlerteZone, TexteAlerteZone);
    else
        Log::Avertissement(std::string("[DeplacementVehicules] ") + TitreAlerteZone + " " + TexteAlerteZone);
    messageAlerteActif = true;
    messageAlerteTemps = maintenant;
    return false;
}

void DeplacementVehicules::Deplacement()
{
    Info::FrequenceNmeaHzDeplacementVehicule(calculFrequence.CalculerFrequence());

    const double c = Localisation::Cap();
    const float capObjet = static_cast<float>(c);
    pose = PoseVehicule{static_cast<float>(gamePosition.x), 0.0f, static_cast<float>(gamePosition.z), capObjet};
    if (surPose)
        surPose();

    // The object's forward axis, computed from its single-precision rotation as the scene does.
    constexpr float DegresVersRadians = 3.14159265358979323846f / 180.0f;
    const float angle = capObjet * DegresVersRadians;
    const Vector3d avant(static_cast<double>(std::sin(angle)), 0.0, static_cast<double>(std::cos(angle)));
    Localisation::Forward(avant);

    const Vector3d deplacement(gamePosition.x - anciennGamePosition.x, gamePosition.y - anciennGamePosition.y,
                               gamePosition.z - anciennGamePosition.z);
    Localisation::MarcheAvant(avant.x * deplacement.x + avant.y * deplacement.y + avant.z * deplacement.z >= 0.0);

    if (chaine.guidageAutonome)
        chaine.guidageAutonome(gamePosition);
    if (chaine.trieListe)
        chaine.trieListe(gamePosition);
    if (chaine.calculDecalage)
        chaine.calculDecalage(gamePosition);
    if (chaine.peintureSection)
        chaine.peintureSection(gamePosition, c);
    if (chaine.coupureAuto)
        chaine.coupureAuto();

    anciennGamePosition = gamePosition;
}

void DeplacementVehicules::DefinirPose(const PoseVehicule& nouvellePose)
{
    pose = nouvellePose;
    if (surPose)
        surPose();
}
