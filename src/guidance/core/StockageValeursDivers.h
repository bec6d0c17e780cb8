#pragma once
#include "BinarySerializer.h"

#include <string>

// The last line shift typed on the lines page, centimetres as typed; stored as
// "DecalageLigneParam" in "Parametres".
struct StockageValeursDivers : IBinaireSerializable
{
    std::string decalageLigne = "0";

    TARNIS_ENREGISTREMENT
};
