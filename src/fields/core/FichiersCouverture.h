#pragma once
#include "MeshCouverture.h"

#include <string>
#include <vector>

// The two live coverage files of a field's "Taches" folder, through the save layer's mesh
// files: the mesh list (name + "_Mesh.bin") and the journal of appended chunks. Errors of the
// save layer are thrown to the caller.
class FichiersCouverture
{
public:
    static std::vector<MeshCouverture> ChargerListe(const std::string& dossier, const std::string& nom);
    // Every mesh, empty ones included: the file mirrors the list in memory.
    static void EcrireListe(const std::string& dossier, const std::string& nom, const std::vector<MeshCouverture>& meshes);
    static void AjouterAuJournal(const std::string& dossier, const std::string& nom, const std::vector<Vector3>& sommets,
                                 const std::vector<int>& indices);
    // Every chunk joined into one mesh, indices as stored.
    static MeshCouverture LireJournal(const std::string& dossier, const std::string& nom);
    // Deletes name + "_Mesh.bin" when it exists.
    static void Supprimer(const std::string& dossier, const std::string& nom);
    // Area of the meshes in hectares, rounded to 2 decimals.
    static double SurfaceEnHectares(const std::vector<MeshCouverture>& meshes);
};
