/*
 * Converts record lists to and from JSON by walking field descriptions at run time, so no record
 * type needs code of its own here. The header's templates pass in a type-erased vector with its
 * operations; objects, values and arrays then call each other recursively. The void pointers carry
 * no type, so the GenreChamp passed along with each one decides the cast. Reading is strict about
 * the document as a whole but lenient about single values.
 */
#include "JsonHelper.h"

#include "TexteUtf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace
{
void LireObjet(const json& objet, void* record, const DescriptionType& type);
void LireTableau(const json& valeurs, void* tableau, const OperationsTableau& ops);

// Integers are taken as 64 bits and then clamped, other numbers are cut toward zero first:
// 3000000000 gives 2147483647, and -2.9 gives -2.
std::int32_t EnEntier32(const json& v)
{
    if (v.is_number_integer())
    {
        auto n = v.get<std::int64_t>();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
    double d = v.get<double>();
    // NaN would pass through the clamp, and converting it to an integer is undefined, so
    // non-finite values become 0.
    if (!std::isfinite(d))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
}

// Sets one value of a given kind from JSON; a value of the wrong JSON type leaves it as it is.
void LireValeur(const json& v, void* p, GenreChamp genre, const DescriptionType* (*description)(),
                const OperationsTableau* tableau, const DescriptionChamp* champ)
{
    // The casts are unchecked: p must point to exactly the type that genre stands for. The
    // description serves records only and tableau arrays only, while champ is null for array
    // elements.
    switch (genre)
    {
    case GenreChamp::Entier:
        if (v.is_number())
            *static_cast<std::int32_t*>(p) = EnEntier32(v);
        break;
    case GenreChamp::Double:
        if (v.is_number())
            *static_cast<double*>(p) = v.get<double>();
        break;
    case GenreChamp::Flottant:
        if (v.is_number())
            *static_cast<float*>(p) = static_cast<float>(v.get<double>());
        break;
    case GenreChamp::Booleen:
        if (v.is_boolean())
            *static_cast<bool*>(p) = v.get<bool>();
        break;
    case GenreChamp::Texte:
        if (v.is_string())
            *static_cast<std::string*>(p) = v.get<std::string>();
        break;
    case GenreChamp::Enregistrement:
        if (v.is_object())
            LireObjet(v, p, *description());
        break;
    case GenreChamp::Tableau:
        if (v.is_array())
            LireTableau(v, p, *tableau);
        break;
    case GenreChamp::Autre:
        // Such a field is reached only through its own 64-bit converter; without one, or with a
        // fractional number, it keeps its value.
        if (champ && champ->ecrireEntier64 && v.is_number_integer())
            champ->ecrireEntier64(p, v.get<std::int64_t>());
        break;
    }
}

void LireTableau(const json& valeurs, void* tableau, const OperationsTableau& ops)
{
    if (!ops.ajouter || ops.genreElement == GenreChamp::Tableau || ops.genreElement == GenreChamp::Autre)
        return; // arrays of arrays and of unmapped kinds are left as they are
    // An array present in the JSON replaces the stored elements instead of adding to them.
    ops.vider(tableau);
    ops.reserver(tableau, valeurs.size());
    // Each element is filled before the next is appended, as growing the array could move it. A
    // value of the wrong type still takes its place, so in [1, "x", 3] the 3 stays third.
    for (const json& v : valeurs)
        LireValeur(v, ops.ajouter(tableau), ops.genreElement, ops.descriptionElement, nullptr, nullptr);
}

void LireObjet(const json& objet, void* record, const DescriptionType& type)
{
    for (const DescriptionChamp& c : type.Champs())
    {
        // The field table drives the search, not the JSON members. A member that is null is found
        // but fits no kind, so the field keeps its value.
        auto it = objet.find(c.nom);
        if (it != objet.end())
            LireValeur(*it, c.Adresse(record), c.genre, c.descriptionEnregistrement, c.tableau, &c);
    }
}

json EcrireObjet(const void* record, const DescriptionType& type);

// An empty result means that the value has no JSON form here; callers then leave the member or
// element out instead of writing null.
std::optional<json> EcrireValeur(const void* p, GenreChamp genre, const DescriptionType* (*description)(),
                                 const OperationsTableau* tableau, const DescriptionChamp* champ)
{
    switch (genre)
    {
    case GenreChamp::Entier:
        return json(*static_cast<const std::int32_t*>(p));
    case GenreChamp::Double:
        return json(*static_cast<const double*>(p));
    case GenreChamp::Flottant:
        // Widening to double is exact, so a finite float comes back unchanged when it is read and
        // narrowed again.
        return json(static_cast<double>(*static_cast<const float*>(p)));
    case GenreChamp::Booleen:
        return json(*static_cast<const bool*>(p));
    case GenreChamp::Texte:
        // dump() throws on malformed UTF-8, so the text is repaired before it enters the document.
        return json(TexteUtf8::Assainir(*static_cast<const std::string*>(p)));
    case GenreChamp::Enregistrement:
        return EcrireObjet(p, *description());
    case GenreChamp::Tableau:
    {
        // Mirrors the limits of LireTableau: the whole member is left out, and a later read leaves
        // the field as it is.
        if (!tableau->element || tableau->genreElement == GenreChamp::Tableau ||
            tableau->genreElement == GenreChamp::Autre)
            return std::nullopt;
        json valeurs = json::array();
        std::size_t n = tableau->taille(p);
        for (std::size_t i = 0; i < n; ++i)
            if (auto v = EcrireValeur(tableau->element(p, i), tableau->genreElement, tableau->descriptionElement,
                                      nullptr, nullptr))
                valeurs.push_back(std::move(*v));
        return valeurs;
    }
    case GenreChamp::Autre:
        if (champ && champ->lireEntier64)
            return json(champ->lireEntier64(p));
        return std::nullopt;
    }
    return std::nullopt;
}

json EcrireObjet(const void* record, const DescriptionType& type)
{
    json objet = json::object();
    for (const DescriptionChamp& c : type.Champs())
        if (auto v = EcrireValeur(c.Adresse(record), c.genre, c.descriptionEnregistrement, c.tableau, &c))
            objet[c.nom] = std::move(*v);
    return objet;
}
} // namespace

bool JsonHelper::LireItems(std::string_view texte, void* tableau, const OperationsTableau& ops)
{
    json document;
    try
    {
        document = json::parse(texte.begin(), texte.end());
    }
    catch (const json::exception& e)
    {
        throw ErreurSauvegarde(std::string("JSON mal formé : ") + e.what());
    }
    if (!document.is_object())
        throw ErreurSauvegarde("Le JSON doit être un objet");
    auto items = document.find("Items");
    if (items == document.end() || !items->is_array())
        return false;
    // All checks on the document come before this point, so a false return or one of the
    // exceptions above leaves the caller's list untouched.
    ops.vider(tableau);
    ops.reserver(tableau, items->size());
    for (const json& element : *items)
    {
        void* record = ops.ajouter(tableau);
        // An element that is not an object still counts as a record, holding what ajouter gave it:
        // {"Items":[{},5]} yields two.
        if (element.is_object())
            LireObjet(element, record, *ops.descriptionElement());
    }
    return true;
}

// The operations must describe a list of records, since descriptionElement is called without a
// look at genreElement. An empty list gives {"Items":[]}.
std::string JsonHelper::EcrireItems(const void* tableau, const OperationsTableau& ops)
{
    json items = json::array();
    std::size_t n = ops.taille(tableau);
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(EcrireObjet(ops.element(tableau, i), *ops.descriptionElement()));
    json document = json::object();
    document["Items"] = std::move(items);
    return document.dump();
}
