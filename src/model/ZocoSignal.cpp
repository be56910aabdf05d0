#include "model/ZocoSignal.h"

#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aNamedNet.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZocoSignal, ZocoEinAus);

ZocoSignal::ZocoSignal(d2aCanvasObject* parent, bool pins, SignalTyp st)
    : m_typ(st), m_name(_("Signal-Kennung_xy")), m_parent(parent)
{
    wxASSERT_MSG(!pins || st != SignalTyp::Unbenutzt, "!pins || st != SignalTyp::Unbenutzt");
    SetNumBez(0, _("unbenutzt"));
}

ZocoSignal::ZocoSignal(const ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs), m_typ(other.m_typ), m_name(other.m_name),
      m_shownName(other.m_shownName), m_parent(other.m_parent.Get())
{
}

d2aObject* ZocoSignal::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZocoSignal(*this, options, refs);
}

void ZocoSignal::AssignSignal(const ZocoSignal& src)
{
    ZocoEinAus::Assign(src);
    m_typ = src.m_typ;
    m_name = src.m_name;
    m_shownName = src.m_shownName;
    m_parent = src.m_parent.Get();
}

wxString ZocoSignal::GetZocoLongBez() const
{
    return _("Signal (Übergabe/Übernahme)") + " " + m_name.Get();
}

bool ZocoSignal::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag() && m_shownName != m_name.Get()) {
        m_shownName = m_name.Get();
        changed = true;
    }
    return Zoco::Update(mode) || changed;
}

// ------------------------------------------------------------ pins, looks

void ZocoSignal::SetPins()
{
    SetSignalPins(m_width, "Out", "In");
}

void ZocoSignal::SetSignalPins(double w, const wxString& takeOverPin, const wxString& handOverPin)
{
    m_outline.Clear();
    if (m_typ == SignalTyp::Von) {
        for (const wxPoint2DDouble& p :
             {wxPoint2DDouble(0, 30), wxPoint2DDouble(w - 200, 30), wxPoint2DDouble(w - 200, 270),
              wxPoint2DDouble(0, 270), wxPoint2DDouble(120, 150)})
            m_outline.AddPoint(p);
        AddZocoPin(takeOverPin, NetworkPinOut, w, 150, 180);
    } else if (m_typ == SignalTyp::Nach) {
        for (const wxPoint2DDouble& p :
             {wxPoint2DDouble(200, 30), wxPoint2DDouble(w - 120, 30), wxPoint2DDouble(w, 150),
              wxPoint2DDouble(w - 120, 270), wxPoint2DDouble(200, 270)})
            m_outline.AddPoint(p);
        AddZocoPin(handOverPin, NetworkPinIn, 0, 150, 0);
    }
}

void ZocoSignal::DoRender(d2aIterC& ic, int)
{
    RenderSignal(ic, m_width);
}

void ZocoSignal::RenderSignal(d2aIterC& ic, double w, double textX)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(ZoGetStrokeSignal());
    drawer->SetDrawerFill(ZoGetFillElement());
    drawer->DrawPolygon(&m_outline, false, wxODDEVEN_RULE);
    drawer->SetDrawerFill(ZoGetFillEmpty());

    d2aVertexList clip;
    for (const wxPoint2DDouble& p : {wxPoint2DDouble(200, 0), wxPoint2DDouble(w - 200, 0),
                                     wxPoint2DDouble(w - 200, m_height), wxPoint2DDouble(200, m_height)})
        clip.AddPoint(p.m_x, p.m_y);
    drawer->ExtendAndPushClippingRegion(&clip, false, wxWINDING_RULE, wxRGN_AND);
    drawer->SetFont(ZoGetFontSmall());
    drawer->DrawText(m_shownName, textX, 40, wxMINX | wxMINY);
    drawer->PopClippingRegion();

    if (m_typ == SignalTyp::Von)
        drawer->DrawLine(w - 200, 150, w, 150);
    else if (m_typ == SignalTyp::Nach)
        drawer->DrawLine(0, 150, 200, 150);
}

// ---------------------------------------------------------------- searches

d2aCanvasObjectList ZocoSignal::NamePeers() const
{
    const auto sameName = [this](const d2aCanvasObject& object) {
        const auto* other = wxDynamicCast(&object, ZocoSignal);
        return other && other->m_name.Get() == m_name.Get();
    };
    return d2aNamedNetPeers(*this, m_parent.Get(), sameName);
}

bool ZocoSignal::FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin, bool walkWires,
                                   d2aPinClass* pinClass, d2aCanvasObject* isConnectedTo)
{
    bool found = ZocoEinAus::FindConnectedPins(result, pin, walkWires, pinClass, isConnectedTo);
    SetBin(true);
    for (const d2aCanvasObjectPtr& other : NamePeers())
        if (!other->GetBin())
            found |= other->FindConnectedPins(result, nullptr, walkWires, pinClass, isConnectedTo);
    return found;
}

bool ZocoSignal::FindWiresToPin(d2aIterC& ic, d2aPin* pin, d2aCanvasObjectList* result,
                                d2aSmrtPtr<d2aPin>& foundPin)
{
    if (ZocoEinAus::FindWiresToPin(ic, pin, result, foundPin))
        return true;
    SetBin(true);
    return d2aNamedNetWiresToPin(NamePeers(), pin, result, &foundPin);
}

bool ZocoSignal::FindWiresThroughObject(d2aPin* from, d2aPin* target, d2aCanvasObjectList* list)
{
    if (ZocoEinAus::FindWiresThroughObject(from, target, list))
        return true;
    return d2aNamedNetWiresToPin(NamePeers(), target, list);
}

// ---------------------------------------------------------------- editing

bool ZocoSignal::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (GetEditable())
        wxFAIL_MSG("Not editable this way. ZocoSignal objects are not edited individually but together.");
    return false;
}

int ZocoSignal::CollectSignals(wxString& common, wxArrayString& names, const d2aCanvasObjectList& objects,
                               d2aCanvasOFlagsMask mask)
{
    int count = 0;
    for (const d2aCanvasObjectPtr& object : objects) {
        auto* signal = wxDynamicCast(object.Get(), ZocoSignal);
        if (!signal || signal->GetRelease())
            continue;
        if (names.Index(signal->m_name.Get(), true) == wxNOT_FOUND)
            names.Add(signal->m_name.Get());
        if (!signal->CheckMask(mask))
            continue;
        signal->SetBin2(true);
        if (count == 0)
            common = signal->m_name.Get();
        else if (common != signal->m_name.Get())
            common.clear();
        ++count;
    }
    return count;
}

// --------------------------------------------------------------------- XML

void ZocoSignal::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList* towrite)
{
    ZocoEinAus::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    m_typ.Save(out, "typ");
    out.WriteAttribute("name", m_name.Get());
}

void ZocoSignal::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // In the content stage the base builds the pins, by the type read here.
    ZocoEinAus::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_typ.Load(in, "typ");
    m_name = in.RequireAttributeValue("name");
}
