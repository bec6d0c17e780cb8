#pragma once
#include <QString>

#include <string>

class PagesChamps;

// The scene's field pages; a page test without a terminal gets one made on first use that
// lives until the process ends.
PagesChamps& PagesChampsEcran();

// A record's picture as an image source; none without a file. The file is rewritten under the
// same name: a new revision gives a new address, which makes the image reload.
QString SourceImageRevision(const std::string& chemin, int revision);
