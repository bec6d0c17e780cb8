/*
 * Sends every mobile-network request through one helper that adds the answer address to the
 * arguments. Each public method supplies the plug-in method name, its own values and the handler
 * that will get the answer, so request and answer are tied only by these strings. Nothing is
 * returned or remembered here, and the constructor's "init" skips the helper because it has no
 * answer handler.
 */
#include "GsmAndroid.h"

#include "Plugin.h"

namespace
{
// Takes the arguments by value so it can append to them: receiver first, handler last.
// SelectionnerApn("web") thus sends "web", "CanvasGsm", "OnSelectionnerApnCallback".
void Appel(const char* methode, ArgumentsPlugin arguments, const char* gestionnaire)
{
    arguments.emplace_back(std::string(GsmAndroid::Recepteur));
    arguments.emplace_back(std::string(gestionnaire));
    Plugin::AppelerStatique(GsmAndroid::Classe, methode, arguments);
}
} // namespace

GsmAndroid::GsmAndroid() { Plugin::AppelerStatique(Classe, "init", {std::string(ActiviteHote)}); }

void GsmAndroid::SetDonneesMobile(bool active) { Appel("setDonneesMobile", {active}, "OnSetDonneesMobileCallback"); }
void GsmAndroid::IsDonneesMobileActive() { Appel("isDonneesMobileActive", {}, "OnIsDonneesMobileActiveCallback"); }
void GsmAndroid::GetNomOperateur() { Appel("getNomOperateur", {}, "OnGetNomOperateurCallback"); }
void GsmAndroid::GetEtatSim() { Appel("getEtatSim", {}, "OnGetEtatSimCallback"); }
void GsmAndroid::GetListeApn() { Appel("getListeApn", {}, "OnGetListeApnCallback"); }
void GsmAndroid::SelectionnerApn(const std::string& apn) { Appel("selectionnerApn", {apn}, "OnSelectionnerApnCallback"); }
void GsmAndroid::AjouterApn(const std::string& nom, const std::string& apn, const std::string& mcc,
                            const std::string& mnc, const std::string& user, const std::string& pwd)
{
    Appel("ajouterApn", {nom, apn, mcc, mnc, user, pwd}, "OnAjouterApnCallback");
}
// The old APN goes ahead of the new values; the rest keeps AjouterApn's order, as arguments are
// matched by position.
void GsmAndroid::ModifierApn(const std::string& ancienApn, const std::string& nom, const std::string& apn,
                             const std::string& mcc, const std::string& mnc, const std::string& user,
                             const std::string& pwd)
{
    Appel("modifierApn", {ancienApn, nom, apn, mcc, mnc, user, pwd}, "OnModifierApnCallback");
}
void GsmAndroid::SupprimerApn(const std::string& apn) { Appel("supprimerApn", {apn}, "OnSupprimerApnCallback"); }
void GsmAndroid::GetApnActuel() { Appel("getApnActuel", {}, "OnGetApnActuelCallback"); }
void GsmAndroid::GetQualiteSignalMobile()
{
    Appel("getQualiteSignalMobile", {}, "OnGetQualiteSignalMobileCallback");
}
void GsmAndroid::GetTypeReseau() { Appel("getTypeReseau", {}, "OnGetTypeReseauCallback"); }
