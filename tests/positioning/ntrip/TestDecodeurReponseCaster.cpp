/*
 * Drives the caster reply decoder through its states: it gathers bytes until a header ends, a
 * source table is recognised or the input is refused, and finish() settles a reply whose
 * connection closed early. The same replies are given whole, in two reads or byte by byte, because
 * the result must not depend on how the network cut them. The last test covers the separate step
 * that turns a status line into a message for the user.
 */
#include "DecodeurReponseCaster.h"

#include <gtest/gtest.h>

using Etat = DecodeurReponseCaster::Etat;

// Replies fed in one piece: state, status, header and the stream bytes that came with it.
TEST(DecodeurReponseCaster, RepondsEnUnMorceau)
{
    struct Cas
    {
        std::string reponse;
        Etat etat;
        // Stays at -1 until the reply is complete, even when the status line has already arrived,
        // as in the unfinished "200 OK" case.
        int statut;
        // While the reply is unfinished, and for a source table, entete holds all that came and
        // reste is empty. On completion the two split at the header's end, which may be two bare
        // line feeds as well as two CRLF pairs.
        std::string entete, reste;
    } cas[] = {
        {"ICY 200 OK\r\n\r\n\xd3\x00\x13", Etat::Complet, 200, "ICY 200 OK\r\n\r\n", "\xd3\x00\x13"},
        // Version 1 casters may go straight from the status line to the stream.
        {"ICY 200 OK\r\n\xd3\x00", Etat::Complet, 200, "ICY 200 OK\r\n", "\xd3\x00"},
        {"HTTP/1.1 200 OK\r\nContent-Type: gnss/data\r\n\r\n\xd3", Etat::Complet, 200,
         "HTTP/1.1 200 OK\r\nContent-Type: gnss/data\r\n\r\n", "\xd3"},
        {"HTTP/1.1 401 Unauthorized\r\n\r\n", Etat::Complet, 401, "HTTP/1.1 401 Unauthorized\r\n\r\n", ""},
        {"HTTP/1.0 500 Oops\n\nX", Etat::Complet, 500, "HTTP/1.0 500 Oops\n\n", "X"},
        {"SOURCETABLE 200 OK\r\nSTR;A;", Etat::TableSources, -1, "SOURCETABLE 200 OK\r\nSTR;A;", ""},
        {"HTTP/1.1 200 OK\r\nServer: x", Etat::EnCours, -1, "HTTP/1.1 200 OK\r\nServer: x", ""},
        {"SOURCE", Etat::EnCours, -1, "SOURCE", ""},
    };
    for (const auto& c : cas)
    {
        DecodeurReponseCaster d;
        EXPECT_EQ(d.feed(c.reponse), c.etat) << c.reponse;
        EXPECT_EQ(d.statut(), c.statut) << c.reponse;
        EXPECT_EQ(d.entete(), c.entete) << c.reponse;
        EXPECT_EQ(d.reste(), c.reste) << c.reponse;
    }
}

TEST(DecodeurReponseCaster, EnteteCoupeEnPlusieursLecturesEtFin)
{
    const std::string reponse = "HTTP/1.1 200 OK\r\nServer: caster\r\n\r\n\x01\x02";
    // The search gives the start of the blank line's four bytes, so 4 is added to get past them:
    // 31 + 4 = 35 in a reply of 37 bytes.
    const std::size_t finEntete = reponse.find("\r\n\r\n") + 4;
    // Two reads cut anywhere: the header ends where it ends, and only stream bytes of the read
    // that completed it are kept (later reads go to the stream directly).
    for (std::size_t i = 1; i < reponse.size(); ++i)
    {
        DecodeurReponseCaster d;
        // The piece is a temporary that dies with this statement, so the decoder has to keep its
        // own copy of the bytes.
        const auto premier = d.feed(reponse.substr(0, i));
        EXPECT_EQ(premier, i < finEntete ? Etat::EnCours : Etat::Complet) << i;
        // When the first read already completed the header, this second one must change nothing.
        d.feed(reponse.substr(i));
        EXPECT_EQ(d.etat(), Etat::Complet) << i;
        EXPECT_EQ(d.entete(), reponse.substr(0, finEntete)) << i;
        // With i = 34 the second read completes the header and both stream bytes are kept. With i
        // = 36 the first read does, and only the one stream byte it carried is kept.
        EXPECT_EQ(d.reste(), i < finEntete ? reponse.substr(finEntete) : reponse.substr(finEntete, i - finEntete)) << i;
    }

    // The caster closes before its blank line: what came is the whole reply.
    DecodeurReponseCaster ferme;
    ferme.feed("HTTP/1.1 404 Not Found\r\n");
    EXPECT_EQ(ferme.finish(), Etat::Complet);
    EXPECT_EQ(ferme.statut(), 404);
    // Nothing at all is no reply.
    DecodeurReponseCaster vide;
    EXPECT_EQ(vide.finish(), Etat::Invalide);
    EXPECT_EQ(vide.statut(), -1);
}

TEST(DecodeurReponseCaster, EnteteSansFinRefuseALaLimite)
{
    DecodeurReponseCaster d;
    d.feed("HTTP/1.1 200 OK\r\n");
    // Each line adds 15 + 100 + 2 = 117 bytes to the 17 of the status line. After 34 lines the
    // header has 3995 bytes and may still end in time; the 35th takes it to 4112, past the limit
    // of 4096.
    const std::string ligne = "X-Remplissage: " + std::string(100, 'a') + "\r\n";
    Etat etat = Etat::EnCours;
    // Ends only because the decoder refuses: no blank line is ever sent.
    while (etat == Etat::EnCours)
        etat = d.feed(ligne);
    EXPECT_EQ(etat, Etat::Invalide);
    EXPECT_EQ(d.statut(), -1);
    EXPECT_LE(d.entete().size(), DecodeurReponseCaster::TailleMaxEntete);
}

// The header limit is on the header's last byte: one ending at byte 4096 is read, one ending at
// 4097 refused, whatever ends it and however the reads cut it.
TEST(DecodeurReponseCaster, EnteteQuiFinitALaLimite)
{
    // Left open in the middle of a header line, so the filler extends that line's value and brings
    // in no line end of its own.
    const std::string statut = "HTTP/1.1 200 OK\r\nX-Remplissage: ";
    for (const std::string fin : {"\r\n\r\n", "\n\n", "\n"})
        for (const std::size_t longueur : {DecodeurReponseCaster::TailleMaxEntete, DecodeurReponseCaster::TailleMaxEntete + 1})
            for (const bool octetParOctet : {false, true})
            {
                // A lone line feed ends the header only for an ICY reply, whose status line can be
                // the whole header. The HTTP replies need the blank line.
                const bool icy = fin == "\n";
                const std::string debut = icy ? "ICY 200 OK " : statut;
                // The filler makes up the exact length: for CRLF at 4096 it is 4096 - 32 - 4 =
                // 4060 letters.
                const std::string entete = debut + std::string(longueur - debut.size() - fin.size(), 'a') + fin;
                ASSERT_EQ(entete.size(), longueur);
                const std::string reponse = entete + "\xd3\x00";
                DecodeurReponseCaster d;
                if (octetParOctet)
                    for (char c : reponse)
                        d.feed(std::string_view(&c, 1));
                else
                    d.feed(reponse);
                const bool accepte = longueur <= DecodeurReponseCaster::TailleMaxEntete;
                const std::string cas = (icy ? "ICY" : fin == "\n\n" ? "LF" : "CRLF") + std::string(" ") +
                                        std::to_string(longueur) + (octetParOctet ? " par octet" : " en bloc");
                EXPECT_EQ(d.etat(), accepte ? Etat::Complet : Etat::Invalide) << cas;
                // A refused reply reports no status, although its first line was readable.
                EXPECT_EQ(d.statut(), accepte ? 200 : -1) << cas;
                if (accepte)
                {
                    EXPECT_EQ(d.entete(), entete) << cas;
                    EXPECT_EQ(d.reste(), octetParOctet ? "" : "\xd3\x00") << cas; // later reads go to the stream
                }
            }
}

// The wording comes from the number, not from the caster's own phrase: "408 x" still gives
// "Request Timeout". The phrase and the line end may be missing. The number must stand on the
// first line after a single blank and fit its type, so a doubled blank, letters or 99999999999
// give the general failure text.
TEST(DecodeurReponseCaster, InterpretationDesStatuts)
{
    struct Cas
    {
        std::string reponse, texte;
    } cas[] = {
        {"ICY 200 OK\r\n", "200 OK : Connexion au caster réussie."},
        {"HTTP/1.1 200 OK\r\n", "200 OK : Connexion au caster réussie."},
        {"HTTP/1.1 401 Unauthorized\r\n", "401 Unauthorized : Identifiants incorrects."},
        {"HTTP/1.1 403 Forbidden", "403 Forbidden : Accès interdit (droits insuffisants ou mountpoint protégé)."},
        {"HTTP/1.1 404 Not Found\r\n", "404 Not Found : Point de montage inexistant."},
        {"HTTP/1.1 408 x\r\n", "408 Request Timeout : Timeout lors de la requête HTTP."},
        {"HTTP/1.1 503 x\r\n", "503 Service Unavailable : Service indisponible (caster surchargé ?)."},
        {"HTTP/1.1 500 Internal\r\n", "500 : Code de statut HTTP non pris en charge."},
        {"HTTP/1.1 200\r\n", "200 OK : Connexion au caster réussie."},
        {"", "Impossible d'interpréter la réponse HTTP du caster."},
        {"ICY\r\n200 OK", "Impossible d'interpréter la réponse HTTP du caster."},
        {"HTTP/1.1  200 OK", "Impossible d'interpréter la réponse HTTP du caster."},
        {"HTTP/1.1 deux-cents OK", "Impossible d'interpréter la réponse HTTP du caster."},
        {"HTTP/1.1 99999999999 OK", "Impossible d'interpréter la réponse HTTP du caster."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecodeurReponseCaster::InterpreteHttpResponse(c.reponse), c.texte) << c.reponse;
    // Splits the refusals that are final, such as bad credentials or an unknown mount point, from
    // a 503, which may pass.
    EXPECT_TRUE(DecodeurReponseCaster::StatutDefinitif(401));
    EXPECT_TRUE(DecodeurReponseCaster::StatutDefinitif(404));
    EXPECT_FALSE(DecodeurReponseCaster::StatutDefinitif(503));
}
