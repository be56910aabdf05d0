/*
 * Describes the MOZA6 controller, a single model with eight inputs and a Modbus, to the shared
 * device classes. The constructor passes the data and model values to the base, and
 * CreateModelObjects chooses the buses. GetMinAnf checks whether Modbus and the S0 output are used
 * and lists them with the minimum requirements.
 */
#include "Moza6/MOZA6.h"

#include "Rgl700/bus/DataModbus.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(MOZA6, Q9Geraet);

const char* const mza6RglTyp::Labels[1] = {"MOZA6"};

namespace
{

Q9GeraetDaten Moza6Daten()
{
    Q9GeraetDaten d;
    d.name = "MOZA6";
    d.geraetId = MOZA6::GeraetId;
    d.hoehe = 3200;
    d.maxFunktionen = 128;
    d.maxBenDefBez = 250;
    d.anzEingaenge = 8;
    d.anzCANAus = 64;
    d.maxVexa = 16;
    d.canKnoten = 40;
    d.einstArt = r700GeraeteEinst::DisplayKontrast;
    d.elMessung = true;
    d.sysMaske = r700Systemwert::MaskeEnergie;
    // Images before version 14 have no Modbus, project files before 1.0.13
    // neither.
    d.form.ersteModbusVersion = 14;
    d.modbusAb = d2aVersion(1, 0, 13);
    d.osVersion = 145;
    return d;
}

} // namespace

std::vector<r700DokuOptBase::Zeile> mza6DokuOpt::GetZeilen(int) const
{
    return {Anforderungen, Eingaenge,  OhneUnbEingaenge, Funktionen,  OhneUnbFunkVars, Fixwerte,
            OhneUnbFixwerte, SXBus,    OhneUnbSX,        CANBus,      OhneUnbCAN,      VexaGeraete,
            OhneUnbVexaVars, Modbus,   OhneUnbModbus,    DatLog,      OhneUnbDatLog};
}

MOZA6::MOZA6(double x, double y, const wxString& name, bool mitDrawing)
    : Q9GeraetT(x, y, name, Moza6Daten(),
                {.drawingId = &d2aDrawingId_Moza6(),
                 .modelKey = "Moza6",
                 .anzModbusEin = 64,
                 .anzModbusAus = 64,
                 .modelFlags = 0x67F8B})
{
    Init(name, mitDrawing);
}

int32_t MOZA6::GetEingangMaske(int nr) const
{
    // Inputs 1 to 6 get 0x1F; 7 and 8 get 0x5F, which adds bit 0x40. Entry 0 stands apart.
    if (nr == 0)
        return 0x01;
    return nr >= 7 ? 0x5F : 0x1F;
}

void MOZA6::CreateModelObjects()
{
    // Modbus without M-Bus, in line with the 64 Modbus inputs and outputs given to the base
    // constructor.
    SetzeBusse(false, true);
}

bool MOZA6::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&, int&) const
{
    ZOArrayString merkmale;
    // A Modbus that is absent or unused adds no line.
    if (const r700Modbus* modbus = GetModbus(); modbus && !modbus->IsUnbenutzt())
        merkmale.Add("    " + ZOTr("Modbus wird genutzt"));
    if (GetGeraeteEinst()->m_S0Ausg.GetWert() != 0)
        merkmale.Add("    " + ZOTr("S0-Impulsausgang wird genutzt"));
    // Called even with an empty list, so that 145 and 3600 are passed on when neither feature is
    // used.
    SetzeMinAnfZeilen(145, 3600, merkmale, anfKurz, anfLang);
    return true;
}
