#pragma once
class PagesChamps;
class Peinture;

// Where the shell reaches the field, boundary and task pages: the start menu's New, Load and
// close, the left menu's tasks entry, and the start menu shown again from a field page.
class BranchementChamps
{
public:
    static void Brancher(PagesChamps& pages);
    static void Debrancher();
};
