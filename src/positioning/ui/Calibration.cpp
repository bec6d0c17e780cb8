/*
 * Runs the antenna tilt calibration as a state machine that the frame loop advances. etat_ says
 * which step is in progress and liaison_ which action the main button has; each step handler also
 * checks etat_, so a press out of turn does nothing. Clicks start the question and the two
 * countdowns, while ParFrame polls the answer, counts the seconds and sends the save command. Both
 * sides report to the page through vue_.
 */
#include "Calibration.h"

#include "BoucleFrame.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CommandesRecepteur.h"
#include "Horloge.h"
#include "LectureNombre.h"
#include "Localisation.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "NomsQualiteFix.h"
#include "RegleCalibration.h"

#include <memory>

namespace
{
Calibration* instance = nullptr;
// Frame times add up in binary: a deadline reached within this counts as reached.
constexpr double Tolerance = 1e-6;
} // namespace

Calibration::Calibration()
{
    // The newest object becomes the live one; the destructor clears the pointer only if it still
    // refers to itself.
    instance = this;
    idFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(Horloge::DeltaTemps()); });
}

Calibration::~Calibration()
{
    // The callback captures this, so it must be removed before the object goes.
    BoucleFrame::Retirer(idFrame_);
    if (instance == this)
        instance = nullptr;
}

Calibration* Calibration::Instance()
{
    return instance;
}

void Calibration::Ouvrir()
{
    if (instance)
        instance->Afficher();
}

void Calibration::Afficher()
{
    vue_.visible = true;
    // A started calibration shows where it stands: it cannot be left or restarted.
    if (etat_ != Etat::Repos)
        return;
    liaison_ = Liaison::Etape1;
    vue_.textTimerVisible = false;
    vue_.etape3 = false;
    vue_.etape1 = true;
}

void Calibration::OnRetourClick()
{
    // Hidden from the accepted question to the end of the procedure, so the page cannot be left in
    // between.
    if (!vue_.btnRetourVisible)
        return;
    Fermer();
}

void Calibration::Fermer()
{
    vue_.visible = false;
}

void Calibration::OnBoutonPrincipal()
{
    switch (liaison_)
    {
    case Liaison::Etape1:
        OnCalibrationClickEtape1();
        break;
    case Liaison::Etape2:
        OnCalibrationClickEtape2();
        break;
    case Liaison::Etape3:
        OnCalibrationClickEtape3();
        break;
    case Liaison::Aucune:
        break;
    }
}

bool Calibration::ExigenceRemplie() const
{
    return RegleCalibration::Remplie(CanvasPortSerie::ModeAntennes().mode, intIndicateurQualite);
}

void Calibration::VerifierQualite()
{
    // With no quality or an unreadable one, the last number, name and icon are kept.
    const auto& texte = Localisation::IndicateurQualite();
    if (!texte)
        return;
    const auto q = LectureNombre::Entier(*texte);
    if (!q)
        return;
    intIndicateurQualite = *q;
    vue_.textInfoQualite = NomsQualiteFix::NomDuTexte(*texte);
    vue_.spriteSat = ExigenceRemplie() ? 1 : 0;
}

void Calibration::OnCalibrationClickEtape1()
{
    if (etat_ != Etat::Repos)
        return;
    // The page's check works on the last quality read; read it now so that a press in the
    // frame of a change sees the change.
    VerifierQualite();
    const int mode = CanvasPortSerie::ModeAntennes().mode;
    if (!ExigenceRemplie())
    {
        const std::string texte(RegleCalibration::TexteRefus(mode));
        if (afficherAlerte)
            afficherAlerte("Attention !", texte);
        else
            MessageAlerte().MessageAlerteSimple("Attention !", texte);
        return;
    }
    // A slot that is set but returns no measurements ends the press silently; an unset slot lets
    // it go on.
    if (mesuresVehiculeActif && !mesuresVehiculeActif())
        return; // reached through the active vehicle only
    if (poserQuestion)
        reponse_ = poserQuestion("Attention !", TexteConfirmation);
    else
    {
        // Shared with the poll below, which keeps the dialog object alive until reponse_ is
        // cleared.
        auto question = std::make_shared<MessageAlerteQuestion>();
        question->ActiveMessageAlerteQuestion("Attention !", TexteConfirmation);
        reponse_ = [question] { return question->OuiNon(); };
    }
    etat_ = Etat::Confirmation;
}

void Calibration::OnCalibrationClickEtape2()
{
    if (etat_ != Etat::Etape2)
        return;
    vue_.etape1 = false;
    Decompte(Etat::Decompte1);
}

void Calibration::OnCalibrationClickEtape3()
{
    if (etat_ != Etat::Etape3)
        return;
    Decompte(Etat::Decompte2);
}

void Calibration::Decompte(Etat etat)
{
    etat_ = etat;
    vue_.textTimerVisible = true;
    // Unbinding the button makes presses during the countdown do nothing.
    liaison_ = Liaison::Aucune;
    vue_.texteBouton = "Calibration en cours ...";
    timer = DureeDecompte;
    // The first tick comes after one second: started at 100 s, timer reaches 0 at 116 s.
    echeance_ = Horloge::Temps() + 1.0;
}

void Calibration::FinDecompte()
{
    timer = DureeDecompte;
    vue_.textTimerVisible = false;
    // The first countdown hands the button back for step 3; the second needs no further press and
    // goes on to the save.
    if (etat_ == Etat::Decompte1)
    {
        vue_.etape2 = false;
        vue_.etape3 = true;
        liaison_ = Liaison::Etape3;
        vue_.texteBouton = "Suivant";
        etat_ = Etat::Etape3;
        Envoyer(CommandesRecepteur::TiltZeroNew);
        return;
    }
    vue_.textTimerVisible = true;
    Envoyer(CommandesRecepteur::TiltZeroAdd);
    etat_ = Etat::Sauvegarde;
    echeance_ = Horloge::Temps() + 0.5;
}

void Calibration::Envoyer(std::string_view commande)
{
    if (CanvasSatellite::ModeAntennes().mode != ModeAntennes::PortSerie)
        return;
    if (auto* serie = CanvasPortSerie::Instance())
        serie->EnvoiCmds(commande);
}

void Calibration::ParFrame(double dt)
{
    if (vue_.visible)
    {
        timerUpdate += dt;
        if (timerUpdate >= updateInterval)
        {
            // Subtracting keeps the remainder: a frame of 0.25 s makes one check and leaves 0.15 s
            // for the next frame.
            timerUpdate -= updateInterval;
            VerifierQualite();
        }
    }
    const double maintenant = Horloge::Temps() + Tolerance;
    switch (etat_)
    {
    case Etat::Confirmation:
    {
        // -1 means declined and 1 accepted; any other value leaves the question open for the next
        // frame. A missing poll counts as declined.
        const int r = reponse_ ? reponse_() : -1;
        if (r == -1)
        {
            etat_ = Etat::Repos;
            reponse_ = nullptr;
        }
        else if (r == 1)
        {
            reponse_ = nullptr;
            // Read again now rather than kept from the press, which only tested that they exist.
            const auto m = mesuresVehiculeActif ? mesuresVehiculeActif() : std::nullopt;
            const MesuresAntenne mesures = m.value_or(MesuresAntenne{});
            Envoyer(CommandesRecepteur::TiltFilterEnable(mesures.hauteur_Antenne, mesures.decalageAntenne_Avant_Arriere,
                                                         mesures.decalageAntenne_Gauche_Droite, mesures.rayonDeRoue));
            vue_.btnRetourVisible = false;
            vue_.etape1 = false;
            vue_.etape2 = true;
            liaison_ = Liaison::Etape2;
            vue_.texteBouton = "Valider";
            etat_ = Etat::Etape2;
        }
        break;
    }
    case Etat::Decompte1:
    case Etat::Decompte2:
        // A late frame catches up: 2.5 s after the start, two ticks pass and timer is 14.
        // FinDecompte changes etat_, which ends the loop.
        while (etat_ == Etat::Decompte1 || etat_ == Etat::Decompte2)
        {
            if (maintenant < echeance_)
                break;
            --timer;
            vue_.textTimer = std::to_string(timer) + " secondes";
            // Moved on from the old deadline, not from the clock, so frame delays do not add up.
            // It must precede FinDecompte, which can set its own deadline.
            echeance_ += 1.0;
            if (timer == 0)
                FinDecompte();
        }
        break;
    case Etat::Sauvegarde:
        if (maintenant >= echeance_)
        {
            Envoyer(CommandesRecepteur::TiltZeroSave);
            vue_.textTimer = "Calibration complète.";
            etat_ = Etat::Termine;
            // Keeps the completion text for three seconds before the page closes.
            echeance_ += 3.0;
        }
        break;
    case Etat::Termine:
        if (maintenant >= echeance_)
        {
            vue_.textTimerVisible = false;
            vue_.etape3 = false;
            vue_.etape1 = true;
            liaison_ = Liaison::Etape1;
            vue_.texteBouton = "Démarrer la procédure de calibration";
            vue_.btnRetourVisible = true;
            etat_ = Etat::Repos;
            Fermer();
        }
        break;
    default:
        break;
    }
}

void Calibration::Reinitialiser()
{
    // Clears only the shared slots; a calibration in progress keeps its state and its answer poll.
    mesuresVehiculeActif = nullptr;
    afficherAlerte = nullptr;
    poserQuestion = nullptr;
}
