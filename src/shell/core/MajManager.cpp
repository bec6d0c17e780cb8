/*
 * Hands over sole ownership; MaJAndroid's constructor logs set-up failures itself.
 */
#include "MajManager.h"

#include "MaJAndroid.h"

std::unique_ptr<MaJInterface> MajManager::Maj() { return std::make_unique<MaJAndroid>(); }
