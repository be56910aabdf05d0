#include "Rgl700/simulation/SimDisplayObj.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "model/ZoDrawResources.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aPin.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoSimDisplayObject, d2aText);
wxIMPLEMENT_DYNAMIC_CLASS(r700SimDisplayObjCan, ZoSimDisplayObject);

namespace
{

// Alignments of the text against its anchor.
constexpr int SimDisplayLinks = wxMAXX | wxMAXY;  // 10
constexpr int SimDisplayRechts = wxMINX | wxMAXY; // 9

const d2aFont& SimDisplayFont()
{
    return ZoGetFontSim();
}

// The element pin of that name among the element's children.
d2aPin* SimDisplayPin(d2aCanvasObject& element, const wxString& name)
{
    if (!element.GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), ZocoPin); pin && pin->GetName() == name)
            return pin;
    return nullptr;
}

int SimDisplayAdd(d2aCanvasObject& root, r700SimWertCan* zelle, d2aPin* pin, int side, bool element)
{
    if (!zelle || !pin)
        return 0;
    root.Append(new r700SimDisplayObjCan(zelle, pin, side, element));
    return 1;
}

} // namespace

ZoSimDisplayObject::ZoSimDisplayObject(int side) : d2aText(" "), m_Side(side)
{
    SetAlignment(side == wxRIGHT ? SimDisplayRechts : SimDisplayLinks);
    SetStroke(d2aStroke(*wxBLACK, 20.0, d2aSTROKE_SOLID));
    SetFill(*wxWHITE, d2aFILL_SOLID);
    SetFont(SimDisplayFont(), 0.1);
    SetSelectable(false);
}

ZoSimDisplayObject::ZoSimDisplayObject(const ZoSimDisplayObject& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : d2aText(other, options, refs), m_Side(other.m_Side)
{
}

d2aObject* ZoSimDisplayObject::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoSimDisplayObject(*this, options, refs);
}

r700SimDisplayObjCan::r700SimDisplayObjCan(r700SimWertCan* simWert, d2aPin* relatedPin, int side,
                                           bool element)
    : ZoSimDisplayObject(side), m_SimWert(simWert), m_RelatedPin(relatedPin), m_Element(element)
{
    wxASSERT_MSG(simWert != nullptr && relatedPin != nullptr, "simWert != 0 && relatedPin != 0");
    wxASSERT_MSG(side == wxLEFT || side == wxRIGHT, "dir == wxLEFT || dir == wxRIGHT");
    if (m_SimWert)
        m_SimWert->GetCanValue().Reset(0);
    SetPositionAtPin();
}

r700SimDisplayObjCan::r700SimDisplayObjCan(const r700SimDisplayObjCan& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : ZoSimDisplayObject(other, options, refs), m_SimWert(other.m_SimWert), m_RelatedPin(other.m_RelatedPin),
      m_LastCounter(other.m_LastCounter), m_Element(other.m_Element), m_Shifted(other.m_Shifted)
{
}

d2aObject* r700SimDisplayObjCan::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700SimDisplayObjCan(*this, options, refs);
}

void r700SimDisplayObjCan::SetPositionAtPin()
{
    if (!m_RelatedPin)
        return;
    const double x = m_RelatedPin->GetAbsX();
    const double y = m_RelatedPin->GetAbsY();
    if (m_Side == wxLEFT) {
        SetPosXY(x + 170, y - 30);
    } else if (!m_Shifted) {
        SetAlignment(SimDisplayRechts);
        SetPosXY(x - 170, y - 30);
    } else {
        SetAlignment(SimDisplayLinks);
        SetPosXY(x - 230, y + 85);
    }
}

void r700SimDisplayObjCan::SetShifted(bool shifted)
{
    if (shifted == m_Shifted)
        return;
    m_Shifted = shifted;
    SetPositionAtPin();
    SetPending(true);
}

void r700SimDisplayObjCan::Refresh()
{
    if (!m_SimWert || !m_RelatedPin)
        return;
    const r700SimCanValue& wert = m_SimWert->GetCanValue();
    if (wert.GetChangeCounter() != m_LastCounter) {
        m_LastCounter = wert.GetChangeCounter();
        SetText(wert.GetUnit() < 0 ? wxString(" ") : wert.GetText());
        if (Einheit::IsDigital(wert.GetUnit()))
            SetFill(wert.GetValue() == 1 ? r700SimDigitalEinFarbe : *wxWHITE, d2aFILL_SOLID);
        SetPending(true);
    }
    const d2aCanvasObject* element = m_RelatedPin->GetParent();
    if (element && element->GetPending()) {
        SetPositionAtPin();
        SetPending(true);
    }
}

bool r700SimDisplayObjCan::Update(int mode)
{
    Refresh();
    return ZoSimDisplayObject::Update(mode);
}

int r700CreateSimDisplayObjects(d2aCanvasObject& root, d2aCanvasObject& element)
{
    // Inputs and outputs show values only for a record of their controller.
    const auto* einAus = wxDynamicCast(&element, ZocoEinAus);
    if (einAus && (!einAus->GetRegler() || einAus->GetNum() < 1))
        return 0;
    if (auto* eingang = wxDynamicCast(&element, r700ZocoEingang)) {
        r700Eingang* e = eingang->GetEinAus();
        if (!e || e->GetTyp().GetWert() == r700Eingang::TypUnbenutzt)
            return 0;
        return SimDisplayAdd(root, &e->GetSimWert(), SimDisplayPin(element, "Out"), wxRIGHT, true);
    }
    if (auto* ausgang = wxDynamicCast(&element, r700ZocoAusgang)) {
        // A pair part shows what its pair drives.
        r700Ausgang* a = ausgang->GetEinAus();
        if (!a || (a->GetTyp().GetWert() == r700Ausgang::TypUnbenutzt && !a->IsPaarTeil()))
            return 0;
        return SimDisplayAdd(root, &a->GetSimWert1(), SimDisplayPin(element, "In"), wxLEFT, false) +
               SimDisplayAdd(root, &a->GetSimWert1(), SimDisplayPin(element, "Out"), wxRIGHT, false);
    }
    if (auto* paar = wxDynamicCast(&element, r700ZocoAusPaar)) {
        r700Ausgang* a = paar->GetEinAus();
        if (!a || a->GetTyp().GetWert() == r700Ausgang::TypUnbenutzt)
            return 0;
        return SimDisplayAdd(root, &a->GetSimWert2(), SimDisplayPin(element, "In"), wxLEFT, false);
    }
    if (auto* fix = wxDynamicCast(&element, r700ZocoFixwert)) {
        r700Fixwert* f = fix->GetEinAus();
        if (!f || f->GetTyp() == 0)
            return 0;
        return SimDisplayAdd(root, &f->GetSimWert(), SimDisplayPin(element, "Out"), wxRIGHT, true);
    }
    if (auto* sys = wxDynamicCast(&element, r700ZocoSystemwert)) {
        // The controller's cell of the group and value the element names; a
        // group the controller does not offer has none.
        auto* regler = wxDynamicCast(sys->GetRegler(), ReglerQ9);
        const r700Systemwert* werte = regler ? regler->GetSystemwerte() : nullptr;
        const r700Systemwert& gewaehlt = sys->GetSystemwert();
        if (!werte || !werte->ImBereich(gewaehlt.GetGruppe(), gewaehlt.GetWert()))
            return 0;
        const std::shared_ptr<r700SimWertCanValue> zelle =
            werte->GetWertIndex(gewaehlt.GetGruppe(), gewaehlt.GetWert());
        return zelle ? SimDisplayAdd(root, zelle.get(), SimDisplayPin(element, "Out"), wxRIGHT, true) : 0;
    }
    auto* modul = wxDynamicCast(&element, r700ZocoModul);
    if (!modul)
        return 0;
    // The module owns its records; the display only reads and resets their
    // received values, which the module keeps for exactly that.
    int anz = 0;
    auto seite = [&](const std::vector<FPinData>& datas, int side) {
        for (const FPinData& d : datas)
            if (d.HasVar() && d.m_Show && d.m_Pin)
                anz +=
                    SimDisplayAdd(root, const_cast<r700SimWertCanValue*>(&d.m_SimWert), d.m_Pin, side, false);
    };
    seite(modul->GetFipDatas(), wxLEFT);
    seite(modul->GetFopDatas(), wxRIGHT);
    return anz;
}
