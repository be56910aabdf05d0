/*
 * Describes the KORI70 controller, which has a single model with four inputs and five outputs, to
 * the shared device classes: its data, option lines, identity and output masks.
 */
#include "Kori70/KORI70.h"

#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(KORI70, Q9Geraet);

const char* const kri70RglTyp::Labels[1] = {PTR_("KORI70")};

namespace
{

Q9GeraetDaten Kori70Daten()
{
    Q9GeraetDaten d;
    d.name = PTR_("KORI70");
    d.geraetId = KORI70::GeraetId;
    d.hoehe = 2300;
    d.maxFunktionen = 44;
    d.anzEingaenge = 4;
    d.anzAusgaenge = 5;
    d.canKnoten = 32;
    d.form.komprimiert = false;
    d.alteDateien = true;
    d.osVersion = 151;
    return d;
}

} // namespace

std::vector<r700DokuOptBase::Zeile> kri70DokuOpt::GetZeilen(int) const
{
    return {Anforderungen, Eingaenge, OhneUnbEingaenge, Ausgaenge, OhneUnbAusgaenge, Funktionen, OhneUnbFunkVars,
            Fixwerte,      OhneUnbFixwerte, SXBus, OhneUnbSX, CANBus, OhneUnbCAN, DatLog, OhneUnbDatLog};
}

KORI70::KORI70(double x, double y, const wxString& name, bool mitDrawing)
    : Q9GeraetT(x, y, name, Kori70Daten(),
                {.drawingId = &d2aDrawingId_Kori70(), .modelKey = "Kori70", .modelFlags = 0x1FB3})
{
    Init(name, mitDrawing);
}

int32_t KORI70::GetAusgangMaske(int nr) const
{
    // Indexed by output number, with entry 0 before outputs 1 to 5: output 4 gives 0x3B. Numbers
    // outside the table, such as -1 or 6, get the mask of entry 0.
    static const int32_t Masken[6] = {0x01, 0x03, 0x0B, 0x03, 0x3B, 0x33};
    return nr >= 0 && nr < 6 ? Masken[nr] : 0x01;
}
