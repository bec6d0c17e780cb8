#pragma once
#include "JsonHelper.h"
#include "Log.h"
#include "SauvegardesBinaire.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One-time conversion of the old JSON vehicle and implement lists into list files. Each file is
// converted in memory and written once, then deleted, so a retry after a failure never appends
// the same records twice.
class MigrationSauvegardesRecursive
{
public:
    // The whole conversion, once per start: "Outils/Outils.json" then "Vehicules/Vehicules.json",
    // then every JSON file under both folders is deleted. A failure stops it there and is logged;
    // what was left is tried again at the next start. The record types come from the vehicle
    // layer: MigrerOutilsEtVehicules<Outil, Vehicule>().
    template <class TOutil, class TVehicule>
    static void MigrerOutilsEtVehicules()
    {
        try
        {
            std::filesystem::path racine = CheminsSauvegarde::Racine();
            Migrer<TOutil>((racine / "Outils" / "Outils.json").string(), (racine / "Outils").string(), "Outils",
                           "indexOutil");
            Migrer<TVehicule>((racine / "Vehicules" / "Vehicules.json").string(), (racine / "Vehicules").string(),
                              "Vehicules", "indexVehicule");
            SupprimerTousLesJson((racine / "Outils").string());
            SupprimerTousLesJson((racine / "Vehicules").string());
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[MigrationSauvegardesRecursive] Conversion interrompue : ") + e.what());
        }
    }

    // Converts one JSON file: its records go after those already in the list `nomFichier` of the
    // folder named by the last component of `dossierDestination`; then the JSON file is deleted.
    // `champIndex`, when given, names the int field that must equal each record's list position.
    // Errors (malformed JSON, I/O) are thrown and the JSON file then stays.
    // Against power cuts the JSON file is first renamed aside under a name that carries the
    // list's size before the conversion (ConversionEnCours); the list is written, then the aside
    // file removed. A conversion found aside at the next start is finished if the list has not
    // grown, and only dropped if it has: each record is converted exactly once.
    template <class T>
    static void Migrer(std::string_view cheminJson, std::string_view dossierDestination, std::string_view nomFichier,
                       std::string_view champIndex = {})
    {
        auto chemin = CheminsSauvegarde::Chemin(cheminJson);
        if (!chemin)
            return;
        const std::string dossier = DernierComposant(dossierDestination);
        for (const auto& [aside, tailleAvant] : ConversionsEnCours(*chemin))
            Convertir<T>(aside, std::nullopt, tailleAvant, dossier, nomFichier, champIndex);
        Convertir<T>(*chemin, *chemin, std::nullopt, dossier, nomFichier, champIndex);
    }

    // "<file>.conversion<n>": the JSON file set aside while it is converted after n records.
    static std::filesystem::path ConversionEnCours(const std::filesystem::path& json, std::size_t tailleAvant);
    // The conversions set aside beside `json`, with the list size each was started after.
    static std::vector<std::pair<std::filesystem::path, std::size_t>> ConversionsEnCours(const std::filesystem::path& json);

    // Deletes every "*.json" file in the folder (a full path under the save root) and below it.
    static void SupprimerTousLesJson(std::string_view dossier);

    // The whole file as UTF-8 (a UTF-8, UTF-16 or UTF-32 byte-order mark is honoured); none when
    // the file is missing.
    static std::optional<std::string> LireTexte(const std::filesystem::path& chemin);

private:
    // Converts `source`: the JSON file itself (json set), or a conversion found aside that was
    // started when the list held `tailleAvant` records.
    template <class T>
    static void Convertir(const std::filesystem::path& source, std::optional<std::filesystem::path> json,
                          std::optional<std::size_t> tailleAvant, const std::string& dossier,
                          std::string_view nomFichier, std::string_view champIndex)
    {
        std::optional<std::string> texte = LireTexte(source);
        if (!texte || texte->empty())
            return;
        std::optional<std::vector<T>> items = JsonHelper::FromJson<T>(*texte);
        if (!items || items->empty())
            return;
        std::vector<T> liste = SauvegardesBinaireGenerique::ChargerListe<T>(dossier, nomFichier);
        const std::size_t premier = liste.size();
        if (tailleAvant && premier > *tailleAvant)
        {
            AccesFichier::Supprimer(source); // already in the list: the cut came after its write
            return;
        }
        std::filesystem::path aside = source;
        if (json)
        {
            aside = ConversionEnCours(*json, premier);
            AccesFichier::Renommer(*json, aside);
        }
        for (T& t : *items)
            liste.push_back(std::move(t));
        if (const DescriptionChamp* index = ChampIndex<T>(champIndex))
            for (std::size_t i = premier; i < liste.size(); ++i)
                *static_cast<std::int32_t*>(index->Adresse(&liste[i])) = static_cast<std::int32_t>(i);
        try
        {
            SauvegardesBinaireGenerique::SauvegardeListe(liste, dossier, nomFichier);
        }
        catch (...)
        {
            // Nothing was converted: the JSON file goes back under its name for the next start.
            if (json)
            {
                std::error_code ec;
                if (!std::filesystem::exists(*json, ec))
                    AccesFichier::Renommer(aside, *json);
            }
            throw;
        }
        AccesFichier::Supprimer(aside);
    }

    static std::string DernierComposant(std::string_view dossier);

    template <class T>
    static const DescriptionChamp* ChampIndex(std::string_view nom)
    {
        if (nom.empty())
            return nullptr;
        const DescriptionChamp* c = BinarySerializer::GetPublicFields<T>().Trouver(nom);
        return c && c->genre == GenreChamp::Entier ? c : nullptr;
    }
};
