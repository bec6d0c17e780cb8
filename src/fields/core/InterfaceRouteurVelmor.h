/*
 * Gives one kind of section controller its own type, adding no members.
 */
#pragma once
#include "InterfaceSectionsProtocoles.h"

class InterfaceRouteurVelmor : public InterfaceSectionsProtocoles
{
};
