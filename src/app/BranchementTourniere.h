#pragma once

// Where the shell and the field change reach the headlands page: right entry 3 readies it on
// the active boundary (after the steps already on that entry), and making another field active
// removes its headlands and their lines.
class BranchementTourniere
{
public:
    static void Brancher();
    static void Debrancher();
};
