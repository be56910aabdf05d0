// The function-data reader on hostile bytes: both kinds (the binary kind
// when the bytes start with its header, else the text kind), then the
// checksum and the decompression of what was read.
#include "FuzzMain.h"

#include "codec/RGLDatDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static const std::string path = pelkofuzz::WorkDir() + "/fuzz.dat";
    pelkofuzz::PutFile(path, data, size);
    DatDatei dat;
    if (dat.Load(path)) {
        DatEeprom& eeprom = dat.GetEeprom();
        if (eeprom.IsCompressed())
            eeprom.Decompress();
        eeprom.CheckCrc();
    }
    return 0;
}
