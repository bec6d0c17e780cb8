/*
 * Keeps the section protocols in one table built at first use and serves it as a list, a lookup by
 * name and a list of names. The lookup returns pointers into the list, so they stay valid until
 * the static table is destroyed at exit.
 */
#include "ListeProtocolesSections.h"

#include <map>

namespace Protocoles::Sections
{
namespace
{
struct Table
{
    std::vector<Protocole> liste;
    // Points into liste, which must therefore not grow or be reassigned once this map is filled.
    std::map<std::string, const Protocole*> parNom;

    Table()
    {
        const RegleSections seize(1, 16);
        liste = {
            {"Aucun", false, seize},
            {"SdmVelmor", true, seize},
            {"RouteurVelmor", false, seize},
            {"SulkyEconov", true, RegleSections(std::vector<int>{2, 6})},
            {"Radion", true, RegleSections(1, 9)},
            {"KuhnQuantronE", true, RegleSections(1, 8)},
            {"Artec", true, RegleSections(1, 9)},
            {"FmcViconV2", true, seize},
            {"Fmc9t", true, RegleSections(1, 9)},
            {"Fmc5t", true, RegleSections(1, 5)},
            {"Fmc7t", true, RegleSections(1, 7)},
            {"Fmc7t_old", true, RegleSections(1, 7)},
            {"Fmc7t_oldFma", true, RegleSections(1, 7)},
            {"Fmc9t2", true, RegleSections(1, 9)},
        };
        // Indexed only when the list is complete: a growing vector moves its elements and would
        // leave these pointers dangling.
        for (const Protocole& p : liste)
            parNom.emplace(p.Name, &p);
    }
};

const Table& LaTable()
{
    static const Table table;
    return table;
}
} // namespace

const std::vector<Protocole>& ListeProtocolesSections::Protocoles()
{
    return LaTable().liste;
}

const Protocole* ListeProtocolesSections::GetProtocole(const std::string& nom)
{
    const auto& parNom = LaTable().parNom;
    auto it = parNom.find(nom);
    return it != parNom.end() ? it->second : nullptr;
}

std::vector<std::string> ListeProtocolesSections::GetAllProtocolesNames()
{
    std::vector<std::string> noms;
    for (const Protocole& p : LaTable().liste)
        noms.push_back(p.Name);
    return noms;
}
} // namespace Protocoles::Sections
