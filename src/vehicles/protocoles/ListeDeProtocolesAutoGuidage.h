#pragma once
#include <string>
#include <vector>

// The steering protocols a vehicle can name, in their fixed order; the names are the stored
// values of a vehicle's steering protocol and the scene names of the steering pages.
enum class ListeDeProtocolesAutoGuidage
{
    Aucun = 0,
    VolantVelmor = 1,
    Pelion2 = 2,
};

namespace ProtocolesAutoGuidage
{
// "Aucun", "VolantVelmor", "Pelion2"; empty for a value outside the list.
std::string Nom(ListeDeProtocolesAutoGuidage protocole);
// Every name, in value order.
const std::vector<std::string>& Noms();
// Exact name (case counts).
bool EstConnu(const std::string& nom);
} // namespace ProtocolesAutoGuidage
