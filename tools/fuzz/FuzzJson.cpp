// Old JSON lists: any text gives records, none, or the reader's own error.
#include "JsonHelper.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{
struct SousJson : IBinaireSerializable
{
    double largeurSection = 0;
    std::string etiquette;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& SousJson::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<SousJson>(
        "SousJson", {ChampStocke("largeurSection", &SousJson::largeurSection), ChampStocke("etiquette", &SousJson::etiquette)});
    return d;
}

struct VehiculeJson : IBinaireSerializable
{
    std::string marque;
    std::int32_t indexVehicule = 0;
    double empattement = 0;
    bool actif = false;
    Vector3d antenne;
    std::vector<SousJson> sections;
    TARNIS_ENREGISTREMENT
};
const DescriptionType& VehiculeJson::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<VehiculeJson>(
        "Vehicule", {ChampStocke("marque", &VehiculeJson::marque), ChampStocke("indexVehicule", &VehiculeJson::indexVehicule),
                     ChampStocke("empattement", &VehiculeJson::empattement), ChampStocke("actif", &VehiculeJson::actif),
                     ChampStocke("antenne", &VehiculeJson::antenne), ChampStocke("sections", &VehiculeJson::sections)});
    return d;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    try
    {
        JsonHelper::FromJson<VehiculeJson>(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    }
    catch (const std::exception&)
    {
        // malformed JSON is the reader's documented error
    }
    return 0;
}
