#pragma once

// The lines page's hooks: the shell's right entry 3 and left entries 2 and 3, the field change,
// the implement change's save and clearing, and the steering state the page clears. Each
// reaches the page while it exists.
void BrancherLignes();
void DebrancherLignes();
