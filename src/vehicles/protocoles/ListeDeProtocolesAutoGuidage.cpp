/*
 * Names the steering protocols from one static list, whose order must follow the enum because the
 * value is the index.
 */
#include "ListeDeProtocolesAutoGuidage.h"

#include <algorithm>

namespace ProtocolesAutoGuidage
{
const std::vector<std::string>& Noms()
{
    static const std::vector<std::string> noms = {"Aucun", "VolantVelmor", "Pelion2"};
    return noms;
}

std::string Nom(ListeDeProtocolesAutoGuidage protocole)
{
    // A negative value becomes a huge index here and fails the bound check.
    const auto i = static_cast<std::size_t>(protocole);
    return i < Noms().size() ? Noms()[i] : std::string();
}

bool EstConnu(const std::string& nom)
{
    const auto& noms = Noms();
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}
} // namespace ProtocolesAutoGuidage
