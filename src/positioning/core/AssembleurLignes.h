#pragma once
#include "DecodeNMEA.h"

#include <cstddef>
#include <string>
#include <string_view>

// Joins the receiver's text back into whole lines: a serial or USB read ends anywhere, so the
// unfinished tail of a chunk waits for the rest of its line, and only lines ended by '\n' (CR LF
// on the receiver's side, both kept) come out. A line longer than the decoder accepts is noise:
// it is dropped with everything up to its line end, so the buffer never grows past the limit.
class AssembleurLignes
{
public:
    // The longest line kept: one '$' and the longest part the decoder accepts, line end included.
    static constexpr std::size_t TailleMaxLigne = 1 + DecodeNMEA::TailleMaxPartie;

    // The whole lines a chunk completes, in order: first the line joined with the kept tail
    // (a view of an inner buffer, valid until the next call), then the chunk's own whole lines
    // (a view of the chunk). Either may be empty.
    struct Lignes
    {
        std::string_view jointe;
        std::string_view suite;
        bool Vide() const { return jointe.empty() && suite.empty(); }
    };

    Lignes Ajouter(std::string_view morceau);
    // The same, each non-empty run of whole lines handed to traiter(std::string_view) in order.
    template <class Traiter>
    void Ajouter(std::string_view morceau, Traiter&& traiter)
    {
        const Lignes lignes = Ajouter(morceau);
        if (!lignes.jointe.empty())
            traiter(lignes.jointe);
        if (!lignes.suite.empty())
            traiter(lignes.suite);
    }
    // A new link: the tail of the old one is no beginning of the new one's lines.
    void Vider();
    std::size_t TailleReste() const { return reste_.size(); }

private:
    std::string reste_;   // unfinished line, at most TailleMaxLigne bytes
    std::string jointe_;  // the last line completed from reste_
    bool rejet_ = false;  // inside an overlong line: skip up to its line end
};
