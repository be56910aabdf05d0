// The drag-and-drop record of copied elements on hostile clipboard bytes:
// read, and when accepted written again, which must give the same bytes.
#include "FuzzMain.h"

#include "Rgl700/controller/DnDZocoInfo.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r700DnDZocoInfo info;
    if (!info.SetData(size, data))
        return 0;
    std::vector<char> buf(info.GetDataSize());
    if (buf.size() != size || !info.GetDataHere(buf.data()) || std::memcmp(buf.data(), data, size) != 0)
        std::abort();
    return 0;
}
