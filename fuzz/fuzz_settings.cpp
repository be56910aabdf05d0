// The settings reader on hostile bytes: the file is read at start-up as
// the program does, in portable mode inside the target's own folder.
#include "FuzzMain.h"

#include "common/ConfigPelko.h"

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    pelkofuzz::UsePortableSettings();
    pelkofuzz::PutFile(ConfigPelko::GetLocalFileName().ToStdString(), data, size);
    ConfigPelko::Create();
    ConfigPelko::Get()->Load();
    ConfigPelko::Destroy();
    return 0;
}
