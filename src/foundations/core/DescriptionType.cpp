/*
 * Keeps a record type's fields in declared order beside a hash index from name to position, which
 * Trouver uses instead of scanning.
 */
#include "DescriptionType.h"

DescriptionType::DescriptionType(std::string nom, std::initializer_list<DescriptionChamp> champs,
                                 void (*reinitialiser)(void*))
    : nom_(std::move(nom)), champs_(champs), reinitialiser_(reinitialiser)
{
    index_.reserve(champs_.size());
    for (std::size_t i = 0; i < champs_.size(); ++i)
        index_.emplace(champs_[i].nom, i); // a repeated name keeps its first field
}

const DescriptionChamp* DescriptionType::Trouver(std::string_view nom) const
{
    // The transparent hash allows this search without building a std::string.
    auto it = index_.find(nom);
    return it == index_.end() ? nullptr : &champs_[it->second];
}
