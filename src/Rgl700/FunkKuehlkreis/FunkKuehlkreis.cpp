// The cooling circuit block: members, pins, image record with its three
// pair checks, project element, copies and documentation; the labels of its
// mixer positions.
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Implements the cooling circuit block with its 15 inputs, 16 parameters and 13 outputs. The
// constructors build the variables with fixed indices, and GetEV, GetAV and SetPins rely on the
// same indices. Glieder gathers pointers to the members and fixes the order of the record, which
// LiesSatz uses for reading and then checks for three pairs of differences. ZuText writes the
// settings that matter for the inputs in use, and DoStartEdit opens the dialog. A new variable
// therefore has to be entered in the constructors, in Glieder, in the index table and in the pin
// list.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKuehlkreis, r700Funktion);
// Explicit instantiation creates the base template's member functions in this translation unit, so
// the template's definitions must be visible here.
template class r700FunkBlock<r700FunkKuehlkreis, r700FunkSatz<28, 208, 24, 41>>;

// The position in the list is the number of the choice: 0 is "Öffnen", 3 is "Regeln". Reordering
// the texts would change the meaning of stored numbers.
const char* const r700KuehlkreisMisch::Labels[4] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                    PTR_("Unverändert"), PTR_("Regeln")};
// Same texts and numbers as the first three entries above, but without "Regeln".
const char* const r700KuehlkreisMischPos::Labels[3] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                       PTR_("Unverändert")};

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// Common form of the on and off differences and of OffT. The range of -2000 to 2000 applies to the
// raw number and fits the signed 16 bit type.
Wert KuehlkreisDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

// Own value of a setpoint input, held as S32. m_AssenMin has the same unit and range but is built
// directly, because it uses S16.
Wert KuehlkreisSollwert(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

// An input without own value: analog (2) or digital (1).
r700EinVar KuehlkreisFrei(r700Funktion* funk, int32_t index, const char* key, const char* label, int signal,
                          bool pin)
{
    // r700WertEgal stands in the place where the other two kinds of input hand over a value of
    // their own.
    return r700EinVar(funk, index, key, ZOTr(label), pin, SignalArt(signal), false, BenutzungsArt(1),
                      r700WertEgal());
}

// Enable inputs are digital, get a pin and bring 1 as their own value. The time condition status
// m_StatZb is built the same way.
r700EinVar KuehlkreisFreigabe(r700Funktion* funk, int32_t index, const char* key, const char* label)
{
    return r700EinVar(funk, index, key, ZOTr(label), true, SignalArt(1), false, BenutzungsArt(2),
                      WertAusEin(key, 1, S32));
}

// Setpoint inputs are analog and carry an editable own value, wert being its default. That value
// is what the dialog and ZuText show while the input is not in use.
r700EinVar KuehlkreisSoll(r700Funktion* funk, int32_t index, const char* key, const char* label, int32_t wert)
{
    return r700EinVar(funk, index, key, ZOTr(label), true, SignalArt(2), false, BenutzungsArt(3),
                      KuehlkreisSollwert(key, wert));
}

// Shortens the output list in the constructor: it translates the label and passes the rest on
// unchanged.
r700AusVar KuehlkreisAus(r700Funktion* funk, int32_t index, r700AusVarTyp typ, const char* key,
                         const char* label, bool pin)
{
    return r700AusVar(funk, index, typ, key, ZOTr(label), pin);
}

// For outputs that only supply a signal. Just m_Pumpe, m_Digital and m_Analog get another type,
// and these three are also the only outputs in the record.
constexpr r700AusVarTyp KuehlkreisSignal = r700AusVarTyp::KeinAusgang;

} // namespace

// ------------------------------------------------------------ construction

r700FunkKuehlkreis::r700FunkKuehlkreis(bool pinsNow)
    : r700FunkBlock(Typ), m_FgP(KuehlkreisFreigabe(this, 1, "FgP", PTRNC_("16", "Freigabe Pumpe"))),
      m_FgM(KuehlkreisFreigabe(this, 2, "FgM", PTRNC_("16", "Freigabe Mischer"))),
      m_RT(KuehlkreisFrei(this, 3, "RT", "Raumtemperatur", 2, true)),
      m_VLT(KuehlkreisFrei(this, 4, "VLT", "Vorlauftemperatur", 2, true)),
      m_AT(KuehlkreisFrei(this, 5, "AT", "Außentemperatur", 2, true)),
      m_StatZb(KuehlkreisFreigabe(this, 6, "StatZb", "Status Zeitbedingung")),
      m_RTSoll(KuehlkreisSoll(this, 7, "RTSoll", PTR_("Raumsolltemperatur"), 200)),
      m_VLSoll(KuehlkreisSoll(this, 8, "VLSoll", PTR_("Vorlaufsolltemperatur"), 200)),
      m_Tau(KuehlkreisSoll(this, 9, "Tau", PTR_("Taupunkt / Vorlauf min."), 180)),
      m_Betr(KuehlkreisFrei(this, 10, "Betr", PTRNC_("20", "Kalenderbetriebsart"), 2, true)),
      m_KalR(KuehlkreisFrei(this, 11, "KalR", PTRNC_("20", "Kalenderraumsollt."), 2, true)),
      m_Fenst(KuehlkreisFrei(this, 12, "Fenst", PTRNC_("16", "Fensterkontakt"), 1, false)),
      m_OffR(KuehlkreisFrei(this, 13, "OffR", PTRNC_("20", "Offset Raumsolltemp."), 2, false)),
      m_OffV(KuehlkreisFrei(this, 14, "OffV", PTR_("Offset Vorlaufsolltemp."), 2, false)),
      m_Regelgeschw("Regelgeschw", 1000, Einheit(8), {200, 5000}, U16),
      m_MWVorlauf("MWVorlauf", 1800, Einheit(4), {0, 691199}, U32),
      m_Vorhaltezeit(PTRNCCC_("16", "20", "22", "Vorhaltezeit"), 0, Einheit(5), {0, 719}, U32),
      m_OffT(KuehlkreisDifferenz("OffT", 0)), m_RaumIstKlSoll("RaumIstKlSoll", 0, U8),
      m_RaumDEin(KuehlkreisDifferenz("RaumDEin", 5)), m_RaumDAus(KuehlkreisDifferenz("RaumDAus", 0)),
      m_VLIstKlMin("VLIstKlMin", 0, U8), m_VLDEin(KuehlkreisDifferenz("VLDEin", 50)),
      m_VLDAus(KuehlkreisDifferenz("VLDAus", 0)), m_AussenMWaKlMin("AussenMWaKlMin", 0, U8),
      m_AssenMin("AssenMin", 200, Einheit(1), {-2732, 20000}, S16),
      m_AussenDEin(KuehlkreisDifferenz("AussenDEin", 20)), m_AussenDAus(KuehlkreisDifferenz("AussenDAus", 0)),
      m_MischerAus("MischerAus", 1, U8), m_FgMischerAus("FgMischerAus", 2, U8),
      m_VLST(KuehlkreisAus(this, 0, KuehlkreisSignal, "VLST", PTR_("Vorlaufsolltemperatur"), true)),
      m_EffRST(
          KuehlkreisAus(this, 1, KuehlkreisSignal, "EffRST", PTR_("Effektive Raumsolltemperatur"), true)),
      m_Pumpe(KuehlkreisAus(this, 2, r700AusVarTyp::Schaltend, PTRNCC_("16", "22", "Pumpe"),
                            PTRNC_("16", "Kühlkreispumpe"), true)),
      m_Digital(KuehlkreisAus(this, 3, r700AusVarTyp::Paar, "Digital", PTRNC_("16", "Mischer Auf/Zu"), true)),
      m_Analog(KuehlkreisAus(this, 4, r700AusVarTyp::Modulierend, PTRNC_("22", "Analog"),
                             PTRNC_("16", "Mischer 0 - 100%"), true)),
      m_Vor(
          KuehlkreisAus(this, 5, KuehlkreisSignal, "Vor", PTRNCCC_("16", "20", "22", "Vorhaltezeit"), true)),
      m_RaumGrSoll(KuehlkreisAus(this, 6, KuehlkreisSignal, "RaumGrSoll", PTR_("T.Raum > Soll"), false)),
      m_AussenGrMin(KuehlkreisAus(this, 7, KuehlkreisSignal, "AussenGrMin", PTR_("T.Außen > Min"), false)),
      m_VLTGrMin(KuehlkreisAus(this, 8, KuehlkreisSignal, "VLTGrMin", PTR_("T.Vorlauf > Min"), false)),
      m_Rest(KuehlkreisAus(this, 9, KuehlkreisSignal, "Rest", PTRNC_("16", "Restlaufzeit"), false)),
      m_Mischo(KuehlkreisAus(this, 10, KuehlkreisSignal, "Mischo", PTRNC_("16", "Mischer offen"), false)),
      m_Mischz(KuehlkreisAus(this, 11, KuehlkreisSignal, "Mischz", PTR_("Mischer geschlossen"), false)),
      m_MWATAbsch(
          KuehlkreisAus(this, 12, KuehlkreisSignal, "MWATAbsch", PTR_("Mittelwert AT Abschaltung"), false))
{
    // The index given to each variable above must match its place in GetEV or GetAV. The default
    // differences already satisfy the check in LiesSatz, on against off: 5 and 0 for the room, 50
    // and 0 for the flow, 20 and 0 outside. With pinsNow false no pins are set here, and the
    // caller has to see to it.
    if (pinsNow)
        SetPins();
}

// Each variable is copied with this as its new owner, so that it does not refer back to src's
// block. The parameters have no owner and are copied plainly. The reference map goes to the base
// class only; the variables get nullptr. A member left out of this list would not take over the
// source's value.
r700FunkKuehlkreis::r700FunkKuehlkreis(const r700FunkKuehlkreis& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_FgP(src.m_FgP, this, nullptr), m_FgM(src.m_FgM, this, nullptr),
      m_RT(src.m_RT, this, nullptr), m_VLT(src.m_VLT, this, nullptr), m_AT(src.m_AT, this, nullptr),
      m_StatZb(src.m_StatZb, this, nullptr), m_RTSoll(src.m_RTSoll, this, nullptr),
      m_VLSoll(src.m_VLSoll, this, nullptr), m_Tau(src.m_Tau, this, nullptr),
      m_Betr(src.m_Betr, this, nullptr), m_KalR(src.m_KalR, this, nullptr),
      m_Fenst(src.m_Fenst, this, nullptr), m_OffR(src.m_OffR, this, nullptr),
      m_OffV(src.m_OffV, this, nullptr), m_Regelgeschw(src.m_Regelgeschw), m_MWVorlauf(src.m_MWVorlauf),
      m_Vorhaltezeit(src.m_Vorhaltezeit), m_OffT(src.m_OffT), m_RaumIstKlSoll(src.m_RaumIstKlSoll),
      m_RaumDEin(src.m_RaumDEin), m_RaumDAus(src.m_RaumDAus), m_VLIstKlMin(src.m_VLIstKlMin),
      m_VLDEin(src.m_VLDEin), m_VLDAus(src.m_VLDAus), m_AussenMWaKlMin(src.m_AussenMWaKlMin),
      m_AssenMin(src.m_AssenMin), m_AussenDEin(src.m_AussenDEin), m_AussenDAus(src.m_AussenDAus),
      m_MischerAus(src.m_MischerAus), m_FgMischerAus(src.m_FgMischerAus), m_VLST(src.m_VLST, this, nullptr),
      m_EffRST(src.m_EffRST, this, nullptr), m_Pumpe(src.m_Pumpe, this, nullptr),
      m_Digital(src.m_Digital, this, nullptr), m_Analog(src.m_Analog, this, nullptr),
      m_Vor(src.m_Vor, this, nullptr), m_RaumGrSoll(src.m_RaumGrSoll, this, nullptr),
      m_AussenGrMin(src.m_AussenGrMin, this, nullptr), m_VLTGrMin(src.m_VLTGrMin, this, nullptr),
      m_Rest(src.m_Rest, this, nullptr), m_Mischo(src.m_Mischo, this, nullptr),
      m_Mischz(src.m_Mischz, this, nullptr), m_MWATAbsch(src.m_MWATAbsch, this, nullptr)
{
    // Unlike the other constructor, a copy sets its pins unconditionally.
    SetPins();
}

// The members; the record takes the parameters in an order of its own.
r700FunkGlieder r700FunkKuehlkreis::Glieder() const
{
    using r700FunkRahmen::Feld;
    // The list holds non-const pointers because reading the record writes through them. They point
    // into this block, so the list must not outlive it.
    auto& f = const_cast<r700FunkKuehlkreis&>(*this);
    // Inputs, parameters and outputs, each in the order of the constructor. This order is
    // independent of the record's, which is built below.
    r700FunkGlieder glieder{
        {&f.m_Fg, &f.m_FgP, &f.m_FgM, &f.m_RT, &f.m_VLT, &f.m_AT, &f.m_StatZb, &f.m_RTSoll, &f.m_VLSoll,
         &f.m_Tau, &f.m_Betr, &f.m_KalR, &f.m_Fenst, &f.m_OffR, &f.m_OffV},
        {&f.m_Regelgeschw, &f.m_MWVorlauf, &f.m_Vorhaltezeit, &f.m_OffT, &f.m_RaumIstKlSoll, &f.m_RaumDEin,
         &f.m_RaumDAus, &f.m_VLIstKlMin, &f.m_VLDEin, &f.m_VLDAus, &f.m_AussenMWaKlMin, &f.m_AssenMin,
         &f.m_AussenDEin, &f.m_AussenDAus, &f.m_MischerAus, &f.m_FgMischerAus},
        {&f.m_VLST, &f.m_EffRST, &f.m_Pumpe, &f.m_Digital, &f.m_Analog, &f.m_Vor, &f.m_RaumGrSoll,
         &f.m_AussenGrMin, &f.m_VLTGrMin, &f.m_Rest, &f.m_Mischo, &f.m_Mischz, &f.m_MWATAbsch}};
    // The record starts with the 15 inputs in index order, m_Fg first and m_OffV last.
    for (r700EinVar* ev : glieder.ev)
        glieder.satz.push_back(Feld(*ev));
    // Then follow the 16 parameters and the three outputs that drive something, which makes 34
    // fields. The order is part of the data format: if two entries of the same size were swapped,
    // an existing record would still be read, but with the values in the wrong members. The
    // parameters stand grouped by condition here, for example m_MWVorlauf between m_AssenMin and
    // m_AussenDEin.
    glieder.satz.insert(glieder.satz.end(),
                        {Feld(f.m_RaumIstKlSoll), Feld(f.m_RaumDEin), Feld(f.m_RaumDAus),
                         Feld(f.m_AussenMWaKlMin), Feld(f.m_AssenMin), Feld(f.m_MWVorlauf),
                         Feld(f.m_AussenDEin), Feld(f.m_AussenDAus), Feld(f.m_VLIstKlMin), Feld(f.m_VLDEin),
                         Feld(f.m_VLDAus), Feld(f.m_OffT), Feld(f.m_MischerAus), Feld(f.m_FgMischerAus),
                         Feld(f.m_Regelgeschw), Feld(f.m_Vorhaltezeit), Feld(f.m_Pumpe), Feld(f.m_Digital),
                         Feld(f.m_Analog)});
    return glieder;
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkKuehlkreis::GetEV(int32_t index) const
{
    using K = r700FunkKuehlkreis;
    // The place in the table is the variable's index: GetEV(7) yields m_RTSoll, which the
    // constructor built with index 7.
    static constexpr r700EinVar K::*ev[] = {&K::m_Fg,   &K::m_FgP,    &K::m_FgM,    &K::m_RT,     &K::m_VLT,
                                            &K::m_AT,   &K::m_StatZb, &K::m_RTSoll, &K::m_VLSoll, &K::m_Tau,
                                            &K::m_Betr, &K::m_KalR,   &K::m_Fenst,  &K::m_OffR,   &K::m_OffV};
    return r700FunkRahmen::Glied(const_cast<K&>(*this), ev, index);
}

r700AusVar* r700FunkKuehlkreis::GetAV(int32_t index) const
{
    using K = r700FunkKuehlkreis;
    // Same scheme for the outputs, counted from 0: GetAV(2) yields m_Pumpe.
    static constexpr r700AusVar K::*av[] = {&K::m_VLST,     &K::m_EffRST, &K::m_Pumpe,      &K::m_Digital,
                                            &K::m_Analog,   &K::m_Vor,    &K::m_RaumGrSoll, &K::m_AussenGrMin,
                                            &K::m_VLTGrMin, &K::m_Rest,   &K::m_Mischo,     &K::m_Mischz,
                                            &K::m_MWATAbsch};
    return r700FunkRahmen::Glied(const_cast<K&>(*this), av, index);
}

void r700FunkKuehlkreis::SetPins()
{
    // Each entry gives the index, the pin's label and a context that also occurs in the label's
    // macro; entry 4 names "16" and "20" and uses "20". The labels are partly shorter than the
    // variables' own, such as "Vorlauftemp." for "Vorlauftemperatur". Variables built with pin
    // false are listed too, inputs 12 to 14 and outputs 6 to 12.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("16", "Freigabe Pumpe"), "16"},
                             {2, PTRNC_("16", "Freigabe Mischer"), "16"},
                             {3, PTRC_("20", "Raumtemp."), "20"},
                             {4, PTRCC_("16", "20", "Vorlauftemp."), "20"},
                             {5, PTRNC_("20", "Außentemp."), "20"},
                             {6, PTRC_("16", "Status Zeitbed."), "16"},
                             {7, PTRC_("20", "Raumsolltemp."), "20"},
                             {8, PTRC_("20", "VL Solltemp."), "20"},
                             {9, PTRC_("20", "Taupunkt / VL min"), "20"},
                             {10, PTRNC_("20", "Kalenderbetriebsart"), "20"},
                             {11, PTRNC_("20", "Kalenderraumsollt."), "20"},
                             {12, PTRNC_("16", "Fensterkontakt"), "16"},
                             {13, PTRNC_("20", "Offset Raumsolltemp."), "20"},
                             {14, PTRC_("20", "Offset VL Solltemp."), "20"}},
                            {{0, PTRNC_("16", "Vorlaufsolltemp."), "16"},
                             {1, PTRC_("16", "Eff. Raumsolltemp."), "16"},
                             {2, PTRNC_("16", "Kühlkreispumpe"), "16"},
                             {3, PTRNC_("16", "Mischer Auf/Zu"), "16"},
                             {4, PTRNC_("16", "Mischer 0 - 100%"), "16"},
                             {5, PTRNCCC_("16", "20", "22", "Vorhaltezeit"), "16"},
                             {6, PTRC_("16", "Raum > Soll"), "16"},
                             {7, PTRC_("16", "Außen > Min"), "16"},
                             {8, PTRC_("16", "Vorlauf > Min"), "16"},
                             {9, PTRNC_("16", "Restlaufzeit"), "16"},
                             {10, PTRNC_("16", "Mischer offen"), "16"},
                             {11, PTRC_("16", "Mischer geschl."), "16"},
                             {12, PTRC_("16", "MW AT Absch."), "16"}});
}

// ------------------------------------------------------------------ image

void r700FunkKuehlkreis::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // Shared by the three checks; the text before it names the condition concerned, in the words
    // used as headings in ZuText and in the dialog.
    constexpr const char* Groesser = "Diff. Ein nicht größer oder gleich Diff. Aus";
    // The checks point at the same members the record list fills, so they see the values just
    // read. The rule is on difference >= off difference: 5 and 0 pass, 0 and 5 do not, while equal
    // values are allowed.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&m_RaumDEin, &m_RaumDAus, true, &m_RaumDAus, PTR_("wenn T.Raum"), Groesser},
         {&m_AussenDEin, &m_AussenDAus, true, &m_AussenDAus, PTR_("wenn T.Außen"), Groesser},
         {&m_VLDEin, &m_VLDAus, true, &m_VLDAus, PTR_("wenn T.Vorlauf"), Groesser}});
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkKuehlkreis::ZuText(DokuTextFile& doku) const
{
    // The variables come first, then the own values and parameters, in the order of the dialog's
    // parameter page.
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // spalte is the indentation: 0 for general values, 2 for values below a condition's heading.
    const auto wert = [&doku](int32_t spalte, const char* label, const Wert& w) {
        doku.AddValue(spalte, ZOTr(label), w.GetTextZahlEh());
    };
    const auto wahl = [&doku](const char* label, const WertEnum& w) {
        doku.AddValue(2, ZOTr(label), w.GetText());
    };
    const auto kopf = [&doku](const char* text) { doku.AddHeading(1, ZOTr(text), true); };
    // An own setpoint matters only while its input is not in use, so it is left out otherwise.
    if (!m_RTSoll.IsBenutzt())
        wert(0, PTR_("Raumsolltemperatur"), m_RTSoll.GetWert());
    if (!m_VLSoll.IsBenutzt())
        wert(0, PTR_("Vorlaufsolltemperatur"), m_VLSoll.GetWert());
    if (!m_Tau.IsBenutzt())
        wert(0, PTR_("Taupunkt / Vorlauf min."), m_Tau.GetWert());
    wert(0, PTR_("Regelgeschwindigkeit"), m_Regelgeschw);
    wert(0, PTR_("Filterzeit für Außentemperatur"), m_MWVorlauf);
    wert(0, PTRNCCC_("16", "20", "22", "Vorhaltezeit"), m_Vorhaltezeit);
    wert(0, PTR_("Offset VL-Taupunkt"), m_OffT);
    doku.AddHeading(0, ZOTr("Abschaltbedingungen"), true);
    // A switch-off condition needs its measured value. Without a room temperature input the whole
    // section is dropped, heading included.
    if (m_RT.IsBenutzt()) {
        kopf(PTR_("wenn T.Raum"));
        wahl(PTR_("Ist < Soll"), m_RaumIstKlSoll);
        // Choice 1 means the condition is active. With 0 only the choice itself is written, since
        // the differences have no effect then.
        if (m_RaumIstKlSoll.GetWert() == 1) {
            wert(2, "Diff. Ein", m_RaumDEin);
            wert(2, "Diff. Aus", m_RaumDAus);
        }
    }
    // Same pattern with the flow temperature and its minimum.
    if (m_VLT.IsBenutzt()) {
        kopf(PTR_("wenn T.Vorlauf"));
        wahl(PTR_("Ist < Min"), m_VLIstKlMin);
        if (m_VLIstKlMin.GetWert() == 1) {
            wert(2, "Diff. Ein", m_VLDEin);
            wert(2, "Diff. Aus", m_VLDAus);
        }
    }
    // Same pattern outside, where the limit itself is a parameter and is written ahead of the two
    // differences.
    if (m_AT.IsBenutzt()) {
        kopf(PTR_("wenn T.Außen"));
        wahl(PTR_("MWa < Min"), m_AussenMWaKlMin);
        if (m_AussenMWaKlMin.GetWert() == 1) {
            wert(2, PTR_("T.Außen Min"), m_AssenMin);
            wert(2, "Diff. Ein", m_AussenDEin);
            wert(2, "Diff. Aus", m_AussenDAus);
        }
    }
    // The two mixer settings do not depend on an input and are written unconditionally. Both have
    // the label "Mischer", so only the headings tell them apart.
    kopf(PTR_("wenn Kühlkreispumpe = Aus"));
    wahl(PTRNCC_("16", "22", "Mischer"), m_MischerAus);
    kopf("wenn Freigabe Mischer = Aus");
    wahl(PTRNCC_("16", "22", "Mischer"), m_FgMischerAus);
}

// ------------------------------------------------------------------- edit

bool r700FunkKuehlkreis::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The two arguments are not used; the template parameters tie this block to its dialog class.
    return r700FunkDlgRahmen::StartEdit<r700FunkKuehlkreis, r700DlgKuehlkreis>(*this, 385, true);
}
