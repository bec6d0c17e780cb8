#pragma once

class ChaineTerminal;

// The shell's slots that the terminal's own objects serve (the others are filled by the issues
// of their pages, here in src/app).
void BrancherCoque(ChaineTerminal& chaine);
void DebrancherCoque();
