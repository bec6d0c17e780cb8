/*
 * Stores records by walking their type descriptions, nested records and arrays by recursion.
 * Ecrire puts a version and a field count first, then each field's name and value. Lire looks at
 * the first int32 to choose between fields matched by name and fields read in declared order.
 * Damage is flagged on the reader with SignalerAnomalie and contained where possible: a field
 * falls back to its default, an array keeps its whole elements, and reading goes on.
 */
#include "BinarySerializer.h"

#include "Log.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace
{
// Smallest stored record: its first int32 (an unversioned record of a type without fields).
constexpr std::size_t TailleMinimaleEnregistrement = 4;
// Arrays of non-record elements store only a count; a larger one is taken as damage.
constexpr std::int32_t TailleMaxTableauSansElements = 1 << 16;

// Calls `f` with the field's value at `p`, typed by its kind, for the plain kinds (number, flag,
// text); false for records, arrays and the kinds that are not stored.
template <class Adresse, class F>
bool SurValeurSimple(GenreChamp genre, Adresse p, F&& f)
{
    // Gives a reference typed by kind, const when the address is const, so writing and reading
    // share one switch. decltype(auto) keeps it a reference: with plain auto, LireValeur would
    // fill a copy and the field would stay unchanged.
    auto valeur = [p]<class T>() -> decltype(auto) {
        if constexpr (std::is_const_v<std::remove_pointer_t<Adresse>>)
            return *static_cast<const T*>(p);
        else
            return *static_cast<T*>(p);
    };
    switch (genre)
    {
    case GenreChamp::Entier:
        f(valeur.template operator()<std::int32_t>());
        return true;
    case GenreChamp::Double:
        f(valeur.template operator()<double>());
        return true;
    case GenreChamp::Flottant:
        f(valeur.template operator()<float>());
        return true;
    case GenreChamp::Booleen:
        f(valeur.template operator()<bool>());
        return true;
    case GenreChamp::Texte:
        f(valeur.template operator()<std::string>());
        return true;
    default:
        return false;
    }
}

// The overload is picked by the field's exact type, so a kind added to SurValeurSimple needs one
// here and one among the readers below.
void EcrireValeur(EcrivainBinaire& w, std::int32_t v) { w.EcrireInt32(v); }
void EcrireValeur(EcrivainBinaire& w, double v) { w.EcrireDouble(v); }
void EcrireValeur(EcrivainBinaire& w, float v) { w.EcrireFloat(v); }
void EcrireValeur(EcrivainBinaire& w, bool v) { w.EcrireBooleen(v); }
void EcrireValeur(EcrivainBinaire& w, const std::string& v) { w.EcrireTexte(v); }

void LireValeurSimple(LecteurBinaire& r, std::int32_t& v) { v = r.LireInt32(); }
void LireValeurSimple(LecteurBinaire& r, double& v) { v = r.LireDouble(); }
void LireValeurSimple(LecteurBinaire& r, float& v) { v = r.LireFloat(); }
void LireValeurSimple(LecteurBinaire& r, bool& v) { v = r.LireBooleen(); }
void LireValeurSimple(LecteurBinaire& r, std::string& v) { v = r.LireTexte(); }
} // namespace

void BinarySerializer::Ecrire(EcrivainBinaire& w, const void* record, const DescriptionType& type)
{
    const auto& champs = type.Champs();
    w.EcrireInt32(FORMAT_VERSION);
    w.EcrireInt32(static_cast<std::int32_t>(champs.size()));
    for (const DescriptionChamp& c : champs)
    {
        // The name goes before the value so that reading does not depend on the order of the
        // fields.
        w.EcrireTexte(c.nom);
        const void* p = c.Adresse(record);
        if (SurValeurSimple(c.genre, p, [&w](const auto& v) { EcrireValeur(w, v); }))
            continue;
        switch (c.genre)
        {
        case GenreChamp::Enregistrement:
            Ecrire(w, p, *c.descriptionEnregistrement());
            break;
        case GenreChamp::Tableau:
        {
            const OperationsTableau& ops = *c.tableau;
            std::size_t n = ops.taille(p);
            w.EcrireInt32(static_cast<std::int32_t>(n));
            if (ops.descriptionElement)
            {
                const DescriptionType& element = *ops.descriptionElement();
                for (std::size_t i = 0; i < n; ++i)
                    Ecrire(w, ops.element(p, i), element);
            }
            break;
        }
        // A kind that is not stored leaves its name with no value after it; LireValeur reads
        // nothing for it either, so both sides stay in step.
        default:
            break;
        }
    }
}

void BinarySerializer::Lire(LecteurBinaire& r, void* record, const DescriptionType& type)
{
    // Kept because the first int32 may turn out not to be a version.
    std::size_t debut = r.Position();
    std::int32_t version = r.LireInt32();
    // 1 to 999 counts as a version; anything else, such as 0 or 1200, marks a record without one.
    // From version 2 the fields carry names. In version 1 the count is read but not used, the
    // declared fields deciding.
    if (version >= 1 && version <= 999)
    {
        std::int32_t n = r.LireInt32();
        if (version >= 2)
            LireNouveauFormat(r, record, type, n);
        else
            LireAncienFormat(r, record, type);
        // Text, array and record fields are values here: none can be left absent.
    }
    else
    {
        // Steps back because LireAncienFormat reads and drops one leading int32 itself; without
        // this it would swallow the start of the first field.
        r.Positionner(debut);
        LireAncienFormat(r, record, type);
    }
}

void BinarySerializer::LireNouveauFormat(LecteurBinaire& r, void* record, const DescriptionType& type,
                                         std::int32_t fieldCount)
{
    // A field the stream does not mention keeps the value it had on entry, and a name that comes
    // twice keeps the last value. A zero or negative count reads nothing.
    for (std::int32_t i = 0; i < fieldCount; ++i)
    {
        if (r.Fin())
        {
            r.SignalerAnomalie();
            Log::Avertissement("[BinarySerializer] Fin du flux atteinte avant de lire tous les champs pour " +
                               type.Nom());
            return;
        }
        std::string_view nom;
        try
        {
            nom = r.LireTexteBrut();
        }
        catch (const ErreurSauvegarde&)
        {
            r.SignalerAnomalie();
            Log::Avertissement("[BinarySerializer] Impossible de lire le nom du champ à la position " +
                               std::to_string(r.Position()));
            // Without a name there is no telling where the next field starts, so the rest of the
            // record is given up and the fields already read are kept.
            return;
        }
        if (const DescriptionChamp* champ = type.Trouver(nom))
        {
            if (r.Fin())
            {
                // The name was the last thing in the stream: the field is reset so that it does
                // not keep an older value.
                r.SignalerAnomalie();
                ValeurParDefaut(record, *champ);
            }
            else
                LireValeur(r, record, *champ);
        }
        else
            SkipUnknownValue(r);
    }
}

void BinarySerializer::LireAncienFormat(LecteurBinaire& r, void* record, const DescriptionType& type)
{
    // This int32 is dropped. In a version 1 record it comes after the version and the count, so
    // three integers precede the first field.
    r.LireInt32();
    for (const DescriptionChamp& champ : type.Champs())
        LireValeur(r, record, champ);
}

void BinarySerializer::LireValeur(LecteurBinaire& r, void* record, const DescriptionChamp& c)
{
    void* p = c.Adresse(record);
    try
    {
        if (SurValeurSimple(c.genre, p, [&r](auto& v) { LireValeurSimple(r, v); }))
            return;
        switch (c.genre)
        {
        case GenreChamp::Enregistrement:
        {
            const DescriptionType& type = *c.descriptionEnregistrement();
            // Reset first, so that a field absent from the stored record gets its default and not
            // what the object held before.
            type.Reinitialiser(p);
            Lire(r, p, type);
            break;
        }
        case GenreChamp::Tableau:
            LireTableau(r, p, *c.tableau);
            break;
        default:
            break;
        }
    }
    catch (const ErreurSauvegarde&)
    {
        // Stops the error at this field, which may be half filled, and lets the caller go on with
        // the next one. A nested record that throws is reset whole.
        r.SignalerAnomalie();
        ValeurParDefaut(record, c);
    }
}

void BinarySerializer::LireTableau(LecteurBinaire& r, void* tableau, const OperationsTableau& ops)
{
    std::int32_t compte = r.LireInt32();
    if (compte < 0)
        throw ErreurSauvegarde("Nombre d'éléments négatif");
    ops.vider(tableau);
    if (!ops.descriptionElement)
    {
        // Such elements take no bytes in the stream, so the count cannot be checked against what
        // is left. 65536 is accepted, 65537 throws, and LireValeur then leaves the array empty.
        if (compte > TailleMaxTableauSansElements)
            throw ErreurSauvegarde("Nombre d'éléments hors limite");
        ops.redimensionner(tableau, static_cast<std::size_t>(compte));
        return;
    }
    // The count is not trusted for memory: 1,000,000 announced with 400 bytes left reserves
    // min(1000000, 400 / 4) = 100 places.
    const DescriptionType& element = *ops.descriptionElement();
    // Never reserve more than the bytes left could hold.
    ops.reserver(tableau, std::min<std::size_t>(static_cast<std::size_t>(compte),
                                                r.Restant() / TailleMinimaleEnregistrement));
    for (std::int32_t i = 0; i < compte; ++i)
    {
        if (r.Fin())
        {
            // Fewer elements than counted: what follows this record is no longer where it ends.
            r.SignalerAnomalie();
            break;
        }
        // The element is added first and filled in place, which is why a failure has to take it
        // off again.
        void* e = ops.ajouter(tableau);
        try
        {
            Lire(r, e, element);
        }
        catch (const ErreurSauvegarde&)
        {
            // A cut element is dropped; the whole ones read before it stay.
            r.SignalerAnomalie();
            // LireValeur has already dealt with damage inside a field, so what arrives here is a
            // record cut in its leading integers. The start of a next element is unknown, so the
            // loop ends.
            ops.retirerDernier(tableau);
            break;
        }
    }
}

void BinarySerializer::SkipUnknownValue(LecteurBinaire& r)
{
    // Flagged even when the skip succeeds: the stream does not say what kind the value has, and it
    // is passed over as a text, which a number or an array does not match.
    r.SignalerAnomalie();
    try
    {
        r.LireTexteBrut();
    }
    catch (const ErreurSauvegarde&)
    {
    }
}

void BinarySerializer::ValeurParDefaut(void* record, const DescriptionChamp& c)
{
    void* p = c.Adresse(record);
    // Value-initialised by type: 0 for numbers, false for flags, empty for text.
    if (SurValeurSimple(c.genre, p, [](auto& v) { v = std::remove_reference_t<decltype(v)>{}; }))
        return;
    switch (c.genre)
    {
    case GenreChamp::Tableau:
        c.tableau->vider(p);
        break;
    case GenreChamp::Enregistrement:
        c.descriptionEnregistrement()->Reinitialiser(p);
        break;
    default:
        break;
    }
}
