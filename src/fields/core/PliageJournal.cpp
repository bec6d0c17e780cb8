/*
 * Moves a journal's pending mesh into the list file by a rename, a rewrite and deletions, with no
 * separate state file: an aside's own name tells which list size it was waiting on. Plier creates
 * those names through NomAside, and LireNonPlie and Supprimer find them again through Asides, so
 * the building and the parsing of the name must change together. TailleListe supplies the size on
 * both sides of the comparison.
 */
#include "PliageJournal.h"

#include "AccesFichier.h"
#include "CheminsSauvegarde.h"
#include "FichiersCouverture.h"
#include "SauvegardesBinaire.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr const char* FinMaillage = "_Mesh.bin";

// Throws when the path is refused, so callers can use the result unchecked. Asides differs: it
// answers a refused folder with an empty vector.
fs::path Fichier(const std::string& dossier, const std::string& nom)
{
    auto chemin = CheminsSauvegarde::Fichier(dossier, nom + FinMaillage);
    if (!chemin)
        throw ErreurSauvegarde("Chemin refusé : " + dossier + "/" + nom + FinMaillage);
    return *chemin;
}

// A list without a size counts as 0, so a journal set aside before the first list exists still
// matches at the reopening.
std::uint64_t TailleListe(const std::string& dossier, const std::string& nomListe)
{
    return AccesFichier::Taille(Fichier(dossier, nomListe)).value_or(0);
}

std::string NomAside(const std::string& nomJournal, std::uint64_t tailleListe, int numero)
{
    // For journal "J", size 1200 and number 0 this gives "JPli1200-0"; Fichier then adds the
    // ending.
    return nomJournal + "Pli" + std::to_string(tailleListe) + "-" + std::to_string(numero);
}
} // namespace

std::vector<PliageJournal::Aside> PliageJournal::Asides(const std::string& dossier, const std::string& nomJournal)
{
    std::vector<Aside> asides;
    auto d = CheminsSauvegarde::Dossier(dossier);
    if (!d)
        return asides;
    const std::string prefixe = nomJournal + "Pli";
    std::error_code ec;
    // A listing error ends the loop instead of throwing, and the asides found so far are returned.
    for (auto it = fs::directory_iterator(*d, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    {
        std::string nom = it->path().filename().string();
        // The length test comes first because the substr below subtracts both lengths; it leaves
        // at least one character between prefix and ending.
        if (nom.size() <= prefixe.size() + std::string(FinMaillage).size() || nom.compare(0, prefixe.size(), prefixe) != 0 ||
            !nom.ends_with(FinMaillage))
            continue;
        nom = nom.substr(prefixe.size(), nom.size() - prefixe.size() - std::string(FinMaillage).size());
        const auto tiret = nom.find('-');
        // Without a dash the number is empty, which chiffres rejects.
        const std::string taille = nom.substr(0, tiret), numero = tiret == std::string::npos ? "" : nom.substr(tiret + 1);
        auto chiffres = [](const std::string& t) {
            // At most 18 digits fit 64 bits and at most 6 fit an int, so stoull and stoi below
            // cannot go out of range.
            return !t.empty() && t.size() <= 18 && t.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!chiffres(taille) || !chiffres(numero) || numero.size() > 6)
            continue;
        asides.push_back({it->path(), std::stoull(taille), std::stoi(numero)});
    }
    // Directory order is unspecified and text order would put 10 before 2, hence the numeric sort.
    std::sort(asides.begin(), asides.end(), [](const Aside& a, const Aside& b) {
        return a.tailleListe != b.tailleListe ? a.tailleListe < b.tailleListe : a.numero < b.numero;
    });
    return asides;
}

void PliageJournal::Plier(const std::string& dossier, const std::string& nomListe, const std::string& nomJournal,
                          const std::vector<MeshCouverture>& meshes)
{
    // Must be read before the list is rewritten: this is the size that marks the aside as not yet
    // folded.
    const std::uint64_t avant = TailleListe(dossier, nomListe);
    const fs::path journal = Fichier(dossier, nomJournal);
    std::optional<fs::path> mis;
    if (AccesFichier::Taille(journal))
    {
        // Asides of the same size can remain from an interrupted fold. Taking one past the highest
        // number keeps the rename off an existing file: with 0 and 2 present, the new one is 3.
        int numero = 0;
        for (const Aside& a : Asides(dossier, nomJournal))
            if (a.tailleListe == avant)
                numero = std::max(numero, a.numero + 1);
        mis = Fichier(dossier, NomAside(nomJournal, avant, numero));
        AccesFichier::Renommer(journal, *mis);
    }
    // On failure the aside is renamed back if the journal's name is still free. Otherwise it stays
    // aside, where LireNonPlie finds it as long as the list size has not changed.
    try
    {
        FichiersCouverture::EcrireListe(dossier, nomListe, meshes);
    }
    catch (...)
    {
        // Not folded: the journal takes its name back so that painting goes on appending to it.
        if (mis && !AccesFichier::Taille(journal))
            AccesFichier::Renommer(*mis, journal);
        throw;
    }
    // Everything set aside is in the list now.
    for (const Aside& a : Asides(dossier, nomJournal))
        AccesFichier::Supprimer(a.chemin);
}

MeshCouverture PliageJournal::LireNonPlie(const std::string& dossier, const std::string& nomListe,
                                          const std::string& nomJournal, std::size_t* sommetsDesAsides)
{
    if (sommetsDesAsides)
        *sommetsDesAsides = 0;
    const std::uint64_t taille = TailleListe(dossier, nomListe);
    std::vector<std::uint8_t> octets;
    for (const Aside& a : Asides(dossier, nomJournal))
    {
        if (a.tailleListe != taille)
        {
            AccesFichier::Supprimer(a.chemin); // the list was written after it was set aside
            continue;
        }
        if (auto o = AccesFichier::LireTout(a.chemin))
            octets.insert(octets.end(), o->begin(), o->end());
    }
    MeshCouverture m;
    if (octets.empty())
        return FichiersCouverture::LireJournal(dossier, nomJournal);
    if (auto o = AccesFichier::LireTout(Fichier(dossier, nomJournal)))
        octets.insert(octets.end(), o->begin(), o->end());
    // The bytes are parsed as one run, older asides first and the journal last, so the vertices
    // from asides lead the result.
    SauvegardesBinaire::LireJournal(octets, m.sommets, m.indices);
    if (sommetsDesAsides)
    {
        // The journal is read again alone to learn its own share: 14 vertices in total with 10 of
        // its own leave 4 from asides. The comparison keeps the unsigned subtraction from
        // wrapping.
        const std::size_t propres = FichiersCouverture::LireJournal(dossier, nomJournal).sommets.size();
        *sommetsDesAsides = m.sommets.size() > propres ? m.sommets.size() - propres : 0;
    }
    return m;
}

void PliageJournal::Supprimer(const std::string& dossier, const std::string& nomJournal)
{
    FichiersCouverture::Supprimer(dossier, nomJournal);
    for (const Aside& a : Asides(dossier, nomJournal))
        AccesFichier::Supprimer(a.chemin);
}
