/*
 * Sets up the DorV7 device and reads its function data in two layouts. CreateRglElements lets the
 * base class make the elements and then gives the six inputs their presets. InterpretEeprom looks
 * at the version number in the image: older versions go to InterpretEepromOfOldFormat, which reads
 * areas at fixed places, the rest to the base class. GetMinAnf adds the VEXA devices in use to the
 * minimum requirements.
 */
#include "DorV7/DorV7.h"

#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(DorV7, Q9Geraet);

const char* const drv7RglTyp::Labels[1] = {"DORV7"};

namespace
{

Q9GeraetDaten DorV7Daten()
{
    Q9GeraetDaten d;
    d.name = "DORV7";
    d.geraetId = DorV7::GeraetId;
    d.hoehe = 2600;
    d.maxFunktionen = 128;
    d.maxBenDefBez = 250;
    d.anzEingaenge = 6;
    d.anzCANAus = 64;
    d.mitSX = false;
    d.maxVexa = 16;
    d.canKnoten = 50;
    d.einstArt = r700GeraeteEinst::DisplayHelligkeit;
    d.osVersion = 161;
    return d;
}

// The preset of an input: measured and function quantity (0: from the
// measured one) and the designation's group, number and index.
struct DorV7Vorgabe {
    int32_t messgr;
    int32_t fktGr;
    int gruppe, nr, idx;
};

// Row nr - 1 belongs to input nr. CreateRglElements bounds its index by the input counts, not by
// this table, so the table needs a row for each of anzEingaenge.
const DorV7Vorgabe DorV7Vorgaben[6] = {
    {1, 0, 0, 14, 0}, // room temperature
    {8, 0, 0, 2, 0},  // relative humidity
    {1, 0, 4, 5, 0},  // dew point
    {3, 34, 0, 3, 0}, // air pressure, mbar
    {3, 36, 0, 1, 0}, // CO2 content, ppm
    {3, 7, 0, 3, 0},  // absolute humidity
};

// Where the old layout keeps its areas.
constexpr uint32_t DorV7AltEingaenge = 131328;
constexpr uint32_t DorV7AltCAN = 145200;

} // namespace

std::vector<r700DokuOptBase::Zeile> drv7DokuOpt::GetZeilen(int) const
{
    return {Anforderungen, Eingaenge,  OhneUnbEingaenge, Funktionen,  OhneUnbFunkVars, Fixwerte,     OhneUnbFixwerte,
            CANBus,        OhneUnbCAN, VexaGeraete,      OhneUnbVexaVars, DatLog,      OhneUnbDatLog};
}

DorV7::DorV7(double x, double y, const wxString& name, bool mitDrawing)
    : Q9GeraetT(x, y, name, DorV7Daten(),
                {.drawingId = &d2aDrawingId_DorV7(), .modelKey = "DorV7", .modelFlags = 0x5982})
{
    Init(name, mitDrawing);
}

int32_t DorV7::GetEingangMaske(int nr) const
{
    return nr == 0 ? 0x01 : 0x84;
}

void DorV7::CreateRglElements()
{
    Q9Geraet::CreateRglElements();
    std::vector<r700Eingang>& eingaenge = *GetEingaenge();
    for (int nr = 1; nr <= GetAnzEingaenge() && nr < int(eingaenge.size()); ++nr) {
        const DorV7Vorgabe& v = DorV7Vorgaben[nr - 1];
        r700Eingang& eingang = eingaenge[size_t(nr)];
        eingang.SetTyp(2);
        eingang.SetMessgr(v.messgr);
        // Input 4 gets measured quantity 3 and function quantity 34; input 1 has 0 here, so what
        // SetMessgr left stays.
        if (v.fktGr != 0)
            eingang.SetFktGr(v.fktGr);
        eingang.SetBez(v.gruppe, v.nr, v.idx);
    }
}

bool DorV7::InterpretEeprom(DatEeprom& ee, bool alsPlain)
{
    if (ee.GetGroesse() > Q9Image::VersionOffset + 2) {
        // Two bytes, low one first: 05 00 gives 5. The casts to uint8_t keep a byte of 0x80 or
        // more from turning negative and spoiling the number.
        const int32_t version = int32_t(uint8_t(ee.GetData()[Q9Image::VersionOffset])) |
                                int32_t(uint8_t(ee.GetData()[Q9Image::VersionOffset + 1])) << 8;
        if (version < ErsteNeueVersion) {
            // InterpretEepromOfOldFormat refuses to run with errors present, and its block sizes
            // depend on the format version, so both are settled first.
            ee.GetErrors().Clear();
            ee.GetNotes().Clear();
            ee.SetDataFormatVersion(version);
            return InterpretEepromOfOldFormat(ee);
        }
    }
    return Q9Geraet::InterpretEeprom(ee, alsPlain);
}

bool DorV7::InterpretEepromOfOldFormat(DatEeprom& ee)
{
    wxCHECK_MSG(ee.GetErrors().IsEmpty(), false, "\"ee.m_Fehler.IsEmpty()\"");
    const r700CANBus& can = *GetCANBus();
    const uint32_t einst = DorV7AltCAN + uint32_t(can.GetBlockGroesse(ee.GetDataFormatVersion()));
    // The end of the last area, found before anything is read: an image that is too short is
    // refused with the device unchanged.
    const uint32_t ende = einst + r700GeraeteEinst::EepromSize + r700DatLog::BlockGroesse +
                          uint32_t(GetBenDefBezListe()->GetBlockGroesse(ee.GetDataFormatVersion()));
    if (ende > ee.GetGroesse()) {
        ee.AddError(ZOTr("Ungültige Daten."));
        return false;
    }
    const char* const start = ee.GetData();
    r700GeraeteEinst& geraeteEinst = *GetGeraeteEinst();
    // Compared before the first LiesEeprom, so a mismatch leaves the device's data as they were.
    if (!geraeteEinst.IsSameExpCode(ee, start + einst + r700GeraeteEinst::ExpCodeOffset)) {
        ee.AddError(ZOTr("Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich."));
        return false;
    }
    // Old images hold 3 inputs before version 6 and 5 from then on; input 6 keeps what it had.
    const int anzEin = ee.GetDataFormatVersion() < 6 ? 3 : 5;
    const char* pos = start + DorV7AltEingaenge;
    std::vector<r700Eingang>& eingaenge = *GetEingaenge();
    for (int nr = 1; nr <= anzEin && nr < int(eingaenge.size()); ++nr)
        eingaenge[size_t(nr)].LiesEeprom(ee, pos);
    // The CAN area has its own fixed start; the areas after it follow one another without a gap,
    // in this order.
    pos = start + DorV7AltCAN;
    GetCANBus()->LiesEeprom(ee, pos);
    geraeteEinst.LiesEeprom(ee, pos);
    GetDatLog()->LiesEeprom(ee, pos);
    GetBenDefBezListe()->LiesEeprom(ee, pos);
    return ee.GetErrors().IsEmpty();
}

bool DorV7::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&, int&) const
{
    ZOArrayString merkmale;
    const r700VexaGeraete* geraete = GetVexaGeraete();
    if (geraete && geraete->GetAnz() > 0) {
        merkmale.Add("    " + ZOTr("VEXA-Geräte genutzt:"));
        for (int i = 0; i < geraete->GetAnz(); ++i)
            merkmale.Add("        " + geraete->GetBez(i));
    }
    SetzeMinAnfZeilen(161, 10071, merkmale, anfKurz, anfLang);
    return true;
}
