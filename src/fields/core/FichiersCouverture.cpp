/*
 * Forwards the reading, writing and removal of coverage files to SauvegardesBinaire and the area
 * to Calcul, keeping no state between calls.
 */
#include "FichiersCouverture.h"

#include "Calcul.h"
#include "SauvegardesBinaire.h"

#include <filesystem>

std::vector<MeshCouverture> FichiersCouverture::ChargerListe(const std::string& dossier, const std::string& nom)
{
    return SauvegardesBinaire::LoadMeshes(dossier, nom);
}

void FichiersCouverture::EcrireListe(const std::string& dossier, const std::string& nom,
                                     const std::vector<MeshCouverture>& meshes)
{
    // Pointers into meshes rather than copies, so they are valid only while the caller's list
    // stays alive and unchanged.
    std::vector<const Maillage*> tous;
    for (const MeshCouverture& m : meshes)
        tous.push_back(&m);
    SauvegardesBinaire::SaveMeshes(dossier, nom, tous);
}

void FichiersCouverture::AjouterAuJournal(const std::string& dossier, const std::string& nom,
                                          const std::vector<Vector3>& sommets, const std::vector<int>& indices)
{
    // This call takes one joined path, while the list and journal readers take folder and name
    // apart.
    SauvegardesBinaire::AppendNewVerticesAndIndices((std::filesystem::path(dossier) / nom).string(), sommets, indices);
}

MeshCouverture FichiersCouverture::LireJournal(const std::string& dossier, const std::string& nom)
{
    MeshCouverture m;
    SauvegardesBinaire::LoadMeshFromBinary(dossier, nom, m.sommets, m.indices);
    return m;
}

void FichiersCouverture::Supprimer(const std::string& dossier, const std::string& nom)
{
    // nom comes without the suffix: "Champ" removes Champ_Mesh.bin.
    SauvegardesBinaire::SupprimerFichier((std::filesystem::path(dossier) / (nom + "_Mesh.bin")).string());
}

double FichiersCouverture::SurfaceEnHectares(const std::vector<MeshCouverture>& meshes)
{
    return Calcul::CalculerSurfaceEnHectares(meshes);
}
