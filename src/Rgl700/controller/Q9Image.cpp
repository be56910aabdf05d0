#include "Rgl700/controller/Q9Image.h"

#include "codec/RGLDatDatei.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"

#include "common/ZOTranslation.h"

namespace
{

// Images of older versions hold smaller areas in front of the device
// settings (CAN bus with 32 outputs of each kind, smaller records) and in
// front of the device area (fewer user designations, no device area of
// the present size): how many bytes less, by version.
uint32_t WenigerVorGeraeteEinst(int32_t version)
{
    if (version <= 16)
        return 3136;
    return version == 17 ? 64 : 0;
}

uint32_t WenigerVorVexa(int32_t version)
{
    if (version <= 14)
        return 10640;
    if (version <= 16)
        return 3136;
    return version == 17 ? 64 : 0;
}

// Records 1..anz of a vector whose element 0 is a placeholder; each area
// is exactly anz records long.
template <class V> void SchreibNr(const V* v, int anz, int32_t groesse, char*& pos)
{
    char* const start = pos;
    for (int nr = 1; v && nr <= anz && nr < int(v->size()); ++nr)
        (*v)[size_t(nr)].SchreibEeprom(pos);
    pos = start + anz * groesse;
}

template <class V> void LiesNr(V* v, int anz, int32_t groesse, DatEeprom& ee, const char*& pos)
{
    const char* const start = pos;
    for (int nr = 1; v && nr <= anz && nr < int(v->size()); ++nr)
        (*v)[size_t(nr)].LiesEeprom(ee, pos);
    pos = start + anz * groesse;
}

int32_t BDBGroesse(const ReglerQ9& rgl)
{
    const int32_t anz = rgl.GetMaxBenDefBez();
    return anz * BDBEepromSize + r700BenDefBezListe::RestToEnd(anz);
}

void SchreibU16(char* pos, uint32_t wert)
{
    pos[0] = char(wert & 0xFF);
    pos[1] = char((wert >> 8) & 0xFF);
}

uint32_t LiesU16(const char* pos)
{
    return uint32_t(uint8_t(pos[0])) | uint32_t(uint8_t(pos[1])) << 8;
}

} // namespace

uint32_t Q9Image::GeraeteEinstPos(const ReglerQ9& rgl, int32_t version)
{
    const r700CANBus* can = rgl.GetCANBus();
    const uint32_t pos = FunkOffset + uint32_t(rgl.GetMaxFunktionen()) * r700Funktion::FunkEepromSize +
                         uint32_t(rgl.GetAnzEingaenge()) * EingEepromSize +
                         uint32_t(rgl.GetAnzAusgaenge()) * AusgEepromSize + BsEepromSize +
                         uint32_t(rgl.GetAnzFixwerte()) * FixwEepromSize + r700SX::BlockGroesse +
                         uint32_t(can ? can->GetBlockGroesse() : 0);
    return pos - WenigerVorGeraeteEinst(version);
}

uint32_t Q9Image::VexaDefPos(const ReglerQ9& rgl, int32_t version, int32_t ersteVexaVersion)
{
    if (version < ersteVexaVersion)
        return 0;
    const uint32_t pos = GeraeteEinstPos(rgl, Version) + r700GeraeteEinst::EepromSize + r700DatLog::BlockGroesse +
                         uint32_t(BDBGroesse(rgl));
    return pos - WenigerVorVexa(version);
}

uint32_t Q9Image::Ende(const ReglerQ9& rgl)
{
    uint32_t ende = VexaDefPos(rgl, Version, Version) + r700VexaGeraete::VexaGeAreaSize;
    if (const r700MBus* mbus = rgl.GetMBus())
        ende += uint32_t(mbus->GetBlockGroesse());
    if (const r700Modbus* modbus = rgl.GetModbus())
        ende += uint32_t(modbus->GetBlockGroesse());
    return ende;
}

bool Q9Image::Fill(const ReglerQ9& rgl, DatEeprom& ee)
{
    if (Ende(rgl) > ee.GetGroesse()) {
        wxFAIL_MSG("pos - start <= ee.GetGroesse()");
        return false;
    }
    ee.SetDataFormatVersion(Version);
    char* const start = ee.GetData();
    SchreibU16(start + VersionOffset, Version);
    bool ok = true;
    char* pos = start + FunkOffset;
    if (const r700Funktionen* funks = rgl.GetFunktionen()) {
        ok = funks->SchreibEepromDefs(pos);
        pos = start + FunkOffset;
        ok = funks->SchreibEeprom(pos) && ok;
    }
    pos = start + FunkOffset + rgl.GetMaxFunktionen() * r700Funktion::FunkEepromSize;
    SchreibNr(rgl.GetEingaenge(), rgl.GetAnzEingaenge(), EingEepromSize, pos);
    SchreibNr(rgl.GetAusgaenge(), rgl.GetAnzAusgaenge(), AusgEepromSize, pos);
    rgl.GetBlockierSchutz()->SchreibEeprom(pos);
    SchreibNr(rgl.GetFixwerte(), rgl.GetAnzFixwerte(), FixwEepromSize, pos);
    if (const r700SX* sx = rgl.GetSXBus())
        sx->SchreibEeprom(pos);
    else
        pos += r700SX::BlockGroesse;
    rgl.GetCANBus()->SchreibEeprom(pos);
    rgl.GetGeraeteEinst()->SchreibEeprom(pos);
    rgl.GetDatLog()->SchreibEeprom(pos);
    rgl.GetBenDefBezListe()->SchreibEeprom(pos);
    char* const vexa = pos;
    if (const r700VexaGeraete* geraete = rgl.GetVexaGeraete()) {
        ok = geraete->SchreibEepromDefs(pos) && ok;
        pos = vexa;
        geraete->SchreibEeprom(pos);
    }
    pos = vexa + r700VexaGeraete::VexaGeAreaSize;
    if (const r700MBus* mbus = rgl.GetMBus())
        mbus->SchreibEeprom(pos);
    if (const r700Modbus* modbus = rgl.GetModbus())
        modbus->SchreibEeprom(pos);
    wxASSERT_MSG(uint32_t(pos - start) <= ee.GetGroesse(), "pos - start <= ee.GetGroesse()");
    return ok;
}

bool Q9Image::Interpret(ReglerQ9& rgl, DatEeprom& ee, int32_t ersteVexaVersion)
{
    ee.GetErrors().Clear();
    ee.GetNotes().Clear();
    if (Ende(rgl) > ee.GetGroesse()) {
        ee.AddError(ZOTr("Ungültige Daten."));
        return false;
    }
    const char* const start = ee.GetData();
    const int32_t version = int32_t(LiesU16(start + VersionOffset));
    ee.SetDataFormatVersion(version);
    if (version > Version) {
        ee.AddError(ZOTr("Datenformat wird nicht unterstützt."));
        return false;
    }
    r700GeraeteEinst& einst = *rgl.GetGeraeteEinst();
    if (!einst.IsSameExpCode(ee, start + GeraeteEinstPos(rgl, version) + r700GeraeteEinst::ExpCodeOffset)) {
        ee.AddError(ZOTr("Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich."));
        return false;
    }
    const char* pos = start + FunkOffset;
    r700Funktionen* funks = rgl.GetFunktionen();
    if (funks)
        funks->LiesEepromDefs(ee, pos);
    if (!ee.GetErrors().IsEmpty()) {
        ee.AddError(ZOTr("Funktionsdefinitionen fehlerhaft. Einlesen abgebrochen."));
        return false;
    }
    r700VexaGeraete* geraete = rgl.GetVexaGeraete();
    const uint32_t vexa = VexaDefPos(rgl, version, ersteVexaVersion);
    if (geraete && vexa) {
        pos = start + vexa;
        geraete->LiesEepromDefs(ee, pos);
        if (!ee.GetErrors().IsEmpty()) {
            ee.AddError(ZOTr("VEXA-Gerätedefinitionen fehlerhaft. Einlesen abgebrochen."));
            return false;
        }
    }
    pos = start + FunkOffset;
    if (funks)
        funks->LiesEeprom(ee, pos);
    pos = start + FunkOffset + rgl.GetMaxFunktionen() * r700Funktion::FunkEepromSize;
    LiesNr(rgl.GetEingaenge(), rgl.GetAnzEingaenge(), EingEepromSize, ee, pos);
    LiesNr(rgl.GetAusgaenge(), rgl.GetAnzAusgaenge(), AusgEepromSize, ee, pos);
    rgl.GetBlockierSchutz()->LiesEeprom(ee, pos);
    LiesNr(rgl.GetFixwerte(), rgl.GetAnzFixwerte(), FixwEepromSize, ee, pos);
    if (r700SX* sx = rgl.GetSXBus())
        sx->LiesEeprom(ee, pos);
    else
        pos += r700SX::BlockGroesse;
    rgl.GetCANBus()->LiesEeprom(ee, pos);
    einst.LiesEeprom(ee, pos);
    rgl.GetDatLog()->LiesEeprom(ee, pos);
    rgl.GetBenDefBezListe()->LiesEeprom(ee, pos);
    if (geraete && vexa) {
        pos = start + vexa;
        geraete->LiesEeprom(ee, pos);
    }
    if (r700MBus* mbus = rgl.GetMBus())
        mbus->LiesEeprom(ee, pos);
    if (r700Modbus* modbus = rgl.GetModbus())
        modbus->LiesEeprom(ee, pos);
    wxASSERT_MSG(uint32_t(pos - start) <= ee.GetGroesse(), "pos - start <= ee.GetGroesse()");
    return ee.GetErrors().IsEmpty();
}

bool Q9Image::SchreibDatDatei(const ReglerQ9& rgl, DatDatei& dat, int32_t device, int32_t model,
                              const std::function<bool(DatEeprom&)>& fill)
{
    if (!dat.Init(device, model, rgl.GetCANBus()->m_Settings.m_Knoten.GetWert()))
        return false;
    DatEeprom& ee = dat.GetEeprom();
    if (!fill(ee) || !ee.SetCrc())
        return false;
    // A file that cannot be compressed is still a valid file.
    ee.Compress();
    return true;
}

int Q9Image::LiesDatDatei(ReglerQ9& rgl, DatDatei& dat, wxString& errors, wxString& warnings,
                          const ReglerQ9& referenz, const std::function<bool(DatEeprom&)>& interpret)
{
    rgl.GetGeraeteEinst()->UebernimmCodes(*referenz.GetGeraeteEinst());
    DatEeprom& ee = dat.GetEeprom();
    if ((!ee.IsCompressed() || ee.Decompress()) && ee.CheckCrc() && interpret(ee))
        return 0;
    errors = ee.GetErrors().Join();
    warnings = ee.GetNotes().Join();
    return 4;
}
