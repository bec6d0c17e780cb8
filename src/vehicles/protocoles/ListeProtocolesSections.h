#pragma once
#include "Protocole.h"

#include <string>
#include <vector>

namespace Protocoles::Sections
{
// The fourteen protocols in their fixed order ("Aucun" first), built once at first use.
class ListeProtocolesSections
{
public:
    ListeProtocolesSections() = delete;

    static const std::vector<Protocole>& Protocoles();
    // Exact name (case counts); none for a missing or unknown name.
    static const Protocole* GetProtocole(const std::string& nom);
    static std::vector<std::string> GetAllProtocolesNames();
};
} // namespace Protocoles::Sections
