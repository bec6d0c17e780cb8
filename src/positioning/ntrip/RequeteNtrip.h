#pragma once
#include <string>
#include <string_view>

// The bytes sent to a caster: the stream request of one mount point and the source-table
// request. Plain functions of the profile's texts.
class RequeteNtrip
{
public:
    static constexpr std::string_view RequeteTableSources = "GET / HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\n\r\n";

    // "GET /{mount} HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\nAuthorization: Basic {b64}\r\n\r\n".
    static std::string CreateRequest(std::string_view pointDeMontage, std::string_view utilisateur,
                                     std::string_view motDePasse);
    // A mount point goes into the request line as it is: a blank or a control character
    // would let it end the line or add header lines.
    static bool PointDeMontageValide(std::string_view pointDeMontage);
    // One "?" per character outside ASCII, as the caster's Basic credentials are ASCII.
    static std::string EnAscii(std::string_view utf8);
    static std::string Base64(std::string_view octets);
};
