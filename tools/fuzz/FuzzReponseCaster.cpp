// Caster replies, fed in reads of every size: the decoder ends in a state, and what it gives
// back lies within what it was fed.
#include "DecodeurReponseCaster.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille == 0)
        return 0;
    // The first byte chooses the size of the reads.
    const std::size_t morceau = 1 + donnees[0] % 64;
    const std::string_view texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    DecodeurReponseCaster d;
    for (std::size_t i = 0; i < texte.size() && d.etat() == DecodeurReponseCaster::Etat::EnCours; i += morceau)
        d.feed(texte.substr(i, morceau));
    d.finish();
    if (d.entete().size() + d.reste().size() > texte.size())
        std::abort();
    (void)d.statut();
    (void)DecodeurReponseCaster::LireStatut(texte);
    (void)DecodeurReponseCaster::InterpreteHttpResponse(texte);
    return 0;
}
