#pragma once
#include "Ntrip.h"

#include <optional>
#include <string>
#include <vector>

// The caster profiles on the tablet: the list "Ntrip" and the last-used profile
// "NtripParam", both in the folder "Ntrip" of the save tree, through the save layer's list
// files. The files hold passwords: the folder is kept to its owner and each file made 0600.
// Errors of the save layer are caught here, logged and turned into "nothing", so that no
// error reaches the event loop and a damaged file is left as it is.
class DepotNtrip
{
public:
    static constexpr const char* Dossier = "Ntrip";
    static constexpr const char* NomListe = "Ntrip";
    static constexpr const char* NomParam = "NtripParam";

    static std::string DossierSauvegardes();
    static std::string CheminListe();
    static std::string CheminParam();

    // Empty when the file is missing or unreadable; `lisible` tells the two apart.
    static std::vector<Ntrip> ChargerListe(bool* lisible = nullptr);
    static int Nombre() { return static_cast<int>(ChargerListe().size()); }
    // Appends at the end of the list (count raised, record appended).
    static void Ajouter(const Ntrip& profil);
    // Nothing when index lies outside the list.
    static void Remplacer(int index, const Ntrip& profil);
    // Removes the profile at index and renumbers the later ones, so that each stored
    // `index` stays its position.
    static void Supprimer(int index);

    static std::optional<Ntrip> ChargerParam();
    static void SauverParam(const Ntrip& profil);
    static void SupprimerParam();
};
