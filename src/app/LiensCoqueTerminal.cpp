#include "LiensCoqueTerminal.h"

#include "ChaineTerminal.h"
#include "LiensCoque.h"

void BrancherCoque(ChaineTerminal& chaine)
{
    auto& liens = Coque::Liens();
    // Closing the field without a task erases its coverage for good, live files included, so
    // that it does not come back at the next start.
    liens.suppressionPeintureDefinitive = [&chaine] { chaine.couverture.peinture.SuppressionPeinture(true); };
}

void DebrancherCoque()
{
    Coque::Liens().suppressionPeintureDefinitive = nullptr;
}
