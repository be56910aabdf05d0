/*
 * Builds the RGL300 controller in its plain and Modbus variants. The variant comes first: it
 * selects the model data, and ErzeugeEinAus then makes inputs, outputs, fixed values and, through
 * ErzeugeModellBus, the one bus that fits. The drawing and its pins follow if asked for. A full
 * copy goes a similar way but takes drawing and values from the source, while CreateNewObject
 * makes a fresh controller of the same variant.
 */
#include "Rgl300/RGL300.h"

#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/io/AusgangMaskeZehn.h"
#include "model/ZoConnectionRules.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

wxIMPLEMENT_DYNAMIC_CLASS(RGL300, ReglerQ9);

const char* const r300Model::Labels[2] = {PTR_("RGL300"), PTR_("RGL300-MODB")};

namespace
{

// The element kinds both variants have; the plain one adds M-Bus inputs
// (without devices above number 4), the Modbus one Modbus inputs and outputs.
constexpr uint32_t FlagsRgl300 = 0xDFB3;
constexpr uint32_t FlagsRgl300Modb = 0x65FB3;

} // namespace

// Any variant but Rgl300Modb gets the plain data: 4 M-Bus devices, 32 M-Bus inputs and no Modbus.
void r300ModelDaten::Set(int variante)
{
    const bool modb = variante == r300ModelDaten::Rgl300Modb;
    m_DrawingId = modb ? &d2aDrawingId_Rgl300Modb() : &d2aDrawingId_Rgl300();
    m_ModelKey = modb ? "Rgl300Modb" : "Rgl300";
    m_AnzMBusGeraete = modb ? 0 : 4;
    m_AnzMBusEin = modb ? 0 : 32;
    m_AnzModbusEin = modb ? 64 : 0;
    m_AnzModbusAus = modb ? 64 : 0;
    m_ModelFlags = modb ? FlagsRgl300Modb : FlagsRgl300;
}

RGL300::RGL300(double x, double y, const wxString& name, bool pins, int variante)
    : ReglerQ9Bereiche(x, y, name)
{
    // Must be set before ErzeugeEinAus, which picks the bus and the option lines by GetVariante.
    m_Variante = variante;
    m_ModelDaten.Set(variante);
    m_bez = PTR_("RGL300");
    SetSize(4500, 3800);
    SetBox(d2aBoundingBox(0, 0, 4500, 3800));
    ErzeugeEinAus();
    if (pins)
        ErzeugeDrawingUndPins();
}

RGL300::RGL300(const RGL300& src, d2aCloneOptions options, d2aRefMap* refs)
    : ReglerQ9Bereiche(src, options, refs), m_Variante(src.m_Variante), m_ModelDaten(src.m_ModelDaten)
{
    // With a shared drawing the copy ends here: none of the steps below run for it.
    if (options & CloneTeiltDrawing) {
        ShareDrawing(src.GetDrawing());
        return;
    }
    ErzeugeEinAus();
    if (const d2aDrawing* quelle = src.GetDrawing())
        SetDrawing(static_cast<d2aDrawing*>(quelle->Clone(options, refs)));
    else
        ErzeugeDrawing();
    // The walk needs a root object, so a drawing was made above even when the source has none.
    d2aWalker_SetRegler(this).Start(GetDrawing()->GetRootObject());
    ModulsLoaded();
    // Comes after ErzeugeEinAus, which has filled the lists with fresh entries and would discard
    // values assigned earlier.
    AssignIOData(src);
}

RGL300::~RGL300() = default;

d2aObject* RGL300::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new RGL300(*this, options, refs);
}

void RGL300::ErzeugeEinAus()
{
    m_Eingaenge.clear();
    // Entry 0 comes on top of the real inputs, so that an input's number is its index; outputs and
    // fixed values do the same.
    m_Eingaenge.emplace_back(this, 0, 0x01);
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        m_Eingaenge.emplace_back(this, nr, 0x1F);
    m_Ausgaenge.clear();
    for (int nr = 0; nr <= AnzAusgaenge; ++nr)
        m_Ausgaenge.emplace_back(this, nr, nr == 0 ? 0x01 : r700AusgangMaskeZehn(nr));
    m_Fixwerte.clear();
    for (int nr = 0; nr <= GetAnzFixwerte(); ++nr)
        m_Fixwerte.emplace_back(this, nr);
    ErzeugeModellBus();
}

void RGL300::ErzeugeModellBus()
{
    const bool modb = GetVariante() == r300ModelDaten::Rgl300Modb;
    // Exactly one of the two pointers is set; code that uses a bus has to test for null.
    m_MBus = modb ? nullptr : std::make_unique<r700MBus>(this);
    m_Modbus = modb ? std::make_unique<r700Modbus>(this) : nullptr;
    m_DokuOpt.CreateForModel(GetVariante());
}

void RGL300::ErzeugeDrawingUndPins()
{
    ErzeugeDrawing();
    SetPins();
}

void RGL300::SetPins()
{
    SetzeEinAusPins(AnzEingaenge, AnzAusgaenge);
}

Regler* RGL300::CreateNewObject() const
{
    const int variante = GetVariante();
    if (variante != r300ModelDaten::Rgl300 && variante != r300ModelDaten::Rgl300Modb) {
        wxFAIL_MSG("Assert failure");
        return nullptr;
    }
    return new RGL300(0, 0, PTR_("RGL300"), true, variante);
}

wxString RGL300::GetModelName(int kind) const
{
    return kind == 1 ? m_Variante.GetText() : wxString(PTR_("RGL300"));
}

bool RGL300::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&, int&) const
{
    // Devices linked by radio need a device of serial number 71000 or more.
    ZOArrayString funkZeilen;
    // The heading goes in first and is thrown away again when no device turns out to be linked by
    // radio.
    funkZeilen.Add("    " + wxString::Format(ZOTr("Anbindung von VEXA-Geräten via %s:"), ZOTr("VEXA-Funk")));
    bool mitFunk = false;
    for (int i = 0; i < m_VexaGeraete.GetAnz(); ++i) {
        const r700VexaGeraet* geraet = m_VexaGeraete.Get(i);
        if (geraet && geraet->GetAnb().GetAnbindung().GetWert() == r700VexaGeAnbindung::Funk) {
            funkZeilen.Add("        " + m_VexaGeraete.GetBez(i));
            mitFunk = true;
        }
    }
    if (!mitFunk)
        funkZeilen.Clear();
    SetzeMinAnfZeilen(147, 71000, funkZeilen, anfKurz, anfLang);
    return true;
}
