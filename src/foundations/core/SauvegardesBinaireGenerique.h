#pragma once
#include "AccesFichier.h"
#include "BinarySerializer.h"
#include "CheminsSauvegarde.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// List files under the save root: int32 count, then the records one after the other.
// The file of list `nomFichier` of records T in `dossier` is
//     <save root>/<dossier>/<nomFichier>_<type name>.bin      e.g. Vehicules/Vehicules_Vehicule.bin
// A current-choice file ("...Param") is written with ecraser = true and read with ChargerObjet.
//
// Missing files are normal (empty list, none, nothing done). A file shorter than its count, a
// 0-byte file given to a loader, or an I/O failure throws ErreurSauvegarde to the caller. A folder
// or name that would leave the save root is refused with a log line and the neutral result.
// Whole-file rewrites are atomic; an append writes the record, syncs, then raises the count
// (a list whose records do not parse exactly is rewritten whole instead).
class SauvegardesBinaireGenerique
{
public:
    static std::string DossierSauvegardes() { return CheminsSauvegarde::Racine().string(); }

    // The records of the list, in file order; empty when the file is missing or its count <= 0.
    template <class T>
    static std::vector<T> ChargerListe(std::string_view dossier, std::string_view nomFichier)
    {
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return {};
        return ChargerListeChemin<T>(*chemin);
    }

    // The first record; none when the file is missing or its count is 0.
    template <class T>
    static std::optional<T> ChargerObjet(std::string_view dossier, std::string_view nomFichier)
    {
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return std::nullopt;
        auto octets = AccesFichier::LireTout(*chemin);
        if (!octets)
            return std::nullopt;
        try
        {
            LecteurBinaire r(octets->data(), octets->size());
            if (r.LireInt32() == 0)
                return std::nullopt;
            T t;
            BinarySerializer::ReadObject(r, t);
            return t;
        }
        catch (const ErreurSauvegarde& e)
        {
            throw ErreurSauvegarde(chemin->string() + " : " + e.what());
        }
    }

    // Appends `obj` (or, with ecraser, a missing or 0-byte file, writes a 1-record file).
    // True when the folder existed before the call, false when this call created it.
    template <class T>
    static bool SauvegardeObjet(const T& obj, std::string_view dossier, std::string_view nomFichier, bool ecraser = false)
    {
        auto dossierChemin = CheminsSauvegarde::Dossier(dossier);
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!dossierChemin || !chemin)
            return false;
        bool existait = AccesFichier::CreerDossier(*dossierChemin);
        std::optional<std::vector<std::uint8_t>> actuel;
        if (!ecraser)
            actuel = AccesFichier::LireTout(*chemin);
        EcrivainBinaire w;
        if (!actuel || actuel->empty())
        {
            w.EcrireInt32(1);
            BinarySerializer::WriteObject(w, obj);
            AccesFichier::EcrireAtomique(*chemin, w.Octets());
            return existait;
        }
        std::int32_t compte;
        std::size_t fin;
        LecteurBinaire r(actuel->data(), actuel->size());
        try
        {
            compte = r.LireInt32();
            // Bytes after the counted records are an append cut before its count was raised:
            // the new record goes where that one began.
            for (std::int32_t i = 0; i < compte; ++i)
            {
                T t;
                BinarySerializer::ReadObject(r, t);
            }
            fin = r.Position();
        }
        catch (const ErreurSauvegarde& e)
        {
            throw ErreurSauvegarde(chemin->string() + " : " + e.what());
        }
        if (r.Anomalie())
        {
            // The records did not parse exactly (another version of the type, or damage): where
            // they end is a guess, so a record put after them could read back garbled. The list
            // is read, the record added and the whole list rewritten in this type's form.
            std::vector<T> liste = ChargerListeChemin<T>(*chemin);
            liste.push_back(obj);
            EcrireListe(*chemin, liste);
            return existait;
        }
        if (fin < actuel->size())
            AccesFichier::Tronquer(*chemin, fin);
        BinarySerializer::WriteObject(w, obj);
        AccesFichier::EcrireA(*chemin, fin, w.Octets().data(), w.Octets().size());
        std::int32_t nouveauCompte = std::max<std::int32_t>(compte, 0) + 1;
        AccesFichier::EcrireA(*chemin, 0, reinterpret_cast<const std::uint8_t*>(&nouveauCompte), 4);
        return existait;
    }

    // Writes a new file holding the list's size and every record in order.
    template <class T>
    static void SauvegardeListe(const std::vector<T>& liste, std::string_view dossier, std::string_view nomFichier)
    {
        auto dossierChemin = CheminsSauvegarde::Dossier(dossier);
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!dossierChemin || !chemin)
            return;
        AccesFichier::CreerDossier(*dossierChemin);
        EcrireListe(*chemin, liste);
    }

    // Replaces the record at `index` when 0 <= index < size and rewrites the file.
    template <class T>
    static void ModifierObjetBinaire(int index, const T& nouvelObjet, std::string_view dossier,
                                     std::string_view nomFichier)
    {
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return;
        std::vector<T> liste = ChargerListeChemin<T>(*chemin);
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
            return;
        liste[static_cast<std::size_t>(index)] = nouvelObjet;
        EcrireListe(*chemin, liste);
    }

    // Replaces the first record whose `nom` field equals `nom` exactly and rewrites the file.
    template <class T>
    static void ModifierObjetBinaire(std::string_view nom, const T& nouvelObjet, std::string_view dossier,
                                     std::string_view nomFichier)
    {
        auto chemin = CheminListe<T>(dossier, nomFichier);
        if (!chemin)
            return;
        std::vector<T> liste = ChargerListeChemin<T>(*chemin);
        std::ptrdiff_t i = IndexParNom(liste, nom);
        if (i < 0)
            return;
        liste[static_cast<std::size_t>(i)] = nouvelObjet;
        EcrireListe(*chemin, liste);
    }

    // --- Building blocks shared with SauvegardesBinaire ---

    template <class T>
    static std::optional<std::filesystem::path> CheminListe(std::string_view dossier, std::string_view nomFichier)
    {
        if (!CheminsSauvegarde::NomValide(nomFichier))
            return CheminsSauvegarde::Fichier(dossier, nomFichier); // logs the refusal
        std::string nom(nomFichier);
        nom.append("_").append(BinarySerializer::GetPublicFields<T>().Nom()).append(".bin");
        return CheminsSauvegarde::Fichier(dossier, nom);
    }

    template <class T>
    static std::vector<T> ChargerListeChemin(const std::filesystem::path& chemin)
    {
        auto octets = AccesFichier::LireTout(chemin);
        if (!octets)
            return {};
        try
        {
            LecteurBinaire r(octets->data(), octets->size());
            std::int32_t compte = r.LireInt32();
            std::vector<T> liste;
            if (compte <= 0)
                return liste;
            if (static_cast<std::size_t>(compte) > r.Restant() / 4)
                throw ErreurSauvegarde("le compte " + std::to_string(compte) + " dépasse ce que le fichier contient");
            // Records are made as they are read, room reserved only for what the bytes left could
            // plausibly hold: a damaged count never allocates far more than the file contains.
            liste.reserve(std::min<std::size_t>(static_cast<std::size_t>(compte), r.Restant() / 64));
            for (std::int32_t i = 0; i < compte; ++i)
                BinarySerializer::ReadObject(r, liste.emplace_back());
            return liste;
        }
        catch (const ErreurSauvegarde& e)
        {
            throw ErreurSauvegarde(chemin.string() + " : " + e.what());
        }
    }

    template <class T>
    static void EcrireListe(const std::filesystem::path& chemin, const std::vector<T>& liste)
    {
        EcrivainBinaire w;
        w.EcrireInt32(static_cast<std::int32_t>(liste.size()));
        for (const T& t : liste)
            BinarySerializer::WriteObject(w, t);
        AccesFichier::EcrireAtomique(chemin, w.Octets());
    }

    // Position of the first record whose text field `nom` equals `nom`; -1 when none (or when the
    // type has no such field).
    template <class T>
    static std::ptrdiff_t IndexParNom(const std::vector<T>& liste, std::string_view nom)
    {
        const DescriptionChamp* champ = BinarySerializer::GetPublicFields<T>().Trouver("nom");
        if (!champ || champ->genre != GenreChamp::Texte)
            return -1;
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (*static_cast<const std::string*>(champ->Adresse(&liste[i])) == nom)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
};
