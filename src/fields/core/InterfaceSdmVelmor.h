/*
 * Derives a separate controller type from the shared interface, otherwise unchanged.
 */
#pragma once
#include "InterfaceSectionsProtocoles.h"

class InterfaceSdmVelmor : public InterfaceSectionsProtocoles
{
};
