/*
 * Forwards date, time and time-zone requests to static methods of the plug-in class, with "init"
 * run once by the constructor before any other call can be made on the object. The reads return
 * nothing here: go and cb travel as the last arguments and name where the answer goes. The setters
 * pass their texts on as given, so ranges and digit counts are the caller's duty.
 */
#include "DateHeureAndroid.h"

#include "Plugin.h"

DateHeureAndroid::DateHeureAndroid() { Plugin::AppelerStatique(Classe, "init", {std::string(ActiviteHote)}); }

void DateHeureAndroid::GetDateHeureAutomatiqueActive(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getDateHeureAutomatiqueActive", {go, cb});
}
void DateHeureAndroid::GetFuseauAutomatiqueActive(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getFuseauAutomatiqueActive", {go, cb});
}
void DateHeureAndroid::GetFuseauHoraireActuel(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getFuseauHoraireActuel", {go, cb});
}
// Argument order is day, month, year, hour, minute; all five are texts, so a swap would compile
// unnoticed.
void DateHeureAndroid::SetDateHeureManuel(const std::string& jj, const std::string& mm, const std::string& aaaa,
                                          const std::string& hh, const std::string& min)
{
    Plugin::AppelerStatique(Classe, "setDateHeureManuel", {jj, mm, aaaa, hh, min});
}
void DateHeureAndroid::SetDateHeureAutomatique() { Plugin::AppelerStatique(Classe, "setDateHeureAutomatique"); }
void DateHeureAndroid::SetFuseauHoraireAutomatique()
{
    Plugin::AppelerStatique(Classe, "setFuseauHoraireAutomatique");
}
void DateHeureAndroid::SetFuseauHoraireManuel(const std::string& fuseau)
{
    Plugin::AppelerStatique(Classe, "setFuseauHoraireManuel", {fuseau});
}
