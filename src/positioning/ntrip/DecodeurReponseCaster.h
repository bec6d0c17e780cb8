#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Reads the caster's reply to a stream request as it arrives, without owning the socket:
// feed() the bytes of each read, finish() when the connection ends or the header wait
// runs out. Once the header is whole, reste() holds the correction bytes that came with it.
class DecodeurReponseCaster
{
public:
    // A header that has not ended after this many bytes is not a caster reply.
    static constexpr std::size_t TailleMaxEntete = 4096;

    enum class Etat
    {
        EnCours,      // header not whole yet
        Complet,      // header whole (its status may still be unreadable)
        TableSources, // the caster sent its source table instead of a stream
        Invalide      // too long, or nothing at all before the end
    };

    Etat feed(std::string_view octets);
    Etat finish();

    Etat etat() const { return etat_; }
    // Status line and header lines, as received (only once the header is whole).
    std::string_view entete() const;
    // Bytes that followed the header in the same reads: the start of the stream.
    std::string_view reste() const;
    // Status of the header, -1 when it cannot be read.
    int statut() const;

    // Status of a reply: the second space-separated word of its first line, -1 when absent.
    static int LireStatut(std::string_view reponse);
    // The event-log text for a reply.
    static std::string InterpreteHttpResponse(std::string_view reponse);
    // 401, 403 and 404 will not change by retrying with the same profile.
    static bool StatutDefinitif(int statut) { return statut == 401 || statut == 403 || statut == 404; }

private:
    void Analyser();

    std::string tampon_;
    std::size_t finEntete_ = 0;
    Etat etat_ = Etat::EnCours;
};
