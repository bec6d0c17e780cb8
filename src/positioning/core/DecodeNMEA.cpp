/*
 * Cuts received text into sentences and turns the GGA, VTG and TRA ones into position, speed,
 * heading and rates. TraiterNMEA splits at the start character and at line ends, TraiterPartie
 * filters each part and chooses a decoder by its type field, and the decoders write to the static
 * data of GGA, VTG, TRA, Localisation and Info. No unfinished sentence is carried over to the next
 * call, so the caller has to pass whole lines. That static data is written without a lock here.
 */
#include "DecodeNMEA.h"

#include "GGA.h"
#include "Info.h"
#include "LectureNombre.h"
#include "Localisation.h"
#include "TRA.h"
#include "VTG.h"

#include <cmath>
#include <cstring>

namespace
{
bool QueDesBlancs(std::string_view t)
{
    for (char c : t)
        if (!(c == ' ' || (c >= '\t' && c <= '\r')))
            return false;
    // An empty view counts as blank too, which discards the empty part found before a leading
    // start character.
    return true;
}

int ValeurHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool Contient(std::string_view texte, std::string_view motif) { return texte.find(motif) != std::string_view::npos; }

// Upper-cases ASCII letters only (invariant rules on the tags that matter) and looks for motif.
bool ContientMajuscules(std::string_view champ, std::string_view motif)
{
    if (champ.size() < motif.size())
        return false;
    for (std::size_t i = 0; i + motif.size() <= champ.size(); ++i)
    {
        std::size_t j = 0;
        for (; j < motif.size(); ++j)
        {
            char c = champ[i + j];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            // Only the letters of champ are raised, so motif must already be in upper case.
            if (c != motif[j])
                break;
        }
        if (j == motif.size())
            return true;
    }
    return false;
}
} // namespace

bool DecodeNMEA::SommeDeControleFausse(std::string_view partie)
{
    // The line end and other trailing blanks are skipped, so that the two checksum digits are the
    // last characters looked at.
    std::size_t fin = partie.size();
    while (fin > 0 && (partie[fin - 1] == ' ' || (partie[fin - 1] >= '\t' && partie[fin - 1] <= '\r')))
        --fin;
    // A sentence without a checksum is not a wrong one: it returns false here and goes on to be
    // decoded.
    if (fin < 3 || partie[fin - 3] != FrameSeparator)
        return false;
    const int haut = ValeurHex(partie[fin - 2]), bas = ValeurHex(partie[fin - 1]);
    if (haut < 0 || bas < 0)
        return false;
    unsigned char somme = 0;
    // The sum is the XOR of the bytes before the separator. The start character is no part of it,
    // and TraiterNMEA has already cut it off.
    for (std::size_t i = 0; i + 3 < fin; ++i)
        somme ^= static_cast<unsigned char>(partie[i]);
    // The digits "47" stand for 4 * 16 + 7 = 71.
    return somme != static_cast<unsigned char>(haut * 16 + bas);
}

DecodeNMEA::DecodeNMEA(IVehiculeDeplacable* v) : vehicule(v), lat(NAN), lon(NAN)
{
    texteComplet_.reserve(256);
}

void DecodeNMEA::TraiterNMEA(std::string_view donnees)
{
    const char* debut = donnees.data();
    const char* fin = debut + donnees.size();
    // Equality is allowed because a start character may be the last byte; the empty part after it
    // is then dropped by TraiterPartie.
    while (debut <= fin)
    {
        // "$A\r\n$B\r\n" is handed on as an empty part, then "A\r\n", then "B\r\n".
        const char* dollar = static_cast<const char*>(std::memchr(debut, FrameStart, static_cast<std::size_t>(fin - debut)));
        const char* finPartie = dollar ? dollar : fin;
        // A part also ends with its line: a reply line after a sentence is no part of it, and
        // would hide the sentence's checksum from the test at its end.
        if (const char* ligne = static_cast<const char*>(std::memchr(debut, '\n', static_cast<std::size_t>(finPartie - debut)));
            ligne && ligne + 1 < finPartie)
        {
            TraiterPartie(std::string_view(debut, static_cast<std::size_t>(ligne + 1 - debut)));
            debut = ligne + 1;
            continue;
        }
        TraiterPartie(std::string_view(debut, static_cast<std::size_t>(finPartie - debut)));
        if (!dollar)
            break;
        debut = dollar + 1;
    }
}

void DecodeNMEA::TraiterPartie(std::string_view partie)
{
    if (partie.size() > TailleMaxPartie || QueDesBlancs(partie))
        return;
    // Serial noise must neither steer nor set a field's origin: a sentence whose checksum is
    // there and wrong is dropped whole, texts and rates included.
    if (SommeDeControleFausse(partie))
        return;
    if (!nmea_.Decouper(partie))
        return;

    // These tests search the whole part, while the choice of decoder below looks only at the type
    // field, so a text can be kept without being decoded.
    const bool gga = Contient(partie, "GGA");
    const bool tra = Contient(partie, "TRA");
    const bool vtg = Contient(partie, "VTG");
    if (gga || tra || vtg)
    {
        // The cut removed the start character, so the full text is rebuilt here, in a buffer
        // reused from one sentence to the next.
        texteComplet_.clear();
        texteComplet_.push_back(FrameStart);
        texteComplet_.append(partie);
        texteComplet_.append(FrameEnd);
        if (gga)
            GGA::GGAComplete(texteComplet_);
        if (tra)
            TRA::traComplete.assign(texteComplet_);
        if (vtg)
            VTG::vtgComplete.assign(texteComplet_);
    }

    const std::string_view type = nmea_.TypeNmea();
    // Containing the tag is enough, so "GPGGA" and "GNGGA" take the same path whatever the prefix.
    if (ContientMajuscules(type, "GGA"))
        DecodeGGA(nmea_);
    else if (ContientMajuscules(type, "VTG"))
    {
        // The fields must be stored first: DecodeVTG takes no argument and reads them back through
        // VTG.
        VTG::Definir(nmea_.donnees());
        DecodeVTG();
    }
    else if (ContientMajuscules(type, "TRA"))
        DecodeTRA(nmea_);
}

void DecodeNMEA::DecodeGGA(const Nmea& nmea)
{
    const auto champs = nmea.donnees();
    // Resizing also drops the fields left by a longer previous sentence.
    GGA::gga.resize(champs.size());
    for (std::size_t i = 0; i < champs.size(); ++i)
        GGA::gga[i].assign(champs[i]);

    double longitude = convertisseurDMS.DMSEnDecimal(GGA::Longitude(), GGA::EstWest());
    double latitude = convertisseurDMS.DMSEnDecimal(GGA::Latitude(), GGA::NordSud());
    // The letter decides the degree digits, not the field: an "E" or "W" in the latitude's
    // place must still give a latitude.
    if (!(std::fabs(latitude) <= 90.0))
        latitude = NAN;
    if (!(std::fabs(longitude) <= 180.0))
        longitude = NAN;
    // lat and lon become NaN when a coordinate is unusable, whereas the return below leaves the
    // last good position in Localisation, does not move the vehicle and does not count the
    // sentence in the rate.
    lon = longitude;
    lat = latitude;
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;

    Localisation::Latitude(latitude);
    Localisation::Longitude(longitude);
    Localisation::NbSat(GGA::NbSat());
    Localisation::IndicateurQualite(std::string(GGA::GpsQualityIndicator()));
    Localisation::AgeCorrection(std::string(GGA::AgeInSecSinceLastUpdate()));
    const std::string_view station = GGA::DiffReferenceId();
    // The last field may still carry the checksum, so the text is cut at the separator. Without
    // one, find gives npos and substr keeps the whole field.
    Localisation::RefIdStation(std::string(station.substr(0, station.find(FrameSeparator))));
    const std::string_view altitude = GGA::AntennaAltMeanSeaLevel();
    // An empty or unreadable altitude leaves the previous one in place.
    if (!altitude.empty())
        if (auto a = LectureNombre::DecimalMilliers(altitude))
            Localisation::Altitude(*a);

    if (vehicule)
        vehicule->DeplacementVehicule(latitude, longitude);
    Info::FrequenceNmeaHzGGA(calculFrequenceGGA.CalculerFrequence());
}

void DecodeNMEA::DecodeVTG()
{
    auto vitesse = LectureNombre::Decimal(VTG::VitesseKMH());
    // The two validation flags describe the latest sentence, while vitesseKMH and capVrai keep the
    // last value that could be read.
    validationVitesse = vitesse.has_value();
    if (vitesse)
    {
        vitesseKMH = *vitesse;
        Localisation::Vitesse(*vitesse);
    }
    auto cap = LectureNombre::Decimal(VTG::CapVrai());
    validationCapVrai = cap.has_value();
    // A sentence without a heading, as may happen at standstill, has already updated the speed but
    // does not count in the rate.
    if (!cap)
        return;
    capVrai = *cap;
    Localisation::Cap(*cap);
    // The rate counts only the sentences that gave both speed and heading.
    if (validationVitesse)
        Info::FrequenceNmeaHzVTG(calculFrequenceVTG.CalculerFrequence());
}

void DecodeNMEA::DecodeTRA(const Nmea& nmea)
{
    TRA::DecodeNmeaTRA(nmea.donnees());
    // Unlike the two others, this rate counts each TRA sentence that gets here, with no test of
    // its fields in this method.
    Info::FrequenceNmeaHzTRA(calculFrequenceTRA.CalculerFrequence());
}
