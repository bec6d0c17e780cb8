#pragma once
#include <string>

// Arithmetic of horizontal carousels of pages; the scroll position runs from 0 (first page)
// to 1 (last page).
class Carrousel
{
public:
    // p × (n − 1) rounded to the nearest page, ties to the even one; 0 with fewer than two pages.
    static int PagePlusProche(double position, int pages);
    // The page's object name without a leading "Page", with a space before every capital that
    // follows a character that is not a capital: PageParametresGuidage → "Parametres Guidage".
    static std::string TitrePage(const std::string& nomObjet);
    // One frame of the snap toward the nearest page (the position unchanged below two pages).
    static double PasSnap(double position, int pages, double dt, double snapSpeed);
};
