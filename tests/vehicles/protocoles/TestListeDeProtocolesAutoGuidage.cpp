/*
 * Checks that the protocol names come back in the order of the enum values, that value 3, past the
 * last one, gives an empty name, and that EstConnu is case-sensitive.
 */
#include "ListeDeProtocolesAutoGuidage.h"

#include <gtest/gtest.h>

TEST(ListeDeProtocolesAutoGuidage, TroisNomsDansLOrdreDesValeurs)
{
    EXPECT_EQ(ProtocolesAutoGuidage::Noms(), (std::vector<std::string>{"Aucun", "VolantVelmor", "Pelion2"}));
    EXPECT_EQ(ProtocolesAutoGuidage::Nom(ListeDeProtocolesAutoGuidage::Pelion2), "Pelion2");
    EXPECT_EQ(ProtocolesAutoGuidage::Nom(static_cast<ListeDeProtocolesAutoGuidage>(3)), "");
    EXPECT_TRUE(ProtocolesAutoGuidage::EstConnu("VolantVelmor"));
    EXPECT_FALSE(ProtocolesAutoGuidage::EstConnu("volantvelmor"));
    EXPECT_FALSE(ProtocolesAutoGuidage::EstConnu(""));
}
