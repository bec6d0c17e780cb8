/*
 * Cuts a stream of chunks into whole lines and copies only the text that crosses from one chunk to
 * the next. Ajouter first ends a line being rejected or completes the kept tail, then returns a
 * view up to the last '\n' and keeps what follows it. Between calls either rejet_ is set or reste_
 * may hold text, not both.
 */
#include "AssembleurLignes.h"

#include <cstring>

namespace
{
std::size_t FinDeLigne(std::string_view t)
{
    const void* p = std::memchr(t.data(), '\n', t.size());
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - t.data()) : std::string_view::npos;
}

std::size_t DerniereFinDeLigne(std::string_view t)
{
    return t.rfind('\n');
}
} // namespace

AssembleurLignes::Lignes AssembleurLignes::Ajouter(std::string_view morceau)
{
    Lignes lignes;
    if (rejet_)
    {
        const std::size_t fin = FinDeLigne(morceau);
        if (fin == std::string_view::npos)
            return lignes;
        rejet_ = false;
        morceau.remove_prefix(fin + 1);
    }
    if (!reste_.empty())
    {
        const std::size_t fin = FinDeLigne(morceau);
        // With "$GPG" kept, the chunk "GA\r\n$GP" gives a taille of 4: "$GPGGA\r\n" comes out
        // joined and "$GP" becomes the new tail.
        const std::size_t taille = fin == std::string_view::npos ? morceau.size() : fin + 1;
        if (reste_.size() + taille > TailleMaxLigne)
        {
            reste_.clear();
            if (fin == std::string_view::npos)
            {
                rejet_ = true;
                return lignes;
            }
        }
        else
        {
            reste_.append(morceau.substr(0, taille));
            if (fin == std::string_view::npos)
                return lignes;
            // The swap moves the line out of reste_, which is refilled below, so the returned view
            // stays intact.
            jointe_.swap(reste_);
            reste_.clear();
            lignes.jointe = jointe_;
        }
        morceau.remove_prefix(taille);
    }
    const std::size_t derniere = DerniereFinDeLigne(morceau);
    const std::size_t entieres = derniere == std::string_view::npos ? 0 : derniere + 1;
    lignes.suite = morceau.substr(0, entieres);
    const std::string_view queue = morceau.substr(entieres);
    if (queue.size() > TailleMaxLigne)
        rejet_ = true;
    else
        reste_.assign(queue);
    return lignes;
}

void AssembleurLignes::Vider()
{
    reste_.clear();
    rejet_ = false;
}
