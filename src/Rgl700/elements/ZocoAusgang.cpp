#include "Rgl700/elements/ZocoAusgang.h"

#include "Rgl700/io/DataAusgang.h"
#include "ZocoEintragT.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoAusgang, ZocoEinAus);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoAusPaar, ZocoEinAus);

template class r700ZocoEintragT<r700ZocoAusgang, r700Ausgang>;
template class r700ZocoEintragT<r700ZocoAusPaar, r700Ausgang>;

// ------------------------------------------------------------ r700ZocoAusgang

r700ZocoAusgang::r700ZocoAusgang(bool mitPins)
{
    r700Element::SetzeForm(*this, 3400, 300, {{200, 30}, {3200, 30}, {3200, 270}, {200, 270}});
    if (mitPins)
        SetPins();
}

wxString r700ZocoAusgang::GetZocoLongBez() const
{
    return r700Element::LangBez(_("Ausgang"), m_numText, m_bez);
}

void r700ZocoAusgang::SetPins()
{
    AddZocoPin("In", OutputPinIn, 0, 150, 180);
    AddZocoPin("Out", OutputPinOut, 3400, 150, 0);
}

void r700ZocoAusgang::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    r700Element::ZeichneStummel(drawer, 0, 150, 200, 150);
    r700Element::ZeichneStummel(drawer, 3200, 150, 3400, 150);
    r700Element::StartTextBand(drawer, 200, 0, m_width - 200, m_height);
    r700Element::Text(drawer, ZoGetStrokeIO(), m_numText, 425, 40);
    r700Element::Text(drawer, ZoGetStrokeDefault(), _("A"), 275, 40);
    r700Element::Text(drawer, ZoGetStrokeDefault(), m_bez, 800, 40);
    r700Element::EndTextBand(drawer);
}

// ------------------------------------------------------------ r700ZocoAusPaar

r700ZocoAusPaar::r700ZocoAusPaar(bool mitPins)
{
    r700Element::SetzeForm(*this, 3200, 600, {{200, 70}, {3200, 70}, {3200, 530}, {200, 530}});
    if (mitPins)
        SetPins();
}

r700ZocoAusPaar::r700ZocoAusPaar(const r700ZocoAusPaar& other, d2aCloneOptions options, d2aRefMap* refs)
    : r700ZocoEintragT(other, options, refs), m_Nr2(other.m_Nr2), m_NrText2(other.m_NrText2)
{
}

void r700ZocoAusPaar::Assign(const ZocoEinAus& src)
{
    ZocoEinAus::Assign(src);
    const auto* paar = wxDynamicCast(&src, r700ZocoAusPaar);
    wxCHECK_RET(paar, "wxStaticCast() used incorrectly");
    m_Nr2 = paar->m_Nr2;
    m_NrText2 = paar->m_NrText2;
}

void r700ZocoAusPaar::SetNum(int number)
{
    ZocoEinAus::SetNum(number);
    // A number no output can have gets no second number past the range.
    if (number != 0 && number < INT32_MAX) {
        m_Nr2 = number + 1;
        m_NrText2 = wxString::Format("%d", m_Nr2);
    } else {
        m_Nr2 = m_num;
        m_NrText2 = m_numText;
    }
}

wxString r700ZocoAusPaar::GetZocoLongBez() const
{
    wxString nummern = m_numText;
    if (m_numText != "0")
        nummern = wxString::Format("%s/%s", m_numText, m_NrText2);
    return r700Element::LangBez(_("Ausgangspaar"), nummern, m_bez);
}

void r700ZocoAusPaar::SetPins()
{
    AddZocoPin("In", OutputPinIn, 0, 300, 180);
}

void r700ZocoAusPaar::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    r700Element::ZeichneStummel(drawer, 0, 300, 200, 300);
    r700Element::StartTextBand(drawer, 200, 0, m_width, m_height);
    r700Element::Text(drawer, ZoGetStrokeIO(), m_numText, 425, 80);
    r700Element::Text(drawer, ZoGetStrokeIO(), m_NrText2, 950, 80);
    const d2aStroke& text = ZoGetStrokeDefault();
    r700Element::Text(drawer, text, _("A"), 275, 80);
    r700Element::Text(drawer, text, "/", 695, 80);
    r700Element::Text(drawer, text, _("A"), 800, 80);
    r700Element::Text(drawer, text, _("Auf/Zu"), 1325, 80);
    r700Element::Text(drawer, text, m_bez, 275, 300);
    r700Element::EndTextBand(drawer);
}
