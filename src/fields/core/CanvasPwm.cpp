/*
 * Holds the PWM output while it is on and feeds it the current speed. PwmActiver creates and
 * initialises the output, ParFrame then passes on speed changes, and PwmDesactiver releases it. An
 * empty pwm_ means there is no output to drive. Plug-in answers come back by callback name and can
 * change the displayed switch or release the output, while the settings live in Localisation and
 * so outlast an activation.
 */
#include "CanvasPwm.h"

#include "BoucleFrame.h"
#include "Localisation.h"
#include "PwmAndroid.h"
#include "RappelsNommes.h"

#include <cctype>
#include <climits>

CanvasPwm::CanvasPwm()
{
    // Creating the object puts the three shared settings back to their defaults.
    Localisation::Impultion(ImpultionDefaut);
    Localisation::RapportCyclique(RapportCycliqueDefaut);
    Localisation::FrequencePwm(FrequenceDefaut);
    RappelsNommes::Enregistrer(NomObjet, "OnSetPwmSwitchOnCb", [this](const std::string& t) { OnSetPwmSwitchOnCb(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnSetPwmSwitchOffCb", [this](const std::string& t) { OnSetPwmSwitchOffCb(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnSetVitesseCb", [this](const std::string& t) { OnSetVitesseCb(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnSetPwmTypeCb", [this](const std::string& t) { OnSetPwmTypeCb(t); });
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
    principal = this;
}

CanvasPwm::~CanvasPwm()
{
    // Both registrations capture this object, so they must end with it.
    BoucleFrame::Retirer(rappelFrame_);
    RappelsNommes::Desinscrire(NomObjet);
    if (principal == this)
        principal = nullptr;
}

// Reads a whole int, blanks allowed around it; empty text, a lone sign, a stray character or a
// value out of range gives nullopt.
std::optional<int> CanvasPwm::LireEntier(const std::string& texte)
{
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && std::isspace(static_cast<unsigned char>(texte[debut])))
        ++debut;
    while (fin > debut && std::isspace(static_cast<unsigned char>(texte[fin - 1])))
        --fin;
    if (debut == fin)
        return std::nullopt;
    bool negatif = false;
    if (texte[debut] == '+' || texte[debut] == '-')
    {
        negatif = texte[debut] == '-';
        ++debut;
    }
    if (debut == fin)
        return std::nullopt;
    long long v = 0;
    for (std::size_t i = debut; i < fin; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(texte[i])))
            return std::nullopt;
        v = v * 10 + (texte[i] - '0');
        // Lets 2147483648 through so that "-2147483648" can be read; the same digits without the
        // minus are refused by the last check. Stopping here also keeps v from overflowing.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negatif)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return std::nullopt;
    return static_cast<int>(v);
}

void CanvasPwm::AfficherInterrupteur(bool on)
{
    // The switch is set without raising its change event, and only when it differs.
    if (interrupteur_ == on)
        return;
    interrupteur_ = on;
    if (surChangement)
        surChangement();
}

void CanvasPwm::PwmActiver()
{
    pwm_ = fabrique ? fabrique() : PwmManager::CreatePwm();
    if (pwm_ && pwm_->InitialisationPlugin())
    {
        pwm_->SetPwmSwitch(1, NomObjet, "OnSetPwmSwitchOnCb");
        // Starts from speed 0; the real speed follows from ParFrame when it differs from the last
        // one sent.
        pwm_->SetVitesse(Localisation::Impultion(), 0.0f, NomObjet, "OnSetVitesseCb");
        AfficherInterrupteur(true);
    }
    else
    {
        // An output that failed to initialise is dropped, so ParFrame does not drive it.
        pwm_.reset();
        AfficherInterrupteur(false);
    }
    if (surChangement)
        surChangement();
}

void CanvasPwm::PwmDesactiver()
{
    if (pwm_)
    {
        pwm_->SetPwmSwitch(0, NomObjet, "OnSetPwmSwitchOffCb");
        pwm_.reset();
        // Matches the 0 that PwmActiver sends, so a non-zero speed counts as a change after the
        // next activation.
        ancienneVitesse_ = 0.0;
    }
    AfficherInterrupteur(false);
    if (surChangement)
        surChangement();
}

void CanvasPwm::ToggleOnOff(bool on)
{
    if (on)
        PwmActiver();
    else
        PwmDesactiver();
}

void CanvasPwm::Valider(const std::string& rapportCyclique, const std::string& frequence)
{
    const auto rapport = LireEntier(rapportCyclique);
    const auto freq = LireEntier(frequence);
    // One bad value rejects both before either is stored.
    if (!rapport || !freq || *rapport < 0 || *rapport > RapportMax || *freq < 1 || *freq > FrequenceMax)
    {
        AfficherInterrupteur(false);
        return;
    }
    Localisation::RapportCyclique(*rapport);
    Localisation::FrequencePwm(*freq);
    if (pwm_)
        pwm_->SetPwmType(0, *rapport, *freq, NomObjet, "OnSetPwmTypeCb");
    if (surChangement)
        surChangement();
}

void CanvasPwm::ValiderImpulsion(const std::string& impultion)
{
    if (const auto v = LireEntier(impultion))
    {
        Localisation::Impultion(*v);
        if (surChangement)
            surChangement();
    }
}

void CanvasPwm::ParFrame()
{
    if (!pwm_)
        return;
    const double vitesse = Localisation::Vitesse();
    // A negative impulse setting holds the updates back. ancienneVitesse_ is then left as it was,
    // so a difference is still sent once the setting is valid again.
    if (vitesse != ancienneVitesse_ && Localisation::Impultion() >= 0)
    {
        pwm_->SetVitesse(Localisation::Impultion(), static_cast<float>(vitesse), NomObjet, "OnSetVitesseCb");
        ancienneVitesse_ = vitesse;
    }
}

void CanvasPwm::OnSetPwmSwitchOnCb(const std::string& texte)
{
    const auto code = LireEntier(texte);
    // Only code 0 shows the switch on; another code or unreadable text shows it off.
    AfficherInterrupteur(code && *code == 0);
}

void CanvasPwm::OnSetPwmSwitchOffCb(const std::string&) { AfficherInterrupteur(false); }

void CanvasPwm::OnSetVitesseCb(const std::string& texte)
{
    const auto code = LireEntier(texte);
    // Zero and positive codes are accepted; a negative or unreadable answer releases the output.
    if (!code || *code < 0)
        PwmDesactiver();
}

// Receives the answer to SetPwmType, which changes nothing here.
void CanvasPwm::OnSetPwmTypeCb(const std::string&) {}

std::string CanvasPwm::TexteImpultion() { return std::to_string(Localisation::Impultion()); }
std::string CanvasPwm::TexteRapportCyclique() { return std::to_string(Localisation::RapportCyclique()); }
std::string CanvasPwm::TexteFrequence() { return std::to_string(Localisation::FrequencePwm()); }
