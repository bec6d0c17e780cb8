#include "PagesChampsEcran.h"

#include "DialoguesPagesChamps.h"
#include "PagesChamps.h"

PagesChamps& PagesChampsEcran()
{
    DialoguesPagesChamps::Brancher();
    if (PagesChamps* p = PagesChamps::Principal())
        return *p;
    // Never destroyed: the slots it fills are class-level and outlive any owner here.
    return *new PagesChamps();
}
