#pragma once
#include "GsmInterface.h"

#include <memory>

// A new mobile-network service; none when its plug-in cannot be set up (logged).
class GsmManager
{
public:
    static std::unique_ptr<GsmInterface> Gsm();
};
