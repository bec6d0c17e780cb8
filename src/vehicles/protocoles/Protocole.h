#pragma once
#include "RegleSections.h"

#include <string>

namespace Protocoles::Sections
{
// One section-controller protocol an implement can name.
struct Protocole
{
    std::string Name = "Aucun";
    // The controller reports its section switches back.
    bool RetourInfo = false;
    ::RegleSections RegleSections{1, 16};
};
} // namespace Protocoles::Sections
