#pragma once

// Puts the field pages' alerts and questions on the dialogs of "CanvasPrincipal", and their
// numbers in the tablet's format.
class DialoguesPagesChamps
{
public:
    // Fills the empty dialog slots only, so a test's own answers stay.
    static void Brancher();
};
