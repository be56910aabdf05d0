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

KORI70::KORI70(double x, double y, const wxString& name, bool mitDrawing) : Q9Geraet(x, y, name, Kori70Daten())
{
    m_ModelInfo.drawingId = &d2aDrawingId_Kori70();
    m_ModelInfo.modelKey = "Kori70";
    m_ModelInfo.modelFlags = 0x1FB3;
    Init(name, mitDrawing);
}

KORI70::KORI70(const KORI70& src, d2aCloneOptions options, d2aRefMap* refs) : Q9Geraet(src, options, refs)
{
    InitKopie(src, options, refs);
}

d2aObject* KORI70::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new KORI70(*this, options, refs);
}

Regler* KORI70::CreateNewObject() const
{
    return new KORI70(0, 0, PTR_("KORI70"), true);
}

int32_t KORI70::GetAusgangMaske(int nr) const
{
    static const int32_t Masken[6] = {0x01, 0x03, 0x0B, 0x03, 0x3B, 0x33};
    return nr >= 0 && nr < 6 ? Masken[nr] : 0x01;
}

bool KORI70::IstGleicheKlasse(const Regler& other) const
{
    return dynamic_cast<const KORI70*>(&other) != nullptr;
}
