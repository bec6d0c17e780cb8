/*
 * Decides whether a caster address is accepted and whether its port is fixed. Verifier extracts
 * the host with Hote, then compares it with the configured names through SousDomaine; a host that
 * matches none is refused unless no network is configured. Hote returns a view into the caller's
 * text, which must outlive it.
 */
#include "VerificationHoteCaster.h"

#include <algorithm>

namespace
{
char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EgauxSansCasse(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscule(x) == Minuscule(y);
           });
}
} // namespace

std::string_view VerificationHoteCaster::Hote(std::string_view adresse)
{
    if (adresse.size() > TailleMaxAdresse)
        return {};
    while (!adresse.empty() && (adresse.front() == ' ' || adresse.front() == '\t'))
        adresse.remove_prefix(1);
    while (!adresse.empty() && (adresse.back() == ' ' || adresse.back() == '\t'))
        adresse.remove_suffix(1);
    if (!adresse.empty() && adresse.front() == '[')
    {
        const std::size_t fin = adresse.find(']');
        return fin == std::string_view::npos ? std::string_view{} : adresse.substr(1, fin - 1);
    }
    // Without a separator fin is npos and the whole text is kept; "caster.example.:2102" gives
    // "caster.example".
    const std::size_t fin = adresse.find_first_of(":/?#");
    std::string_view hote = adresse.substr(0, fin);
    if (!hote.empty() && hote.back() == '.')
        hote.remove_suffix(1);
    return hote;
}

bool VerificationHoteCaster::SousDomaine(std::string_view hote, std::string_view nom)
{
    // An empty name matches nothing, so an unset setting accepts no host.
    if (nom.empty() || hote.size() < nom.size())
        return false;
    if (hote.size() == nom.size())
        return EgauxSansCasse(hote, nom);
    // "xreseau.example" does not match "reseau.example", as the byte before the suffix is "x".
    // Equal lengths have returned above, so the index cannot wrap below zero.
    return hote[hote.size() - nom.size() - 1] == '.' && EgauxSansCasse(hote.substr(hote.size() - nom.size()), nom);
}

VerificationHoteCaster::Verdict VerificationHoteCaster::Verifier(std::string_view adresse,
                                                                 const ReseauxCorrection& reseaux)
{
    const std::string_view hote = Hote(adresse);
    if (hote.empty())
        return Verdict::Refusee;
    if (reseaux.Vide())
        return Verdict::PortLibre;
    // Tested before the main domains: a maintenance host lying under one of them would otherwise
    // get the fixed port.
    if (SousDomaine(hote, reseaux.hoteMaintenance) || SousDomaine(hote, reseaux.domaineSecondReseau))
        return Verdict::PortLibre;
    for (const auto& domaine : reseaux.domainesReseau)
        if (SousDomaine(hote, domaine))
            return Verdict::PortFixe;
    return Verdict::Refusee;
}
