#pragma once
#include "BinarySerializer.h"

#include <cstdint>
#include <string>

// One caster profile: a mount point and the credentials for it. Saved record; the stored
// content is exactly these public fields, in this order.
class Ntrip : public IBinaireSerializable
{
public:
    std::string utilisateur;
    std::string motDePasse;
    std::string pointDeMontage;
    // Host name of the caster, no scheme; the port is `port`.
    std::string url;
    std::int32_t port = 0;
    // Position (from 0) of the profile in the stored list "Ntrip".
    std::int32_t index = 0;

    // Same caster, port, mount point and user (the password and index are not compared).
    bool MemeConnexion(const Ntrip& autre) const
    {
        return url == autre.url && port == autre.port && pointDeMontage == autre.pointDeMontage &&
               utilisateur == autre.utilisateur;
    }

    TARNIS_ENREGISTREMENT
};
