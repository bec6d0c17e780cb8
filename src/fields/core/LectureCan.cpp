/*
 * Turns each CAN request into one static call on the plug-in class, with the arguments packed in
 * the order they are sent. The object keeps only the three settings given at construction, and
 * only Initialisation sends them. No order of calls is enforced here.
 */
#include "LectureCan.h"

#include "Plugin.h"

LectureCan::LectureCan(int interfaceCan, int serialBaudRate, int canbusBaudRate)
    : interfaceCan_(interfaceCan), serialBaudRate_(serialBaudRate), canbusBaudRate_(canbusBaudRate)
{
}

void LectureCan::Initialisation(const std::string& go, const std::string& lectureCallback,
                                const std::string& initCallback)
{
    // The order matters: three numbers, the scene object, then the reading handler before the
    // initialisation one.
    Plugin::AppelerStatique(ClassePlugin, "initCanPlugin",
                            {std::int64_t{interfaceCan_}, std::int64_t{serialBaudRate_}, std::int64_t{canbusBaudRate_},
                             go, lectureCallback, initCallback});
}

void LectureCan::Deconnexion(const std::string& go, const std::string& callback)
{
    Plugin::AppelerStatique(ClassePlugin, "deconnexion", {go, callback});
}

void LectureCan::EnvoiDonneesCan(int dlc, int id, const std::vector<int>& data, const std::string& go,
                                 const std::string& callback)
{
    // dlc and the list are passed on as given, so the caller must keep them consistent.
    EntiersPlugin octets(data.begin(), data.end());
    Plugin::AppelerStatique(ClassePlugin, "envoiDonneesCan",
                            {std::int64_t{dlc}, std::int64_t{id}, octets, go, callback});
}

void LectureCan::GetCanVersion(const std::string& go, const std::string& callback)
{
    Plugin::AppelerStatique(ClassePlugin, "getCanVersion", {go, callback});
}

std::unique_ptr<InterfaceCan> LectureCanManager::CreateCan(int interfaceCan, int serialBaudRate, int canbusBaudRate)
{
    return std::make_unique<LectureCan>(interfaceCan, serialBaudRate, canbusBaudRate);
}
