/*
 * Spreads the fields of an attitude sentence over static members by position, and resets them to
 * their "absent" values. DecodeNmeaTRA reads through the three getters, which check the index and
 * turn a missing or unreadable field into a default, so a short sentence still overwrites old
 * values.
 */
#include "TRA.h"

#include "LectureNombre.h"

std::string_view TRA::GetString(std::span<const std::string_view> champs, std::size_t index)
{
    // With 5 fields, index 4 is the last one read and index 5 gives an empty view.
    return index < champs.size() ? champs[index] : std::string_view{};
}

double TRA::GetDouble(std::span<const std::string_view> champs, std::size_t index)
{
    return LectureNombre::Decimal(GetString(champs, index)).value_or(NAN);
}

int TRA::GetInt(std::span<const std::string_view> champs, std::size_t index)
{
    return LectureNombre::Entier(GetString(champs, index)).value_or(-1);
}

void TRA::DecodeNmeaTRA(std::span<const std::string_view> champs)
{
    // Sized to this sentence, so extra fields of a longer previous one disappear.
    tra.resize(champs.size());
    for (std::size_t i = 0; i < champs.size(); ++i)
        tra[i].assign(champs[i]);
    type.assign(GetString(champs, 0));
    utcTime.assign(GetString(champs, 1));
    heading = GetDouble(champs, 2);
    pitch = GetDouble(champs, 3);
    roll = GetDouble(champs, 4);
    solStatus = GetInt(champs, 5);
    nbSat = GetInt(champs, 6);
    ageCorrection = GetDouble(champs, 7);
    stationID = GetDouble(champs, 8);
    checkSum = GetInt(champs, 9);
    stateTerminator.assign(GetString(champs, 10));
}

void TRA::Reinitialiser()
{
    // DecodeNmeaTRA does not write this text, but the reset clears it with the rest.
    traComplete.clear();
    tra.clear();
    type.clear();
    utcTime.clear();
    heading = pitch = roll = NAN;
    solStatus = nbSat = checkSum = -1;
    ageCorrection = stationID = NAN;
    stateTerminator.clear();
}
