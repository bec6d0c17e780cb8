#pragma once
#include "DateHeureInterface.h"

// The date-and-time service over "com.lumetra.dateheureplugin.DateHeureBridge" (static calls).
// The constructor throws when "init" fails; calls let their failures reach the caller.
class DateHeureAndroid : public DateHeureInterface
{
public:
    static constexpr const char* Classe = "com.lumetra.dateheureplugin.DateHeureBridge";
    static constexpr const char* ActiviteHote = "TarnisActivity";

    DateHeureAndroid();
    void GetDateHeureAutomatiqueActive(const std::string& go, const std::string& cb) override;
    void GetFuseauAutomatiqueActive(const std::string& go, const std::string& cb) override;
    void GetFuseauHoraireActuel(const std::string& go, const std::string& cb) override;
    void SetDateHeureManuel(const std::string& jj, const std::string& mm, const std::string& aaaa,
                            const std::string& hh, const std::string& min) override;
    void SetDateHeureAutomatique() override;
    void SetFuseauHoraireAutomatique() override;
    void SetFuseauHoraireManuel(const std::string& fuseau) override;
};
