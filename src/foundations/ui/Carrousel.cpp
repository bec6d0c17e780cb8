/*
 * Turns scroll positions into page numbers and snap steps, and page object names into titles.
 * Titles are decoded to code points, split before capitals and encoded back to UTF-8.
 */
#include "Carrousel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// UTF-8 code points of a name, so that accented capitals count as capitals.
std::vector<char32_t> Decoder(const std::string& t)
{
    std::vector<char32_t> r;
    for (std::size_t i = 0; i < t.size();)
    {
        unsigned char c = t[i];
        // The lead byte gives the sequence length; a byte that fits no pattern, or a sequence cut
        // short by the end of the text, is taken alone.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > t.size())
            n = 1;
        // The shift keeps the lead byte's payload bits: C3 89 gives 3, then 3 × 64 + 9 = 0xC9, É.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
        r.push_back(cp);
        i += n;
    }
    return r;
}

void Encoder(std::string& o, char32_t cp)
{
    if (cp < 0x80)
        o += char(cp);
    else if (cp < 0x800)
    {
        o += char(0xC0 | (cp >> 6));
        o += char(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        o += char(0xE0 | (cp >> 12));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    }
    else
    {
        o += char(0xF0 | (cp >> 18));
        o += char(0x80 | ((cp >> 12) & 0x3F));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    }
}

bool Majuscule(char32_t c)
{
    // 0xD7 sits among the accented capitals but is the multiplication sign.
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x138);
}
} // namespace

int Carrousel::PagePlusProche(double position, int pages)
{
    // Converting a NaN or an infinity to int is undefined, so it is refused first. With 4 pages,
    // 0.5 gives 1.5, which rounds to page 2.
    if (pages < 2 || !std::isfinite(position))
        return 0;
    return static_cast<int>(std::nearbyint(position * (pages - 1)));
}

std::string Carrousel::TitrePage(const std::string& nomObjet)
{
    std::string nom = nomObjet.rfind("Page", 0) == 0 ? nomObjet.substr(4) : nomObjet;
    auto points = Decoder(nom);
    std::string titre;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // A run of capitals stays together: PageGPSAvance gives "GPSAvance", while PageZone2Nord
        // gives "Zone2 Nord".
        if (i > 0 && Majuscule(points[i]) && !Majuscule(points[i - 1]))
            titre += ' ';
        Encoder(titre, points[i]);
    }
    return titre;
}

double Carrousel::PasSnap(double position, int pages, double dt, double snapSpeed)
{
    if (pages < 2)
        return position;
    double a = 1.0 / (pages - 1);
    double proche = a * std::nearbyint(position / a);
    // A factor of at most 1 lands on the page without passing it. With 5 pages, position 0.3, dt
    // 0.02 and speed 10, the target is 0.25, the factor 0.2 and the result 0.29.
    double facteur = std::clamp(dt * snapSpeed, 0.0, 1.0);
    return position + (proche - position) * facteur;
}
