#include "BinarySerializer.h"

#include "Log.h"

#include <algorithm>
#include <string>

namespace
{
// Smallest stored record: its first int32 (an unversioned record of a type without fields).
constexpr std::size_t TailleMinimaleEnregistrement = 4;
// Arrays of non-record elements store only a count; a larger one is taken as damage.
constexpr std::int32_t TailleMaxTableauSansElements = 1 << 16;
} // namespace

void BinarySerializer::Ecrire(EcrivainBinaire& w, const void* record, const DescriptionType& type)
{
    const auto& champs = type.Champs();
    w.EcrireInt32(FORMAT_VERSION);
    w.EcrireInt32(static_cast<std::int32_t>(champs.size()));
    for (const DescriptionChamp& c : champs)
    {
        w.EcrireTexte(c.nom);
        const void* p = c.Adresse(record);
        switch (c.genre)
        {
        case GenreChamp::Entier:
            w.EcrireInt32(*static_cast<const std::int32_t*>(p));
            break;
        case GenreChamp::Double:
            w.EcrireDouble(*static_cast<const double*>(p));
            break;
        case GenreChamp::Flottant:
            w.EcrireFloat(*static_cast<const float*>(p));
            break;
        case GenreChamp::Booleen:
            w.EcrireBooleen(*static_cast<const bool*>(p));
            break;
        case GenreChamp::Texte:
            w.EcrireTexte(*static_cast<const std::string*>(p));
            break;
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
        case GenreChamp::Autre:
            break;
        }
    }
}

void BinarySerializer::Lire(LecteurBinaire& r, void* record, const DescriptionType& type)
{
    std::size_t debut = r.Position();
    std::int32_t version = r.LireInt32();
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
        r.Positionner(debut);
        LireAncienFormat(r, record, type);
    }
}

void BinarySerializer::LireNouveauFormat(LecteurBinaire& r, void* record, const DescriptionType& type,
                                         std::int32_t fieldCount)
{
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
            return;
        }
        if (const DescriptionChamp* champ = type.Trouver(nom))
        {
            if (r.Fin())
            {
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
    r.LireInt32();
    for (const DescriptionChamp& champ : type.Champs())
        LireValeur(r, record, champ);
}

void BinarySerializer::LireValeur(LecteurBinaire& r, void* record, const DescriptionChamp& c)
{
    void* p = c.Adresse(record);
    try
    {
        switch (c.genre)
        {
        case GenreChamp::Entier:
            *static_cast<std::int32_t*>(p) = r.LireInt32();
            break;
        case GenreChamp::Double:
            *static_cast<double*>(p) = r.LireDouble();
            break;
        case GenreChamp::Flottant:
            *static_cast<float*>(p) = r.LireFloat();
            break;
        case GenreChamp::Booleen:
            *static_cast<bool*>(p) = r.LireBooleen();
            break;
        case GenreChamp::Texte:
            *static_cast<std::string*>(p) = r.LireTexte();
            break;
        case GenreChamp::Enregistrement:
        {
            const DescriptionType& type = *c.descriptionEnregistrement();
            type.Reinitialiser(p);
            Lire(r, p, type);
            break;
        }
        case GenreChamp::Tableau:
            LireTableau(r, p, *c.tableau);
            break;
        case GenreChamp::Autre:
            break;
        }
    }
    catch (const ErreurSauvegarde&)
    {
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
        if (compte > TailleMaxTableauSansElements)
            throw ErreurSauvegarde("Nombre d'éléments hors limite");
        ops.redimensionner(tableau, static_cast<std::size_t>(compte));
        return;
    }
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
        void* e = ops.ajouter(tableau);
        try
        {
            Lire(r, e, element);
        }
        catch (const ErreurSauvegarde&)
        {
            // A cut element is dropped; the whole ones read before it stay.
            r.SignalerAnomalie();
            ops.retirerDernier(tableau);
            break;
        }
    }
}

void BinarySerializer::SkipUnknownValue(LecteurBinaire& r)
{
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
    switch (c.genre)
    {
    case GenreChamp::Texte:
        static_cast<std::string*>(p)->clear();
        break;
    case GenreChamp::Entier:
        *static_cast<std::int32_t*>(p) = 0;
        break;
    case GenreChamp::Double:
        *static_cast<double*>(p) = 0.0;
        break;
    case GenreChamp::Flottant:
        *static_cast<float*>(p) = 0.0f;
        break;
    case GenreChamp::Booleen:
        *static_cast<bool*>(p) = false;
        break;
    case GenreChamp::Tableau:
        c.tableau->vider(p);
        break;
    case GenreChamp::Enregistrement:
        c.descriptionEnregistrement()->Reinitialiser(p);
        break;
    case GenreChamp::Autre:
        break;
    }
}
