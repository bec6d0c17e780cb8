#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class DescriptionType;

// Kind of a stored field. Autre fields (enumerations, 64-bit integers, colours...) are stored as
// their name alone.
enum class GenreChamp
{
    Entier,         // int32_t
    Double,         // double
    Flottant,       // float
    Booleen,        // bool
    Texte,          // std::string (UTF-8)
    Enregistrement, // a nested record type (has a static DescriptionChamps())
    Tableau,        // std::vector<E>; only record elements are stored, others by count alone
    Autre
};

// Type-erased access to a std::vector<E> field.
struct OperationsTableau
{
    GenreChamp genreElement = GenreChamp::Autre;
    const DescriptionType* (*descriptionElement)() = nullptr; // record elements only
    std::size_t (*taille)(const void* tableau) = nullptr;
    void (*vider)(void* tableau) = nullptr;
    void (*reserver)(void* tableau, std::size_t n) = nullptr;
    void (*redimensionner)(void* tableau, std::size_t n) = nullptr;
    void (*retirerDernier)(void* tableau) = nullptr;
    // Appends a default element and gives its address (null for std::vector<bool>).
    void* (*ajouter)(void* tableau) = nullptr;
    const void* (*element)(const void* tableau, std::size_t i) = nullptr;
};

// One public field: its stored name, kind, and how to reach it on a record.
struct DescriptionChamp
{
    std::string nom;
    GenreChamp genre = GenreChamp::Autre;
    std::function<void*(void*)> adresse; // record -> member
    const DescriptionType* (*descriptionEnregistrement)() = nullptr;
    const OperationsTableau* tableau = nullptr;
    // Autre fields that are whole numbers (enumerations, 64-bit integers), for the JSON mapping.
    std::int64_t (*lireEntier64)(const void* membre) = nullptr;
    void (*ecrireEntier64)(void* membre, std::int64_t valeur) = nullptr;

    void* Adresse(void* enregistrement) const { return adresse(enregistrement); }
    const void* Adresse(const void* enregistrement) const { return adresse(const_cast<void*>(enregistrement)); }
};

// The public fields of one record type, in declaration order: the stored order of the record.
class DescriptionType
{
public:
    template <class T>
    static DescriptionType De(std::string nomType, std::initializer_list<DescriptionChamp> champs)
    {
        return DescriptionType(std::move(nomType), champs, [](void* p) { *static_cast<T*>(p) = T{}; });
    }

    // Short type name: used in file names ("Vehicules_Vehicule.bin") and warnings.
    const std::string& Nom() const { return nom_; }
    const std::vector<DescriptionChamp>& Champs() const { return champs_; }
    // Exact, case-sensitive match; null when the type has no such field.
    const DescriptionChamp* Trouver(std::string_view nom) const;
    // Puts the record back to what its default constructor makes.
    void Reinitialiser(void* enregistrement) const { reinitialiser_(enregistrement); }

private:
    DescriptionType(std::string nom, std::initializer_list<DescriptionChamp> champs, void (*reinitialiser)(void*));

    std::string nom_;
    std::vector<DescriptionChamp> champs_;
    struct HashTexte
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, HashTexte, std::equal_to<>> index_;
    void (*reinitialiser_)(void*);
};

namespace detail_enregistrement
{
template <class T, class = void>
struct EstEnregistrement : std::false_type
{
};
template <class T>
struct EstEnregistrement<T, std::void_t<decltype(T::DescriptionChamps())>>
    : std::is_same<decltype(T::DescriptionChamps()), const DescriptionType&>
{
};

template <class T>
struct EstVecteur : std::false_type
{
};
template <class E, class A>
struct EstVecteur<std::vector<E, A>> : std::true_type
{
    using Element = E;
};

template <class M>
constexpr bool EstNombreAutre = std::is_enum_v<M> || (std::is_integral_v<M> && !std::is_same_v<M, bool> &&
                                                      !std::is_same_v<M, std::int32_t>);

template <class M>
constexpr GenreChamp GenreDe()
{
    if constexpr (std::is_same_v<M, std::int32_t>)
        return GenreChamp::Entier;
    else if constexpr (std::is_same_v<M, double>)
        return GenreChamp::Double;
    else if constexpr (std::is_same_v<M, float>)
        return GenreChamp::Flottant;
    else if constexpr (std::is_same_v<M, bool>)
        return GenreChamp::Booleen;
    else if constexpr (std::is_same_v<M, std::string>)
        return GenreChamp::Texte;
    else if constexpr (EstEnregistrement<M>::value)
        return GenreChamp::Enregistrement;
    else if constexpr (EstVecteur<M>::value)
        return GenreChamp::Tableau;
    else
        return GenreChamp::Autre;
}

template <class M>
const DescriptionType* DescriptionDe()
{
    return &M::DescriptionChamps();
}

template <class V>
const OperationsTableau* OperationsDe()
{
    using E = typename EstVecteur<V>::Element;
    static const OperationsTableau ops = [] {
        OperationsTableau o;
        o.genreElement = GenreDe<E>();
        if constexpr (EstEnregistrement<E>::value)
            o.descriptionElement = &DescriptionDe<E>;
        o.taille = [](const void* t) { return static_cast<const V*>(t)->size(); };
        o.vider = [](void* t) { static_cast<V*>(t)->clear(); };
        o.reserver = [](void* t, std::size_t n) { static_cast<V*>(t)->reserve(n); };
        o.redimensionner = [](void* t, std::size_t n) { static_cast<V*>(t)->resize(n); };
        o.retirerDernier = [](void* t) { static_cast<V*>(t)->pop_back(); };
        if constexpr (!std::is_same_v<E, bool>)
        {
            o.ajouter = [](void* t) -> void* { return &static_cast<V*>(t)->emplace_back(); };
            o.element = [](const void* t, std::size_t i) -> const void* { return &(*static_cast<const V*>(t))[i]; };
        }
        return o;
    }();
    return &ops;
}
} // namespace detail_enregistrement

// One line of a record's field table: the stored name and the member. The kind follows from the
// member's type: int32_t, double, float, bool, std::string, a record type, std::vector<...>;
// enumerations and other integers are stored by name only. Anything else must be declared with
// ChampAutre, so that a forgotten record description never goes unnoticed.
template <class R, class M>
DescriptionChamp ChampStocke(std::string nom, M R::*membre)
{
    using namespace detail_enregistrement;
    constexpr GenreChamp genre = GenreDe<M>();
    static_assert(genre != GenreChamp::Autre || EstNombreAutre<M>,
                  "type de champ inconnu : donner sa DescriptionChamps() ou le déclarer avec ChampAutre");
    DescriptionChamp c;
    c.nom = std::move(nom);
    c.genre = genre;
    c.adresse = [membre](void* r) -> void* { return &(static_cast<R*>(r)->*membre); };
    if constexpr (genre == GenreChamp::Enregistrement)
        c.descriptionEnregistrement = &DescriptionDe<M>;
    if constexpr (genre == GenreChamp::Tableau)
        c.tableau = OperationsDe<M>();
    if constexpr (EstNombreAutre<M>)
    {
        c.lireEntier64 = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const M*>(p)); };
        c.ecrireEntier64 = [](void* p, std::int64_t v) { *static_cast<M*>(p) = static_cast<M>(v); };
    }
    return c;
}

// A public field of a kind the format does not store (a colour, a list...): its name alone.
template <class R, class M>
DescriptionChamp ChampAutre(std::string nom, M R::*membre)
{
    DescriptionChamp c;
    c.nom = std::move(nom);
    c.genre = GenreChamp::Autre;
    c.adresse = [membre](void* r) -> void* { return &(static_cast<R*>(r)->*membre); };
    return c;
}
