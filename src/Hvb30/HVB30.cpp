/*
 * Describes the HVB30 controller, plain or with M-Bus, to the shared device classes. Hvb30Daten
 * holds the values both variants share; GetModelInfo and GetZeilen add what depends on the
 * variant. CreateModelObjects makes the outputs, the buses and the option lines for it.
 */
#include "Hvb30/HVB30.h"

#include "Rgl700/io/AusgangMaskeZehn.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(HVB30, Q9Geraet);

const char* const hv30Model::Labels[2] = {PTR_("HVB30"), PTR_("HVB30-MBUS")};
const char* const hv30RglTyp::Labels[2] = {PTR_("HVB30"), PTR_("HVB30-MBUS")};

namespace
{

Q9GeraetDaten Hvb30Daten()
{
    Q9GeraetDaten d;
    d.name = PTR_("HVB30");
    d.geraetId = HVB30::GeraetId;
    d.hoehe = 3800;
    d.maxFunktionen = 44;
    d.anzEingaenge = 6;
    d.anzAusgaenge = 10;
    d.canKnoten = 32;
    d.form.komprimiert = false;
    d.alteDateien = true;
    d.osVersion = 156;
    d.anzVarianten = 2;
    d.modelAb = d2aVersion(1, 0, 7);
    return d;
}

} // namespace

std::vector<r700DokuOptBase::Zeile> hv30DokuOpt::GetZeilen(int variante) const
{
    std::vector<Zeile> zeilen{Anforderungen, Eingaenge, OhneUnbEingaenge, Ausgaenge, OhneUnbAusgaenge,
                              Funktionen,    OhneUnbFunkVars, Fixwerte, OhneUnbFixwerte, SXBus,
                              OhneUnbSX,     CANBus,    OhneUnbCAN};
    if (variante == HVB30::Hvb30MBus) {
        zeilen.push_back(MBus);
        zeilen.push_back(OhneUnbMBus);
    }
    zeilen.push_back(DatLog);
    zeilen.push_back(OhneUnbDatLog);
    return zeilen;
}

Q9ModelInfo HVB30::GetModelInfo(int variante)
{
    // Anything but Hvb30MBus counts as the plain model, without M-Bus devices or inputs. The two
    // flag words differ only in bit 0x8000.
    const bool mbus = variante == Hvb30MBus;
    Q9ModelInfo info;
    info.drawingId = mbus ? &d2aDrawingId_Hvb30MBus() : &d2aDrawingId_Hvb30();
    info.modelKey = mbus ? "Hvb30MBus" : "Hvb30";
    info.anzMBusGeraete = mbus ? 4 : 0;
    info.anzMBusEin = mbus ? 32 : 0;
    info.modelFlags = mbus ? 0x9FB3 : 0x1FB3;
    return info;
}

HVB30::HVB30(double x, double y, const wxString& name, bool mitDrawing, int variante)
    : Q9GeraetVariantenT(x, y, name, Hvb30Daten(), variante)
{
    Init(name, mitDrawing);
}

int32_t HVB30::GetAusgangMaske(int nr) const
{
    // Output 9 of the M-Bus variant gets 0x01, as entry 0 and numbers outside 1 to 10 do; in the
    // plain variant it takes its mask from r700AusgangMaskeZehn.
    if (nr <= 0 || nr > 10 || (nr == 9 && GetVariante() == Hvb30MBus))
        return 0x01;
    return r700AusgangMaskeZehn(nr);
}

void HVB30::CreateModelObjects()
{
    ErzeugeAusgaenge();
    // M-Bus only for Hvb30MBus; Modbus for neither.
    SetzeBusse(GetVariante() == Hvb30MBus, false);
    m_DokuOpt.CreateForModel(GetVariante());
}
