#pragma once

// The vehicles and implements page in the shell: right-menu entries 1 and 2 open its tabs on the
// active record, its selections relabel the side menu's buttons, and its back and validate
// buttons hide its slot. Undone by DebrancherPagesVehicules.
void BrancherPagesVehicules();
void DebrancherPagesVehicules();
