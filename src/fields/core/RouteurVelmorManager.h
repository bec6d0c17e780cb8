/*
 * Builds a new shared router on each call and keeps none.
 */
#pragma once
#include "RouteurVelmor.h"

#include <memory>

class RouteurVelmorManager
{
public:
    static std::shared_ptr<RouteurVelmor> CreateRouteurVelmor() { return std::make_shared<RouteurVelmor>(); }
};
