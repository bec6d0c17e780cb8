#pragma once
#include <string>
#include <vector>

// The tablet's update service.
class MaJInterface
{
public:
    virtual ~MaJInterface() = default;
    // Installer file names on a connected USB stick, or a one-element error code ("-1", "-2", "").
    virtual std::vector<std::string> CleUsbConnectee() = 0;
    // 0 when the installer was started, negative on failure.
    virtual int MettreAJourDepuisUsb(const std::string& nom) = 0;
    // Returns at once; progress texts then the result text come to (go, progress) and (go, result).
    virtual void TelechargementApplication(const std::string& nom, const std::string& code, const std::string& go,
                                           const std::string& progress, const std::string& result) = 0;
};
