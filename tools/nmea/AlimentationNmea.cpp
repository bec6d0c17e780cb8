// NMEA feeder: plays a GNSS receiver on a pseudo-terminal, so that the terminal can be run
// without one:   tarnis-nmea &   then   TARNIS_PORT_SERIE_1=<printed path> ./run.sh
// It sends GGA, VTG and TRA at the chosen rate along a straight track and echoes the commands
// it receives on stderr. Options: --hz N (10), --vitesse KMH (8), --cap DEG (30),
// --lat DEG (48.1173), --lon DEG (11.516667), --duree S (0 = forever).
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace
{
// The signal handlers only set this flag, of a type they may write; the loop tests it on each
// pass.
volatile std::sig_atomic_t arret = 0;

// XOR of the bytes between "$" and "*", both excluded: "AB" gives 41 xor 42 = 03 in hexadecimal.
unsigned char Somme(const std::string& corps)
{
    unsigned char s = 0;
    for (char c : corps)
        s ^= static_cast<unsigned char>(c);
    return s;
}

std::string Phrase(const std::string& corps)
{
    char fin[8];
    std::snprintf(fin, sizeof fin, "*%02X\r\n", Somme(corps));
    return "$" + corps + fin;
}

// ddmm.mmmmmmm with its hemisphere, as receivers write it.
std::string Dms(double degres, bool latitude)
{
    // The hemisphere is taken from the sign before fabs removes it.
    const char h = latitude ? (degres < 0 ? 'S' : 'N') : (degres < 0 ? 'W' : 'E');
    degres = std::fabs(degres);
    const int d = static_cast<int>(degres);
    // 48.1173 gives 48 degrees and 0.1173 * 60 = 7.038 minutes, printed as "4807.0380000,N";
    // longitudes use three degree digits.
    const double m = (degres - d) * 60.0;
    char t[32];
    std::snprintf(t, sizeof t, latitude ? "%02d%010.7f,%c" : "%03d%010.7f,%c", d, m, h);
    return t;
}

double Option(int argc, char** argv, const char* nom, double defaut)
{
    // Stops before the last word, so a name without a value keeps the default. The first match
    // wins, and text that is not a number reads as 0.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], nom) == 0)
            return std::strtod(argv[i + 1], nullptr);
    return defaut;
}
} // namespace

int main(int argc, char** argv)
{
    // The floor keeps the period finite: a rate of 0 becomes one burst every 10 seconds.
    const double hz = std::fmax(0.1, Option(argc, argv, "--hz", 10.0));
    const double vitesse = Option(argc, argv, "--vitesse", 8.0);
    const double cap = Option(argc, argv, "--cap", 30.0);
    double lat = Option(argc, argv, "--lat", 48.1173);
    double lon = Option(argc, argv, "--lon", 11.516667);
    const double duree = Option(argc, argv, "--duree", 0.0);

    int maitre = -1, esclave = -1;
    char nom[256] = {};
    if (openpty(&maitre, &esclave, nom, nullptr, nullptr) != 0)
    {
        std::perror("openpty");
        return 1;
    }
    termios t{};
    tcgetattr(esclave, &t);
    // Without raw mode the terminal would echo the sentences back to the master side, where they
    // would be read as commands.
    cfmakeraw(&t);
    tcsetattr(esclave, TCSANOW, &t);
    // Lets the read below return at once when no command is waiting, and a write fail instead of
    // stalling when nobody reads.
    fcntl(maitre, F_SETFL, fcntl(maitre, F_GETFL) | O_NONBLOCK);
    std::signal(SIGINT, [](int) { arret = 1; });
    std::signal(SIGTERM, [](int) { arret = 1; });
    std::printf("%s\n", nom);
    std::fflush(stdout);

    const double pas = 1.0 / hz;
    const double rad = cap * M_PI / 180.0;
    // km/h to metres per step: 8 / 3.6 * 0.1 is about 0.22 m at 10 Hz.
    const double metres = vitesse / 3.6 * pas;
    auto prochain = std::chrono::steady_clock::now();
    for (long n = 0; !arret && (duree <= 0 || n * pas < duree); ++n)
    {
        lat += metres * std::cos(rad) / 111320.0;
        // A degree of longitude shrinks with the cosine of the latitude, hence the extra divisor.
        lon += metres * std::sin(rad) / (111320.0 * std::cos(lat * M_PI / 180.0));
        const double s = n * pas;
        char heure[16];
        // Time counted from the start, not the clock: 3725.5 s gives "010205.50".
        std::snprintf(heure, sizeof heure, "%02d%02d%05.2f", static_cast<int>(s / 3600) % 24,
                      static_cast<int>(s / 60) % 60, std::fmod(s, 60.0));
        char gga[160], vtg[96], tra[96];
        std::snprintf(gga, sizeof gga, "GNGGA,%s,%s,%s,4,24,0.6,545.412,M,46.9,M,1.0,0004", heure,
                      Dms(lat, true).c_str(), Dms(lon, false).c_str());
        std::snprintf(vtg, sizeof vtg, "GNVTG,%.1f,T,,M,%.1f,N,%.1f,K,D", cap, vitesse / 1.852, vitesse);
        std::snprintf(tra, sizeof tra, "GPTRA,%s,%.2f,0.00,0.00,4,24,1.0,0004", heure, cap);
        const std::string morceau = Phrase(gga) + Phrase(vtg) + Phrase(tra);
        // A full buffer or a hung-up terminal loses this burst only; other errors end the run.
        if (write(maitre, morceau.data(), morceau.size()) < 0 && errno != EAGAIN && errno != EIO)
            break;
        char commande[512];
        ssize_t lu;
        while ((lu = read(maitre, commande, sizeof commande)) > 0)
            std::fwrite(commande, 1, static_cast<std::size_t>(lu), stderr);
        // Added to the previous deadline rather than to the current time, so the work done in a
        // pass does not slow the rate.
        prochain += std::chrono::microseconds(static_cast<long>(pas * 1e6));
        std::this_thread::sleep_until(prochain);
    }
    close(esclave);
    close(maitre);
    return 0;
}
