#pragma once
#include <string>

// The tablet's date-and-time service; the three reads answer later to (go, cb) with one text.
class DateHeureInterface
{
public:
    virtual ~DateHeureInterface() = default;
    virtual void GetDateHeureAutomatiqueActive(const std::string& go, const std::string& cb) = 0;
    virtual void GetFuseauAutomatiqueActive(const std::string& go, const std::string& cb) = 0;
    virtual void GetFuseauHoraireActuel(const std::string& go, const std::string& cb) = 0;
    // Texts: day and month 2 digits, year up to 4, hour and minute 2.
    virtual void SetDateHeureManuel(const std::string& jj, const std::string& mm, const std::string& aaaa,
                                    const std::string& hh, const std::string& min) = 0;
    virtual void SetDateHeureAutomatique() = 0;
    virtual void SetFuseauHoraireAutomatique() = 0;
    virtual void SetFuseauHoraireManuel(const std::string& fuseau) = 0;
};
