/*
 * Turns the receiver's text replies into lines, key/value pairs and status words. Lignes cuts and
 * trims a reply; a line can then go to LigneVersion, LigneGyro or StatutGyro, which rely on that
 * trimming because their patterns are anchored at both ends. Expressions are compiled on first use
 * and shared through the cache in Regex, which takes no lock, so calls must not run at the same
 * time.
 */
#include "AntenneVelmor.h"

#include <QRegularExpression>

#include <deque>
#include <QString>

namespace
{
const QRegularExpression& Regex(const std::string& motif)
{
    // One compiled expression per pattern; the patterns are constants.
    static std::deque<std::pair<std::string, QRegularExpression>> cache; // stable references
    for (auto& [m, r] : cache)
        if (m == motif)
            return r;
    // The Unicode option widens \w, \d and \s beyond ASCII, so a key with accented letters still
    // matches.
    cache.emplace_back(motif, QRegularExpression(QString::fromStdString(motif),
                                                 QRegularExpression::UseUnicodePropertiesOption));
    return cache.back().second;
}

std::optional<std::pair<std::string, std::string>> CleValeur(const char* motif, const std::string& ligne)
{
    auto m = Regex(motif).match(QString::fromStdString(ligne));
    if (!m.hasMatch())
        return std::nullopt;
    // The named group is also group 1, so the value is group 2: "IMU_PPS=1" gives ("IMU_PPS",
    // "1").
    return std::make_pair(m.captured(QStringLiteral("key")).toStdString(), m.captured(2).toStdString());
}

// The pointer refers into the given vector; the lists passed in here are static, so it stays valid
// once returned.
const AntenneVelmor::Entree* Chercher(const std::vector<AntenneVelmor::Entree>& cles, std::string_view nom)
{
    for (auto& e : cles)
        if (e.Name == nom)
            return &e;
    return nullptr;
}
} // namespace

const std::string& AntenneVelmor::ListeRegexGyroKeys::patternStatutGyro()
{
    static const std::string motif = [] {
        std::string m = "^(";
        const char* mots[] = {INS_HARDFAULT, INS_INITIALIZING, INS_INITIALING, INS_SOULUTION_GOOD};
        // The bound 4 is the number of words in mots and has to change with it.
        for (std::size_t i = 0; i < 4; ++i)
        {
            if (i)
                m += "|";
            m += QRegularExpression::escape(QString::fromLatin1(mots[i])).toStdString();
        }
        return m + ")$";
    }();
    return motif;
}

const std::vector<AntenneVelmor::Entree>& AntenneVelmor::ListeRegexGyroKeys::Cles()
{
    static const std::vector<Entree> cles{{"IMU_Init"}, {"IMU_Location"}, {"IMU_PPS"}, {"IMU_RTKDataStatus"}};
    return cles;
}

const AntenneVelmor::Entree* AntenneVelmor::ListeRegexGyroKeys::Chercher(std::string_view nom)
{
    // The "::" reaches the free function, which the member of the same name would otherwise hide.
    return ::Chercher(Cles(), nom);
}

const std::vector<AntenneVelmor::Entree>& AntenneVelmor::ListeRegexVersionAntenne::Cles()
{
    static const std::vector<Entree> cles{{"Antenna Heigth"}, {"CalibData. TractorRoll"}, {"CalibData. TractorPitch"},
                                          {"Position Status"}, {"Board Version"}, {"4G Module Version"},
                                          {"MCU Version"}, {"IMU Version"}};
    return cles;
}

const AntenneVelmor::Entree* AntenneVelmor::ListeRegexVersionAntenne::Chercher(std::string_view nom)
{
    return ::Chercher(Cles(), nom);
}

std::optional<std::pair<std::string, std::string>> AntenneVelmor::LigneGyro(const std::string& ligne)
{
    return CleValeur(ListeRegexGyroKeys::pattern, ligne);
}

std::optional<std::pair<std::string, std::string>> AntenneVelmor::LigneVersion(const std::string& ligne)
{
    // The key class excludes the colon, so the first one splits the line: "MCU Version: 1:2" gives
    // "MCU Version" and "1:2".
    return CleValeur(ListeRegexVersionAntenne::pattern, ligne);
}

std::optional<std::string> AntenneVelmor::StatutGyro(const std::string& ligne)
{
    // Cheap guard: every status word starts with "INS_".
    if (ligne.rfind("INS_", 0) != 0)
        return std::nullopt;
    // A status word added without that prefix would never reach the expression.
    auto m = Regex(ListeRegexGyroKeys::patternStatutGyro()).match(QString::fromStdString(ligne));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toStdString();
}

std::vector<std::string> AntenneVelmor::Lignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    // "<=" lets a text ending in a newline, and an empty text, yield a last empty line; after the
    // last piece debut is size + 1 and the loop ends.
    while (debut <= texte.size())
    {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view l = texte.substr(debut, fin - debut);
        // Trimmed of the blanks a receiver line can carry, CR included.
        while (!l.empty() && (l.front() == ' ' || (l.front() >= '\t' && l.front() <= '\r')))
            l.remove_prefix(1);
        while (!l.empty() && (l.back() == ' ' || (l.back() >= '\t' && l.back() <= '\r')))
            l.remove_suffix(1);
        lignes.emplace_back(l);
        debut = fin + 1;
    }
    return lignes;
}
