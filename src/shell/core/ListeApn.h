#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One access point name of the mobile-network plug-in's list.
struct EntreeApn
{
    std::string Id, Nom, ApnBrut, User, Password, Mcc, Mnc;
};

// The APN list text: one entry per line ("\r\n", "\n" or "\r"), fields separated by " | ",
// each "key=value" with the keys _id, name, apn, user, pwd, mcc, mnc (any case).
class ListeApn
{
public:
    static std::vector<EntreeApn> Lire(std::string_view texte);
    // The row text; the password is never part of it.
    static std::string TexteLigne(const EntreeApn& e);
    // The signal picture for a level answer, clamped to 0..nombre-1; none when not a whole number.
    static std::optional<int> IndexSignal(std::string_view texte, int nombre);
};
