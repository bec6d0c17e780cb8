/*
 * Guards only the full sentence text with the mutex; the fields in gga are read and cleared
 * without it, so they must stay on one thread.
 */
#include "GGA.h"

#include "LectureNombre.h"

std::string GGA::GGAComplete()
{
    std::lock_guard<std::mutex> g(verrou);
    return ggaComplete;
}

void GGA::GGAComplete(std::string_view texte)
{
    std::lock_guard<std::mutex> g(verrou);
    ggaComplete.assign(texte);
}

// The view points into gga and is valid only until that field changes.
std::string_view GGA::GetValeur(std::size_t index)
{
    if (index >= gga.size())
        return {};
    return gga[index];
}

int GGA::NbSat() { return LectureNombre::Entier(GetValeur(7)).value_or(0); }

void GGA::Reinitialiser()
{
    gga.clear();
    std::lock_guard<std::mutex> g(verrou);
    ggaComplete.clear();
}
