#pragma once
#include <array>
#include <span>
#include <string_view>

// One received sentence split at every ','; the fields are views into the received text.
class Nmea
{
public:
    // A sentence with more fields is not NMEA (real ones have at most about 20).
    static constexpr std::size_t NombreMaxChamps = 64;

    // False, and no field kept, when the text has more than NombreMaxChamps fields.
    bool Decouper(std::string_view texte);

    std::span<const std::string_view> donnees() const { return {champs_.data(), nombre_}; }
    // Field 0, or empty when there are no fields.
    std::string_view TypeNmea() const { return nombre_ ? champs_[0] : std::string_view{}; }

private:
    std::array<std::string_view, NombreMaxChamps> champs_{};
    std::size_t nombre_ = 0;
};
