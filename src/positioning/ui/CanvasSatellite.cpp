/*
 * Chooses the position source and refreshes the satellite page. The mode methods go through
 * ActiveMenuOnglet, which stops the other registered tabs, starts the chosen one and saves the
 * mode; leaving manual mode also erases the simulated fix. On each frame ParFrame compares the
 * published values with cached ones and rewrites the texts that changed, in a slow group tied to
 * the visible page and a fast group that runs regardless. Quality changes also drive the
 * degraded-signal alerts and the satellite picture.
 */
#include "CanvasSatellite.h"

#include "BoucleFrame.h"
#include "CanvasDonnees.h"
#include "CanvasPortSerie.h"
#include "DonnesLocalisation.h"
#include "FormatNombre.h"
#include "Horloge.h"
#include "Info.h"
#include "LectureNombre.h"
#include "Localisation.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "NomsQualiteFix.h"
#include "RegleQualite.h"
#include "Routine.h"
#include "SauvegardesPositionnement.h"
#include "ServicesTablette.h"
#include "TRA.h"
#include "TexteNombre.h"

#include <cmath>
#include <map>

namespace
{
std::map<std::string, std::function<void(bool)>>& Onglets()
{
    // Built at the first call, so a tab can register whatever the order in which static objects
    // are initialised.
    static std::map<std::string, std::function<void(bool)>> onglets;
    return onglets;
}

CanvasSatellite* instance = nullptr;

// Half to even, as the tablet rounds.
double Arrondi(double v, int decimales)
{
    // With one decimal, 0.25 becomes 2.5, then 2, and gives 0.2, while 0.75 becomes 7.5, then 8,
    // and gives 0.8.
    const double f = std::pow(10.0, decimales);
    return std::nearbyint(v * f) / f;
}

// Until the receiver sends its attitude the angles are NaN: the driver sees no value, not "NaN".
std::string TexteAngle(double v)
{
    return std::isfinite(v) ? FormatNombre::Std(v) : std::string();
}
// Two NaN are the same angle here, so an absent attitude is not rewritten every frame.
bool MemeAngle(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

void CanvasSatellite::EnregistrerOnglet(const std::string& nom, std::function<void(bool)> activation)
{
    Onglets()[nom] = std::move(activation);
}

void CanvasSatellite::RetirerOnglet(const std::string& nom)
{
    Onglets().erase(nom);
}

// NaN differs from every number, so the first real value is written even if it is 0. For roll and
// pitch, compared through MemeAngle, a NaN at the start counts as unchanged and the text stays
// empty.
CanvasSatellite::CanvasSatellite()
    : routines_(std::make_unique<GestionnaireRoutines>()), prevLatitude(NAN), prevLongitude(NAN), prevAltitude(NAN),
      prevCap(NAN), prevRoll(NAN), prevPitch(NAN), prevVitesseRounded(NAN)
{
    instance = this;
    idFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(Horloge::DeltaTemps()); });
}

CanvasSatellite::~CanvasSatellite()
{
    BoucleFrame::Retirer(idFrame_);
    if (instance == this)
        instance = nullptr;
}

CanvasSatellite* CanvasSatellite::Instance()
{
    return instance;
}

// Restores the saved source at start-up; with nothing saved, the serial receiver is chosen.
void CanvasSatellite::InitDernierModeAnt()
{
    auto record = SauvegardesPositionnement::ChargerModeAntennes();
    if (!record)
        ModePortSerie();
    else
        ModeAntennesSelect(*record);
}

void CanvasSatellite::ModeAntennesSelect(const ::ModeAntennes& record)
{
    modeAntennes = record;
    switch (record.mode)
    {
    case ::ModeAntennes::PortSerie:
        ModePortSerie();
        break;
    case ::ModeAntennes::Usb:
        ModeAntenneUsb();
        break;
    case ::ModeAntennes::Telephone:
        ModeAntenneTel();
        break;
    // A mode that matches none of the receivers ends in manual driving.
    default:
        ModeManuel();
        break;
    }
}

void CanvasSatellite::ActiveMenuOnglet(const std::string& nom)
{
    nomEnfant = nom;
    // Hide the others first, so that at most one page runs at a time.
    auto onglets = Onglets();
    // The loop runs on a copy, so an activation that registers or removes a tab cannot invalidate
    // the iteration.
    for (auto& [n, activation] : onglets)
        if (n != nom && activation)
            activation(false);
    if (auto it = onglets.find(nom); it != onglets.end() && it->second)
        it->second(true);

    // A name outside the four known tabs leaves -1 here and keeps the previous mode, which is
    // saved again.
    boutonSelectionne = -1;
    if (nom == OngletManuel)
        boutonSelectionne = modeAntennes.mode = ::ModeAntennes::Manuel;
    else if (nom == OngletPortSerie)
        boutonSelectionne = modeAntennes.mode = ::ModeAntennes::PortSerie;
    else if (nom == OngletUsb)
        boutonSelectionne = modeAntennes.mode = ::ModeAntennes::Usb;
    else if (nom == OngletTel)
        boutonSelectionne = modeAntennes.mode = ::ModeAntennes::Telephone;
    SauvegardesPositionnement::SauverModeAntennes(modeAntennes);
}

void CanvasSatellite::ModeRecepteur(const char* onglet)
{
    // Tested before ActiveMenuOnglet overwrites nomEnfant. Going from one receiver to another
    // skips this block and so does not erase the current fix here.
    if (nomEnfant && *nomEnfant == OngletManuel)
    {
        // The simulated tractor stops first, then its fix goes: the receiver tab must not take
        // its 29 satellites and "FIX" for a receiver's (commands sent, "Signal RTK dégradé").
        if (basculerModeManuel)
            basculerModeManuel(false);
        OublierFixSimule();
    }
    ActiveMenuOnglet(onglet);
    DesactivationControlTactile();
}

void CanvasSatellite::OublierFixSimule()
{
    Localisation::Latitude(0.0);
    Localisation::Longitude(0.0);
    Localisation::Altitude(0.0);
    Localisation::Cap(0.0);
    Localisation::Vitesse(0.0);
    Localisation::NbSat(0);
    // What the serial watchdog writes when no receiver speaks.
    Localisation::IndicateurQualite(std::string("-1"));
    Info::FrequenceNmeaHzGGA(0.0);
    Info::FrequenceNmeaHzVTG(0.0);
    Info::FrequenceNmeaHzTRA(0.0);
    Info::FrequenceNmeaHzDeplacementVehicule(0.0);
    // With 4 still remembered, the "-1" written above would look like a lost RTK fix and raise
    // "Signal RTK dégradé".
    if (instance)
        instance->ancienFixQualite = -1;
}

void CanvasSatellite::DesactivationControlTactile()
{
    // The first quality of the new source must not be compared with the last one of the source
    // being left.
    if (instance)
        instance->ancienFixQualite = -1;
    if (basculerModeManuel)
        basculerModeManuel(false);
    slidersVisibles = false;
}

void CanvasSatellite::ModePortSerie()
{
    ModeRecepteur(OngletPortSerie);
}
void CanvasSatellite::ModeAntenneUsb()
{
    ModeRecepteur(OngletUsb);
}
void CanvasSatellite::ModeAntenneTel()
{
    ModeRecepteur(OngletTel);
}

// The tab changes first, which deactivates the receiver tabs before the manual driving hook is
// switched on.
void CanvasSatellite::ModeManuel()
{
    ActiveMenuOnglet(OngletManuel);
    if (basculerModeManuel)
        basculerModeManuel(true);
    // A bad status from the serial receiver would otherwise outlast the switch, so the gyroscope
    // is marked valid and the serial page's warning is taken down.
    Info::GyroscopeValide(true);
    if (auto* serie = CanvasPortSerie::Instance())
        serie->MasquerIndicateursPrincipaux();
    slidersVisibles = true;
}

void CanvasSatellite::Afficher()
{
    canvasActif_ = true;
    // The remembered tab is activated again through the full path, including the saving of its
    // mode; before a first choice there is nothing to activate.
    if (nomEnfant)
        ActiveMenuOnglet(*nomEnfant);
}

// Clearing the flag stops GroupeLent alone; ParFrame goes on calling GroupeRapide, which also
// feeds texts outside this page.
void CanvasSatellite::DesactiveCanvas(const std::string&)
{
    // The tab's canvas is drawn inside the page's: hiding the page hides it, its object runs on.
    canvasActif_ = false;
}

// Asks for confirmation without blocking: a routine reads the answer once per frame. 1 switches to
// manual mode, -1 ends the wait, and other values mean no answer yet.
void CanvasSatellite::QuestionModeManuel()
{
    std::function<int()> reponse;
    if (poserQuestion)
        reponse = poserQuestion("Attention !", TexteQuestionManuel);
    else
    {
        auto question = std::make_shared<MessageAlerteQuestion>();
        question->ActiveMessageAlerteQuestion("Attention !", TexteQuestionManuel);
        // The shared pointer captured here keeps the dialog alive as long as the routine may still
        // ask for its answer.
        reponse = [question] { return question->OuiNon(); };
    }
    // The answer function is moved in as a parameter, so it lives in the coroutine frame; a
    // capture would vanish with the temporary lambda at the first wait.
    routines_->Demarrer(
        [](std::function<int()> ouiNon) -> Routine
        {
            while (true)
            {
                const int r = ouiNon();
                if (r == 1)
                {
                    ModeManuel();
                    co_return;
                }
                if (r == -1)
                    co_return;
                co_await AttendreFrame{};
            }
        }(std::move(reponse)));
}

void CanvasSatellite::AffCanvasNtrip()
{
    if (afficherNtrip)
        afficherNtrip();
}

void CanvasSatellite::AffCanvasDonnees()
{
    if (auto* donnees = CanvasDonnees::Instance())
        donnees->Activer(true);
}

void CanvasSatellite::Alerte(const std::string& texte)
{
    if (afficherAlerte)
        afficherAlerte("Attention !", texte);
    else
    {
        if (!messageAlerteIndic)
            messageAlerteIndic = std::make_unique<MessageAlerte>();
        messageAlerteIndic->MessageAlerteSimple("Attention !", texte);
    }
    // Set for both kinds of dialog, so that TestIndicateurQualite can close the alert when the
    // signal recovers.
    messageAlerteIndicActiver = true;
}

// Classifies the fix quality for the given serial correction mode and raises or closes the
// degraded-signal alert. An absent or unreadable quality changes nothing, so the remembered one
// still serves for the next comparison.
void CanvasSatellite::TestIndicateurQualite(const std::optional<std::string>& indicateurQualite, int mode)
{
    if (!indicateurQualite)
        return;
    const auto q = LectureNombre::Entier(*indicateurQualite);
    if (!q)
        return;
    const std::string nom = NomsQualiteFix::NomDuTexte(*indicateurQualite);
    indicQuality = RegleQualite::Classe(*q, mode);

    // The alert closes when the quality suited to the mode returns: 4 in mode 1, 2 in mode 0. In
    // mode 2 no quality closes it here.
    if (messageAlerteIndicActiver && ((mode == 1 && *q == 4) || (mode == 0 && *q == 2)))
    {
        if (fermerAlerte)
            fermerAlerte();
        else if (messageAlerteIndic)
            messageAlerteIndic->Desactiver();
        messageAlerteIndicActiver = false;
    }
    // Compared before ancienFixQualite is replaced. Going from 4 to 5 raises the RTK alert and
    // from 2 to 1 the dGPS one, while 2 to 5 raises none.
    if (ancienFixQualite == 4 && *q != 4)
        Alerte("Signal RTK dégradé");
    if (ancienFixQualite == 2 && *q <= 1)
        Alerte("Signal dGPS dégradé");
    ancienFixQualite = *q;
    Ecrire(vue_.textIndicateurQualiteRtk, nom);
    Ecrire(vue_.textFixQualite, nom);
}

// Picks the satellite picture from the class last stored in indicQuality, unless couleurForcer
// gives the value directly. After a quality change, TestIndicateurQualite must therefore run
// first.
void CanvasSatellite::TestSat(int mode, std::optional<int> couleurForcer)
{
    const int v =
        couleurForcer ? *couleurForcer : RegleQualite::ValeurIcone(mode, indicQuality, DonnesLocalisation::GetStatut());
    vue_.spriteSat = RegleQualite::SpriteQualite(v);
    ++vue_.ecritures;
}

void CanvasSatellite::InfosTest()
{
    // With no reference for the active field, the previous text is left in place.
    const auto ref = referenceChampActif ? referenceChampActif() : std::nullopt;
    if (!ref)
        return;
    auto cinq = [](double v) { return TexteNombre::Fixe(v, 5); };
    const Vector3d scene = positionVehiculeScene ? positionVehiculeScene() : Vector3d{};
    const Vector3d local = Localisation::PositionLocale();
    vue_.textPosVe = "PosRef: " + FormatNombre::Std(ref->first) + ", " + FormatNombre::Std(ref->second) + "\r\n\r\n(" +
                     cinq(scene.x) + ", " + cinq(scene.y) + ", " + cinq(scene.z) +
                     ")\r\n\r\nlocalPosVec3D: " + FormatNombre::Std(local.x) + ", " + FormatNombre::Std(local.y) +
                     ", " + FormatNombre::Std(local.z);
}

// Replaces the text and counts the write without comparing, so callers check for a change first.
void CanvasSatellite::Ecrire(std::string& texte, std::string valeur)
{
    texte = std::move(valeur);
    ++vue_.ecritures;
}

void CanvasSatellite::ParFrame(double dt)
{
    // The slow timer advances just while the page is shown, and keeps its partial count when the
    // page is hidden.
    if (canvasActif_)
    {
        timerAffInfo += dt;
        if (timerAffInfo >= intervalAffInfo)
        {
            GroupeLent();
            timerAffInfo = 0;
        }
    }
    GroupeRapide();
}

void CanvasSatellite::GroupeLent()
{
    // Compares in double but formats in float, so a very small move can rewrite a text that reads
    // the same.
    auto coord = [this](double valeur, double& cache, std::string& texte)
    {
        if (valeur == cache)
            return;
        cache = valeur;
        Ecrire(texte, FormatNombre::Std(static_cast<float>(valeur)));
    };
    coord(Localisation::Latitude(), prevLatitude, vue_.textLat);
    coord(Localisation::Longitude(), prevLongitude, vue_.textLon);
    coord(Localisation::Altitude(), prevAltitude, vue_.textAlt);
    // The raw heading is compared, not the rounded one, so a change below the second decimal still
    // causes a write.
    if (const double c = Localisation::Cap(); c != prevCap)
    {
        prevCap = c;
        Ecrire(vue_.textCap, FormatNombre::Std(Arrondi(c, 2)) + " °");
    }
    if (const std::string& age = Localisation::AgeCorrection(); age != prevAgeCorrection)
    {
        prevAgeCorrection = age;
        Ecrire(vue_.textAgeCorrection, age + " \"");
    }
    if (const std::string& ref = Localisation::RefIdStation(); ref != prevRefId)
    {
        prevRefId = ref;
        Ecrire(vue_.textRefId, ref);
    }
    auto frequence = [this](double hz, int& cache, std::string& texte)
    {
        // Caching the rounded value avoids rewriting for jitter: 9.8 and 10.2 both give 10 and the
        // text "10Hz".
        const int r = static_cast<int>(std::nearbyint(hz));
        if (r == cache)
            return;
        cache = r;
        Ecrire(texte, std::to_string(r) + "Hz");
    };
    frequence(Info::FrequenceNmeaHzGGA(), prevFrequenceGGA, vue_.textFrequenceGGA);
    frequence(Info::FrequenceNmeaHzVTG(), prevFrequenceVTG, vue_.textFrequenceVTG);
    frequence(Info::FrequenceNmeaHzDeplacementVehicule(), prevFreqDepVe, vue_.textFrequenceDepVe);
    frequence(Info::FrequenceNmeaHzTRA(), prevFreqTRA, vue_.textFrequenceTRA);
    auto angle = [this](double valeur, double& cache, std::string& texte)
    {
        if (MemeAngle(valeur, cache))
            return;
        cache = valeur;
        // When the attitude is lost, the whole text is emptied, degree sign included.
        Ecrire(texte, std::isfinite(valeur) ? TexteAngle(valeur) + " °" : std::string());
    };
    angle(TRA::roll, prevRoll, vue_.textRoll);
    angle(TRA::pitch, prevPitch, vue_.textPitch);
}

void CanvasSatellite::GroupeRapide()
{
    const int source = modeAntennes.mode;

    const double vitesse = Localisation::Vitesse();
    // A change is detected on the speed rounded to a tenth, while the threshold is compared with
    // the unrounded speed. Without a threshold the text is "0".
    if (const double r = Arrondi(vitesse, 1); r != prevVitesseRounded)
    {
        const auto seuil = seuilVitesseVehiculeActif ? seuilVitesseVehiculeActif() : std::nullopt;
        Ecrire(vue_.txtVitesse, seuil && vitesse >= *seuil ? FormatNombre::Std(r) : std::string("0"));
        prevVitesseRounded = r;
    }

    // The same area gives the same text: format only a new value.
    if (const double h = Info::Hectare(); !(h == prevHectaresValeur_))
    {
        prevHectaresValeur_ = h;
        // Different areas can format to the same text, so the string is compared too before a
        // write is counted.
        if (std::string ha = FormatNombre::Std(h); ha != prevHectares)
        {
            Ecrire(vue_.textHectares, ha + " ha");
            prevHectares = std::move(ha);
        }
    }

    const auto& qualite = Localisation::IndicateurQualite();
    const int modeSerie = CanvasPortSerie::ModeAntennes().mode;
    // The serial mode is watched as well, because the same quality can be classed differently from
    // one correction mode to another.
    if (qualite != prevIndicateurQualite || modeSerie != prevModeAntSerie)
    {
        TestIndicateurQualite(qualite, modeSerie);
        TestSat(source);
        prevIndicateurQualite = qualite;
        prevModeAntSerie = modeSerie;
    }

    if (std::string nb = std::to_string(Localisation::NbSat()); nb != prevNbSat)
    {
        Ecrire(vue_.textNbSat, nb);
        Ecrire(vue_.textNbSatCanvasPrincipal, nb);
        const auto n = LectureNombre::Entier(nb);
        // Four satellites or fewer force the value -1 for the picture. This comes after the
        // quality block, so the low count wins when both change in the same frame.
        if (n && *n <= 4)
            TestSat(source, -1);
        else
            TestSat(source);
        prevNbSat = std::move(nb);
    }

    // The level is a fraction turned into whole percent: 0.57 gives 57 and shows "57 %".
    const int niveau = static_cast<int>(std::nearbyint(ServicesTablette::NiveauBatterie() * 100.0f));
    const int statut = ServicesTablette::StatutBatterie();
    // The status is compared too, because the battery picture depends on it even when the level
    // stands still.
    if (niveau != prevBatteryLevel || statut != prevBatteryStatus)
    {
        // A tablet without a battery reports -1: no level is shown rather than "-100 %".
        Ecrire(vue_.textBatterie, niveau < 0 ? std::string() : std::to_string(niveau) + " %");
        vue_.spriteBatterie = RegleQualite::SpriteBatterie(niveau, statut);
        prevBatteryLevel = niveau;
        prevBatteryStatus = statut;
    }

    if (const int internet = ServicesTablette::Internet(); internet != prevInternetReachability)
    {
        vue_.couleurWifi = internet == ServicesTablette::InternetAucun ? 0 : 1;
        ++vue_.ecritures;
        prevInternetReachability = internet;
    }

    // Rotations every frame; their texts only when the angle changed (same angle, same text).
    vue_.rotationPitch = -TRA::pitch;
    vue_.rotationRoll = TRA::roll;
    // These two image texts are assigned directly, so they do not raise ecritures.
    if (!MemeAngle(TRA::pitch, pitchImg_))
    {
        pitchImg_ = TRA::pitch;
        vue_.textPitchImg = "Pitch: " + TexteAngle(TRA::pitch);
    }
    if (!MemeAngle(TRA::roll, rollImg_))
    {
        rollImg_ = TRA::roll;
        vue_.textRollImg = "Roll: " + TexteAngle(TRA::roll);
    }
}

// Puts the shared choices and the hooks back to their initial state. Registered tabs, the live
// page and its cached values are left alone.
void CanvasSatellite::Reinitialiser()
{
    modeAntennes = ::ModeAntennes{};
    nomEnfant.reset();
    basculerModeManuel = nullptr;
    indicQuality = -1;
    slidersVisibles = false;
    boutonSelectionne = -1;
    seuilVitesseVehiculeActif = nullptr;
    referenceChampActif = nullptr;
    positionVehiculeScene = nullptr;
    afficherNtrip = nullptr;
    afficherAlerte = nullptr;
    fermerAlerte = nullptr;
    poserQuestion = nullptr;
}
