/*
 * Turns section states into plug-in call arguments, each widened to 64 bits, order kept.
 */
#include "AppelsSections.h"

ArgumentsPlugin AppelsSections::ArgumentsEnvoi(const std::vector<int>& etats)
{
    ArgumentsPlugin arguments;
    arguments.reserve(etats.size());
    for (int e : etats)
        arguments.emplace_back(static_cast<std::int64_t>(e));
    return arguments;
}
