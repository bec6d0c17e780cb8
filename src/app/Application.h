#pragma once

// Start-up of the terminal: application identity, frame loop, window and scene.
class Application
{
public:
    static int Executer(int argc, char** argv);
};
