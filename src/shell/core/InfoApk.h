#pragma once
#include "BinarySerializer.h"

#include <string>

// One package of the update list, mapped to JSON by field name.
struct InfoApk : IBinaireSerializable
{
    std::string nom;         // installer file name; carries the version
    std::string date;        // carried, not used
    std::string description; // shown to the user
    TARNIS_ENREGISTREMENT
};
