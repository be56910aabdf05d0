/*
 * Describes the BRIX4 controller and its variants, plain, Modbus and KNX, to the shared device
 * classes. Brix4Daten gives the values common to the variants, GetModelInfo those that depend on
 * one. CreateModelObjects sets up the buses and option lines for the current variant. When a file
 * is read, FileAkzeptiert decides whether the plain model's file may go into another variant, and
 * InterpretEeprom then reads it with the plain model's M-Bus sizes.
 */
#include "Brix4/BRIX4.h"

#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(BRIX4, Q9Geraet);

const char* const brx4Model::Labels[3] = {PTR_("BRIX4"), PTR_("BRIX4-MODB"), PTR_("BRIX4-KNX")};
const char* const brx4RglTyp::Labels[3] = {PTR_("BRIX4"), PTR_("BRIX4-MODB"), PTR_("BRIX4-KNX")};

namespace
{

Q9GeraetDaten Brix4Daten()
{
    Q9GeraetDaten d;
    d.name = PTR_("BRIX4");
    d.geraetId = BRIX4::GeraetId;
    d.hoehe = 3800;
    d.maxFunktionen = 22;
    d.anzCANAus = 64;
    d.mitCAN2 = true;
    d.canKnoten = 48;
    d.form.komprimiert = false;
    d.osVersion = 156;
    d.anzVarianten = 3;
    return d;
}

// The plain model's M-Bus, with which a file of it is read.
constexpr int32_t Brix4PlainMBusGeraete = 4;
constexpr int32_t Brix4PlainMBusEin = 32;

} // namespace

std::vector<r700DokuOptBase::Zeile> brx4DokuOpt::GetZeilen(int variante) const
{
    std::vector<Zeile> zeilen{Anforderungen, Funktionen, OhneUnbFunkVars, Fixwerte, OhneUnbFixwerte, SXBus,
                              OhneUnbSX,     CANBus,     OhneUnbCAN,      CANBus2,  MBus,            OhneUnbMBus};
    if (variante == BRIX4::Brix4Modb) {
        zeilen.push_back(Modbus);
        zeilen.push_back(OhneUnbModbus);
    } else if (variante == BRIX4::Brix4Knx) {
        zeilen.push_back(KNX);
        zeilen.push_back(OhneUnbKNX);
    }
    zeilen.push_back(DatLog);
    zeilen.push_back(OhneUnbDatLog);
    return zeilen;
}

Q9ModelInfo BRIX4::GetModelInfo(int variante)
{
    Q9ModelInfo info;
    // Brix4Knx keeps these M-Bus counts; Brix4Modb overrides them with 8 and 64. An unknown
    // variant ends up as the plain model.
    info.anzMBusGeraete = Brix4PlainMBusGeraete;
    info.anzMBusEin = Brix4PlainMBusEin;
    if (variante == Brix4Modb) {
        info.drawingId = &d2aDrawingId_Brix4Modb();
        info.modelKey = "Brix4Modb";
        info.anzMBusGeraete = 8;
        info.anzMBusEin = 64;
        info.anzModbusEin = 64;
        info.anzModbusAus = 64;
        info.modelFlags = 0x79F80;
    } else if (variante == Brix4Knx) {
        info.drawingId = &d2aDrawingId_Brix4Knx();
        info.modelKey = "Brix4Knx";
        info.anzKnxEin = 64;
        info.anzKnxAus = 64;
        info.modelFlags = 0x189F80;
    } else {
        info.drawingId = &d2aDrawingId_Brix4();
        info.modelKey = "Brix4";
        info.modelFlags = 0x9F80;
    }
    return info;
}

BRIX4::BRIX4(double x, double y, const wxString& name, bool mitDrawing, int variante)
    : Q9GeraetVariantenT(x, y, name, Brix4Daten(), variante)
{
    Init(name, mitDrawing);
}

void BRIX4::CreateModelObjects()
{
    SetzeBusse(true, GetVariante() == Brix4Modb, GetVariante() == Brix4Knx);
    m_DokuOpt.CreateForModel(GetVariante());
}

bool BRIX4::FileAkzeptiert(int32_t model, bool& alsPlain) const
{
    // A plain file is accepted by every variant, but alsPlain is set only where the device is not
    // plain itself. A Brix4Knx file fits Brix4Knx alone.
    alsPlain = model == Brix4 && GetVariante() != Brix4;
    return model == GetVariante() || model == Brix4;
}

bool BRIX4::InterpretEeprom(DatEeprom& ee, bool alsPlain)
{
    Q9ImageForm form = GetDaten().form;
    // The form is a copy, so the foreign sizes hold for this reading only. A plain file carries 4
    // M-Bus devices and 32 inputs, where Brix4Modb has 8 and 64.
    if (alsPlain) {
        form.fremdMBusGeraete = Brix4PlainMBusGeraete;
        form.fremdMBusEin = Brix4PlainMBusEin;
    }
    return Q9Image::Interpret(*this, ee, form);
}
