#pragma once
#include "MaJInterface.h"

#include <memory>

// A new update service, on every call (a failed plug-in set-up still gives one).
class MajManager
{
public:
    static std::unique_ptr<MaJInterface> Maj();
};
