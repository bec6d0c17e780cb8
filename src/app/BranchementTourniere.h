#pragma once

// Where the shell, the field change and the lines page reach the headlands page, and where it
// reaches the lines page: right entry 3 readies it on the active boundary (after the lines
// page's own steps on that entry, so call this after the lines page's wiring); making another
// field active or loading a line removes its headlands; it clears, saves and closes through
// the lines page.
class BranchementTourniere
{
public:
    static void Brancher();
    static void Debrancher();
};
