/*
 * Builds a new shared section controller on each call and keeps none.
 */
#pragma once
#include "SdmVelmor.h"

#include <memory>

class SdmVelmorManager
{
public:
    static std::shared_ptr<SdmVelmor> CreateCanSection() { return std::make_shared<SdmVelmor>(); }
};
