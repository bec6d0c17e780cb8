// Old JSON lists: any text gives records, none, or the reader's own error.
#include "EnregistrementFuzz.h"
#include "JsonHelper.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    try
    {
        JsonHelper::FromJson<EnregistrementFuzz>(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    }
    catch (const std::exception&)
    {
        // malformed JSON is the reader's documented error
    }
    return 0;
}
