// The RGL500's device records and network on hostile bytes: the first byte
// chooses. The control settings, potentiostat, four-byte record and network
// settings read the rest as their image bytes (cut or padded with zeros to
// the record's size), the control and network settings then also as their
// "rgl" element of a project file or of an element library, and each is
// written again as a function-data write and a save would. The last choice
// reads the rest as the network elements of a drawing, updated from the
// controller (their numbers index its network lists), asked for their
// records and long designations, and written again.
#include "FuzzElemente.h"
#include "FuzzMain.h"
#include "FuzzRecordXml.h"

#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

namespace
{

struct Record {
    size_t groesse;
    std::function<void(char*&)> schreib;
    std::function<void(DatEeprom&, const char*&)> lies;
    std::function<void(d2aIOHandlerXMLWrite&)> save;
    std::function<void(d2aIOHandlerXMLPull&)> load;
};

template <class T> Record Bild(T& r, size_t groesse)
{
    return {groesse, [&r](char*& pos) { r.SchreibEeprom(pos); },
            [&r](DatEeprom& i, const char*& pos) { r.LiesEeprom(i, pos); }, nullptr, nullptr};
}

template <class T> Record BildUndXml(T& r, size_t groesse)
{
    Record record = Bild(r, groesse);
    record.save = [&r](d2aIOHandlerXMLWrite& w) { r.Save(w); };
    record.load = [&r](d2aIOHandlerXMLPull& p) { r.Load(p); };
    return record;
}

void AusBild(const Record& record, const uint8_t* data, size_t size)
{
    DatEeprom image;
    image.Alloc(uint32_t(record.groesse), 0);
    if (size > 0)
        std::memcpy(image.GetData(), data, std::min(size, record.groesse));
    const char* pos = image.GetData();
    record.lies(image, pos);
    std::vector<char> out(record.groesse);
    char* to = out.data();
    record.schreib(to);
}

void AusXml(const Record& record, const uint8_t* data, size_t size, bool bibliothek)
{
    pelkofuzz::ProjectReader reader;
    reader.SetBibliothek(bibliothek);
    pelkofuzz::ProjectWriter writer;
    writer.SetBibliothek(bibliothek);
    pelkofuzz::ThroughParentElement(reader, writer, data, size, record.load, record.save);
    std::vector<char> out(record.groesse);
    char* to = out.data();
    record.schreib(to);
}

void Elemente(RGL500& rgl, const uint8_t* data, size_t size)
{
    ZoInitConnectionRules();
    // Referenced, so that files can create the elements by class name.
    static const d2aSmrtPtr<ZocoEinAus> known[] = {new r500ZocoNWEingang, new r500ZocoNWStatus,
                                                   new r500ZocoNWAusgang};
    pelkofuzz::ElementeLesen(rgl, data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    const uint8_t wahl = data[0] % 5;
    const bool bibliothek = data[0] & 0x80;
    ++data;
    --size;
    Record record;
    switch (wahl) {
    case 0:
        record = BildUndXml(rgl->m_KontrollFunk, r500KontrollFunk::Groesse);
        break;
    case 1:
        record = Bild(rgl->m_Potentiostat, r500Potentiostat::Groesse);
        break;
    case 2:
        record = Bild(rgl->m_Pdr, r500Pdr::Groesse);
        break;
    case 3:
        record = BildUndXml(rgl->m_Netzwerk, r500Netzwerk::Groesse);
        break;
    default:
        Elemente(*rgl, data, size);
        return 0;
    }
    AusBild(record, data, size);
    if (record.load)
        AusXml(record, data, size, bibliothek);
    return 0;
}
