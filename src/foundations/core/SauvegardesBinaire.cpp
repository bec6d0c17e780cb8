/*
 * Stores coverage meshes and PNG pictures under the save root, and lists or deletes what lies
 * there. Two mesh layouts share one file ending and one chunk form: a mesh list starts with a
 * count and is replaced whole, while a journal has no count and grows by a chunk per append.
 * EcrireMaillage writes the chunks that LireMorceau reads back in both. Appends run under one
 * mutex and remember the last journal's state and vertex total, so a run of appends to one file
 * need not reread it.
 */
#include "SauvegardesBinaire.h"

#include "EncodeurPng.h"
#include "Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr const char* FinMaillage = "_Mesh.bin";

bool Vide(std::string_view s)
{
    // An empty text counts as blank, since all_of is true on no characters. The cast is needed
    // because isspace is undefined for negative values, which bytes of accented letters can give.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

std::optional<fs::path> FichierMaillage(std::string_view dossier, std::string_view nomFichier)
{
    // The bare name is checked before the ending is added, because a name refused alone might pass
    // once lengthened.
    if (!CheminsSauvegarde::NomValide(nomFichier))
        return CheminsSauvegarde::Fichier(dossier, nomFichier); // logs the refusal
    return CheminsSauvegarde::Fichier(dossier, std::string(nomFichier) + FinMaillage);
}

void EcrireMaillage(EcrivainBinaire& w, const std::vector<Vector3>& sommets, const std::vector<std::int32_t>& indices)
{
    // A chunk takes 4 + 12V + 4 + 4I bytes: one triangle with 3 vertices and 3 indices takes 4 +
    // 36 + 4 + 12 = 56. LireMorceau and FinDesMorceauxEntiers rely on these sizes, so all three
    // must change together.
    w.EcrireInt32(static_cast<std::int32_t>(sommets.size()));
    for (const Vector3& s : sommets)
    {
        w.EcrireFloat(s.x);
        w.EcrireFloat(s.y);
        w.EcrireFloat(s.z);
    }
    w.EcrireInt32(static_cast<std::int32_t>(indices.size()));
    w.EcrireOctets(indices.data(), indices.size() * sizeof(std::int32_t));
}

// Reads one vertex array and one index array, never more than the bytes left can hold.
// False when the file ends (or is damaged) before both are whole.
bool LireMorceau(LecteurBinaire& r, std::vector<Vector3>& sommets, std::vector<std::int32_t>& indices)
{
    if (r.Restant() < 4)
        return false;
    std::int32_t v = r.LireInt32();
    if (v < 0)
        return false;
    // The count is capped by the bytes left before anything is allocated: a damaged count of
    // 1,000,000 with 120 bytes left makes 10 vertices. They go after those already in the list,
    // and stay there even when the function then returns false, so the caller decides whether to
    // keep a partial chunk.
    std::size_t entiers = std::min<std::size_t>(static_cast<std::size_t>(v), r.Restant() / 12);
    std::size_t debut = sommets.size();
    sommets.resize(debut + entiers);
    for (std::size_t i = 0; i < entiers; ++i)
    {
        Vector3& s = sommets[debut + i];
        s.x = r.LireFloat();
        s.y = r.LireFloat();
        s.z = r.LireFloat();
    }
    if (entiers < static_cast<std::size_t>(v) || r.Restant() < 4)
        return false;
    std::int32_t n = r.LireInt32();
    if (n < 0)
        return false;
    // Same cap for the indices, at 4 bytes each; a shortfall shows in the final comparison.
    std::size_t lus = std::min<std::size_t>(static_cast<std::size_t>(n), r.Restant() / 4);
    std::size_t depart = indices.size();
    indices.resize(depart + lus);
    r.LireOctets(indices.data() + depart, lus * sizeof(std::int32_t));
    return lus == static_cast<std::size_t>(n);
}

// End of the last whole chunk of a journal, and the vertices before it.
std::pair<std::size_t, std::size_t> FinDesMorceauxEntiers(const std::vector<std::uint8_t>& octets)
{
    std::size_t position = 0, sommets = 0;
    // p never passes the end of the bytes, so the unsigned subtraction cannot wrap. A negative
    // count is treated like a torn chunk.
    auto lire = [&](std::size_t p, std::int32_t& v) {
        if (octets.size() - p < 4)
            return false;
        std::memcpy(&v, octets.data() + p, 4);
        return v >= 0;
    };
    for (;;)
    {
        std::int32_t v = 0, n = 0;
        std::size_t p = position;
        // The order of the tests matters: lire first proves that 4 bytes remain, which keeps the
        // subtraction of 4 from wrapping.
        if (!lire(p, v) || (octets.size() - p - 4) / 12 < static_cast<std::size_t>(v))
            break;
        p += 4 + 12 * static_cast<std::size_t>(v);
        if (!lire(p, n) || (octets.size() - p - 4) / 4 < static_cast<std::size_t>(n))
            break;
        // position moves only once both arrays are known to fit. With a whole 56-byte chunk of 3
        // vertices followed by 10 stray bytes announcing 3 more, the second pass finds room for
        // none and the result is {56, 3}.
        position = p + 4 + 4 * static_cast<std::size_t>(n);
        sommets += static_cast<std::size_t>(v);
    }
    return {position, sommets};
}

// The journal last appended to, as it was then: later appends to it need not read it again
// while it is the same file with the same length and time of change.
std::mutex verrouJournal;
fs::path dernierJournal;
AccesFichier::Etat etatDernierJournal;
// Also the file-wide number that the next chunk's first vertex will get. These three variables are
// read and written only while verrouJournal is held.
std::size_t sommetsDernierJournal = 0;

void AvertirCoupe(const fs::path& chemin)
{
    Log::Avertissement("[SauvegardesBinaire] Fichier de maillage coupé, seule la partie entière est lue : " +
                       chemin.string());
}
} // namespace

std::vector<std::string> SauvegardesBinaire::RecupererNomsDeDossier(std::string_view dossier)
{
    std::vector<std::string> noms;
    auto chemin = CheminsSauvegarde::Dossier(dossier);
    if (!chemin)
        return noms;
    std::error_code ec;
    if (!fs::is_directory(*chemin, ec))
        return noms;
    // When the folder cannot be opened, the error-code form gives an end iterator and the loop
    // does not run.
    for (const fs::directory_entry& e : fs::directory_iterator(*chemin, ec))
        if (e.is_directory(ec))
            noms.push_back(e.path().filename().string());
    return noms;
}

static void SupprimerSiFichier(const fs::path& chemin)
{
    std::error_code ec;
    // The link itself is examined, not its target, so a link whose target is gone still qualifies.
    // Folders are left alone.
    fs::file_status etat = fs::symlink_status(chemin, ec);
    if (!fs::is_regular_file(etat) && !fs::is_symlink(etat))
        return;
    AccesFichier::Supprimer(chemin);
}

void SauvegardesBinaire::SupprimerFichier(std::string_view dossier, std::string_view nomFichier)
{
    if (auto chemin = CheminsSauvegarde::Fichier(dossier, nomFichier))
        SupprimerSiFichier(*chemin);
}

void SauvegardesBinaire::SupprimerFichier(std::string_view chemin)
{
    if (auto c = CheminsSauvegarde::Chemin(chemin))
        SupprimerSiFichier(*c);
}

void SauvegardesBinaire::SauvegardeImage(const ImageRgba& sprite, std::string_view dossier, std::string_view nomFichier)
{
    auto dossierChemin = CheminsSauvegarde::Dossier(dossier);
    if (!dossierChemin)
        return;
    if (!CheminsSauvegarde::NomValide(nomFichier))
    {
        CheminsSauvegarde::Fichier(dossier, nomFichier); // logs the refusal
        return;
    }
    auto chemin = CheminsSauvegarde::Fichier(dossier, std::string(nomFichier) + ".png");
    if (!chemin)
        return;
    // Encoding comes before any disk work, so a picture that cannot be encoded throws without
    // creating the folder or touching an earlier file.
    std::vector<std::uint8_t> png = EncodeurPng::Encoder(sprite);
    AccesFichier::CreerDossier(*dossierChemin);
    AccesFichier::EcrireAtomique(*chemin, png);
}

void SauvegardesBinaire::SaveMeshes(std::string_view path, std::string_view nomFichier,
                                    const std::vector<const Maillage*>& meshes)
{
    // An empty mesh list leaves an existing file as it is rather than replacing it with an empty
    // one.
    if (Vide(path) || Vide(nomFichier) || meshes.empty())
        return;
    auto dossier = CheminsSauvegarde::Dossier(path);
    auto chemin = FichierMaillage(path, nomFichier);
    if (!dossier || !chemin)
        return;
    AccesFichier::CreerDossier(*dossier);
    EcrivainBinaire w;
    // The count must match the chunks really written: {a, null, b} gives 2. Counting the null
    // would make LoadMeshes look for a third chunk and report the file as cut.
    auto presents = std::count_if(meshes.begin(), meshes.end(), [](const Maillage* m) { return m != nullptr; });
    w.EcrireInt32(static_cast<std::int32_t>(presents));
    for (const Maillage* m : meshes)
        if (m)
            EcrireMaillage(w, m->sommets, m->indices);
    AccesFichier::EcrireAtomique(*chemin, w.Octets());
}

void SauvegardesBinaire::SaveMeshes(std::string_view path, std::string_view nomFichier,
                                    const std::vector<Maillage>& meshes)
{
    // Only addresses are gathered, to avoid copying the meshes; they stay valid because meshes
    // outlives the call.
    std::vector<const Maillage*> pointeurs;
    pointeurs.reserve(meshes.size());
    for (const Maillage& m : meshes)
        pointeurs.push_back(&m);
    SaveMeshes(path, nomFichier, pointeurs);
}

std::vector<Maillage> SauvegardesBinaire::LoadMeshes(std::string_view path, std::string_view nomFichier)
{
    std::vector<Maillage> maillages;
    auto chemin = FichierMaillage(path, nomFichier);
    if (!chemin)
        return maillages;
    auto octets = AccesFichier::LireTout(*chemin);
    if (!octets)
        return maillages;
    LecteurBinaire r(octets->data(), octets->size());
    // A file too short for its count gives no mesh and is reported as cut. A negative count simply
    // skips the loop.
    bool entier = r.Restant() >= 4;
    std::int32_t m = entier ? r.LireInt32() : 0;
    for (std::int32_t i = 0; entier && i < m; ++i)
    {
        Maillage maillage;
        entier = LireMorceau(r, maillage.sommets, maillage.indices);
        // A torn mesh is kept if it yielded a vertex or an index; only one that yielded neither is
        // left out. The loop ends after it in both cases.
        if (maillage.sommets.empty() && maillage.indices.empty() && !entier)
            break;
        // Filtering comes before the normals so that they are computed from triangles naming
        // existing vertices only.
        Maillage::GarderTrianglesValides(maillage.indices, maillage.sommets.size());
        maillage.RecalculerNormales();
        maillage.RecalculerBornes();
        maillages.push_back(std::move(maillage));
    }
    if (!entier)
        AvertirCoupe(*chemin);
    return maillages;
}

void SauvegardesBinaire::AppendNewVerticesAndIndices(std::string_view path, const std::vector<Vector3>& newVertices,
                                                     const std::vector<std::int32_t>& newIndices, bool synchroniser)
{
    auto base = CheminsSauvegarde::Chemin(path);
    if (!base)
        return;
    fs::path chemin = *base;
    // += lengthens the last component without a separator, so "Champ/Trace" becomes
    // "Champ/Trace_Mesh.bin"; the / operator would make Trace a folder.
    chemin += FinMaillage;
    AccesFichier::CreerDossier(chemin.parent_path());
    AjouterAuJournal(chemin, newVertices, newIndices, synchroniser);
}

void SauvegardesBinaire::AjouterAuJournal(const fs::path& chemin, const std::vector<Vector3>& newVertices,
                                          const std::vector<std::int32_t>& newIndices, bool synchroniser,
                                          std::optional<std::size_t> premierSommet)
{
    // Held from the state check to the update of the remembered state, so no other append can slip
    // in between measuring the file and writing to it.
    std::lock_guard<std::mutex> g(verrouJournal);
    // A torn last chunk (a multi-page write cut by a power cut) would hide every chunk put
    // after it: the journal is first cut back to its last whole chunk.
    const std::optional<AccesFichier::Etat> etat = AccesFichier::EtatDe(chemin);
    std::size_t sommetsFichier = 0;
    if (etat && etat->taille > 0)
    {
        // A change of length or time by anything else defeats this match, and the file is then
        // read and checked again.
        if (chemin == dernierJournal && *etat == etatDernierJournal)
            sommetsFichier = sommetsDernierJournal;
        else if (const auto octets = AccesFichier::LireTout(chemin))
        {
            const auto [entier, sommets] = FinDesMorceauxEntiers(*octets);
            sommetsFichier = sommets;
            if (entier < octets->size())
            {
                Log::Avertissement("[SauvegardesBinaire] Dernier morceau coupé retiré du journal : " + chemin.string());
                AccesFichier::Tronquer(chemin, entier);
            }
        }
    }
    // The caller numbered the indices from where it believes the chunk starts in the file; when
    // an earlier chunk never reached the file they are moved to where it really starts, so that
    // a lost chunk costs its own triangles only.
    EcrivainBinaire w;
    if (premierSommet && *premierSommet != sommetsFichier)
    {
        // Signed 64-bit arithmetic lets the shift be negative. If the caller counted from 300 but
        // the file holds 200 vertices, the shift is -100 and index 305 is written as 205.
        const auto decalage = static_cast<std::int64_t>(sommetsFichier) - static_cast<std::int64_t>(*premierSommet);
        std::vector<std::int32_t> decales(newIndices.size());
        for (std::size_t i = 0; i < newIndices.size(); ++i)
            decales[i] = static_cast<std::int32_t>(newIndices[i] + decalage);
        EcrireMaillage(w, newVertices, decales);
    }
    else
        EcrireMaillage(w, newVertices, newIndices);
    // Forgotten before the write: if Ajouter throws partway, the next append finds no match,
    // rereads the file and cuts off what was torn.
    dernierJournal.clear();
    AccesFichier::Ajouter(chemin, w.Octets(), synchroniser);
    // The state is taken after the write so that it includes this chunk. If it cannot be had,
    // nothing is remembered and the next append rereads.
    if (auto apres = AccesFichier::EtatDe(chemin))
    {
        dernierJournal = chemin;
        etatDernierJournal = *apres;
        sommetsDernierJournal = sommetsFichier + newVertices.size();
    }
}

void SauvegardesBinaire::LoadMeshFromBinary(std::string_view path, std::string_view nomFichier,
                                            std::vector<Vector3>& vertices, std::vector<std::int32_t>& indices)
{
    vertices = {};
    indices = {};
    auto chemin = FichierMaillage(path, nomFichier);
    if (!chemin)
        return;
    auto octets = AccesFichier::LireTout(*chemin);
    if (!octets)
        return;
    if (!LireJournal(*octets, vertices, indices))
        AvertirCoupe(*chemin);
}

bool SauvegardesBinaire::LireJournal(const std::vector<std::uint8_t>& octets, std::vector<Vector3>& vertices,
                                     std::vector<std::int32_t>& indices)
{
    vertices = {};
    indices = {};
    LecteurBinaire r(octets.data(), octets.size());
    bool entier = true;
    while (entier && !r.Fin())
    {
        // These sizes allow a rollback, since LireMorceau may already have added part of a torn
        // chunk. Unlike LoadMeshes, nothing of that chunk is kept.
        const std::size_t sommetsAvant = vertices.size(), indicesAvant = indices.size();
        entier = LireMorceau(r, vertices, indices);
        if (!entier)
        {
            // Only whole chunks count: a torn one is what a cut write left.
            vertices.resize(sommetsAvant);
            indices.resize(indicesAvant);
        }
    }
    // Filtering waits until the end because indices count over the whole file, not per chunk. It
    // must stay on the left of &&: placed after entier, it would be skipped for a torn journal and
    // leave invalid triangles in the result.
    return Maillage::GarderTrianglesValides(indices, vertices.size()) == 0 && entier;
}
