/*
 * Cuts a sentence at its commas without copying, so the fields are valid only while the received
 * text lives. Empty fields keep their place: "A,,B" gives three.
 */
#include "Nmea.h"

#include <cstring>

bool Nmea::Decouper(std::string_view texte)
{
    nombre_ = 0;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    while (true)
    {
        const char* virgule = static_cast<const char*>(std::memchr(debut, ',', static_cast<std::size_t>(fin - debut)));
        // Tested before storing, so 64 fields pass and a 65th empties the result.
        if (nombre_ == NombreMaxChamps)
        {
            nombre_ = 0;
            return false;
        }
        if (!virgule)
        {
            champs_[nombre_++] = std::string_view(debut, static_cast<std::size_t>(fin - debut));
            return true;
        }
        champs_[nombre_++] = std::string_view(debut, static_cast<std::size_t>(virgule - debut));
        debut = virgule + 1;
    }
}
