#pragma once
#include <stdexcept>
#include <string>

// A file or record that cannot be read or written: too short, malformed, or an I/O failure.
// The save layer hands it to its caller, as the list-file operations document.
class ErreurSauvegarde : public std::runtime_error
{
public:
    explicit ErreurSauvegarde(const std::string& message) : std::runtime_error(message) {}
};
