// The RGL500's function and message areas on hostile bytes: the first 44
// definitions of 8 bytes, then the 44 records of 128 bytes, then the 8
// message ids and the 8 message records of 16 bytes (each cut or padded
// with zeros). The definition pass creates the blocks the bytes name, each
// block reads the record of its own slot, the ids create the message
// blocks, which read their records, and all areas are written again into
// fresh ones, as a function-data write after an import would. The test blocks
// stand in for the types without a class of their own; the program's
// blocks take their types as they are registered.
#include "FuzzMain.h"

#include "../tests/Rgl500/R500TestBlocks.h"
#include "Rgl500/FunkMeldung.h"
#include "codec/DatEeprom.h"

#include <algorithm>
#include <cstring>

namespace
{

void r500FuzzLies(const uint8_t* data, size_t size, uint32_t bytes, DatEeprom& image)
{
    image.Alloc(bytes, 0);
    if (size > 0)
        std::memcpy(image.GetData(), data, std::min<size_t>(size, bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static const bool registriert = [] {
        r500RegistriereTestFunks();
        r500RegistriereFunktionen();
        return true;
    }();
    (void)registriert;
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    r500Funktionen& funks = rgl->m_Funktionen;
    const uint32_t defs = uint32_t(funks.GetAnzRgl() * r500Funktion::DefGroesse);
    const uint32_t records = uint32_t(funks.GetAnzRgl() * r500Funktion::RecordGroesse);

    DatEeprom defImage, recImage;
    r500FuzzLies(data, size, defs, defImage);
    const size_t rest = size > defs ? size - defs : 0;
    r500FuzzLies(data + std::min<size_t>(size, defs), rest, records, recImage);
    const char* pos = defImage.GetData();
    funks.LiesEepromDefs(defImage, pos);
    pos = recImage.GetData();
    funks.LiesEeprom(recImage, pos);

    r500Meldungen& melds = rgl->m_Meldungen;
    const uint32_t ids = uint32_t(melds.GetAnzRgl());
    const uint32_t meldRecords = ids * uint32_t(r500FunkMeldung::Groesse);
    const size_t vorMeld = std::min<size_t>(size, size_t(defs) + records);
    DatEeprom idImage, meldImage;
    r500FuzzLies(data + vorMeld, size - vorMeld, ids, idImage);
    const size_t vorRec = std::min<size_t>(size, vorMeld + ids);
    r500FuzzLies(data + vorRec, size - vorRec, meldRecords, meldImage);
    pos = idImage.GetData();
    melds.LiesEepromIds(idImage, pos);
    pos = meldImage.GetData();
    melds.LiesEeprom(meldImage, pos);

    DatEeprom out;
    out.Alloc(std::max(defs, records), 0xFF);
    char* to = out.GetData();
    funks.SchreibEepromDefs(to);
    to = out.GetData();
    funks.SchreibEeprom(to);
    to = out.GetData();
    melds.SchreibEepromIds(to);
    melds.SchreibEeprom(to);
    return 0;
}
