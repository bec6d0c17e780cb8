#pragma once
#include "DescriptionType.h"
#include "EcrivainBinaire.h"
#include "ErreurSauvegarde.h"
#include "IBinaireSerializable.h"
#include "LecteurBinaire.h"
#include "Vector3d.h"

#include <cstdint>

// Field-named binary record format: int32 version (2), int32 field count, then per public field
// its name (LEB128 length + UTF-8) and its value. Readers match entries by name, so a type may
// gain fields and still read older files; the unnamed older forms (version 1, unversioned) are
// read too. A damaged value takes its kind's default; only a record too short for its header
// throws ErreurSauvegarde.
//
// Declaring a saved record — the header, fields in their stored order:
//
//     #include "BinarySerializer.h"
//
//     struct PortSerie : IBinaireSerializable
//     {
//         std::string nom;
//         std::int32_t vitesse = 115200;
//         bool actif = false;
//         Vector3d position;               // nested record
//         std::vector<Sections> sections;  // array of records: elements stored
//         TARNIS_ENREGISTREMENT
//     };
//
// and its table, once, in PortSerie.cpp — one line per public field, in declaration order
// (the order is part of the stored form; the text is the stored name, misspellings kept):
//
//     const DescriptionType& PortSerie::DescriptionChamps()
//     {
//         static const DescriptionType description = DescriptionType::De<PortSerie>("PortSerie", {
//             ChampStocke("nom", &PortSerie::nom),
//             ChampStocke("vitesse", &PortSerie::vitesse),
//             ChampStocke("actif", &PortSerie::actif),
//             ChampStocke("position", &PortSerie::position),
//             ChampStocke("sections", &PortSerie::sections),
//         });
//         return description;
//     }
//
// The kind follows from the member type (int32_t, double, float, bool, std::string, a record,
// std::vector<...>); enumerations and other integers are stored by name only; any other type
// (a colour, a list kept only at run time but public) is declared with ChampAutre(name, member).
// The same table serves the JSON mapping (JsonHelper). The type name given to De<>() names the
// list files ("PortSerie1Param_PortSerie.bin").
#define TARNIS_ENREGISTREMENT                                                                           \
public:                                                                                                 \
    static const DescriptionType& DescriptionChamps();                                                  \
    void WriteToBinary(EcrivainBinaire& writer) const override { BinarySerializer::WriteObject(writer, *this); } \
    void ReadFromBinary(LecteurBinaire& reader) override { BinarySerializer::ReadObject(reader, *this); }

class BinarySerializer
{
public:
    static constexpr std::int32_t FORMAT_VERSION = 2;

    // Writes the record in the current form.
    template <class T>
    static void WriteObject(EcrivainBinaire& writer, const T& record)
    {
        Ecrire(writer, &record, GetPublicFields<T>());
    }

    // Reads one record in any accepted form into a record holding its initial values; the reader
    // is left just after the record. Throws ErreurSauvegarde only when the record's header is cut.
    template <class T>
    static void ReadObject(LecteurBinaire& reader, T& record)
    {
        Lire(reader, &record, GetPublicFields<T>());
    }

    // The field table of a record type, built once per type for the whole run.
    template <class T>
    static const DescriptionType& GetPublicFields()
    {
        return T::DescriptionChamps();
    }

    // Type-erased forms, for code that holds a record by its description.
    static void Ecrire(EcrivainBinaire& writer, const void* record, const DescriptionType& type);
    static void Lire(LecteurBinaire& reader, void* record, const DescriptionType& type);

    // Sets a field to its kind's default (empty text, 0, false, empty array, default record).
    static void ValeurParDefaut(void* record, const DescriptionChamp& champ);

private:
    static void LireNouveauFormat(LecteurBinaire& reader, void* record, const DescriptionType& type,
                                  std::int32_t fieldCount);
    static void LireAncienFormat(LecteurBinaire& reader, void* record, const DescriptionType& type);
    static void LireValeur(LecteurBinaire& reader, void* record, const DescriptionChamp& champ);
    static void LireTableau(LecteurBinaire& reader, void* tableau, const OperationsTableau& ops);
    static void SkipUnknownValue(LecteurBinaire& reader);
};
