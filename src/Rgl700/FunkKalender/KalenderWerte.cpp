// The calendar's set-value groups, time windows and date windows: image
// records, project elements and documentation.
#include "Rgl700/FunkKalender/KalenderWerte.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

// Stores the calendar's set values, time windows and date windows and moves them to and from the
// image and the project file. Each group writes its values in a fixed order and reads them back in
// the same order, and a length check compares the bytes passed with the record size. In the date
// windows the repetition decides how the dates are coded, so it is read and applied before them.
// The documentation leaves out windows that have no effect.
const char* const r700WertKalenderBetrieb::Labels[5] = {
    PTR_("Nicht aktiv"), PTR_("Party"), PTRNC_("22", "Urlaub"), PTR_("Standby"), PTR_("Feiertag")};
// The position is the stored value: 0 is one-off and 1 yearly, as SetDatumZyklisch and
// GetDatumLabel test it.
const char* const r700WertKalenderZyklisch::Labels[2] = {PTR_("Einmalig"), PTR_("Jährlich")};

namespace
{

// Applies from construction until the block's SetFktGr sets the range of the chosen quantity.
constexpr WertRange KalSollwertBereich{-2732, 20000};
// The upper end is included, so a window can last until 24:00, which is 24 * 60 = 1440.
constexpr WertRange KalTageszeit{0, 1440};
// 01.01.1900 to 31.12.2200, and 01.01. to 31.12. in slots of 31 days.
constexpr WertRange KalEinmalig{0x076C0101, 0x08980C1F};
// A one-off date packs year, month and day into 16, 8 and 8 bits: 0x076C0101 is 1900, 1, 1, so
// comparing the numbers compares the dates. A yearly date is (month - 1) * 31 + (day - 1), which
// makes 31.12. 11 * 31 + 30 = 371.
constexpr WertRange KalJaehrlich{0, 371};

// A named element's start tag whose name must be the group's.
void KalNameLesen(d2aIOHandlerXMLPull& reader, const char* tag, const wxString& name)
{
    // Leaves the reader on the start tag, so that the caller can go on to load the attributes.
    reader.Require(START_TAG, tag);
    // A wrong name raises an assertion but does not stop the loading.
    if (reader.RequireAttributeValue("name") != name)
        wxFAIL_MSG("xml == m_XmlName");
}

void KalEndeLesen(d2aIOHandlerXMLPull& reader, const char* tag)
{
    // Expects the reader still on the start tag of an element without content: the first step
    // reaches its end tag, the last one moves past it.
    reader.Next();
    reader.Require(END_TAG, tag);
    reader.Next();
}

// Checks how far a record's cursor has moved. Fields behind the record are placed by its fixed
// size, so a value of another width would shift them. The position is a template parameter because
// writing uses char* and reading const char*.
template <class Pos> void KalLaenge(const char* start, Pos pos, int32_t soll, const char* text)
{
    if (pos - start != soll)
        wxFAIL_MSG(text);
}

} // namespace

// ------------------------------------------------------------ set values

r700KalenderSollwerte::r700KalenderSollwerte(const wxString& xmlName, int32_t wert)
    : m_XmlName(xmlName), m_Sw{Wert("Sw1", wert, Einheit(1), KalSollwertBereich, S32),
                               Wert("Sw2", wert, Einheit(1), KalSollwertBereich, S32),
                               Wert("Sw3", wert, Einheit(1), KalSollwertBereich, S32)}
{
}

Wert& r700KalenderSollwerte::operator[](int index)
{
    // A bad index raises an assertion and then yields the last value, so the caller gets a valid
    // reference, but to a value it did not ask for.
    if (index < 0 || index >= AnzSWMax) {
        wxFAIL_MSG("index < AnzSWMax");
        return m_Sw.back();
    }
    return m_Sw[size_t(index)];
}

const Wert& r700KalenderSollwerte::operator[](int index) const
{
    // Shares the range check with the writable version, which changes nothing itself.
    return const_cast<r700KalenderSollwerte&>(*this)[index];
}

void r700KalenderSollwerte::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Load compares the name in the file with this one, so a group saved without a name could not
    // be told from another.
    wxASSERT_MSG(!m_XmlName.empty(), "!m_XmlName.empty()");
    writer.WriteStartElementAttributes("ksw");
    writer.WriteAttribute("name", m_XmlName);
    for (const Wert& sw : m_Sw)
        sw.SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

// The values are read in the unit they have at this moment, so the block sets the quantity before
// it loads its groups.
void r700KalenderSollwerte::Load(d2aIOHandlerXMLPull& reader)
{
    KalNameLesen(reader, "ksw", m_XmlName);
    for (Wert& sw : m_Sw)
        LoadWertAttr(reader, sw);
    KalEndeLesen(reader, "ksw");
}

void r700KalenderSollwerte::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    // Three values of type S32 take 3 * 4 = 12 bytes, and LiesEeprom reads them in the same order.
    for (const Wert& sw : m_Sw)
        sw.SchreibEeprom(pos);
    KalLaenge(start, pos, EepromSize, "pos - start == 4*AnzSWMax");
}

void r700KalenderSollwerte::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (Wert& sw : m_Sw)
        sw.LiesEeprom(ctx, pos);
    KalLaenge(start, pos, EepromSize, "pos - start == 4*AnzSWMax");
}

void r700KalenderSollwerte::ZuText(DokuTextFile& doku, int32_t ebene) const
{
    for (int n = 0; n < AnzSWMax; ++n)
        doku.AddValue(ebene, wxString::Format(ZOTr("Sollwert %d"), n + 1), m_Sw[size_t(n)].GetTextZahlEh());
}

// ---------------------------------------------------------- time windows

r700KalenderZeitfenster::r700KalenderZeitfenster(const wxString& xmlName) : m_XmlName(xmlName)
{
    // The values are numbered from 1 ("Ein1", "Aus1"), because all windows share one element and
    // its attributes need distinct names. Two U16 values make 4 bytes for a window.
    for (int n = 0; n < AnzZFMax; ++n)
        m_Fenster[size_t(n)] = {
            Wert(wxString::Format("Ein%d", n + 1), 0, Einheit(Einheit::Uhr), KalTageszeit, U16),
            Wert(wxString::Format("Aus%d", n + 1), 0, Einheit(Einheit::Uhr), KalTageszeit, U16)};
}

std::array<Wert, 2>& r700KalenderZeitfenster::Fenster(int index)
{
    // Handled as for the set values: assertion, then the last window.
    if (index < 0 || index >= AnzZFMax) {
        wxFAIL_MSG("index < AnzZFMax");
        return m_Fenster.back();
    }
    return m_Fenster[size_t(index)];
}

void r700KalenderZeitfenster::Save(d2aIOHandlerXMLWrite& writer) const
{
    wxASSERT_MSG(!m_XmlName.empty(), "!m_XmlName.empty()");
    writer.WriteStartElementAttributes("kzf");
    writer.WriteAttribute("name", m_XmlName);
    for (const auto& fenster : m_Fenster)
        for (const Wert& w : fenster)
            w.SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r700KalenderZeitfenster::Load(d2aIOHandlerXMLPull& reader)
{
    KalNameLesen(reader, "kzf", m_XmlName);
    for (auto& fenster : m_Fenster)
        for (Wert& w : fenster)
            LoadWertAttr(reader, w);
    KalEndeLesen(reader, "kzf");
}

void r700KalenderZeitfenster::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    // The on time comes before the off time within each window; LiesEeprom relies on that order.
    for (const auto& fenster : m_Fenster)
        for (const Wert& w : fenster)
            w.SchreibEeprom(pos);
    KalLaenge(start, pos, EepromSize, "pos - start == 4*AnzZFMax");
}

void r700KalenderZeitfenster::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (auto& fenster : m_Fenster)
        for (Wert& w : fenster)
            w.LiesEeprom(ctx, pos);
    KalLaenge(start, pos, EepromSize, "pos - start == 4*AnzZFMax");
}

void r700KalenderZeitfenster::ZuText(DokuTextFile& doku) const
{
    for (int n = 0; n < AnzZFMax; ++n) {
        const auto& [ein, aus] = m_Fenster[size_t(n)];
        // Equal times mean an empty window, which is not listed. This covers the initial state,
        // where both are 0.
        if (ein.GetWert() == aus.GetWert())
            continue;
        doku.AddHeading(1, wxString::Format(ZOTr("Zeitfenster %d"), n + 1), false);
        doku.AddValue(2, ZOTr("von"), ein.GetTextZahlEh());
        doku.AddValue(2, ZOTr("bis"), aus.GetTextZahlEh());
    }
}

// ---------------------------------------------------------- date windows

r700KalenderDatumsFenster::DFenster::DFenster()
{
    // A new window is one-off and both its dates are the start date.
    SetDatumZyklisch(0, true);
}

// Switches the coding of both dates. With reset false the numbers are not replaced here, because
// the callers that read a record or element fill them in directly afterwards; with reset true both
// dates go back to DatumStart.
void r700KalenderDatumsFenster::DFenster::SetDatumZyklisch(int32_t zyklisch, bool reset)
{
    if (zyklisch == 0)
        m_EinDt.SetEhRange(Einheit(Einheit::Datum), KalEinmalig);
    else if (zyklisch == 1)
        m_EinDt.SetEhRange(Einheit(Einheit::TagMonat), KalJaehrlich);
    else
        wxFAIL_MSG("Assert failure");
    // Copied from the start date, so the two dates of a window cannot differ in unit or range.
    // After an unknown repetition the start date's unit stays as it was.
    m_AusDt.SetEhRange(m_EinDt);
    if (reset) {
        m_EinDt = DatumStart;
        m_AusDt = DatumStart;
    }
}

r700KalenderDatumsFenster::DFenster& r700KalenderDatumsFenster::operator[](int index)
{
    // An index out of range raises an assertion and yields the last window.
    if (index < 0 || index >= AnzDFMax) {
        wxFAIL_MSG("index < AnzDFMax");
        return m_DF.back();
    }
    return m_DF[size_t(index)];
}

const r700KalenderDatumsFenster::DFenster& r700KalenderDatumsFenster::operator[](int index) const
{
    return const_cast<r700KalenderDatumsFenster&>(*this)[index];
}

wxString r700KalenderDatumsFenster::GetDatumLabel(int32_t zyklisch, bool start)
{
    if (zyklisch == 0)
        return start ? ZOTr("von TT.MM.JJJJ") : ZOTr("bis TT.MM.JJJJ");
    if (zyklisch == 1)
        return start ? ZOTr("von TT.MM.") : ZOTr("bis TT.MM.");
    // Another repetition raises an assertion and gives an empty label.
    wxFAIL_MSG("Assert failure");
    return wxString();
}

void r700KalenderDatumsFenster::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElement("df");
    for (int n = 0; n < AnzDFMax; ++n) {
        const DFenster& df = m_DF[size_t(n)];
        // The outer element and the windows in it use the same tag. The attribute tells the
        // windows apart and counts from 1.
        writer.WriteStartElementAttributes("df");
        writer.WriteAttribute("df", int32_t(n + 1));
        // The casts give the entries one common pointer type, without which the list could not be
        // formed from choices and numbers.
        for (const WertBase* w :
             {static_cast<const WertBase*>(&df.m_Betr), static_cast<const WertBase*>(&df.m_Zykl),
              static_cast<const WertBase*>(&df.m_EinDt), static_cast<const WertBase*>(&df.m_EinZt),
              static_cast<const WertBase*>(&df.m_AusDt), static_cast<const WertBase*>(&df.m_AusZt)})
            w->SaveAttr(writer);
        writer.WriteEndAttributes(true);
    }
    writer.WriteEndElement();
}

void r700KalenderDatumsFenster::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "df");
    reader.Next();
    for (int n = 0; n < AnzDFMax; ++n) {
        DFenster& df = m_DF[size_t(n)];
        reader.Require(START_TAG, "df");
        // The position decides which window is filled; a number that does not match it raises an
        // assertion only.
        if (reader.GetAttributeValueInt("df", 0) != n + 1)
            wxFAIL_MSG("df == n + 1");
        // Each value held to its rule: a repetition outside its table
        // becomes one-off before it decides the dates' unit.
        LoadWertAttr(reader, df.m_Betr);
        LoadWertAttr(reader, df.m_Zykl);
        df.SetDatumZyklisch(df.m_Zykl.GetWert(), false);
        for (Wert* w : {&df.m_EinDt, &df.m_EinZt, &df.m_AusDt, &df.m_AusZt})
            LoadWertAttr(reader, *w);
        // Leaves the reader on the next window's start tag or, after the last one, on the end tag
        // of the outer element.
        KalEndeLesen(reader, "df");
    }
    reader.Require(END_TAG, "df");
    reader.Next();
}

void r700KalenderDatumsFenster::SchreibEeprom(char*& pos) const
{
    // A window takes 14 bytes: 1 each for mode and repetition, then 4 for the date and 2 for the
    // time of its start, and the same 6 for its end.
    const char* start = pos;
    for (const DFenster& df : m_DF)
        for (const WertBase* w :
             {static_cast<const WertBase*>(&df.m_Betr), static_cast<const WertBase*>(&df.m_Zykl),
              static_cast<const WertBase*>(&df.m_EinDt), static_cast<const WertBase*>(&df.m_EinZt),
              static_cast<const WertBase*>(&df.m_AusDt), static_cast<const WertBase*>(&df.m_AusZt)})
            w->SchreibEeprom(pos);
    KalLaenge(start, pos, EepromSize, "pos - start == 14*AnzDFMax");
}

void r700KalenderDatumsFenster::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (DFenster& df : m_DF) {
        const char* fenster = pos;
        df.m_Betr.LiesEeprom(ctx, pos);
        df.m_Zykl.LiesEeprom(ctx, pos);
        // Has to stand between the repetition and the dates, which are read in the unit set here.
        df.SetDatumZyklisch(df.m_Zykl.GetWert(), false);
        for (Wert* w : {&df.m_EinDt, &df.m_EinZt, &df.m_AusDt, &df.m_AusZt})
            w->LiesEeprom(ctx, pos);
        // Checked for one-off windows alone, as a yearly one may run past the new year. Equal
        // dates are accepted. The error points at the end date, which begins 1 + 1 + 4 + 2 = 8
        // bytes into the window, and reading goes on.
        if (df.m_Zykl.GetWert() == 0 && df.m_EinDt.GetWert() > df.m_AusDt.GetWert())
            ctx.AddErrorAt(fenster + 8, ZOTr("Datumsfenster, Datum Ein nicht kleiner oder gleich Datum Aus"));
    }
    KalLaenge(start, pos, EepromSize, "pos - start == 14*AnzDFMax");
}

void r700KalenderDatumsFenster::ZuText(DokuTextFile& doku) const
{
    for (int n = 0; n < AnzDFMax; ++n) {
        const DFenster& df = m_DF[size_t(n)];
        // Mode 0 is "Nicht aktiv", so such a window is left out, whatever dates it holds.
        if (df.m_Betr.GetWert() == 0)
            continue;
        const int32_t zyklisch = df.m_Zykl.GetWert();
        doku.AddHeading(0, wxString::Format(ZOTr("Datumsfenster %d"), n + 1), true);
        // Joins mode and repetition into one text, for example "Urlaub - Jährlich" in the
        // untranslated wording.
        doku.AddValue(1, ZOTr("Betriebsart"), df.m_Betr.GetText() + " - " + df.m_Zykl.GetText());
        doku.AddValue(1, GetDatumLabel(zyklisch, true),
                      df.m_EinDt.GetTextZahlEh() + ", " + df.m_EinZt.GetTextZahlEh());
        doku.AddValue(1, GetDatumLabel(zyklisch, false),
                      df.m_AusDt.GetTextZahlEh() + ", " + df.m_AusZt.GetTextZahlEh());
    }
}
