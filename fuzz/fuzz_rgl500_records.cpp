// The RGL500's records and controller-wide configurations (data logging,
// greeting, function overview) on hostile bytes: the first byte chooses,
// the rest is read as its image bytes (cut or padded with zeros to the
// record's size) and then as the elements inside its parent in a project
// file; after each it is written again, as a save or a function-data write
// would.
#include "FuzzMain.h"
#include "FuzzRecordXml.h"

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataEinVar.h"
#include "Rgl500/DataZeitProg.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// What the target does with every record.
struct Record {
    // The position is passed by reference and must end up just past the last byte written, because
    // BlockSize takes the record's size from how far it moved.
    std::function<void(char*&)> schreib;
    std::function<void(DatEeprom&, const char*&)> lies;
    std::function<void(d2aIOHandlerXMLWrite&)> save;
    std::function<void(d2aIOHandlerXMLPull&)> load;
};

// The four callables hold r by reference and copy nothing, so r must outlive the returned Record,
// and all four work on the same object.
template <class T> Record Halte(T& r)
{
    return {[&r](char*& pos) { r.SchreibEeprom(pos); }, [&r](DatEeprom& i, const char*& pos) { r.LiesEeprom(i, pos); },
            [&r](d2aIOHandlerXMLWrite& w) { r.Save(w); }, [&r](d2aIOHandlerXMLPull& p) { r.Load(p); }};
}

struct Umgebung {
    // Must stay declared before ev, whose initializer calls rgl.Get(): members are initialized in
    // the order of their declaration.
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    r500Wert wert{"w", 0, 13, 3, 0, 127, 131, 255};
    r500WertAusEin ausEin{"st"};
    r500ZeitProg zp{2, 2, 1, 50};
    r500AusVar misch{nullptr, 1, r500AusVarTyp::Mischer, "M", "M"};
    r500AusVar dreh{nullptr, 2, r500AusVarTyp::Drehzahl, "D", "D"};
    r500EinVar ev{rgl.Get(), "EV", "EV", r500EinVarTyp::Digital, false};

    Record Waehle(uint8_t b)
    {
        // The remainder is 0 to 16, and 11 has no case of its own, so it takes the default branch;
        // a first byte of 28, for example, gives 11 and picks m_BenDefBez.
        switch (b % 17) {
        case 0:
            return Halte(wert);
        case 1:
            return Halte(ausEin);
        case 2:
            // The record is stored in two parts behind one another. Both callables go through them
            // in the same order, configuration then data, with one shared position, so changing
            // the order in just one would read each part from the other's bytes.
            return {[this](char*& pos) {
                        zp.SchreibEepromKonf(pos);
                        zp.SchreibEepromData(pos);
                    },
                    [this](DatEeprom& i, const char*& pos) {
                        zp.LiesEepromKonf(i, pos);
                        zp.LiesEepromData(i, pos);
                    },
                    [this](d2aIOHandlerXMLWrite& w) { zp.Save(w); }, [this](d2aIOHandlerXMLPull& p) { zp.Load(p); }};
        case 3:
            return Halte(misch);
        case 4:
            return Halte(dreh);
        case 5:
            return Halte(rgl->m_EingangListe[8]);
        case 6:
            return Halte(rgl->m_EingangListe[15]);
        case 7:
            return Halte(rgl->m_AusgangListe[3]);
        case 8:
            return Halte(rgl->m_AusgangListe[14]);
        case 9:
            return Halte(rgl->m_AusgangListe[16]);
        case 10:
            return Halte(rgl->m_AntiBlockierSchutz);
        case 12:
            return Halte(ev);
        case 14:
            return Halte(rgl->m_CanDatLog);
        case 15:
            return Halte(rgl->m_Begruessung);
        case 16:
            return Halte(rgl->m_FunkUeber);
        case 13:
            // This choice is exercised through XML only. The empty image callables leave the
            // position alone, so its block size is 0.
            return {[](char*&) {}, [](DatEeprom&, const char*&) {},
                    [this](d2aIOHandlerXMLWrite& w) { rgl->m_Netzwerk.m_Eingaenge[20].Save(w); },
                    [this](d2aIOHandlerXMLPull& p) { rgl->m_Netzwerk.m_Eingaenge[20].Load(p); }};
        default:
            return Halte(rgl->m_BenDefBez);
        }
    }
};

// Finds the size by a trial write, which must fit into the 4096 bytes of the buffer.
size_t BlockSize(const Record& record)
{
    std::vector<char> buffer(0x1000, 0);
    char* pos = buffer.data();
    record.schreib(pos);
    return size_t(pos - buffer.data());
}

void FromImage(const Record& record, const uint8_t* data, size_t size)
{
    const size_t block = BlockSize(record);
    DatEeprom image;
    // At least one byte is allocated even for a record whose block size is 0.
    image.Alloc(uint32_t(std::max<size_t>(block, 1)), 0);
    // With a block of 24 bytes, 10 input bytes leave the last 14 at zero, and 40 input bytes lose
    // their last 16.
    std::memcpy(image.GetData(), data, std::min(size, block));
    const char* pos = image.GetData();
    record.lies(image, pos);
    // Uses the size measured before the read, so what was read must not make the record write
    // more.
    std::vector<char> out(block + 1);
    char* to = out.data();
    record.schreib(to);
}

void FromXml(const Record& record, const uint8_t* data, size_t size)
{
    pelkofuzz::ProjectReader reader;
    pelkofuzz::ProjectWriter writer;
    pelkofuzz::ThroughParentElement(reader, writer, data, size, record.load, record.save);
    // Measured again here, after the load, so the size fits the contents just loaded.
    std::vector<char> out(BlockSize(record) + 1);
    char* to = out.data();
    record.schreib(to);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    // Built anew for each input, so no record state carries over to the next, and declared before
    // record, which refers into it.
    Umgebung umgebung;
    const Record record = umgebung.Waehle(data[0]);
    FromImage(record, data + 1, size - 1);
    // Gets the same bytes and the same object, so the load starts from whatever the image pass
    // left in the record.
    FromXml(record, data + 1, size - 1);
    return 0;
}
