// The controller records on hostile bytes, read from their image block or
// from their project-file element, then written again as a save or a
// function-data write after a load would. The first byte chooses the
// record, the second the source (bit 7 set: image) and the version of the
// file (low five bits); the rest is the image block (cut or padded with
// zeros to the record's size) or the elements inside the record's parent.
#include "FuzzMain.h"
#include "FuzzRecordXml.h"

#include "../tests/Rgl700/FakeReglerQ9.h"
#include "codec/DatEeprom.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaBlockierSchutz.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/DataVexaGeAnb.h"
#include "Rgl700/values/DataZeitProg.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// What the target does with every record, whatever its class.
class Record
{
public:
    virtual ~Record() = default;
    virtual void Schreib(char*& pos) const = 0;
    virtual void Lies(DatEeprom& image, const char*& pos) = 0;
    virtual void Save(d2aIOHandlerXMLWrite& writer) const = 0;
    virtual void Load(d2aIOHandlerXMLPull& reader) = 0;
};

template <class T> class Held : public Record
{
public:
    template <class... Args> explicit Held(Args&&... args) : m_record(std::forward<Args>(args)...) {}
    void Schreib(char*& pos) const override { m_record.SchreibEeprom(pos); }
    void Lies(DatEeprom& image, const char*& pos) override { m_record.LiesEeprom(image, pos); }
    void Save(d2aIOHandlerXMLWrite& writer) const override { m_record.Save(writer); }
    void Load(d2aIOHandlerXMLPull& reader) override { m_record.Load(reader); }

private:
    T m_record;
};

// A device input with the output variable it keeps in step, as the device
// holds them.
class VexaEingang : public Record
{
public:
    explicit VexaEingang(ZocoAccess* geraet)
        : m_AusVar(geraet, 1, r700AusVarTyp::KeinAusgang, "E1", "Eingang 1", true,
                   r700VexaGeBenTyp("", 1, U8), Wert("E1", 0, Einheit(1), {-2732, 20000}, S32)),
          m_Eingang(geraet, &m_AusVar, 1, 0x1F)
    {
    }
    void Schreib(char*& pos) const override { m_Eingang.SchreibEeprom(pos); }
    void Lies(DatEeprom& image, const char*& pos) override
    {
        m_Eingang.LiesEeprom(image, pos);
        m_Eingang.UpdateAusVar();
    }
    void Save(d2aIOHandlerXMLWrite& writer) const override { m_Eingang.Save(writer); }
    void Load(d2aIOHandlerXMLPull& reader) override
    {
        m_Eingang.Load(reader);
        m_Eingang.UpdateAusVar();
    }

private:
    r700AusVarVexaGe m_AusVar;
    r700VexaEingang m_Eingang;
};

// A controller with a block (id 12, two outputs), a device (id 4), a
// system-value group and user-defined designations, so that sources and
// designations read from the bytes can name something.
struct Umgebung {
    pelkotest::FakeReglerQ9 rgl;
    pelkotest::FakeZoco block{&rgl};
    r700BenDefBezListe bdb{&rgl, 250};

    Umgebung()
    {
        rgl.funktionen[12] = {3, "Heizkreis 1", {"Vorlauf Soll", "Pumpe"}};
        rgl.vexaGeraete[4] = {1, "Raumbedienung", {"Raumtemperatur"}};
        rgl.systemwerte[2] = {"Uhrzeit", "Datum", "Wochentag"};
        rgl.typMasken = {1, 3, 3, 3, 3, 5, 5, 9, 17, 33, 1, 1, 1, 1, 1, 1, 1};
        rgl.benDefListe = &bdb;
        rgl.anz[pelkotest::FakeReglerQ9::ModbusEin] = 3;
        rgl.anzModbusAus = 2;
        rgl.anz[pelkotest::FakeReglerQ9::KnxEin] = 3;
        rgl.anzKnxAus = 2;
    }
};

using Factory = std::function<std::unique_ptr<Record>(Umgebung&)>;

const std::vector<Factory>& Factories()
{
    static const std::vector<Factory> factories = {
        [](Umgebung& u) {
            return std::make_unique<Held<r700EinVar>>(&u.block, 1, "Tv", "Vorlauf", false,
                                                      r700EinVarTyp("", 2, U8), true, r700BenTyp("", 3, U8),
                                                      Wert("Tv", 0, Einheit(1), {-500, 1500}, S32));
        },
        [](Umgebung& u) {
            return std::make_unique<Held<r700EinVar>>(&u.block, 0, "Fg", "Freigabe", true,
                                                      r700EinVarTyp("", 1, U8), false, r700BenTyp("", 2, U8),
                                                      WertAusEin("Fg", 1, S32));
        },
        [](Umgebung& u) {
            return std::make_unique<Held<r700EinVar>>(&u.rgl, "Ev", "Wert", r700EinVarTyp("", 2, U8), true);
        },
        [](Umgebung& u) {
            return std::make_unique<Held<r700AusVar>>(&u.block, 0, r700AusVarTyp::Schaltend, "A1", "Pumpe",
                                                      false);
        },
        [](Umgebung& u) {
            return std::make_unique<Held<r700AusVar>>(&u.block, 0, r700AusVarTyp::Modulierend, "A2",
                                                      "Mischer", false);
        },
        [](Umgebung& u) {
            return std::make_unique<Held<r700AusVarVexaGe>>(&u.block, 1, r700AusVarTyp::Schaltend, "G1",
                                                            "Relais", true, r700VexaGeBenTyp("", 2, U8),
                                                            Wert("towe", 0, Einheit(1), {-500, 1500}, S32));
        },
        [](Umgebung&) { return std::make_unique<Held<r700ZeitProg>>(2); },
        [](Umgebung& u) { return std::make_unique<Held<r700Ausgang>>(&u.rgl, 8, 0x3F); },
        [](Umgebung& u) { return std::make_unique<Held<r700Eingang>>(&u.rgl, 1, 0x3F); },
        [](Umgebung& u) { return std::make_unique<Held<r700BenDefBezListe>>(&u.rgl, 250); },
        [](Umgebung& u) { return std::make_unique<Held<r700BlockierSchutz>>(&u.rgl); },
        [](Umgebung& u) { return std::make_unique<Held<r700CANBus>>(&u.rgl, 1, "CAN 1"); },
        [](Umgebung& u) { return std::make_unique<Held<r700CANBus2>>(&u.rgl, 1, "CAN 2"); },
        [](Umgebung& u) { return std::make_unique<Held<r700SX>>(&u.rgl); },
        [](Umgebung&) { return std::make_unique<Held<r700GeraeteEinst>>(1, true); },
        [](Umgebung& u) { return std::make_unique<Held<r700Fixwert>>(&u.rgl, 3); },
        [](Umgebung& u) { return std::make_unique<Held<r700DatLog>>(&u.rgl); },
        [](Umgebung& u) { return std::make_unique<Held<r700Modbus>>(&u.rgl); },
        [](Umgebung& u) {
            // The largest M-Bus model: 8 devices, 64 inputs.
            u.rgl.anzMBusGeraete = 8;
            u.rgl.anz[pelkotest::FakeReglerQ9::MBusEin] = 64;
            return std::make_unique<Held<r700MBus>>(&u.rgl);
        },
        // The link header of a thermostat, which may use radio.
        [](Umgebung&) { return std::make_unique<Held<r700VexaGeAnb>>(3); },
        [](Umgebung& u) { return std::make_unique<VexaEingang>(&u.block); },
        [](Umgebung& u) { return std::make_unique<Held<r700VexaAusgang>>(&u.block, 2, 51); },
        [](Umgebung&) { return std::make_unique<Held<r700VexaBlockierSchutz>>(16); },
        [](Umgebung& u) { return std::make_unique<Held<r700KnxBus>>(&u.rgl); },
    };
    return factories;
}

// Bytes the record writes into its image block (the size of the block).
size_t BlockSize(const Record& record)
{
    static constexpr size_t Max = 0x10000;
    std::vector<char> buffer(Max, 0);
    char* pos = buffer.data();
    record.Schreib(pos);
    return size_t(pos - buffer.data());
}

void FromImage(Record& record, int32_t version, const uint8_t* data, size_t size)
{
    const size_t block = BlockSize(record);
    DatEeprom image;
    image.Alloc(uint32_t(block), 0);
    image.SetDataFormatVersion(version);
    std::memcpy(image.GetData(), data, std::min(size, block));
    const char* pos = image.GetData();
    record.Lies(image, pos);
    // What was read is written back into a block of the same size.
    DatEeprom out;
    out.Alloc(uint32_t(block), 0);
    char* to = out.GetData();
    record.Schreib(to);
}

void FromXml(Record& record, int version, const uint8_t* data, size_t size)
{
    pelkofuzz::ProjectReader reader;
    reader.SetDateiVersion(d2aVersion(1, 0, version));
    pelkofuzz::ProjectWriter writer;
    pelkofuzz::ThroughParentElement(
        reader, writer, data, size, [&](d2aIOHandlerXMLPull& in) { record.Load(in); },
        [&](d2aIOHandlerXMLWrite& out) { record.Save(out); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 2)
        return 0;
    Umgebung umgebung;
    const std::unique_ptr<Record> record = Factories()[data[0] % Factories().size()](umgebung);
    const bool image = (data[1] & 0x80) != 0;
    const int version = data[1] & 0x1F;
    if (image)
        FromImage(*record, version, data + 2, size - 2);
    else
        FromXml(*record, version, data + 2, size - 2);
    return 0;
}
