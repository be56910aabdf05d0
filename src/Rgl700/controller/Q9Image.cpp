/*
 * Turns a controller's data into one flat byte image and back, and puts that image into a data
 * file. Layout works out where each area starts for a given controller, version and form; Fill and
 * Interpret both take their positions from it, so a size changed there moves the areas for writing
 * and reading alike. The function and VEXA areas are walked twice, definitions first and then
 * contents. Around this, SchreibDatDatei fills, sets the checksum and then compresses, while
 * LiesDatDatei expands, checks and then interprets.
 */
#include "Rgl700/controller/Q9Image.h"

#include "codec/RGLDatDatei.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"

#include "common/ZOTranslation.h"

namespace
{

// Records 1..anz of a vector whose element 0 is a placeholder; each area
// is exactly anz records long.
template <class V> void Q9ImageSchreibNr(const V* v, int anz, char* pos)
{
    // pos is this function's own copy and moves on with each record, so the caller's pointer stays
    // put. A missing or short vector ends the loop early and leaves the rest of the area as it
    // was.
    for (int nr = 1; v && nr <= anz && nr < int(v->size()); ++nr)
        (*v)[size_t(nr)].SchreibEeprom(pos);
}

template <class V> void Q9ImageLiesNr(V* v, int anz, DatEeprom& ee, const char* pos)
{
    for (int nr = 1; v && nr <= anz && nr < int(v->size()); ++nr)
        (*v)[size_t(nr)].LiesEeprom(ee, pos);
}

void Q9ImageSchreibU16(char* pos, uint32_t wert)
{
    // Low byte first: 0x0102 is stored as 02 01.
    pos[0] = char(wert & 0xFF);
    pos[1] = char((wert >> 8) & 0xFF);
}

uint32_t Q9ImageLiesU16(const char* pos)
{
    // The casts to uint8_t matter where char is signed: a byte 0x80 would otherwise widen to
    // 0xFFFFFF80 and spoil the upper bits.
    return uint32_t(uint8_t(pos[0])) | uint32_t(uint8_t(pos[1])) << 8;
}

// The M-Bus block of a bus with these counts.
uint32_t Q9ImageMBusGroesse(int32_t geraete, int32_t eingaenge)
{
    (void)geraete;
    return uint32_t(r700MBusSettings::Groesse + eingaenge * r700MBusEingang::Record);
}

} // namespace

// Each start is the previous start plus the size of the previous area. An area the controller or
// the version lacks gets size 0, so its start equals that of the next one; Interpret uses this to
// see whether Modbus and KNX are present. Inserting or reordering an area here changes every later
// position.
Q9ImageLayout Q9Image::Layout(const ReglerQ9& rgl, int32_t version, const Q9ImageForm& form)
{
    Q9ImageLayout l;
    l.funk = FunkOffset;
    l.eing = l.funk + uint32_t(rgl.GetMaxFunktionen()) * r700Funktion::FunkEepromSize;
    l.ausg = l.eing + uint32_t(rgl.GetAnzEingaenge()) * EingEepromSize;
    l.bs = l.ausg + uint32_t(rgl.GetAnzAusgaenge()) * AusgEepromSize;
    // Only a model with outputs keeps the protection in its image.
    l.fix = l.bs + (rgl.GetAnzAusgaenge() > 0 ? uint32_t(r700BlockierSchutz::GetBlockGroesse(version)) : 0);
    l.sx = l.fix + uint32_t(rgl.GetAnzFixwerte()) * FixwEepromSize;
    l.can = l.sx + (rgl.GetSXBus() ? uint32_t(r700SX::BlockGroesse) : 0);
    l.can2 = l.can + uint32_t(rgl.GetCANBus()->GetBlockGroesse(version));
    l.einst = l.can2 + (rgl.GetCANBus2() ? uint32_t(r700CANBus2::BlockGroesse) : 0);
    l.datLog = l.einst + r700GeraeteEinst::EepromSize;
    l.bdb = l.datLog + r700DatLog::BlockGroesse;
    l.vexa = l.bdb + uint32_t(rgl.GetBenDefBezListe()->GetBlockGroesse(version));
    // An image older than the first VEXA version has no room for the devices, even if the
    // controller itself has them.
    const bool mitVexa = rgl.GetVexaGeraete() && version >= form.ersteVexaVersion;
    l.mbus = l.vexa + (mitVexa ? uint32_t(r700VexaGeraete::VexaGeAreaSize) : 0);
    // A device count of 0 or more in the form marks a foreign image. Its M-Bus block is then sized
    // by the counts of the form instead of those of the controller's bus, and Modbus and KNX take
    // no room.
    const bool fremd = form.fremdMBusGeraete >= 0;
    uint32_t mbus = 0;
    if (const r700MBus* bus = rgl.GetMBus())
        mbus = fremd ? Q9ImageMBusGroesse(form.fremdMBusGeraete, form.fremdMBusEin) : uint32_t(bus->GetBlockGroesse());
    l.modbus = l.mbus + mbus;
    const r700Modbus* modbus = fremd || version < form.ersteModbusVersion ? nullptr : rgl.GetModbus();
    l.knx = l.modbus + (modbus ? uint32_t(modbus->GetBlockGroesse()) : 0);
    const r700KnxBus* knx = fremd ? nullptr : rgl.GetKnx();
    l.ende = l.knx + (knx ? uint32_t(knx->GetBlockGroesse()) : 0);
    return l;
}

uint32_t Q9Image::GeraeteEinstPos(const ReglerQ9& rgl, int32_t version)
{
    return Layout(rgl, version).einst;
}

uint32_t Q9Image::Ende(const ReglerQ9& rgl)
{
    return Layout(rgl, Version).ende;
}

bool Q9Image::Fill(const ReglerQ9& rgl, DatEeprom& ee)
{
    const Q9ImageLayout l = Layout(rgl, Version);
    // Checked before the first byte is written, so an image that is too small stays untouched.
    if (l.ende > ee.GetGroesse()) {
        wxFAIL_MSG("pos - start <= ee.GetGroesse()");
        return false;
    }
    ee.SetDataFormatVersion(Version);
    char* const start = ee.GetData();
    Q9ImageSchreibU16(start + VersionOffset, Version);
    bool ok = true;
    char* pos = start + l.funk;
    if (const r700Funktionen* funks = rgl.GetFunktionen()) {
        ok = funks->SchreibEepromDefs(pos);
        pos = start + l.funk;
        // The call stands before the && so that the contents are written even when the definitions
        // reported a failure; the failure still reaches the result.
        ok = funks->SchreibEeprom(pos) && ok;
    }
    Q9ImageSchreibNr(rgl.GetEingaenge(), rgl.GetAnzEingaenge(), start + l.eing);
    Q9ImageSchreibNr(rgl.GetAusgaenge(), rgl.GetAnzAusgaenge(), start + l.ausg);
    if (rgl.GetAnzAusgaenge() > 0) {
        pos = start + l.bs;
        rgl.GetBlockierSchutz()->SchreibEeprom(pos);
    }
    Q9ImageSchreibNr(rgl.GetFixwerte(), rgl.GetAnzFixwerte(), start + l.fix);
    if (const r700SX* sx = rgl.GetSXBus()) {
        pos = start + l.sx;
        sx->SchreibEeprom(pos);
    }
    pos = start + l.can;
    rgl.GetCANBus()->SchreibEeprom(pos);
    if (const r700CANBus2* can2 = rgl.GetCANBus2()) {
        pos = start + l.can2;
        can2->SchreibEeprom(pos);
    }
    pos = start + l.einst;
    rgl.GetGeraeteEinst()->SchreibEeprom(pos);
    // No new start is set for this block and the next: pos runs on from the device settings. The
    // three writes must therefore keep the order of Layout, and each must leave pos at the end of
    // its block.
    rgl.GetDatLog()->SchreibEeprom(pos);
    rgl.GetBenDefBezListe()->SchreibEeprom(pos);
    if (const r700VexaGeraete* geraete = rgl.GetVexaGeraete()) {
        pos = start + l.vexa;
        ok = geraete->SchreibEepromDefs(pos) && ok;
        pos = start + l.vexa;
        geraete->SchreibEeprom(pos);
    }
    if (const r700MBus* mbus = rgl.GetMBus()) {
        pos = start + l.mbus;
        mbus->SchreibEeprom(pos);
    }
    if (const r700Modbus* modbus = rgl.GetModbus()) {
        pos = start + l.modbus;
        modbus->SchreibEeprom(pos);
    }
    if (const r700KnxBus* knx = rgl.GetKnx()) {
        pos = start + l.knx;
        knx->SchreibEeprom(pos);
    }
    return ok;
}

int32_t Q9Image::LiesVersion(DatEeprom& ee)
{
    // Two unsigned bytes give 0 to 65535, so the -1 returned for a version that is too new cannot
    // be mistaken for a real one. Older versions pass and are left to Layout.
    const int32_t version = int32_t(Q9ImageLiesU16(ee.GetData() + VersionOffset));
    ee.SetDataFormatVersion(version);
    if (version > Version) {
        ee.AddError(ZOTr("Datenformat wird nicht unterstützt."));
        return -1;
    }
    return version;
}

// The order matters: size, version and expert code are checked first, then the definitions are
// read, and the contents come last. A failure in the checks or definitions stops at once, whereas
// errors in the contents let the remaining areas be read and only turn the result to false. After
// such a false, the controller already holds values from the image.
bool Q9Image::Interpret(ReglerQ9& rgl, DatEeprom& ee, const Q9ImageForm& form)
{
    ee.GetErrors().Clear();
    ee.GetNotes().Clear();
    if (Ende(rgl) > ee.GetGroesse() || ee.GetGroesse() <= VersionOffset + 2) {
        ee.AddError(ZOTr("Ungültige Daten."));
        return false;
    }
    const int32_t version = LiesVersion(ee);
    if (version < 0)
        return false;
    const Q9ImageLayout l = Layout(rgl, version, form);
    const char* const start = ee.GetData();
    r700GeraeteEinst& einst = *rgl.GetGeraeteEinst();
    // Compared before any definition is read, so a differing code ends the import ahead of the
    // data areas.
    if (!einst.IsSameExpCode(ee, start + l.einst + r700GeraeteEinst::ExpCodeOffset)) {
        ee.AddError(ZOTr("Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich."));
        return false;
    }
    const char* pos = start + l.funk;
    r700Funktionen* funks = rgl.GetFunktionen();
    if (funks)
        funks->LiesEepromDefs(ee, pos);
    // The list was cleared at the start and the checks above return on their own errors, so
    // whatever stands here comes from the function definitions.
    if (!ee.GetErrors().IsEmpty()) {
        ee.AddError(ZOTr("Funktionsdefinitionen fehlerhaft. Einlesen abgebrochen."));
        return false;
    }
    // Null for an older image switches off both VEXA steps below. Layout gave the area no bytes
    // then, and its start is already that of the M-Bus block.
    r700VexaGeraete* geraete = version >= form.ersteVexaVersion ? rgl.GetVexaGeraete() : nullptr;
    if (geraete) {
        pos = start + l.vexa;
        geraete->LiesEepromDefs(ee, pos);
        if (!ee.GetErrors().IsEmpty()) {
            ee.AddError(ZOTr("VEXA-Gerätedefinitionen fehlerhaft. Einlesen abgebrochen."));
            return false;
        }
    }
    pos = start + l.funk;
    if (funks)
        funks->LiesEeprom(ee, pos);
    Q9ImageLiesNr(rgl.GetEingaenge(), rgl.GetAnzEingaenge(), ee, start + l.eing);
    Q9ImageLiesNr(rgl.GetAusgaenge(), rgl.GetAnzAusgaenge(), ee, start + l.ausg);
    if (rgl.GetAnzAusgaenge() > 0) {
        pos = start + l.bs;
        rgl.GetBlockierSchutz()->LiesEeprom(ee, pos);
    }
    Q9ImageLiesNr(rgl.GetFixwerte(), rgl.GetAnzFixwerte(), ee, start + l.fix);
    if (r700SX* sx = rgl.GetSXBus()) {
        pos = start + l.sx;
        sx->LiesEeprom(ee, pos);
    }
    pos = start + l.can;
    rgl.GetCANBus()->LiesEeprom(ee, pos);
    if (r700CANBus2* can2 = rgl.GetCANBus2()) {
        pos = start + l.can2;
        can2->LiesEeprom(ee, pos);
    }
    pos = start + l.einst;
    einst.LiesEeprom(ee, pos);
    pos = start + l.datLog;
    rgl.GetDatLog()->LiesEeprom(ee, pos);
    pos = start + l.bdb;
    rgl.GetBenDefBezListe()->LiesEeprom(ee, pos);
    if (geraete) {
        pos = start + l.vexa;
        geraete->LiesEeprom(ee, pos);
    }
    if (r700MBus* mbus = rgl.GetMBus()) {
        pos = start + l.mbus;
        // The reader needs the counts the foreign image was laid out with, the same ones Layout
        // used for the size of the block.
        if (form.fremdMBusGeraete >= 0)
            mbus->LiesEeprom(ee, pos, size_t(form.fremdMBusGeraete), size_t(form.fremdMBusEin));
        else
            mbus->LiesEeprom(ee, pos);
    }
    // Layout gives this area bytes only if the controller has the bus, so GetModbus needs no null
    // test here. The same holds for KNX below.
    if (l.knx > l.modbus) {
        pos = start + l.modbus;
        rgl.GetModbus()->LiesEeprom(ee, pos);
    }
    if (l.ende > l.knx) {
        pos = start + l.knx;
        rgl.GetKnx()->LiesEeprom(ee, pos);
    }
    return ee.GetErrors().IsEmpty();
}

bool Q9Image::SchreibDatDatei(const ReglerQ9& rgl, DatDatei& dat, int32_t device, int32_t model,
                              const std::function<bool(DatEeprom&)>& fill, bool komprimiert)
{
    if (!dat.Init(device, model, rgl.GetCANBus()->m_Settings.m_Knoten.GetWert()))
        return false;
    DatEeprom& ee = dat.GetEeprom();
    // The checksum is set on the filled, still uncompressed data; LiesDatDatei therefore expands
    // before it checks.
    if (!fill(ee) || !ee.SetCrc())
        return false;
    // A file that cannot be compressed is still a valid file.
    if (komprimiert)
        ee.Compress();
    return true;
}

int Q9Image::LiesDatDatei(ReglerQ9& rgl, DatDatei& dat, wxString& errors, wxString& warnings,
                          const ReglerQ9& referenz, const std::function<bool(DatEeprom&)>& interpret,
                          bool komprimiert)
{
    // Must come before interpret: Interpret compares the expert code in the image with the code
    // held by rgl, which is thereby that of the reference.
    rgl.GetGeraeteEinst()->UebernimmCodes(*referenz.GetGeraeteEinst());
    DatEeprom& ee = dat.GetEeprom();
    // A model that never compresses has no compressed image to expand.
    const bool entpackt = !ee.IsCompressed() || (komprimiert && ee.Decompress());
    if (entpackt && ee.CheckCrc() && interpret(ee))
        return 0;
    // Covers the case where expanding was refused or failed without a message of its own, so that
    // the caller gets a reason along with the 4.
    if (entpackt == false && ee.GetErrors().IsEmpty())
        ee.AddError(ZOTr("Ungültige Daten."));
    errors = ee.GetErrors().Join();
    warnings = ee.GetNotes().Join();
    return 4;
}
