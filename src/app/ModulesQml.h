#pragma once

// Links the static QML modules of every subsystem into the terminal.
class ModulesQml
{
public:
    static void Importer();
};
