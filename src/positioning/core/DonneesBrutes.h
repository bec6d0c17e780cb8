#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The raw data monitor's list: a fixed pool of rows recycled oldest first, so that showing a
// chunk creates and destroys nothing whatever the receiver's rate. Rows are shown in queue
// order (oldest at the top); one row per chunk however many lines it holds.
class DonneesBrutes
{
public:
    static constexpr std::size_t maxItems = 50;

    struct Ligne
    {
        std::string texte;
        bool actif = false;
        int id = 0; // creation rank, stable for the row's life
    };

    DonneesBrutes();

    // The chunk without its first NMEA sentence (from "$" to the next line feed, or to the
    // end), trimmed; none when nothing is left.
    static std::optional<std::string> RemoveNmeaData(std::string_view donnees);

    // Opening: every row inactive, not paused, NMEA shown.
    void Ouvrir();
    // Closing: every row inactive; the rows stay for the next opening.
    void Fermer();
    bool Ouvert() const { return init_; }

    // One received chunk; false when it was ignored (closed, paused, empty or filtered away).
    bool UpdateScrollView(std::string_view donnees);
    void OnPause() { autoScroll_ = !autoScroll_; }
    bool AutoScroll() const { return autoScroll_; }
    bool OnOffNmea() const { return nmea_; }
    void OnOffNmea(bool montrer) { nmea_ = montrer; }

    // Row at display position k (0 the oldest).
    const Ligne& Affichee(std::size_t k) const { return lignes_[(tete_ + k) % maxItems]; }
    std::size_t NombreActives() const;
    // Rows made since creation: the pool's size, never more.
    static std::size_t LignesCreees() { return creees_; }

private:
    std::array<Ligne, maxItems> lignes_;
    std::size_t tete_ = 0; // oldest row, the next one reused
    bool init_ = false;
    bool autoScroll_ = true;
    bool nmea_ = true;
    static inline std::size_t creees_ = 0;
};
