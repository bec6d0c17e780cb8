#pragma once

// The lines page's hooks: the shell's right entry 3 and left entries 2 and 3, the field
// change, and the steering state the page clears. The page is reached while it exists.
void BrancherLignes();
void DebrancherLignes();
