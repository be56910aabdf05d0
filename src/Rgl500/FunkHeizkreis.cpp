// The heating-circuit block: members, tables, the curve byte, the mode
// nibbles and the curve-point check on reading, documentation and dialog.
#include "Rgl500/FunkHeizkreis.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkHeizkreis, r500FunkRahmen);

namespace
{

// The position in the array is the mode's number, so the order must not change. The reader and the
// choice list use the first four, 0 to 3.
const char* const r500HzBetriebTexte[] = {PTR_("Standby"),   PTR_("Zeit/Auto"), PTR_("Normal"),
                                          PTR_("Abgesenkt"), PTR_("Party"),     PTRNC_("22", "Urlaub"),
                                          PTR_("Feiertag")};
// Index 0 means two temperature points and 1 a slope; the code tests this value to decide what
// byte 8 holds.
const char* const r500HzKurveTexte[] = {PTRNC_("20", "Temp."), PTR_("Steilheit")};
const char* const r500HzMischTexte[] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"), PTR_("Regeln"),
                                        PTR_("Unverändert")};
// Index 0 is the fixed value and 1 the outside temperature. The dialog's radio buttons follow the
// same order.
const char* const r500HzRegelungTexte[] = {PTRNC_("20", "Fixwert"), PTRNC_("20", "Außentemp.")};

// The own value of an analog input the block does not need fed.
r500Wert r500HzEgal(uint8_t wert)
{
    r500Wert egal(r500Rahmen::Egal());
    egal.SetWert(wert);
    return egal;
}

// The texts are UTF-8 literals, some with umlauts or a degree sign, and are converted before the
// translation is looked up.
wxString r500HzText(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

// The count given here must equal the length of the text array. The object is made on the first
// call and lives to the end of the program, so the reference may be kept.
const r500Labels& r500WertHzBetrieb::Labels()
{
    static const r500Labels labels{r500HzBetriebTexte, 7};
    return labels;
}

// Only the first four modes are choices; the image reader maps the others.
r500WertHzBetrieb::r500WertHzBetrieb(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels(), 0, 3)
{
}

// The list is filled on the first call and then reused. With the range 0 to 3 from the constructor
// it holds four texts, although there are seven labels.
const wxArrayString& r500WertHzBetrieb::GetAuswahl()
{
    if (m_Modi.empty())
        for (int i = 0; i <= GetMax1(); ++i)
            m_Modi.Add(Labels().Get(i));
    return m_Modi;
}

const r500Labels& r500WertHzKurve::Labels()
{
    static const r500Labels labels{r500HzKurveTexte, 2};
    return labels;
}

r500WertHzKurve::r500WertHzKurve(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

const r500Labels& r500WertHzMisch::Labels()
{
    static const r500Labels labels{r500HzMischTexte, 4};
    return labels;
}

r500WertHzMisch::r500WertHzMisch(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

const r500Labels& r500WertHzRegelung::Labels()
{
    static const r500Labels labels{r500HzRegelungTexte, 2};
    return labels;
}

r500WertHzRegelung::r500WertHzRegelung(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

// Both the pump and the mixer enable have 1 as their own value, so they are on without a source.
// The mode starts as 1, "Zeit/Auto", and the curve as 0, the two temperature points. The numbers 0
// to 6 of the inputs and 1 to 6 of the outputs are used again in PinTabelle and the dialog.
r500FunkHeizkreis::r500FunkHeizkreis(bool mitPins)
    : r500FunkRahmen(Typ, 8),
      m_FgP(this, 1, "FgP", wxGetTranslation("Freigabe Pumpe"), r500EinVarTyp::Digital, false,
            r500BenTyp::AusEin, r500WertAusEin(wxString(), 1)),
      m_FgM(this, 2, "FgM", wxGetTranslation("Freigabe Mischer"), r500EinVarTyp::Digital, false,
            r500BenTyp::AusEin, r500WertAusEin(wxString(), 1)),
      m_RT(this, 3, "RT", wxGetTranslation("Raumtemperatur"), r500EinVarTyp::Analog, false,
           r500BenTyp::Unbenutzt, r500HzEgal(1)),
      m_VL(this, 4, "VL", wxGetTranslation("Vorlauftemperatur"), r500EinVarTyp::Analog, false,
           r500BenTyp::Unbenutzt, r500HzEgal(1)),
      m_AT(this, 5, "AT", r500HzText("Außentemperatur"), r500EinVarTyp::Analog, false, r500BenTyp::Unbenutzt,
           r500HzEgal(1)),
      m_Ext(this, 6, "Ext", wxGetTranslation("Externer Schalter"), r500EinVarTyp::Digital, false,
            r500BenTyp::Unbenutzt, r500HzEgal(0)),
      m_ZeitProg(2, 2, 0, 20), m_Modus("Modus", 1), m_Norm("Norm", 20, 5, 2, 0, 45),
      m_Absenk("Absenk", 16, 5, 2, 0, 45), m_Vorh("Vorh", 0, 5, 7, 0, 240), m_HzReg("HzReg", 1),
      m_Kurve("Kurve", 0), m_Einfl("Einfl", 0, 5, 1, 0, 90), m_Ueber("Ueber", 0, 5, 1, 0, 20),
      m_P10("+10", 35, 5, 2, 20, 99), m_M20("-20", 60, 5, 2, 20, 99), m_Steil("Steil", 60, 1, 0, 5, 250),
      m_VLMax("VLMax", 65, 5, 2, 0, 99), m_VLMin("VLMin", 20, 5, 2, 0, 99),
      m_MwVLR("MwVLR", 107, 14, 9, 0, 251), m_MwAb("MwAb", 127, 14, 9, 0, 251), m_RTAb("RTAb"),
      m_HyRTAb("HyRTAb", 10, 12, 3, 1, 115), m_VLSAb("VLSAb"), m_HyVLAb("HyVLAb", 20, 12, 3, 5, 115),
      m_ATAb("ATAb"), m_SchwATAb("SchwATAb", 20, 11, 2, 0, 99, 236, 255),
      m_HyATAb("HyATAb", 20, 12, 3, 5, 115), m_AbsAb("AbsAb"),
      m_SchwAbAb("SchwAbAb", 5, 11, 2, 0, 99, 236, 255), m_HyAbAb("HyAbAb", 20, 12, 3, 5, 115),
      m_VLMaxAb("VLMaxAb"), m_MiPos("MiPos", 1), m_IE("IE"), m_PUFE("PUFE", r500Rahmen::Egal()),
      m_RTFrost("RTFrost", 5, 5, 2, 0, 30), m_ATFrost("ATFrost", 5, 11, 2, 0, 20, 236, 255),
      m_VLST(this, 1, r500AusVarTyp::KeinAusgang, "VLST", wxGetTranslation("Vorlaufsolltemp.")),
      m_HKP(this, 2, r500AusVarTyp::Schalt16, "HKP", wxGetTranslation("Heizkreispumpe")),
      m_Misch(this, 3, r500AusVarTyp::Mischer, "Misch", wxGetTranslation("Mischer")),
      m_ERST(this, 4, r500AusVarTyp::KeinAusgang, "ERST", wxGetTranslation("eff. Raumsolltemp.")),
      m_Wart(this, 5, r500AusVarTyp::KeinAusgang, "Wart", wxGetTranslation("Wartungsbetr.")),
      m_Frost(this, 6, r500AusVarTyp::KeinAusgang, "Frost", wxGetTranslation("Frostschutzbetr."))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
    // Program 1 runs every day from 06:00 to 22:00.
    r500ZeitProg::Programm& p = m_ZeitProg.m_Programme[0];
    // 127 has the lowest seven bits set, one for each weekday.
    p.m_Wochentage.SetWert(127);
    // The times count steps of ten minutes from midnight: 36 steps are 360 minutes or 06:00, and
    // 132 steps are 1320 minutes or 22:00.
    p.m_Fenster[0].m_Ein.SetWert(36);
    p.m_Fenster[0].m_Aus.SetWert(132);
}

// A new member has to be added to this list by hand. The time programs are copied as they are in
// src, so the default program set in the other constructor does not come back in a copy.
r500FunkHeizkreis::r500FunkHeizkreis(const r500FunkHeizkreis& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_FgP(src.m_FgP, this, nullptr), m_FgM(src.m_FgM, this, nullptr),
      m_RT(src.m_RT, this, nullptr), m_VL(src.m_VL, this, nullptr), m_AT(src.m_AT, this, nullptr),
      m_Ext(src.m_Ext, this, nullptr), m_ZeitProg(src.m_ZeitProg), m_Modus(src.m_Modus), m_Norm(src.m_Norm),
      m_Absenk(src.m_Absenk), m_Vorh(src.m_Vorh), m_HzReg(src.m_HzReg), m_Kurve(src.m_Kurve),
      m_Einfl(src.m_Einfl), m_Ueber(src.m_Ueber), m_P10(src.m_P10), m_M20(src.m_M20), m_Steil(src.m_Steil),
      m_VLMax(src.m_VLMax), m_VLMin(src.m_VLMin), m_MwVLR(src.m_MwVLR), m_MwAb(src.m_MwAb),
      m_RTAb(src.m_RTAb), m_HyRTAb(src.m_HyRTAb), m_VLSAb(src.m_VLSAb), m_HyVLAb(src.m_HyVLAb),
      m_ATAb(src.m_ATAb), m_SchwATAb(src.m_SchwATAb), m_HyATAb(src.m_HyATAb), m_AbsAb(src.m_AbsAb),
      m_SchwAbAb(src.m_SchwAbAb), m_HyAbAb(src.m_HyAbAb), m_VLMaxAb(src.m_VLMaxAb), m_MiPos(src.m_MiPos),
      m_IE(src.m_IE), m_PUFE(src.m_PUFE), m_RTFrost(src.m_RTFrost), m_ATFrost(src.m_ATFrost),
      m_VLST(src.m_VLST, this), m_HKP(src.m_HKP, this), m_Misch(src.m_Misch, this), m_ERST(src.m_ERST, this),
      m_Wart(src.m_Wart, this), m_Frost(src.m_Frost, this)
{
    // The tables hold member addresses and are built anew, so that reading, writing and the dialog
    // work on this copy and not on src.
    BaueGlieder();
}

d2aObject* r500FunkHeizkreis::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkHeizkreis(*this, options, refs);
}

void r500FunkHeizkreis::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_FgP, &m_FgM, &m_RT, &m_VL, &m_AT, &m_Ext};
    // The dialog refers to these values by position, found in a template block and applied to the
    // block being edited. The order may therefore change, but only in this one place for all
    // instances. m_IE is not listed, so no dialog row can be made for it.
    g.werte = {&m_HzReg,   &m_RTAb,   &m_VLSAb,  &m_ATAb,     &m_AbsAb,   &m_Kurve,    &m_Einfl,  &m_Ueber,
               &m_Norm,    &m_Absenk, &m_HyRTAb, &m_P10,      &m_M20,     &m_Steil,    &m_VLMax,  &m_VLMin,
               &m_HyVLAb,  &m_MwVLR,  &m_MwAb,   &m_SchwATAb, &m_HyATAb,  &m_SchwAbAb, &m_HyAbAb, &m_MiPos,
               &m_VLMaxAb, &m_Modus,  &m_PUFE,   &m_RTFrost,  &m_ATFrost, &m_Vorh};
    // Of the outputs only m_HKP and m_Misch have a record field. The other four are listed here
    // but stored neither in the record nor in the XML.
    g.av = {&m_VLST, &m_HKP, &m_Misch, &m_ERST, &m_Wart, &m_Frost};
    // Byte 8 holds one curve value and byte 19 the mode twice: the block
    // writes and reads them itself. "IE" (byte 18, bit 3) is only read.
    g.satz = {ZeitProgKonf(),
              Bits(0x01, m_HzReg, 0, 2),
              Bits(0x01, m_RTAb, 3, 3),
              Bits(0x01, m_VLSAb, 4, 4),
              Bits(0x01, m_ATAb, 5, 5),
              Bits(0x01, m_AbsAb, 6, 6),
              Bits(0x01, m_Kurve, 7, 7),
              Feld(0x02, m_Einfl),
              Feld(0x03, m_Ueber),
              Feld(0x04, m_Norm),
              Feld(0x05, m_Absenk),
              Feld(0x06, m_HyRTAb),
              Feld(0x07, m_P10),
              Eigen(0x08, 1),
              Pruefung(0),
              Feld(0x09, m_VLMax),
              Feld(0x0A, m_VLMin),
              Feld(0x0B, m_HyVLAb),
              Feld(0x0C, m_MwVLR),
              Feld(0x0D, m_MwAb),
              Feld(0x0E, m_SchwATAb),
              Feld(0x0F, m_HyATAb),
              Feld(0x10, m_SchwAbAb),
              Feld(0x11, m_HyAbAb),
              Bits(0x12, m_MiPos, 0, 2),
              Bits(0x12, m_VLMaxAb, 7, 7),
              Eigen(0x13, 1),
              Feld(0x14, m_PUFE),
              Feld(0x15, m_HKP),
              Feld(0x17, m_Misch),
              Feld(0x18, m_Fg),
              Feld(0x1A, m_FgP),
              Feld(0x1C, m_FgM),
              Feld(0x1E, m_RT),
              Feld(0x20, m_VL),
              Feld(0x22, m_AT),
              Feld(0x24, m_Ext),
              Feld(0x26, m_RTFrost),
              Feld(0x27, m_ATFrost),
              Feld(0x28, m_Vorh),
              ZeitProgDaten()};
    // m_M20 and m_Steil both have an entry, unlike in the record, where they share byte 8. A
    // project therefore keeps both values whichever curve type is chosen. m_IE has no entry and is
    // not saved.
    g.xml = {Xml(m_HzReg),   Xml(m_RTAb),     Xml(m_VLSAb),  Xml(m_ATAb),     Xml(m_AbsAb),  Xml(m_Kurve),
             Xml(m_Einfl),   Xml(m_Ueber),    Xml(m_Norm),   Xml(m_Absenk),   Xml(m_HyRTAb), Xml(m_P10),
             Xml(m_M20),     Xml(m_Steil),    Xml(m_VLMax),  Xml(m_VLMin),    Xml(m_HyVLAb), Xml(m_MwVLR),
             Xml(m_MwAb),    Xml(m_SchwATAb), Xml(m_HyATAb), Xml(m_SchwAbAb), Xml(m_HyAbAb), Xml(m_MiPos),
             Xml(m_VLMaxAb), Xml(m_Modus),    Xml(m_PUFE),   Xml(m_HKP),      Xml(m_Misch),  Xml(m_Fg),
             Xml(m_FgP),     Xml(m_FgM),      Xml(m_RT),     Xml(m_VL),       Xml(m_AT),     Xml(m_Ext),
             Xml(m_RTFrost), Xml(m_ATFrost),  Xml(m_Vorh)};
    PruefeTabellen();
}

// The lines of the outputs follow the third entry and not the variable number: output 4 comes
// second and output 2 fifth. The second entry must stay the number given in the constructor.
const std::vector<r500PinZeile>& r500FunkHeizkreis::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "FgP", PTRNC_("16", "Freigabe Pumpe"), "16", 0},
        {true, 2, 2, "FgM", PTRNC_("16", "Freigabe Mischer"), "16", 0},
        {true, 3, 3, "RT", PTRC_("20", "Raumtemp."), "20", 0},
        {true, 4, 4, "VL", PTRCC_("16", "20", "Vorlauftemp."), "20", 0},
        {true, 5, 5, "AT", PTRNC_("20", "Außentemp."), "20", 0},
        {true, 6, 6, "Ext", PTRNC_("16", "Externer Schalter"), "16", 0},
        {false, 1, 0, "VLST", PTRNC_("16", "Vorlaufsolltemp."), "16", 1},
        {false, 4, 1, "ERST", PTRNC_("16", "eff. Raumsolltemp."), "16", 1},
        {false, 5, 2, "Wart", PTRNC_("16", "Wartungsbetr."), "16", 1},
        {false, 6, 3, "Frost", PTRNC_("16", "Frostschutzbetr."), "16", 1},
        {false, 2, 4, "HKP", PTRNCC_("16", "22", "Heizkreispumpe"), "16", 2},
        {false, 3, 6, "Misch", PTRNCC_("16", "22", "Mischer"), "16", 4}};
    return pins;
}

void r500FunkHeizkreis::Assign(const r500Funktion& src)
{
    r500FunkRahmen::Assign(src);
    // m_IE is in none of the tables from BaueGlieder and is carried over separately. Comparing the
    // class information first makes the cast valid, and a block of another type leaves the flag as
    // it is.
    if (&src != this && src.GetClassInfo() == GetClassInfo())
        m_IE = static_cast<const r500FunkHeizkreis&>(src).m_IE;
}

// Adds this block's amounts to the sums the caller has begun; the time programs then add theirs
// and their result is returned.
bool r500FunkHeizkreis::GetRam(int& a, int& b) const
{
    a += 24;
    b += 41;
    return m_ZeitProg.GetRam(a, b);
}

void r500FunkHeizkreis::SchreibEeprom(char*& pos) const
{
    // Needed for the two bytes below, since pos is passed by reference and may have moved after
    // the base call.
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    // Byte 8 can hold one of the two values, chosen by the curve type that the table writes to bit
    // 7 of byte 1. The value not chosen does not reach the record, so it is not restored from it.
    start[0x08] = char(m_Kurve.GetWert() ? m_Steil.GetWert() : m_M20.GetWert());
    // Multiplying by 0x11 puts the mode into both halves of the byte: mode 2 gives 0x22. The mask
    // keeps the product within one byte, as 15 * 17 is 255. With equal halves NachLesen gets the
    // same mode whichever half it picks.
    start[0x13] = char((m_Modus.GetWert() & 0x0F) * 0x11);
}

// Byte 8, in its place among the fields: the curve type read from byte 1
// says which value it holds.
void r500FunkHeizkreis::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    // A separate position is used because the readers take it by reference; start stays fixed for
    // the error address below.
    const char* pos = start + 0x08;
    // The curve type comes from byte 1 and the +10 point from byte 7, so both are known here. This
    // depends on the check entry standing behind these fields in the record table.
    if (m_Kurve.GetWert()) {
        // Only the slope is replaced; the -20 point keeps the value it had before reading.
        m_Steil.LiesEeprom(ctx, pos);
    } else {
        m_M20.LiesEeprom(ctx, pos);
        // The flow temperature at +10 °C must not exceed the one at -20 °C. 35 and 60 pass, as do
        // 60 and 60, while 70 and 60 give an error. The error is reported at byte 7, the place of
        // the +10 point, and neither value is changed. The numbered placeholders let a translation
        // turn the two names round.
        if (m_P10.GetZahl() > m_M20.GetZahl())
            ctx.AddErrorAt(start + 0x07, GetBez() + ": " +
                                             wxString::Format(r500HzText(PTR_("%1$s größer als %2$s")),
                                                              r500HzText(PTR_("T.Vorl.+10°C")),
                                                              r500HzText(PTR_("T.Vorl.-20°C"))));
    }
}

void r500FunkHeizkreis::NachLesen(DatEeprom& ctx, const char* start)
{
    const char* pos = start + 0x12;
    // The flag shares byte 0x12 with the mixer position in bits 0 to 2 and the limit question in
    // bit 7. It has to be read before the mode, which depends on it.
    m_IE.LiesEepromBits(ctx, pos, 3, 3);
    // Modes from 4 on are the controller's own: they read as "Zeit/Auto".
    const uint8_t modus = uint8_t(start[0x13]);
    const uint8_t niedrig = modus & 0x0F;
    const uint8_t hoch = modus >> 4;
    // The low half applies at first. For 0x52 it is 2, "Normal"; for 0x05 it is 5, which is not
    // one of the four choices and becomes 1.
    m_Modus.SetWert(niedrig < 4 ? niedrig : 1);
    // With the flag set and the external switch fed, the high half replaces the result. 0x30 then
    // gives 3, "Abgesenkt", instead of 0, "Standby", and 0x52 gives 1 because 5 is out of range.
    // m_Ext must have been read by now.
    if (m_IE.GetWert() && m_Ext.HatQuelle())
        m_Modus.SetWert(hoch < 4 ? hoch : 1);
}

// The two helpers translate the label and pass the column or heading level on, so the numbers at
// the calls form the outline of the text. A value belongs to the last heading above it, and lines
// can't be moved without their heading.
void r500FunkHeizkreis::ZuTextParameter(DokuTextFile& doku) const
{
    const auto wert = [&doku](int spalte, const char* label, const r500Wert& w) {
        doku.AddValue(spalte, r500HzText(label), w.GetText());
    };
    const auto kopf = [&doku](int ebene, const char* text) {
        doku.AddHeading(ebene, r500HzText(text), true);
    };
    wert(0, "Betrieb", m_Modus);
    kopf(0, "Raumtemperatur");
    wert(1, PTR_("T.Raum.Absenk"), m_Absenk);
    wert(1, PTR_("T.Raum.Normal"), m_Norm);
    m_ZeitProg.ZuText(doku, 1);
    wert(1, PTRNCCC_("16", "20", "22", "Vorhaltezeit"), m_Vorh);
    kopf(0, "Vorlauftemperatur");
    kopf(1, "Heizkurve");
    kopf(2, "Modus");
    wert(3, "Regelung", m_HzReg);
    wert(3, "Heizkurve", m_Kurve);
    wert(2, PTR_("Raumeinfluss"), m_Einfl);
    wert(2, PTR_("Einschaltüberh."), m_Ueber);
    // Prints only the values that apply to the chosen curve, the same choice that decides the
    // content of byte 8. The inactive values stay in the block but would mislead a reader of the
    // documentation.
    if (m_Kurve.GetWert()) {
        wert(2, PTR_("Steilheit"), m_Steil);
    } else {
        wert(2, PTR_("T.Vorl.+10°C"), m_P10);
        wert(2, PTR_("T.Vorl.-20°C"), m_M20);
    }
    wert(2, PTR_("T.Vorl.Max"), m_VLMax);
    wert(2, PTR_("T.Vorl.Min"), m_VLMin);
    kopf(0, "Außentemperatur");
    kopf(1, PTRNC_("22", "Mittelwert"));
    kopf(2, PTR_("für Vorlaufregelung"));
    wert(3, PTR_("MW-Zeit"), m_MwVLR);
    kopf(2, PTR_("für Abschaltung"));
    wert(3, PTR_("MW-Zeit"), m_MwAb);
    kopf(0, "Abschaltbedingungen");
    kopf(1, PTR_("Wenn T.Raum"));
    wert(2, PTR_("Ist > Soll ?"), m_RTAb);
    wert(2, "Hysterese", m_HyRTAb);
    kopf(1, PTR_("Wenn T.Vorl"));
    wert(2, PTR_("Soll < Min ?"), m_VLSAb);
    wert(2, "Hysterese", m_HyVLAb);
    kopf(1, PTR_("Wenn T.Außen"));
    wert(2, PTR_("MWa > Max ?"), m_ATAb);
    wert(2, PTR_("T.Außen.Max"), m_SchwATAb);
    wert(2, "Hysterese", m_HyATAb);
    kopf(1, PTR_("Wenn Absenkbetrieb und T.Außen"));
    wert(2, PTR_("Ist > Min ?"), m_AbsAb);
    wert(2, PTR_("T.Außen.Min"), m_SchwAbAb);
    wert(2, "Hysterese", m_HyAbAb);
    kopf(1, PTR_("Wenn T.Vorl"));
    wert(2, PTR_("Ist > Max ?"), m_VLMaxAb);
    kopf(1, PTR_("Wenn Hzkr Aus"));
    wert(2, PTRNCC_("16", "22", "Mischer"), m_MiPos);
    kopf(0, "Frostschutz");
    kopf(1, PTR_("Aktivierung wenn"));
    wert(2, PTR_("T.Außen.MWr <"), m_ATFrost);
    wert(2, PTR_("T.Raum.Frost"), m_RTFrost);
}

// The new dialog holds default values from its own template; the block's values arrive through
// Fuellen. Ownership goes to the caller.
std::unique_ptr<r500DlgRahmen> r500FunkHeizkreis::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgHeizkreis>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgHeizkreis, r500DlgFunktion);

// The call names its class, as a constructor can't reach an override in a class derived from this
// one.
r500DlgHeizkreis::r500DlgHeizkreis(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgHeizkreis::CreateControls();
}

void r500DlgHeizkreis::CreateControls()
{
    // The rows need members whose place in the tables can be looked up, which any block of this
    // type provides. It is made without pins and released when the method ends, while the controls
    // live on with their parent windows.
    const d2aSmrtPtr<r500FunkHeizkreis> block = new r500FunkHeizkreis(false);
    r500FunkHeizkreis& v = *block;

    // Boxes 0..5 in a grid of three, box 6 in the middle of the third row.
    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    auto* evGrid = new wxGridSizer(3);
    eing->Add(evGrid, 0, wxALIGN_CENTER_HORIZONTAL);
    // Box and input numbers are the same on this page, so either can be used to find the other.
    for (int nr = 0; nr <= 5; ++nr)
        NeueEinVarZeile(nr, evGrid, v, nr);
    // Six boxes fill two rows of three; the spacer takes the seventh cell and box 6 the eighth,
    // the middle one.
    evGrid->AddSpacer(FromDIP(5));
    NeueEinVarZeile(6, evGrid, v, 6);

    const int b = FromDIP(5);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    const auto label = [](const char* text) { return r500HzText(text) + PTR_(":"); };
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    NeueJitZeile(par, v, v.GetModus(), wxID_ANY, label("Betrieb"), breite);
    wxFont fett = panel->GetFont().Bold();
    // The bold font marks the main groups, and the conditions inside a group keep the normal one.
    // All boxes and rows have the page's panel as parent, and only the sizers are nested.
    const auto box = [panel, b, &fett](wxSizer* in, const char* titel, bool bold) {
        auto* s = new wxStaticBoxSizer(wxVERTICAL, panel, r500HzText(titel));
        if (bold)
            s->GetStaticBox()->SetFont(fett);
        in->Add(s, 0, wxEXPAND | wxALL, b);
        return s;
    };
    const auto grid = [](wxSizer* in) {
        auto* g = new wxFlexGridSizer(2);
        g->AddGrowableCol(0);
        g->AddGrowableCol(1);
        in->Add(g, 1, wxEXPAND);
        return g;
    };
    // The value must be a member of v itself, since NeueJitZeile looks it up by address and
    // returns null for anything else. The id matters only for rows whose changes are handled.
    const auto zeile = [&](wxSizer* in, r500Wert& wert, const wxString& text, int id = wxID_ANY) {
        return NeueJitZeile(in, v, wert, id, text, breite);
    };

    auto* spalten = new wxFlexGridSizer(2);
    spalten->AddGrowableCol(0);
    spalten->AddGrowableCol(1);
    par->Add(spalten, 1, wxEXPAND);
    auto* links = new wxBoxSizer(wxVERTICAL);
    auto* rechts = new wxBoxSizer(wxVERTICAL);
    spalten->Add(links, 1, wxEXPAND);
    spalten->Add(rechts, 1, wxEXPAND);

    wxSizer* raum = grid(box(links, "Raumtemperatur", true));
    zeile(raum, v.GetAbsenk(), label(PTR_("T.Raum.Absenk")));
    // As the second item of a two-column grid the button stands to the right of the reduced
    // temperature; the other two rows fill the line below.
    NeuerZeitProgKnopf(raum, v);
    zeile(raum, v.GetNorm(), label(PTR_("T.Raum.Normal")));
    zeile(raum, v.GetVorh(), label(PTRNCCC_("16", "20", "22", "Vorhaltezeit")));

    wxSizer* kurve = grid(box(links, "Vorlauftemp. - Heizkurve", true));
    auto* radios = new wxBoxSizer(wxVERTICAL);
    auto* kurveZeilen = new wxBoxSizer(wxVERTICAL);
    kurve->Add(radios, 0, wxEXPAND);
    kurve->Add(kurveZeilen, 1, wxEXPAND);
    // The first id belongs to choice 0 and the next one to choice 1. Both are bound at the end of
    // this method, so IdRegelung + 1 and IdKurve + 1 must not be used for anything else.
    m_Regelung = NeueRadioZeile(radios, v, v.GetHzReg(), IdRegelung, r500HzText("Regelung"));
    m_Kurve = NeueRadioZeile(radios, v, v.GetKurve(), IdKurve, r500HzText("Heizkurve"));
    zeile(kurveZeilen, v.GetEinfl(), label(PTR_("Raumeinfluss")));
    zeile(kurveZeilen, v.GetUeber(), label(PTR_("Einschaltüberh.")));
    // The rows of the two points and of the slope are kept because SetRegelungKurve enables them
    // in turn. The points also get ids, as a change in one can move the other.
    m_P10 = zeile(kurveZeilen, v.GetP10(), label(PTR_("T.Vorl.+10°C")), IdP10);
    m_M20 = zeile(kurveZeilen, v.GetM20(), label(PTR_("T.Vorl.-20°C")), IdM20);
    m_Steil = zeile(kurveZeilen, v.GetSteil(), label(PTR_("Steilheit")));
    zeile(kurveZeilen, v.GetVLMax(), label(PTR_("T.Vorl.Max")));
    zeile(kurveZeilen, v.GetVLMin(), label(PTR_("T.Vorl.Min")));

    wxSizer* mittel = grid(box(links, PTR_("Außentemp. - Mittelwerte"), true));
    zeile(mittel, v.GetMwVLR(), label(PTR_("Vorlaufreg.")));
    zeile(mittel, v.GetMwAb(), label(PTR_("Abschaltung")));

    wxStaticBoxSizer* ab = box(rechts, "Abschaltbedingungen", true);
    wxSizer* abGrid = grid(ab);
    auto* abLinks = new wxBoxSizer(wxVERTICAL);
    auto* abRechts = new wxBoxSizer(wxVERTICAL);
    abGrid->Add(abLinks, 1, wxEXPAND);
    abGrid->Add(abRechts, 1, wxEXPAND);
    // These texts end in a question mark or a comparison sign and therefore get no colon.
    const auto frage = [](const char* text) { return r500HzText(text); };
    wxSizer* raumAb = box(abLinks, PTR_("Wenn T.Raum"), false);
    zeile(raumAb, v.GetRTAb(), frage(PTR_("Ist > Soll ?")));
    zeile(raumAb, v.GetHyRTAb(), label("Hysterese"));
    wxSizer* aussenAb = box(abLinks, PTR_("Wenn T.Außen"), false);
    zeile(aussenAb, v.GetATAb(), frage(PTR_("MWa > Max ?")));
    zeile(aussenAb, v.GetSchwATAb(), label(PTR_("T.Außen.Max")));
    zeile(aussenAb, v.GetHyATAb(), label("Hysterese"));
    zeile(box(abLinks, PTR_("Wenn T.Vorl"), false), v.GetVLMaxAb(), frage(PTR_("Ist > Max ?")));
    wxSizer* vorlAb = box(abRechts, PTR_("Wenn T.Vorl"), false);
    zeile(vorlAb, v.GetVLSAb(), frage(PTR_("Soll < Min ?")));
    zeile(vorlAb, v.GetHyVLAb(), label("Hysterese"));
    wxSizer* absenkAb = box(abRechts, PTR_("Wenn Absenkbetr. und T.Außen"), false);
    zeile(absenkAb, v.GetAbsAb(), frage(PTR_("Ist > Min ?")));
    zeile(absenkAb, v.GetSchwAbAb(), label(PTR_("T.Außen.Min")));
    zeile(absenkAb, v.GetHyAbAb(), label("Hysterese"));
    // Added to the outer box and not to its grid, so the row runs below both columns of
    // conditions.
    zeile(ab, v.GetMiPos(), label(PTR_("Wenn Heizkreis = Aus, Mischer")));

    wxSizer* frost = grid(box(rechts, "Frostschutz", true));
    zeile(frost, v.GetATFrost(), frage(PTR_("T.Außen.MWr <")));
    zeile(frost, v.GetRTFrost(), label(PTR_("T.Raum.Frost")));

    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    NeueSchaltZeile(aus, v, 2, r500HzText(PTRNCC_("16", "22", "Heizkreispumpe")));
    // The mixer box is not made by a row maker of the base and is therefore unknown to its
    // Fuellen; the override below fills it.
    m_MischBox = new r500AusMischBox(GetPanel(SeiteAusgaenge), v.GetMisch(),
                                     r500HzText(PTRNCC_("16", "22", "Mischer")));
    aus->Add(m_MischBox, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);

    // Both buttons of each group are bound, since the handler tells from the id which choice was
    // made.
    for (int id : {IdRegelung, IdRegelung + 1, IdKurve, IdKurve + 1})
        Bind(wxEVT_RADIOBUTTON, &r500DlgHeizkreis::OnRadioButton, this, id);
    for (int id : {IdP10, IdM20})
        Bind(wxEVT_COMBOBOX, &r500DlgHeizkreis::OnCurvePointChanged, this, id);
}

// The block must be an r500FunkHeizkreis, as the cast does not check it. SetRegelungKurve has to
// follow the base call, which fills the radio rows with the stored values: it corrects the curve
// choice where the control type rules it out and sets which rows are enabled.
bool r500DlgHeizkreis::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    auto& hk = static_cast<r500FunkHeizkreis&>(funk);
    m_MischBox->SetAusVar(hk.GetMisch());
    SetRegelungKurve(hk.GetHzReg().GetWert() != 0, hk.GetKurve().GetWert() != 0);
    return ok;
}

void r500DlgHeizkreis::SetRegelungKurve(bool regelung, bool kurve)
{
    m_RegelungAn = regelung;
    // A slope is possible only with control by outside temperature. For fixed value with slope
    // stored, the effective choice becomes false, the curve box goes to index 0, the two points
    // are enabled and the slope is disabled. This line must come before the SetIndex and Enable
    // calls that use the result.
    m_EffKurve = regelung && kurve;
    m_Regelung->SetIndex(regelung ? 1 : 0);
    m_Kurve->SetIndex(m_EffKurve ? 1 : 0);
    // Disabled, the curve box shows no choice and keeps "Temp.".
    m_Kurve->Enable(regelung);
    // The points and the slope exclude each other, just as they share one byte in the record.
    m_P10->Enable(!m_EffKurve);
    m_M20->Enable(!m_EffKurve);
    m_Steil->Enable(m_EffKurve);
}

void r500DlgHeizkreis::OnRadioButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IdRegelung:
        // Passes the effective curve, which this call then sets to false. Going from outside
        // temperature with slope to fixed value and back therefore ends with the temperature
        // points, and the slope has to be chosen again.
        SetRegelungKurve(false, m_EffKurve);
        break;
    case IdRegelung + 1:
        SetRegelungKurve(true, m_EffKurve);
        break;
    case IdKurve:
        // The control type stays as last set. The curve buttons are enabled only under outside
        // temperature, so m_RegelungAn is normally true here.
        SetRegelungKurve(m_RegelungAn, false);
        break;
    case IdKurve + 1:
        SetRegelungKurve(m_RegelungAn, true);
        break;
    default:
        break;
    }
}

// Keeps the +10 point at or below the -20 point, the same relation that reading checks. With 35
// and 60 set, choosing 70 for +10 compares position 50 with 40 and moves -20 to 70 as well;
// choosing 30 for -20 instead brings +10 down to 30.
void r500DlgHeizkreis::OnCurvePointChanged(wxCommandEvent& event)
{
    // Both rows list 20..99 °C in the same order.
    KoppleDiffPaar(*m_P10, *m_M20, event.GetId() == IdP10, false);
}
