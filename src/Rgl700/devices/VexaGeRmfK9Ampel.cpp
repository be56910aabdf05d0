// The room sensor's traffic-light colour scale and its dialog rows.
#include "Rgl700/devices/VexaGeRmfK9.h"

#include "Rgl700/values/DataWertProperty.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

const char* const r700RmfK9RaumTQ::Labels[2] = {PTR_("Intern"), PTR_("Extern")};
const char* const r700RmfK9AmpelFarbe::Labels[7] = {PTR_("Transparent"), PTR_("Rot"),  PTR_("Orange"),
                                                    PTR_("Gelb"),        PTR_("Grün"), PTR_("Blau"),
                                                    PTR_("Violett")};

namespace
{

// The quantities a traffic-light input may have, in the dialog's order.
const WertEnumMask& AmpelFktGrMaske()
{
    static const WertEnumMask maske{0, 1, 2, 3, 4, 5, 36, 51, 6, 7, 8, 34};
    return maske;
}

constexpr int AmpelSwAnz = r700RmfK9Ampel::AnzFarbMax - 1;

} // namespace

r700RmfK9Ampel::r700RmfK9Ampel()
    : m_Fa(r700FunkRahmen::Reihe<AnzFarbMax>(
          [](size_t i) { return r700RmfK9AmpelFarbe(wxString::Format(L"Fa%d", int(i)), 1, U8); })),
      m_Sw(r700FunkRahmen::Reihe<AmpelSwAnz>([](size_t i) {
          return Wert(wxString::Format(L"Sw%d", int(i) + 1), 0, Einheit::dimlos, {0, 0}, S32);
      }))
{
    m_FktGr.SetMask(AmpelFktGrMaske());
    m_FktGr = m_FktGr.GetWert();
    UpdateSwRanges();
    Aufwaerts();
}

void r700RmfK9Ampel::SetFktGr(int32_t fktGr)
{
    m_FktGr = fktGr;
    UpdateSwRanges();
    Aufwaerts();
}

void r700RmfK9Ampel::SetAnzFarben(int32_t anz)
{
    m_AnzFa = std::clamp(anz, int32_t(2), int32_t(AnzFarbMax));
    UpdateSwRanges();
    Aufwaerts();
}

void r700RmfK9Ampel::UpdateSwRanges()
{
    const Einheit eh = r700GetFktGrEinh(m_FktGr);
    const WertRange range = r700GetFktGrRange(m_FktGr);
    const int32_t u = GetAnz() - 1;
    for (int32_t i = 0; i < AmpelSwAnz; ++i) {
        if (i < u)
            m_Sw[size_t(i)].SetEhRange(eh, {range.Min + i, range.Max - (u - 1 - i)});
        else
            m_Sw[size_t(i)].SetEhRange(eh, range);
    }
}

void r700RmfK9Ampel::Aufwaerts()
{
    for (size_t k = 0; k + 1 < m_Sw.size(); ++k)
        if (m_Sw[k + 1].GetWert() <= m_Sw[k].GetWert())
            m_Sw[k + 1] = m_Sw[k].GetWert() + 1;
}

void r700RmfK9Ampel::KeepSwOrder(int c)
{
    if (c < 0 || c >= AmpelSwAnz)
        return;
    for (int k = c; k >= 1; --k)
        if (m_Sw[size_t(k - 1)].GetWert() >= m_Sw[size_t(k)].GetWert())
            m_Sw[size_t(k - 1)] = m_Sw[size_t(k)].GetWert() - 1;
    for (int k = c; k <= AmpelSwAnz - 2; ++k)
        if (m_Sw[size_t(k + 1)].GetWert() <= m_Sw[size_t(k)].GetWert())
            m_Sw[size_t(k + 1)] = m_Sw[size_t(k)].GetWert() + 1;
}

wxString r700RmfK9Ampel::GetLetter(int index)
{
    static const wxString letters = ZOTr("ABCDEFGHIJ");
    if (index < 0 || size_t(index) >= letters.size()) {
        wxFAIL_MSG("index < letters.size()");
        return "?";
    }
    return letters.Mid(size_t(index), 1);
}

wxString r700RmfK9Ampel::GetFarbeLabel(int i) const
{
    const int n = GetAnz();
    if (i == 0)
        return wxString::Format(ZOTr("Farbe < %c"), GetLetter(0)[0]);
    if (i == n - 1)
        return wxString::Format(ZOTr("Farbe > %c"), GetLetter(n - 2)[0]);
    return wxString::Format(ZOTr("Farbe %c-%c"), GetLetter(i - 1)[0], GetLetter(i)[0]);
}

wxString r700RmfK9Ampel::GetSwLabel(int i)
{
    return wxString::Format(ZOTr("Schwelle %c"), GetLetter(i)[0]);
}

// ------------------------------------------------------------------ image

void r700RmfK9Ampel::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    m_FktGr.SchreibEeprom(pos);
    m_AnzFa.SchreibEeprom(pos);
    for (const r700RmfK9AmpelFarbe& fa : m_Fa)
        fa.SchreibEeprom(pos);
    for (const Wert& sw : m_Sw)
        sw.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == EepromSize, "pos - start == 2 + AnzFarbMax + 4*(AnzFarbMax - 1)");
}

void r700RmfK9Ampel::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_FktGr.LiesEeprom(ctx, pos);
    SetFktGr(m_FktGr.GetWert());
    m_AnzFa.LiesEeprom(ctx, pos);
    SetAnzFarben(m_AnzFa.GetWert());
    for (r700RmfK9AmpelFarbe& fa : m_Fa)
        fa.LiesEeprom(ctx, pos);
    const int n = GetAnz();
    for (int i = 0; i < AmpelSwAnz; ++i) {
        m_Sw[size_t(i)].LiesEeprom(ctx, pos);
        // The device needs the thresholds in use strictly increasing; the
        // values stay as read, so the user sees what the image held.
        if (i > 0 && i < n - 1 && m_Sw[size_t(i - 1)].GetWert() >= m_Sw[size_t(i)].GetWert())
            ctx.AddErrorAt(pos - 4,
                           wxString::Format(ZOTr("Wertefolge, Wert %1$d nicht größer Wert %2$d"), i + 1, i));
    }
    wxASSERT_MSG(pos - start == EepromSize, "pos - start == 2 + AnzFarbMax + 4*(AnzFarbMax - 1)");
}

// ----------------------------------------------------------- project file

void r700RmfK9Ampel::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElement("ampel");
    m_FktGr.Save(writer);
    m_AnzFa.Save(writer);
    const int n = GetAnz();
    for (int i = 0; i < n; ++i)
        m_Fa[size_t(i)].Save(writer);
    for (int i = 0; i < n - 1; ++i)
        m_Sw[size_t(i)].Save(writer);
    writer.WriteEndElement();
}

void r700RmfK9Ampel::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "ampel");
    reader.Next();
    // Every value in its place: the quantity and the count first, so that
    // the thresholds get their units and the count says how many follow.
    r700FunkRahmen::LoadErst(reader, m_FktGr);
    SetFktGr(m_FktGr.GetWert());
    r700FunkRahmen::LoadErst(reader, m_AnzFa);
    SetAnzFarben(m_AnzFa.GetWert());
    const int n = GetAnz();
    for (int i = 0; i < n; ++i)
        r700FunkRahmen::LoadErst(reader, m_Fa[size_t(i)]);
    for (int i = 0; i < n - 1; ++i)
        r700FunkRahmen::LoadErst(reader, m_Sw[size_t(i)]);
    // Held to their ranges; no ordering pass, as the file has them.
    for (Wert& sw : m_Sw)
        sw = sw.GetWert();
    reader.Require(END_TAG, "ampel");
    reader.Next();
}

void r700RmfK9Ampel::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, _("Ampel"), true);
    doc.SetAlign(true, false);
    doc.AddValue(1, _("Funktionsgröße"), m_FktGr.GetText());
    doc.AddValue(1, _("Anzahl Farben"), m_AnzFa.GetTextZahl());
    const int n = GetAnz();
    for (int i = 0; i < n; ++i) {
        doc.AddValue(1, GetFarbeLabel(i), m_Fa[size_t(i)].GetText());
        if (i < n - 1)
            doc.AddValue(1, GetSwLabel(i), m_Sw[size_t(i)].GetTextZahlEh());
    }
    doc.SetAlign(false, false);
}

// ------------------------------------------------------------ dialog rows

void r700RmfK9AmpelPropGroup::AppendToGrid(wxPropertyGridInterface& grid)
{
    m_Grid = &grid;
    m_PropHead = grid.Append(new wxPropertyCategory(ZOTr("Ampel"), "WAmpel"));
    m_FktGr = new WertEnumProperty(ZOTr("Funktionsgröße"), "WAmpelFktGr");
    grid.AppendIn(m_PropHead, m_FktGr);
    m_AnzFa = new WertAnzahlProperty(ZOTr("Anzahl Farben"), "WAmpelAnzFarb");
    grid.AppendIn(m_PropHead, m_AnzFa);
    for (int i = 0; i < r700RmfK9Ampel::AnzFarbMax; ++i) {
        m_Fa[size_t(i)] = new WertEnumProperty(wxString::Format(ZOTr("Farbe %c-%c"), 'W', 'W'),
                                               wxString::Format("WAmpelFa%d", i));
        grid.AppendIn(m_PropHead, m_Fa[size_t(i)]);
        if (i < AmpelSwAnz) {
            m_Sw[size_t(i)] = new WertProperty(r700RmfK9Ampel::GetSwLabel(i),
                                               wxString::Format("WAmpelSw%d", i), wxString());
            grid.AppendIn(m_PropHead, m_Sw[size_t(i)]);
        }
    }
}

bool r700RmfK9AmpelPropGroup::Angehaengt() const
{
    if (!m_PropHead)
        wxFAIL_MSG("PropGroup must be appended to PropertyGrid first");
    return m_PropHead != nullptr;
}

bool r700RmfK9AmpelPropGroup::Set(const r700RmfK9Ampel& ampel)
{
    if (!Angehaengt())
        return false;
    m_FktGr->SetWert(ampel.GetFktGr());
    m_AnzFa->SetWert(ampel.GetAnzFa());
    for (int i = 0; i < r700RmfK9Ampel::AnzFarbMax; ++i)
        m_Fa[size_t(i)]->SetWert(ampel.GetFarbe(i));
    m_Kopie = ampel;
    SetSw(ampel);
    UpdateRows();
    return true;
}

bool r700RmfK9AmpelPropGroup::Get(r700RmfK9Ampel& ampel) const
{
    if (!Angehaengt())
        return false;
    bool ok = m_FktGr->GetWert(ampel.GetFktGr());
    ok = m_AnzFa->GetWert(ampel.GetAnzFa()) && ok;
    // The thresholds take their units and ranges with the rows' values.
    ampel.UpdateSwRanges();
    for (int i = 0; i < r700RmfK9Ampel::AnzFarbMax; ++i)
        ok = m_Fa[size_t(i)]->GetWert(ampel.GetFarbe(i)) && ok;
    return GetSw(ampel) && ok;
}

bool r700RmfK9AmpelPropGroup::GetSw(r700RmfK9Ampel& ampel) const
{
    bool ok = true;
    for (int i = 0; i < AmpelSwAnz; ++i)
        ok = m_Sw[size_t(i)]->GetWert(ampel.GetSw(i)) && ok;
    return ok;
}

bool r700RmfK9AmpelPropGroup::SetSw(const r700RmfK9Ampel& ampel)
{
    for (int i = 0; i < AmpelSwAnz; ++i)
        m_Sw[size_t(i)]->SetWert(ampel.GetSw(i));
    return true;
}

void r700RmfK9AmpelPropGroup::Hide(bool hidden)
{
    if (!Angehaengt())
        return;
    wxCHECK_RET(m_PropHead, "m_PropHead");
    m_Hidden = hidden;
    m_Grid->HideProperty(m_PropHead, hidden, wxPG_RECURSE);
    // Shown again, only the rows in use show.
    if (!hidden)
        UpdateRows();
}

void r700RmfK9AmpelPropGroup::UpdateRows()
{
    if (m_Hidden || !m_PropHead)
        return;
    const int n = m_Kopie.GetAnz();
    for (int i = 0; i < r700RmfK9Ampel::AnzFarbMax; ++i) {
        if (i < n)
            m_Fa[size_t(i)]->SetLabel(m_Kopie.GetFarbeLabel(i));
        m_Grid->HideProperty(m_Fa[size_t(i)], i >= n);
        if (i < AmpelSwAnz)
            m_Grid->HideProperty(m_Sw[size_t(i)], i >= n - 1);
    }
}

bool r700RmfK9AmpelPropGroup::OnChanged(wxPGProperty* row)
{
    if (!m_PropHead || !row)
        return false;
    if (row == m_FktGr) {
        m_FktGr->GetWert(m_Kopie.GetFktGr());
        GetSw(m_Kopie);
        m_Kopie.SetFktGr(m_Kopie.GetFktGr().GetWert());
        SetSw(m_Kopie);
        return true;
    }
    if (row == m_AnzFa) {
        Wert anz = m_Kopie.GetAnzFa();
        m_AnzFa->GetWert(anz);
        m_Kopie.SetAnzFarben(anz.GetWert());
        SetSw(m_Kopie);
        UpdateRows();
        return true;
    }
    for (int c = 0; c < AmpelSwAnz; ++c)
        if (row == m_Sw[size_t(c)]) {
            GetSw(m_Kopie);
            m_Kopie.KeepSwOrder(c);
            SetSw(m_Kopie);
            return true;
        }
    return false;
}
