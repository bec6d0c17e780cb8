/*
 * Runs the serial receiver page over two links, where device number 2 is port 1 and number 3 is
 * port 2. The first activation restores both ports from their saved records; after that ParFrame
 * drives the link test and the one-time application of the saved correction mode. Chunks from port
 * 1 reset the watchdog, then go to the decoder, the subscribers and the inertial status parser in
 * that order. Button actions, texts and link objects change together in Ouvrir and Fermer, and
 * everything shown is gathered in vue_.
 */
#include "CanvasPortSerie.h"

#include "AntenneVelmor.h"
#include "BoucleFrame.h"
#include "CanvasSatellite.h"
#include "CommandesRecepteur.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "Log.h"
#include "MessageAlerte.h"
#include "RappelsNommes.h"
#include "SauvegardesPositionnement.h"

namespace
{
CanvasPortSerie* instance = nullptr;

// Brings an index into the baud list: with 8 entries, -3 gives 0 and 12 gives 7.
int BorneIndex(int index)
{
    const int n = static_cast<int>(CanvasPortSerie::ListeBauds().size());
    return index < 0 ? 0 : index >= n ? n - 1 : index;
}
} // namespace

CanvasPortSerie::CanvasPortSerie(std::string nomObjet) : nomObjet_(std::move(nomObjet))
{
    vue_.indexDropdownPort1 = vue_.indexDropdownPort2 = IndexBaudsDefaut;
    RappelsNommes::Enregistrer(nomObjet_, "OnReceptionDonnees", [this](const std::string& t) { OnReceptionDonnees(t); });
    RappelsNommes::Enregistrer(nomObjet_, "OnReceptionDonnees2", [this](const std::string& t) { OnReceptionDonnees2(t); });
    idFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
    CanvasSatellite::EnregistrerOnglet(NomOnglet, [this](bool a) { a ? Activer() : Desactiver(); });
    instance = this;
}

CanvasPortSerie::~CanvasPortSerie()
{
    if (instance == this)
        instance = nullptr;
    // The tab, the frame work and the two named callbacks captured this, so they are withdrawn
    // before the ports close and the members are destroyed.
    CanvasSatellite::RetirerOnglet(NomOnglet);
    BoucleFrame::Retirer(idFrame_);
    RappelsNommes::Desinscrire(nomObjet_, "OnReceptionDonnees");
    RappelsNommes::Desinscrire(nomObjet_, "OnReceptionDonnees2");
    // Numbers 0 and 1 match no link in Deconnexion; 2 and 3 do the closing.
    for (int d = 0; d <= 3; ++d)
        Deconnexion(d);
}

CanvasPortSerie* CanvasPortSerie::Instance() { return instance; }

const std::vector<std::string>& CanvasPortSerie::ListeBauds()
{
    static const std::vector<std::string> liste{"9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
    return liste;
}

void CanvasPortSerie::Reinitialiser() { modeAntennes = ModeAntennesSerie{}; }

void CanvasPortSerie::Activer()
{
    actif_ = true;
    // A later activation does not reopen the ports here: TestLiaison does it once the silence
    // exceeds the timeout, if attempts remain.
    if (!demarre_)
        Demarrer();
}

void CanvasPortSerie::Desactiver()
{
    actif_ = false;
    for (int d = 0; d <= 3; ++d)
        Deconnexion(d);
}

void CanvasPortSerie::Demarrer()
{
    demarre_ = true;
    // Without a vehicle there is no decoder, and the chunks of port 1 then reach just the
    // subscribers and the status parser.
    if (vehicule)
        decodeNMEA = std::make_unique<DecodeNMEA>(vehicule);
    RestaurerPort1();
    RestaurerPort2();
}

// Reopens port 1 with its saved settings, leaving an open link alone. With no record and no link
// object it binds the button to Connexion, because the initial action, Aucune, makes a click do
// nothing.
void CanvasPortSerie::RestaurerPort1()
{
    if (auto record = SauvegardesPositionnement::ChargerPortSerie("PortSerie1Param"))
    {
        if (lectureSeriePort2 && lectureSeriePort2->IsOpen())
            return;
        // The saved index is clamped because Connexion uses it to index the baud list without a
        // check.
        if (record->numPort == 0 || record->numPort == 2)
            vue_.indexDropdownPort1 = BorneIndex(record->indexDropDown);
        Connexion(record->numPort);
    }
    else if (!lectureSeriePort2)
        actionBouton1_ = Action::Connexion;
}

void CanvasPortSerie::RestaurerPort2()
{
    if (auto record = SauvegardesPositionnement::ChargerPortSerie("PortSerie2Param"))
    {
        if (lectureSeriePort3 && lectureSeriePort3->IsOpen())
            return;
        if (record->numPort == 1 || record->numPort == 3)
            vue_.indexDropdownPort2 = BorneIndex(record->indexDropDown);
        Connexion(record->numPort);
    }
    else if (!lectureSeriePort3)
        actionBouton2_ = Action::Connexion;
}

// Opens the port for device number 2 or 3 at its selected rate, for example index 4 for "115200".
// Assigning the new link destroys the previous one. The settings are saved after a successful
// opening, so a failed attempt does not replace the record that RestaurerPort1 or RestaurerPort2
// will read.
void CanvasPortSerie::Connexion(int numPort)
{
    if (numPort == 3)
    {
        const std::string bauds = ListeBauds()[static_cast<std::size_t>(vue_.indexDropdownPort2)];
        lectureSeriePort3 = std::make_unique<LectureSerie>(DevicePort2, bauds, nomObjet_, "OnReceptionDonnees2");
        if (!Ouvrir(*lectureSeriePort3, 2))
        {
            vue_.textInfo2 = "Erreur ouvertur port 2.";
            return;
        }
        vue_.textInfo2.clear();
        SauvegardesPositionnement::SauverPortSerie(PortSerie(DevicePort2, bauds, 3, vue_.indexDropdownPort2), "PortSerie2Param");
    }
    else if (numPort == 2)
    {
        const std::string bauds = ListeBauds()[static_cast<std::size_t>(vue_.indexDropdownPort1)];
        // An unfinished line from the previous link must not be glued to the first bytes of the
        // new one.
        lignesPort1_.Vider();
        lectureSeriePort2 = std::make_unique<LectureSerie>(DevicePort1, bauds, nomObjet_, "OnReceptionDonnees");
        if (!Ouvrir(*lectureSeriePort2, 1))
        {
            vue_.textInfo = "Erreur ouvertur port 1.";
            return;
        }
        vue_.textInfo.clear();
        vue_.btnParamAntenneVisible = true;
        SauvegardesPositionnement::SauverPortSerie(PortSerie(DevicePort1, bauds, 2, vue_.indexDropdownPort1), "PortSerie1Param");
        vue_.interrupteursVisibles = true;
        vue_.chargementVisible = false;
    }
    else
        vue_.textInfo2 = "Aucun port série sur cet appareil";
}

// Switches the button to disconnecting and updates the texts after IsOpen confirms the opening; on
// failure the view and the bound action stay as they were, and the caller writes the error.
bool CanvasPortSerie::Ouvrir(LectureSerie& lien, int port)
{
    lien.OpenPortSerie();
    if (!lien.IsOpen())
        return false;
    (port == 1 ? vue_.texteBoutonPort1 : vue_.texteBoutonPort2) = "Déconnexion";
    (port == 1 ? actionBouton1_ : actionBouton2_) = Action::Deconnexion;
    (port == 1 ? vue_.textPort1 : vue_.textPort2) = "Port: " + std::to_string(port) + " Connecté";
    vue_.textInfoErreur.clear();
    return true;
}

void CanvasPortSerie::Deconnexion(int numPort)
{
    // A missing link is skipped, so closing one port never stops the other being closed.
    if (numPort == 3 && lectureSeriePort3)
    {
        // Moving the link out empties the member at once, and the local owner destroys the link at
        // the end of the block even when Fermer returns early.
        auto lien = std::move(lectureSeriePort3);
        Fermer(*lien, 2);
    }
    else if (numPort == 2 && lectureSeriePort2)
    {
        auto lien = std::move(lectureSeriePort2);
        Fermer(*lien, 1);
        vue_.interrupteursVisibles = false;
    }
}

void CanvasPortSerie::Fermer(LectureSerie& lien, int port)
{
    try
    {
        lien.Close();
    }
    catch (const std::exception& e)
    {
        // The exception ends here so that callers closing both ports in turn still reach the
        // second one.
        Log::Erreur("[PortSerie] close port " + std::to_string(port) + " : " + e.what());
        return;
    }
    if (lien.IsOpen())
        return;
    (port == 1 ? vue_.texteBoutonPort1 : vue_.texteBoutonPort2) = "Connexion";
    (port == 1 ? actionBouton1_ : actionBouton2_) = Action::Connexion;
    (port == 1 ? vue_.textPort1 : vue_.textPort2) = "Port " + std::to_string(port) + " : Déconnecté";
}

void CanvasPortSerie::ClicBoutonPort1()
{
    if (actionBouton1_ == Action::Connexion)
        Connexion(2);
    else if (actionBouton1_ == Action::Deconnexion)
        Deconnexion(2);
}

void CanvasPortSerie::ClicBoutonPort2()
{
    if (actionBouton2_ == Action::Connexion)
        Connexion(3);
    else if (actionBouton2_ == Action::Deconnexion)
        Deconnexion(3);
}

// Clamping keeps the selection valid for the indexing in Connexion. The new rate takes effect at
// the next connection, not on an open link.
void CanvasPortSerie::SelectionnerBauds(int port, int index)
{
    (port == 1 ? vue_.indexDropdownPort1 : vue_.indexDropdownPort2) = BorneIndex(index);
}

void CanvasPortSerie::EnvoiCmds(std::string_view texte)
{
    if (!lectureSeriePort2 || !lectureSeriePort2->IsOpen())
        return;
    try
    {
        lectureSeriePort2->EcrireDonneesString(std::string(texte));
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PortSerie] EnvoiCmds : ") + e.what());
    }
}

void CanvasPortSerie::EnvoiCmdsByte(const std::vector<std::uint8_t>& octets)
{
    if (!lectureSeriePort3 || !lectureSeriePort3->IsOpen())
        return;
    try
    {
        lectureSeriePort3->EcrireDonneesByte(octets);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PortSerie] EnvoiCmdsByte : ") + e.what());
    }
}

int CanvasPortSerie::AbonnerOnDonneesChange(AbonneDonnees abonne)
{
    // Ids come from a rising counter, so a late unsubscription with an old id cannot remove a
    // newer subscriber.
    const int id = prochainAbonne_++;
    abonnes_[id] = std::move(abonne);
    return id;
}

void CanvasPortSerie::DesabonnerOnDonneesChange(int id) { abonnes_.erase(id); }

void CanvasPortSerie::OnReceptionDonnees(const std::string& donnees)
{
    // Any chunk counts as a sign of life, whether or not it can be decoded. Clearing the counter
    // gives the next loss its full set of reconnection attempts.
    lastDataTime = Horloge::Temps();
    tentativeConnexionPortSerie = 0;
    // Reads end anywhere: the decoder only sees whole lines, the subscribers the chunk as it came.
    if (decodeNMEA)
        lignesPort1_.Ajouter(donnees, [this](std::string_view lignes) { decodeNMEA->TraiterNMEA(lignes); });
    // A subscriber may unsubscribe itself (or another) while the chunk is handed out.
    auto abonnes = abonnes_;
    // The loop walks the copy but checks the live map, so a subscriber removed meanwhile is
    // skipped and one added meanwhile waits for the next chunk.
    for (auto& [id, abonne] : abonnes)
        if (abonnes_.count(id))
            abonne(donnees);
    StatutInertiel(donnees);
}

void CanvasPortSerie::OnReceptionDonnees2(const std::string&) {}

void CanvasPortSerie::StatutInertiel(const std::string& donnees)
{
    // Only chunks that can hold a status word are split into lines.
    if (donnees.find("INS_") == std::string::npos)
        return;
    // The last status in the chunk wins: a good one followed by a bad one gives false. It stays
    // empty when no line holds a status, and nothing is then changed.
    std::optional<bool> pret;
    for (const auto& ligne : AntenneVelmor::Lignes(donnees))
        if (auto statut = AntenneVelmor::StatutGyro(ligne))
            pret = *statut == AntenneVelmor::ListeRegexGyroKeys::INS_SOULUTION_GOOD;
    if (!pret)
        return;
    Info::GyroscopeValide(*pret);
    // gyroscopeVisible means a warning is shown, so it is the opposite of pret. Returning when it
    // already matches limits the alert to changes; otherwise a receiver repeating a bad status
    // would reopen the dialog with each message.
    if (vue_.gyroscopeVisible == !*pret)
        return;
    vue_.gyroscopeVisible = !*pret;
    if (!*pret)
        ActiveMessageAlerteGyro();
    else if (fermerAlerte)
        fermerAlerte();
    else if (alerteGyro_)
        alerteGyro_->Desactiver();
}

void CanvasPortSerie::MasquerIndicateursPrincipaux()
{
    vue_.chargementVisible = false;
    if (!vue_.gyroscopeVisible)
        return;
    // With the flag cleared, a later bad status counts as a change again and raises the alert
    // anew.
    vue_.gyroscopeVisible = false;
    if (fermerAlerte)
        fermerAlerte();
    else if (alerteGyro_)
        alerteGyro_->Desactiver();
}

void CanvasPortSerie::ActiveMessageAlerteGyro()
{
    if (afficherAlerte)
    {
        afficherAlerte("Attention !", MessageGyro);
        return;
    }
    if (!alerteGyro_)
        alerteGyro_ = std::make_unique<MessageAlerte>();
    alerteGyro_->MessageAlerteSimple("Attention !", MessageGyro);
}

void CanvasPortSerie::ParFrame()
{
    if (!actif_ || !demarre_)
        return;
    timeSinceLastTest += Horloge::DeltaTemps();
    if (timeSinceLastTest >= testInterval)
    {
        // Starting again from zero drops the excess: with frames of 0.4 s, the one-second interval
        // is reached at 1.2 s.
        timeSinceLastTest = 0.0;
        TestLiaison();
    }
    // Four satellites are not enough, five are. InitDernierModeAnt sets the flag, so this happens
    // once.
    if (!commandeEnvoyerInit && Localisation::NbSat() > 4)
        InitDernierModeAnt();
}

// Handles a silent link: clears the published position, closes both ports and tries to reopen them
// from their records. It does nothing until the silence exceeds timeoutThreshold; exactly 3.0 s
// with the default value is still accepted.
void CanvasPortSerie::TestLiaison()
{
    const double maintenant = Horloge::Temps();
    if (!(maintenant - lastDataTime > timeoutThreshold))
        return;
    Localisation::Altitude(0.0);
    Localisation::Latitude(0.0);
    Localisation::Longitude(0.0);
    Localisation::Cap(0.0);
    Localisation::NbSat(0);
    Localisation::Vitesse(0.0);
    Localisation::IndicateurQualite(std::string("-1"));
    Info::FrequenceNmeaHzDeplacementVehicule(0.0);
    Info::FrequenceNmeaHzGGA(0.0);
    Info::FrequenceNmeaHzVTG(0.0);
    // Steering must not go on from a fix taken before the link went silent.
    Info::PositionPerdue();
    vue_.chargementVisible = true;

    vue_.btnParamAntenneVisible = false;
    // Both links are released first, because RestaurerPort1 and RestaurerPort2 return early when
    // they find their port open.
    Deconnexion(2);
    Deconnexion(3);

    // Attempts are at least 5 s apart and run while the counter is 0 to 5, which makes six. The
    // sixth brings it to ReconnexionsMax, and no further one starts until OnReceptionDonnees sets
    // it back to zero.
    if (maintenant - timeSinceLastChangeReco >= IntervalleReconnexion && tentativeConnexionPortSerie <= ReconnexionsMax - 1)
    {
        timeSinceLastChangeReco = maintenant;
        RestaurerPort1();
        RestaurerPort2();
        ++tentativeConnexionPortSerie;
    }
    // This check follows the restoring because a successful Ouvrir clears textInfoErreur and would
    // wipe the message.
    if (tentativeConnexionPortSerie == ReconnexionsMax)
    {
        vue_.chargementVisible = false;
        vue_.textInfoErreur = MessageAucuneConnexion;
    }
}

// Sends the command list of the mode on port 1, then remembers and saves the mode. A value other
// than Ppp or Rtk gets the Egnos list.
void CanvasPortSerie::Appliquer(int mode)
{
    vue_.rtkInfoVisible = mode == ModeAntennesSerie::Rtk;
    EnvoiCmds(mode == ModeAntennesSerie::Ppp ? CommandesRecepteur::ListePpp
              : mode == ModeAntennesSerie::Rtk ? CommandesRecepteur::ListeRtk
                                               : CommandesRecepteur::ListeEgnos);
    modeAntennes.mode = mode;
    SauvegardesPositionnement::SauverModeAntennesSerie(modeAntennes);
}

void CanvasPortSerie::Egnos() { Appliquer(ModeAntennesSerie::Egnos); }
void CanvasPortSerie::RTK() { Appliquer(ModeAntennesSerie::Rtk); }
void CanvasPortSerie::Waas() { Appliquer(ModeAntennesSerie::Ppp); }

void CanvasPortSerie::ChangerInterrupteur(int index, bool allume)
{
    if (index < 0 || index > 2)
        return;
    // Turning a switch off changes the display alone: no command is sent and the saved mode stays.
    if (!allume)
    {
        vue_.interrupteurs[static_cast<std::size_t>(index)] = false;
        return;
    }
    // A switch that is already on does not send its commands again.
    if (vue_.interrupteurs[static_cast<std::size_t>(index)])
        return;
    // Clearing the whole group first keeps at most one switch on: index 1 leaves {false, true,
    // false} and calls RTK.
    vue_.interrupteurs = {};
    vue_.interrupteurs[static_cast<std::size_t>(index)] = true;
    index == 0 ? Egnos() : index == 1 ? RTK() : Waas();
}

void CanvasPortSerie::InitDernierModeAnt()
{
    // Set before anything else, so that ParFrame does not come back here on the next frame.
    commandeEnvoyerInit = true;
    if (auto record = SauvegardesPositionnement::ChargerModeAntennesSerie())
        ModeAntennesSelect(*record);
    else
        OnSliderEgnosRtkWaas(0);
}

void CanvasPortSerie::ModeAntennesSelect(const ModeAntennesSerie& mode)
{
    modeAntennes = mode;
    // Modes 1 and 2 keep their number as switch index; any other saved value falls back to 0.
    OnSliderEgnosRtkWaas(mode.mode == 2 ? 2 : mode.mode == 1 ? 1 : 0);
}

// The index must be 0 to 2: it is used on the array here, before the range check in
// ChangerInterrupteur.
void CanvasPortSerie::OnSliderEgnosRtkWaas(int index)
{
    if (!vue_.interrupteurs[static_cast<std::size_t>(index)])
        ChangerInterrupteur(index, true);
}

void CanvasPortSerie::AfficherParamAntenne() { vue_.paramAntenneVisible = true; }
void CanvasPortSerie::MasquerParamAntenne() { vue_.paramAntenneVisible = false; }
