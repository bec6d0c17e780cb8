#pragma once
#include "InterfaceCan.h"

#include <memory>

// The CAN service over the static calls of the docking station's CAN plug-in class.
class LectureCan : public InterfaceCan
{
public:
    static constexpr const char* ClassePlugin = "com.lumetra.canplugin.CanBridge";

    LectureCan(int interfaceCan, int serialBaudRate, int canbusBaudRate);

    void Initialisation(const std::string& go, const std::string& lectureCallback,
                        const std::string& initCallback) override;
    void Deconnexion(const std::string& go, const std::string& callback) override;
    void EnvoiDonneesCan(int dlc, int id, const std::vector<int>& data, const std::string& go,
                         const std::string& callback) override;
    void GetCanVersion(const std::string& go, const std::string& callback) override;

    int InterfaceCanNumero() const { return interfaceCan_; }
    int SerialBaudRate() const { return serialBaudRate_; }
    int CanbusBaudRate() const { return canbusBaudRate_; }

private:
    int interfaceCan_;
    int serialBaudRate_;
    int canbusBaudRate_;
};

class LectureCanManager
{
public:
    LectureCanManager() = delete;
    // A new service on every call; the platform is not tested here.
    static std::unique_ptr<InterfaceCan> CreateCan(int interfaceCan, int serialBaudRate, int canbusBaudRate);
};
