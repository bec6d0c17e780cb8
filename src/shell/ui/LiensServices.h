#pragma once

// Fills the shell's slots that reach the tablet-service pages: the update page's show and hide
// (each time its tab is chosen or left) and the about page opened from the appearance page.
class LiensServices
{
public:
    static void Brancher();
};
