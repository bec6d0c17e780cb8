#pragma once
#include "BinarySerializer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON lists of records: {"Items":[{...},{...}]}. Each object's members are the record's public
// fields by name (the same field table as the binary form); members that match no field are
// ignored and fields without a member keep their values. Nested records are objects, arrays are
// arrays, enumerations and other integers are numbers.
class JsonHelper
{
public:
    // The records of "Items"; none when the object has no "Items" array. Malformed JSON, or a
    // text that is not an object, throws ErreurSauvegarde.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json)
    {
        std::vector<T> items;
        if (!LireItems(json, &items, *detail_enregistrement::OperationsDe<std::vector<T>>()))
            return std::nullopt;
        return items;
    }

    // {"Items":[...]} holding every record of the list.
    template <class T>
    static std::string ToJson(const std::vector<T>& items)
    {
        return EcrireItems(&items, *detail_enregistrement::OperationsDe<std::vector<T>>());
    }

    static bool LireItems(std::string_view json, void* tableau, const OperationsTableau& ops);
    static std::string EcrireItems(const void* tableau, const OperationsTableau& ops);
};
