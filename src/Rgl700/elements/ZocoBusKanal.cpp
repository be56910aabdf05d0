// What all bus channel elements share, and the two CAN elements.
#include "Rgl700/elements/ZocoBusKanal.h"

#include "ZocoElement.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_ABSTRACT_CLASS(r700ZocoBusKanal, ZocoEinAus);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoCANEingang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoCANAusgang, r700ZocoBusKanal);

// ----------------------------------------------------------- r700ZocoBusKanal

r700ZocoBusKanal::r700ZocoBusKanal(bool eingang, bool mitPins) : m_Eingang(eingang)
{
    if (eingang)
        r700Element::SetzeForm(*this, 3200, 600, {{0, 70}, {3000, 70}, {3000, 530}, {0, 530}, {230, 300}});
    else
        r700Element::SetzeForm(*this, 3200, 600,
                               {{200, 70}, {2970, 70}, {3200, 300}, {2970, 530}, {200, 530}});
    if (mitPins)
        r700ZocoBusKanal::SetPins();
}

r700ZocoBusKanal::r700ZocoBusKanal(const r700ZocoBusKanal& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs), m_Eingang(other.m_Eingang), m_Info(other.m_Info)
{
}

void r700ZocoBusKanal::Assign(const ZocoEinAus& src)
{
    ZocoEinAus::Assign(src);
    if (src.GetClassInfo() != GetClassInfo()) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    m_Info = static_cast<const r700ZocoBusKanal&>(src).m_Info;
    auto* signal = dynamic_cast<r700ZocoCANSignal*>(this);
    if (signal)
        signal->m_NWTyp = dynamic_cast<const r700ZocoCANSignal&>(src).m_NWTyp;
}

bool r700ZocoBusKanal::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag())
        if (ReglerQ9* regler = r700Element::Q9(*this))
            changed = UpdateKanal(*regler);
    return Zoco::Update(mode) || changed;
}

wxString r700ZocoBusKanal::GetLangBezMitte() const
{
    return m_num != 0 ? wxString::Format("%d", m_num) : wxString();
}

wxString r700ZocoBusKanal::GetZocoLongBez() const
{
    wxString text = r700NWEinAusTyp::GetText(GetEinAusArt()) + " ";
    const wxString mitte = GetLangBezMitte();
    if (!mitte.empty())
        text << mitte << " ";
    return text + "- " + m_bez;
}

void r700ZocoBusKanal::SetPins()
{
    if (m_Eingang)
        AddZocoPin("Out", NetworkPinOut, 3200, 300, 0);
    else
        AddZocoPin("In", NetworkPinIn, 0, 300, 180);
}

void r700ZocoBusKanal::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    if (m_Eingang)
        r700Element::ZeichneStummel(drawer, 3000, 300, 3200, 300);
    else
        r700Element::ZeichneStummel(drawer, 0, 300, 200, 300);
    r700Element::StartTextBand(drawer, 200, 0, m_width - 200, m_height);
    r700Element::Text(drawer, ZoGetStrokeDefault(), m_bez, 275, 300);
    // As far from the band's end as the designation starts from its
    // beginning, clear of the outline and the pin stub there.
    r700Element::WholeText(drawer, GetTextStroke(), m_Info, GetInfoX(), 80, m_width - 275);
    r700Element::Text(drawer, GetTextStroke(), GetBusLabel(), 275, 80);
    r700Element::EndTextBand(drawer);
}

void r700ZocoBusKanal::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                   d2aObjectList* towrite)
{
    ZocoEinAus::SaveMembers(parent, out, part, towrite);
    const auto* signal = dynamic_cast<const r700ZocoCANSignal*>(this);
    if (signal && part == d2aXmlSer_attrib)
        out.WriteAttribute("typ", signal->m_NWTyp.GetWert());
}

void r700ZocoBusKanal::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    ZocoEinAus::LoadMembers(parent, in, part);
    // A file without "typ" keeps the kind.
    auto* signal = dynamic_cast<r700ZocoCANSignal*>(this);
    if (signal && part == d2aXmlSer_attrib && in.HasAttribute("typ"))
        signal->SetNWTyp(in.GetAttributeValueInt("typ", 0));
}

bool r700ZocoBusKanal::SetTexte(bool zugewiesen, const wxString& bez, const wxString& info)
{
    bool changed = SetBez(zugewiesen ? bez : _("unbenutzt"));
    if (m_Info != info) {
        m_Info = info;
        changed = true;
    }
    return changed;
}

bool r700ZocoBusKanal::SetNummer(int nr)
{
    if (nr == m_num)
        return false;
    SetNum(nr);
    return true;
}

// ---------------------------------------------------------- r700ZocoCANSignal

wxString r700ZocoCANSignal::GetSignalMitte(int nr) const
{
    const int32_t typ = m_NWTyp.GetWert();
    if (typ != r700NWEinAus::Digital && typ != r700NWEinAus::Analog)
        return wxString();
    return r700NWTyp::GetText(typ) + wxString::Format(" %d", nr);
}

bool r700ZocoCANSignal::SetzeNWTyp(int32_t typ)
{
    const int32_t vorher = m_NWTyp.GetWert();
    SetNWTyp(typ);
    return m_NWTyp.GetWert() != vorher;
}

// --------------------------------------------------------- the CAN elements

bool r700ZocoCANEingang::SetBusKanal(const r700CANBus& bus, int nr, int32_t typ)
{
    bool changed = SetNummer(nr);
    changed |= SetzeNWTyp(typ);
    const r700CANEingang* kanal = KanalVon(bus);
    // A channel with a signal kind but no sending node keeps its label.
    const bool mitTyp = kanal && kanal->GetNWTyp() != r700NWEinAus::Unbenutzt;
    const bool zugewiesen = mitTyp && kanal->m_Knoten.GetWert() != 0;
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() + " ( " + kanal->m_Knoten.GetTextZahl() + " / " +
               kanal->m_Ausgang.GetTextZahl() + " )";
    else if (mitTyp)
        info = kanal->GetName();
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoCANAusgang::SetBusKanal(const r700CANBus& bus, int nr, int32_t typ)
{
    bool changed = SetNummer(nr);
    changed |= SetzeNWTyp(typ);
    const r700CANAusgang* kanal = KanalVon(bus);
    const bool zugewiesen = kanal && kanal->GetNWTyp() != r700NWEinAus::Unbenutzt;
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() +
               wxString::Format(" ( %d / %d )", int(bus.m_Settings.m_Knoten.GetWert()), int(kanal->GetNr()));
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}
