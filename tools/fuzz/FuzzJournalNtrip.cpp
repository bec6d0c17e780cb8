// NTRIP event logs: any file decodes into texts or an error, and what it encodes decodes back.
#include "CodecJournalNtrip.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    const CodecJournalNtrip::Lecture lecture = CodecJournalNtrip::Decoder(contenu);
    std::string recode;
    for (const std::string& t : lecture.textes)
        recode += CodecJournalNtrip::Encoder(t);
    const CodecJournalNtrip::Lecture relue = CodecJournalNtrip::Decoder(recode);
    if (relue.erreur || relue.textes.size() != lecture.textes.size())
        std::abort();
    (void)CodecJournalNtrip::Exporter(lecture.textes);
    return 0;
}
