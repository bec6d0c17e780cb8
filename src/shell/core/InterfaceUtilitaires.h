#pragma once
#include <string>

// The tablet's own services: screen brightness and its automatic mode, a storage summary,
// root mode, the device identifier, docking-power notifications and the media volume.
// Answers that arrive later go to the handler `cb` of the scene object `go`, on the main thread.
class InterfaceUtilitaires
{
public:
    virtual ~InterfaceUtilitaires() = default;

    // valeur 10..255; -1 outside it (nothing is called), else 0.
    virtual int SetLuminosite(int valeur) = 0;
    // valeur 1 automatic, 0 manual; -1 for anything else, else 0.
    virtual int SetModeLuminosite(int valeur) = 0;
    // A whole number 0..255 as text; failures reach the caller.
    virtual std::string GetValeurLuminosite() = 0;
    // "1" automatic, "0" manual; failures reach the caller.
    virtual std::string GetModeLuminosite() = 0;
    // Ready to show; empty on failure.
    virtual std::string GetSockage() = 0;
    // False on failure.
    virtual bool ModeRoot() = 0;
    virtual std::string GetIdAndroid() = 0;
    // "1" each time the docking station supplies power, another text when it does not.
    virtual void GetInfoCharge(const std::string& go, const std::string& cb) = 0;
    virtual void StopGetInfoCharge() = 0;
    // The media volume, a whole number on SetVolume's scale, arrives through (go, cb).
    virtual void GetVolume(const std::string& go, const std::string& cb) = 0;
    virtual void SetVolume(int vol) = 0;
};
