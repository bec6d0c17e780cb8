#pragma once
#include "DateHeureInterface.h"

#include <memory>

// A new date-and-time service; none when its plug-in cannot be set up (logged).
class DateHeureManager
{
public:
    static std::unique_ptr<DateHeureInterface> DateHeureAndroid();
};
