#pragma once
#include "ImageRgba.h"
#include "Maillage.h"
#include "SauvegardesBinaireGenerique.h"

#include <string>
#include <string_view>
#include <vector>

// The save root, whole-reload appends, record deletion, folder listing, file deletion, PNG
// pictures and the coverage mesh files.
class SauvegardesBinaire
{
public:
    // <data folder>/Sauvegardes, created at first use.
    static std::string DossierSauvegardes() { return CheminsSauvegarde::Racine().string(); }
    // Forgets the save root; tests call it after pointing DossierApplication elsewhere.
    static void Reinitialiser() { CheminsSauvegarde::Reinitialiser(); }

    // As ChargerListe, on a full path (which must lie under the save root).
    template <class T>
    static std::vector<T> ChargerListeBinaire(std::string_view filePath)
    {
        auto chemin = CheminsSauvegarde::Chemin(filePath);
        if (!chemin)
            return {};
        return SauvegardesBinaireGenerique::ChargerListeChemin<T>(*chemin);
    }

    // Loads the whole list (empty when missing), adds `obj` at its end and rewrites the file.
    template <class T>
    static void SauvegardeBinaire(const T& obj, std::string_view dossier, std::string_view nomFichier)
    {
        auto dossierChemin = CheminsSauvegarde::Dossier(dossier);
        auto chemin = SauvegardesBinaireGenerique::CheminListe<T>(dossier, nomFichier);
        if (!dossierChemin || !chemin)
            return;
        AccesFichier::CreerDossier(*dossierChemin);
        std::vector<T> liste = SauvegardesBinaireGenerique::ChargerListeChemin<T>(*chemin);
        liste.push_back(obj);
        SauvegardesBinaireGenerique::EcrireListe(*chemin, liste);
    }

    // Removes the record at `index` (nothing when outside 0..size-1 or the file is missing).
    template <class T>
    static void SupprimerObjBinaire(int index, std::string_view dossier, std::string_view nomFichier)
    {
        auto chemin = SauvegardesBinaireGenerique::CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return;
        std::vector<T> liste = SauvegardesBinaireGenerique::ChargerListeChemin<T>(*chemin);
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
            return;
        liste.erase(liste.begin() + index);
        SauvegardesBinaireGenerique::EcrireListe(*chemin, liste);
    }

    // Removes the first record whose `nom` equals `nom` exactly.
    template <class T>
    static void SupprimerObjBinaire(std::string_view nom, std::string_view dossier, std::string_view nomFichier)
    {
        auto chemin = SauvegardesBinaireGenerique::CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return;
        std::vector<T> liste = SauvegardesBinaireGenerique::ChargerListeChemin<T>(*chemin);
        std::ptrdiff_t i = SauvegardesBinaireGenerique::IndexParNom(liste, nom);
        if (i < 0)
            return;
        liste.erase(liste.begin() + i);
        SauvegardesBinaireGenerique::EcrireListe(*chemin, liste);
    }

    // Names of the folders directly inside <root>/<dossier>, in listing order; empty when missing.
    static std::vector<std::string> RecupererNomsDeDossier(std::string_view dossier);
    // Deletes <root>/<dossier>/<nomFichier> (the whole name, ending included) when it exists.
    static void SupprimerFichier(std::string_view dossier, std::string_view nomFichier);
    // Deletes <root>/<chemin> (or `chemin` when absolute, under the root) when it exists.
    static void SupprimerFichier(std::string_view chemin);

    // Writes the whole picture as PNG to <root>/<dossier>/<nomFichier>.png (folder created when
    // missing, an earlier file replaced). Errors (a picture without pixels, I/O) are thrown.
    static void SauvegardeImage(const ImageRgba& sprite, std::string_view dossier, std::string_view nomFichier);

    // --- Coverage mesh files, "<name>_Mesh.bin"; paths are full folder paths under the root ---

    // Mesh list: int32 M, then per mesh int32 V, V x (x, y, z floats), int32 I, I x int32.
    // Nothing when the folder or name is blank or there is no mesh; null meshes are left out.
    static void SaveMeshes(std::string_view path, std::string_view nomFichier, const std::vector<const Maillage*>& meshes);
    static void SaveMeshes(std::string_view path, std::string_view nomFichier, const std::vector<Maillage>& meshes);
    // The meshes of a mesh list file, normals and bounds recomputed; empty when missing. A file
    // cut short gives the whole part; triangles naming no vertex are dropped.
    static std::vector<Maillage> LoadMeshes(std::string_view path, std::string_view nomFichier);
    // Appends one chunk (V, vertices, I, indices) to path + "_Mesh.bin"; indices count from the
    // first vertex of the whole file. A torn last chunk is cut away first. Without synchroniser
    // the caller syncs later (AccesFichier::Synchroniser). Any thread, one append at a time.
    static void AppendNewVerticesAndIndices(std::string_view path, const std::vector<Vector3>& newVertices,
                                            const std::vector<std::int32_t>& newIndices, bool synchroniser = true);
    // The same on the journal file itself (a full path whose folder exists). premierSommet, when
    // given, is the number in the file that the caller's indices give the chunk's first vertex:
    // if an earlier chunk never reached the file, the indices are moved to where it really starts.
    static void AjouterAuJournal(const std::filesystem::path& fichier, const std::vector<Vector3>& newVertices,
                                 const std::vector<std::int32_t>& newIndices, bool synchroniser = true,
                                 std::optional<std::size_t> premierSommet = std::nullopt);
    // Concatenates every whole chunk of the journal; empty lists when missing. A torn last chunk
    // is left out, and triangles naming no vertex or left incomplete are dropped.
    static void LoadMeshFromBinary(std::string_view path, std::string_view nomFichier, std::vector<Vector3>& vertices,
                                   std::vector<std::int32_t>& indices);
    // The same on journal bytes already read; false when something was torn or dropped.
    static bool LireJournal(const std::vector<std::uint8_t>& octets, std::vector<Vector3>& vertices,
                            std::vector<std::int32_t>& indices);
};
