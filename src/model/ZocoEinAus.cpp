/*
 * Implements an element whose data lives in a RglEinAus record of the controller, and the command
 * that exchanges the contents of such a record. The element draws and hit-tests the same polygon,
 * m_outline. When it is released, PrepareCommand submits a command holding a reset copy of the
 * record. Do, Undo and Redo all run the same swap, so they rely on being called in turn.
 */
#include "model/ZocoEinAus.h"

#include "model/RGLGeneric.h"
#include "model/RglEinAus.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZocoEinAus, Zoco);

ZocoEinAus::ZocoEinAus()
{
    m_num = 0;
    m_numText = "0";
    // Translated at construction, so an existing element keeps this text when the language
    // changes.
    m_bez = _("unbenutzt");
}

ZocoEinAus::ZocoEinAus(const ZocoEinAus& other, d2aCloneOptions options, d2aRefMap* refs)
    : Zoco(other, options, refs), m_outline(other.m_outline)
{
}

d2aObject* ZocoEinAus::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZocoEinAus(*this, options, refs);
}

void ZocoEinAus::Assign(const ZocoEinAus& src)
{
    // Copies the base values only; the outline and the pins stay as they are.
    AssignZoco(src);
}

void ZocoEinAus::SetPins()
{
    wxFAIL_MSG("Assert failure");
}

ZocoPin* ZocoEinAus::GetPin(int index) const
{
    // The index counts all children, not just pins. A child of another class gives null, as does
    // an index out of range, which also asserts.
    const std::size_t count = GetChildObjectsCount();
    wxCHECK_MSG(index >= 0 && count > static_cast<std::size_t>(index), nullptr,
                "GetChildObjectList()->size() > index");
    auto it = GetChildObjectList()->begin();
    std::advance(it, index);
    return wxDynamicCast(it->Get(), ZocoPin);
}

ZocoPin* ZocoEinAus::AddZocoPin(const wxString& name, d2aPinClass* pinClass, double x, double y, double angle)
{
    auto* pin = wxDynamicCast(Find(name), ZocoPin);
    if (!pin) {
        pin = new ZocoPin(this, name);
        Append(pin);
    }
    // Runs for a found pin as well, so a repeated call moves the pin instead of adding one.
    pin->Set(pinClass, x, y, angle);
    return pin;
}

void ZocoEinAus::DrawOutline(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(GetStroke());
    drawer->SetDrawerFill(GetFill());
    drawer->DrawPolygon(&m_outline, false, wxODDEVEN_RULE);
    // Resets the fill so that shapes drawn next aren't filled with the element's colour.
    if (d2aStockFillTransparent)
        drawer->SetDrawerFill(*d2aStockFillTransparent);
}

bool ZocoEinAus::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // Widens the polygon by the hit tolerance and the stroke's extent, so a click on the drawn
    // border counts.
    const double margin = ic.GetTransformedHitMargin() + ic.GetStrokeWorldExtend();
    const d2aHitResult result = m_outline.HitTestPolygon(wxPoint2DDouble(hitEvent.x, hitEvent.y), margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void ZocoEinAus::PrepareCommand(d2aCanvasObject*, d2aCommand* command)
{
    // Command ids are told apart by address, so the shared id object itself has to be compared.
    if (!command || command->GetCommandId() != &d2aCommandId_ReleaseObject || !GetBin2())
        return;
    RglEinAus* record = GetEinAus();
    if (!record || !record->IsAktiv())
        return;
    d2aDrawing* drawing = GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    wxCHECK_RET(processor && m_regler, "element without drawing or controller");
    // The live record isn't touched here. The reset values wait in the copy until the command
    // swaps them in, which leaves the old values ready for undo.
    std::unique_ptr<RglEinAus> reset(record->Clone());
    reset->Reset();
    processor->Submit(new d2aCommand_RglEinAus(m_regler, record, reset.release()), true);
}

void ZocoEinAus::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList* towrite)
{
    Zoco::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("num", m_num);
}

void ZocoEinAus::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    Zoco::LoadMembers(parent, in, part);
    // A missing attribute reads as 0, and SetNum renews the number text too. Each other part calls
    // SetPins, so that method has to cope with pins that already exist.
    if (part == d2aXmlSer_attrib)
        SetNum(in.GetAttributeValueInt("num", 0));
    else
        SetPins();
}

// ---------------------------------------------------- d2aCommand_RglEinAus

d2aCommand_RglEinAus::d2aCommand_RglEinAus(Regler* regler, RglEinAus* record, RglEinAus* stored)
    : d2aCommand(true, d2aCommandId_RglEinAus, NoCommandTypeId, wxString()), m_regler(regler),
      m_record(record), m_stored(stored)
{
    wxASSERT_MSG(regler, "regler");
}

d2aCommand_RglEinAus::~d2aCommand_RglEinAus() = default;

bool d2aCommand_RglEinAus::Swap()
{
    wxCHECK_MSG(m_regler && m_record && m_stored, false, "regler");
    // With A in the record and B stored, the copy holds B while A moves into the store, then B
    // goes into the record. A second swap restores A. Both objects are written in place, so
    // pointers to the record stay valid.
    std::unique_ptr<RglEinAus> copy(m_stored->Clone());
    m_stored->Assign(*m_record);
    m_record->Assign(*copy);
    m_regler->SetModified(true);
    return true;
}

bool d2aCommand_RglEinAus::Do()
{
    return Swap();
}

bool d2aCommand_RglEinAus::Undo()
{
    return Swap();
}

bool d2aCommand_RglEinAus::Redo()
{
    return Swap();
}
