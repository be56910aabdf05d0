/*
 * Holds one output of a device: type, scaling, delays, operating mode, manual value and
 * designation. The type governs the rest: SetTyp adjusts units, ranges and permitted modes, so
 * LiesEeprom and Load both apply the type before they read the values that depend on it. The state
 * goes to a fixed-size EEPROM record, to an "aus" element of the project file and to the
 * documentation text; in the latter two the type selects which values are written.
 */
#include "Rgl700/devices/DataVexaAusgang.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

namespace
{

constexpr WertRange VexaBereich1000{0, 1000};
constexpr WertRange VexaBereichSek{0, 1859};
constexpr int32_t EhVolt = 13;
constexpr int32_t VexaEhProzent = 8;
constexpr int32_t VexaEhSek = 4;
// Group numbers of the analog types' groups.
constexpr int GrpSteuersignal = 2;
constexpr int GrpBenDefAnalog = 3;
// The same number as GrpSteuersignal: a group number has a meaning only together with the output
// type, which is why AnpassenBezNachTyp translates it when the type changes.
constexpr int GrpBenDefSchalt = 2;
// Entries of the PWM control-signal list; the 0-10 V list is longer.
constexpr int AnzSteuersignalPWM = 12;

} // namespace

// typMgl carries one bit per permitted type, and bit 0 is added in any case: 0x06 becomes the mask
// 0x07.
r700VexaAusgang::r700VexaAusgang(ZocoAccess* vexaGe, int32_t nr, int32_t typMgl)
    : r700VexaKanal(vexaGe, nr, typMgl), m_Typ(L"typ", 0, U8), m_Awa(L"awa", U16), m_Awe(L"awe", U16),
      m_Verz(L"verz", U32), m_Nl(L"nl", U32), m_Betr(L"betr", r700Ausgang::Automatik, U8), m_Hw(L"hw", U16)
{
    if (typMgl & (1 << AusgPaar))
        wxFAIL_MSG("!(typMgl & (1 << r700AusDigTyp::AusgPaar))");
    // An output can always be left unused, whatever the model's mask says.
    m_Typ.SetMask(WertEnumMask(uint32_t(typMgl & 0x3F) | 1u));
    m_MgrS1.SetEhRange(Einheit::dimlos, {0, 999});
    // The two ranges are offset by one, so there is room for a larger second value even at the
    // top: 999 and 1000.
    m_MgrS2.SetEhRange(Einheit::dimlos, {1, 1000});
    m_Verz.SetEhRange(VexaEhSek, VexaBereichSek);
    m_Nl.SetEhRange(VexaEhSek, VexaBereichSek);
    SetDefaults();
}

r700VexaAusgang::~r700VexaAusgang() = default;

void r700VexaAusgang::Assign(const r700VexaAusgang& src)
{
    KopieVon(*this, src);
}

// ---------------------------------------------------------------- setters

void r700VexaAusgang::SetTyp(int32_t typ)
{
    if (!m_Typ.ImBereich(typ))
        wxFAIL_MSG("m_Typ.ImBereich( typ )");
    m_Typ = typ;
    const bool bekannt =
        m_Typ == Schaltausgang || m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM;
    if (!bekannt) {
        // The pair is no type of a device output: it keeps the settings of
        // an unused one.
        if (m_Typ != TypUnbenutzt)
            wxFAIL_MSG("m_Typ == r700AusDigTyp::Unbenutzt");
        m_Betr.SetMask(WertEnumMask());
        r700Ausgang::SetHwBereich(m_Hw, TypUnbenutzt);
        return;
    }
    r700Ausgang::SetHwBereich(m_Hw, m_Typ);
    // For the switching types the scaling keeps the unit and range it had.
    if (m_Typ == Analog010 || m_Typ == PWM)
        SetAnaModus(m_Typ);
    // The modes are those of the controller's own outputs.
    const WertEnumMask& modi = *r700Ausgang::GetBetriebMaske(m_Typ);
    // The value is brought into the new set before the mask is applied; a mode the new type lacks
    // thus turns to Automatik instead of lying outside the mask.
    if (!modi.HasWert(m_Betr))
        m_Betr = r700Ausgang::Automatik;
    m_Betr.SetMask(modi);
}

void r700VexaAusgang::SetAnaModus(int32_t modus)
{
    if (modus != Analog010 && modus != PWM) {
        wxFAIL_MSG("v010 || PWM");
        return;
    }
    // The four values on the output side share one unit and range, percent for PWM and volts for
    // 0-10 V. The other three take theirs from m_PgrS1, so they cannot drift apart.
    m_PgrS1.SetEhRange(modus == PWM ? VexaEhProzent : EhVolt, VexaBereich1000);
    m_PgrS2.SetEhRange(m_PgrS1);
    m_Awa.SetEhRange(m_PgrS1);
    m_Awe.SetEhRange(m_PgrS1);
}

void r700VexaAusgang::SetDefaults()
{
    // SetTyp leaves the analog units alone for an unused output, so SetAnaModus is called
    // separately, and before SkalierungStandard fills in values that go with those units.
    SetTyp(TypUnbenutzt);
    SetAnaModus(Analog010);
    r700Ausgang::SkalierungStandard(m_MgrS1, m_MgrS2, m_PgrS1, m_PgrS2, m_Awa, m_Awe);
    m_Verz = 0;
    m_Nl = 0;
    m_Betr = r700Ausgang::Automatik;
    m_Hw = 0;
    ClearBez();
}

// Expects the new type in m_Typ already and the previous one as argument. Between related types
// the designation survives where its group exists on both sides. For an unused output, and for
// changes such as Drehzahlregelung to PWM, it is cleared.
void r700VexaAusgang::AnpassenBezNachTyp(int32_t alterTyp)
{
    const int32_t neu = m_Typ;
    if (neu == alterTyp && neu != TypUnbenutzt)
        return;
    const bool alterAnalog = alterTyp == Analog010 || alterTyp == PWM;
    switch (neu) {
    case Schaltausgang:
        if (alterTyp == Drehzahlregelung)
            return;
        if (alterAnalog) {
            // The control signals have no place among switched outputs;
            // the user-defined group moves one down.
            if (m_BezGrp == GrpSteuersignal)
                ClearBez();
            else if (m_BezGrp == GrpBenDefAnalog)
                m_BezGrp = GrpBenDefSchalt;
            return;
        }
        break;
    case Drehzahlregelung:
        if (alterTyp == Schaltausgang)
            return;
        break;
    case Analog010:
    case PWM:
        if (alterTyp == Schaltausgang) {
            // The reverse of the step above: among switched outputs group 2 is the user-defined
            // one, which the analog types number 3.
            if (m_BezGrp == GrpBenDefSchalt)
                m_BezGrp = GrpBenDefAnalog;
            return;
        }
        // Entry numbers start at 0, so on a change from 0-10 V to PWM control signal 11 is kept
        // and 12 is cleared.
        if (alterAnalog) {
            // The PWM list is the shorter one.
            if (neu == PWM && m_BezGrp == GrpSteuersignal && m_BezNr >= AnzSteuersignalPWM)
                ClearBez();
            return;
        }
        break;
    default:
        break;
    }
    ClearBez();
}

// ---------------------------------------------------------------- image

// The 35-byte record.
void r700VexaAusgang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    // LiesEeprom reads the fields in this same order, so a change here needs the same change
    // there. All values are written whatever the type, which keeps each field at a fixed place.
    for (const WertBase* w : std::initializer_list<const WertBase*>{
             &m_Typ, &m_Betr, &m_Hw, &m_Verz, &m_Nl, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awe, &m_Awa})
        w->WertBase::SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= AusgEepromSize, "pos - start <= AusgEepromSize");
    // The position moves on by the full record size however much the fields filled, so the next
    // record starts where the reader looks for it.
    pos = start + AusgEepromSize;
}

void r700VexaAusgang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const char* p = start;
    LiesBezEeprom(p);
    m_Typ.LiesEeprom(ctx, p);
    // Puts the type's mode mask and manual range in force before those two fields are read.
    SetTyp(m_Typ);
    m_Betr.LiesEeprom(ctx, p);
    // Types without a manual value still have the field in the record. Its two bytes, the width of
    // a U16, are skipped so that the fields after it stay in step.
    if (m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM)
        m_Hw.LiesEeprom(ctx, p);
    else
        p += 2;
    for (Wert* w : {&m_Verz, &m_Nl, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awe, &m_Awa})
        w->LiesEeprom(ctx, p);
    CheckBezNachLesen();
    wxASSERT_MSG(p - start <= AusgEepromSize, "pos - start <= AusgEepromSize");
    pos = start + AusgEepromSize;
}

// ---------------------------------------------------------------- project file

// One element "aus" for a used output, nothing otherwise.
void r700VexaAusgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Load falls back to the defaults when it meets no element with its number, so an unused
    // output needs none.
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("aus");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    m_Typ.SaveAttr(writer);
    // Writes only what the type uses. The conditions in Load have to match these, or attributes
    // would be looked for that were not written.
    if (m_Typ == Analog010 || m_Typ == PWM)
        for (const Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awa, &m_Awe})
            w->SaveAttr(writer);
    if (m_Typ == Schaltausgang || m_Typ == Drehzahlregelung)
        for (const Wert* w : {&m_Verz, &m_Nl})
            w->SaveAttr(writer);
    m_Betr.SaveAttr(writer);
    if (m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM)
        m_Hw.SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

// Resets the output, then takes the current element only when it is this
// output's "aus".
void r700VexaAusgang::Load(d2aIOHandlerXMLPull& reader)
{
    SetDefaults();
    // On a mismatch the reader stays where it is, so another output can still take the element.
    // With outputs 1 and 3 saved and loaded in order, output 2 meets number 3 and stays unused,
    // and output 3 then reads it.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "aus" ||
        reader.RequireAttributeValueNumber<int32_t>("nr") != m_Nr)
        return;
    LoadBez(reader);
    // The type first: its units and ranges decide what the other values
    // may hold, and every value passes its class's rule.
    LoadWertAttr(reader, m_Typ);
    SetTyp(m_Typ);
    if (m_Typ == Analog010 || m_Typ == PWM)
        for (Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awa, &m_Awe})
            LoadWertAttr(reader, *w);
    if (m_Typ == Schaltausgang || m_Typ == Drehzahlregelung)
        for (Wert* w : {&m_Verz, &m_Nl})
            LoadWertAttr(reader, *w);
    LoadWertAttr(reader, m_Betr);
    if (m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM)
        LoadWertAttr(reader, m_Hw);
    // Goes from the start tag to the end tag and then past it, so the reader stands on what
    // follows. The element must therefore be empty.
    reader.Next();
    reader.Require(END_TAG, "aus");
    reader.Next();
}

// ---------------------------------------------------------------- texts

void r700VexaAusgang::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, wxString::Format(ZOTr("Ausgang %d"), m_Nr), true);
    doc.AddValue(1, ZOTr("Typ"), m_Typ.GetText());
    if (IsUnbenutzt())
        return;
    ZuTextBez(doc, 1);
    if (m_Typ == Schaltausgang || m_Typ == Drehzahlregelung) {
        doc.AddValue(1, ZOTr("Verzögerung"), m_Verz.GetTextZahlEh());
        doc.AddValue(1, ZOTr("Nachlauf"), m_Nl.GetTextZahlEh());
    }
    if (m_Typ == Analog010 || m_Typ == PWM) {
        r700Ausgang::ZuTextSkalierung(doc, 1, m_Awa, m_Awe, m_MgrS1, m_PgrS1, m_MgrS2, m_PgrS2);
    }
    wxString betr = m_Betr.GetText();
    // The manual value has an effect on the text only in mode Hand, where it follows the mode
    // after a slash.
    if (m_Betr == r700Ausgang::Hand)
        betr += "/" + m_Hw.GetTextZahlEh();
    doc.AddValue(1, ZOTr("Betrieb"), betr);
}

// ---------------------------------------------------------------- designation

r700BezStandardListen r700VexaAusgang::StandardListen() const
{
    // The lists depend on the type, so a stored group and entry number must be looked up with the
    // type they were set for.
    return r700Ausgang::GetBezStandardListen(m_Typ);
}

r700Bezeichnung::Teile r700VexaAusgang::GetBezTeile() const
{
    // An unused channel's designation is composed of its number.
    return IsUnbenutzt() ? Teile{} : BezTeile();
}

wxString r700VexaAusgang::GetBez() const
{
    // Here the name is made from the number, so output 3 appears as "Ausgang 3" in the translated
    // wording, even if no designation was entered.
    if (IsUnbenutzt())
        return wxString::Format(wxGetTranslation("Ausgang %d", wxString(), "16"), m_Nr);
    return BezText();
}
