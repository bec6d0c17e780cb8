#pragma once

// The lines page's hooks: the shell's right entry 3 and left entries 2 and 3, the field change,
// the implement change's save and clearing, and the steering state the page clears. Each
// reaches the page while it exists.
void BrancherLignes();
void DebrancherLignes();

class PagesChamps;
class Peinture;

// The lines page's meeting points with the field pages: the save/delete dialog's task half
// (the task page and the painting) and the lines container closed with the boundaries and
// tasks container. Debrancher gives the field pages back their own closing.
void BrancherLignesEtChamps(PagesChamps& pages, Peinture& peinture);
void DebrancherLignesEtChamps(PagesChamps& pages);
