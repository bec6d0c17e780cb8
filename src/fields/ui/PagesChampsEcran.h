#pragma once
class PagesChamps;

// The scene's field pages; a page test without a terminal gets one made on first use that
// lives until the process ends.
PagesChamps& PagesChampsEcran();
