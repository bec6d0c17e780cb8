#pragma once
#include <string>
#include <string_view>
#include <vector>

// The correction networks the terminal serves (settings): which caster hosts the profile
// editor accepts, and which of them use the network's fixed port.
struct ReseauxCorrection
{
    // Main domain of the network under each of its top-level domains: port fixed at 2102.
    std::vector<std::string> domainesReseau;
    // The network's maintenance host and the second network's domain: port typed by the user.
    std::string hoteMaintenance;
    std::string domaineSecondReseau;
    // Put back into a refused address.
    std::string prefixeHote;

    bool Vide() const { return domainesReseau.empty() && hoteMaintenance.empty() && domaineSecondReseau.empty(); }
};

class VerificationHoteCaster
{
public:
    static constexpr int PortReseau = 2102;
    // Longer addresses are not host names.
    static constexpr std::size_t TailleMaxAdresse = 253 + 1 + 5;

    enum class Verdict
    {
        Refusee,
        PortFixe,  // the network's main domain: port 2102 and the mount points fetched at once
        PortLibre  // maintenance host or second network: the port is entered first
    };

    // With no network configured every host is accepted with a free port.
    static Verdict Verifier(std::string_view adresse, const ReseauxCorrection& reseaux);
    // The host part of "host", "host:port" or "host/path" ("[v6]" keeps its brackets off).
    static std::string_view Hote(std::string_view adresse);
    // The host is the name itself or lies under it at a "." boundary (case ignored).
    static bool SousDomaine(std::string_view hote, std::string_view nom);
};
