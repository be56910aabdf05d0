/*
 * Describes the MOZA5 controller, a single model with six inputs, to the shared device classes
 * through its data, option lines, identity and input masks.
 */
#include "Moza5/MOZA5.h"

#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(MOZA5, Q9Geraet);

const char* const mza5RglTyp::Labels[1] = {PTR_("MOZA5")};

namespace
{

Q9GeraetDaten Moza5Daten()
{
    Q9GeraetDaten d;
    d.name = PTR_("MOZA5");
    d.geraetId = MOZA5::GeraetId;
    d.hoehe = 3800;
    d.maxFunktionen = 44;
    d.anzEingaenge = 6;
    d.canKnoten = 40;
    d.sysMaske = r700Systemwert::MaskeEnergie;
    d.form.komprimiert = false;
    d.alteDateien = true;
    d.osVersion = 151;
    return d;
}

} // namespace

std::vector<r700DokuOptBase::Zeile> mza5DokuOpt::GetZeilen(int) const
{
    return {Anforderungen, Eingaenge, OhneUnbEingaenge, Funktionen, OhneUnbFunkVars, Fixwerte, OhneUnbFixwerte,
            SXBus,         OhneUnbSX, CANBus,           OhneUnbCAN, DatLog,          OhneUnbDatLog};
}

MOZA5::MOZA5(double x, double y, const wxString& name, bool mitDrawing)
    : Q9GeraetT(x, y, name, Moza5Daten(),
                {.drawingId = &d2aDrawingId_Moza5(), .modelKey = "Moza5", .modelFlags = 0x3F8B})
{
    Init(name, mitDrawing);
}

int32_t MOZA5::GetEingangMaske(int nr) const
{
    // Entry 0 has a mask of its own. Inputs 1 to 4 get 0x1F; inputs 5 and 6 get 0x5F, the same
    // with bit 0x40 added.
    if (nr == 0)
        return 0x01;
    return nr >= 5 ? 0x5F : 0x1F;
}
