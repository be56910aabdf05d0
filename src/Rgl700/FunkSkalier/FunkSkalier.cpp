// The scaling block: members, pins, image record with its older layout,
// project element, copies and documentation.
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Holds the data side of the scaling block, which describes a line through two points and optional
// limits for the result, without computing it. One quantity governs the input values of the
// points, the other the target values, the limits and the result for "block off". Both load paths
// therefore read and apply the two quantities first. Glieder describes the member lists and,
// separately, the record with its older layout.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSkalier, r700Funktion);
template class r700FunkBlock<r700FunkSkalier, r700FunkSatz<31, 122, 8, 18>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertSkalierBegr::Labels[4] = {PTR_("keine"), PTRNCC_("20", "22", "Minimum"),
                                                    PTRNCC_("20", "22", "Maximum"), PTR_("Min. und Max.")};

namespace
{

// A value of the result side before a quantity is applied: no unit.
Wert SkalierErgebnisWert(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(0), {-999999999, 1000000000}, S32);
}

// A value of the input side before a quantity is applied: °C.
Wert SkalierEingangsWert(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

// The four scaling inputs carry no own value. What applies without a variable is kept in m_SkIn1,
// m_SkIn2, m_SkOut1 and m_SkOut2, and ZuText chooses between the two.
r700EinVar SkalierEingang(r700Funktion* funk, int32_t index, const char* key, const wxString& label)
{
    return r700EinVar(funk, index, key, label, false, SignalArt(2), false, BenutzungsArt(1), r700WertEgal());
}

} // namespace

// Inputs 1 to 8 are numbered as in GetEV, after m_Fg with index 0. The scaling points start with
// the raw numbers 0 : 0 and 10 : 100.
r700FunkSkalier::r700FunkSkalier(bool pinsNow)
    : r700FunkBlock(Typ), m_EFgA(this, 1, "EFgA", _("Ergebnis (Freigabe = Aus)"), true, SignalArt(2), false,
                                 BenutzungsArt(3), SkalierErgebnisWert("EFgA", 0)),
      m_EVar(this, 2, "EVar", _("Eingangsvariable"), true, SignalArt(2), true, BenutzungsArt(0),
             r700WertNull()),
      m_ErgMin(this, 3, "ErgMin", _("Ergebnis Minimum"), true, SignalArt(2), false, BenutzungsArt(3),
               SkalierErgebnisWert("ErgMin", 0)),
      m_ErgMax(this, 4, "ErgMax", _("Ergebnis Maximum"), true, SignalArt(2), false, BenutzungsArt(3),
               SkalierErgebnisWert("ErgMax", 100)),
      m_SIn1(SkalierEingang(this, 5, "SIn1", _("Skalierung Eingangswert 1"))),
      m_SOut1(SkalierEingang(this, 6, "SOut1", _("Skalierung Zielwert 1"))),
      m_SIn2(SkalierEingang(this, 7, "SIn2", _("Skalierung Eingangswert 2"))),
      m_SOut2(SkalierEingang(this, 8, "SOut2", _("Skalierung Zielwert 2"))), m_Begr("Begr", 0, U8),
      m_FktGrIn("FktGrIn", 4, U8), m_FktGrOut("FktGrOut", 0, U8), m_SkIn1(SkalierEingangsWert("SkIn1", 0)),
      m_SkIn2(SkalierEingangsWert("SkIn2", 10)), m_SkOut1(SkalierErgebnisWert("SkOut1", 0)),
      m_SkOut2(SkalierErgebnisWert("SkOut2", 100)),
      m_Erg(this, 0, r700AusVarTyp::Modulierend, "Erg", _("Ergebnis"), true),
      m_ErgGrMin(this, 1, r700AusVarTyp::KeinAusgang, "ErgGrMin", _("Ergebnis > Minimum"), true),
      m_ErgKlMax(this, 2, r700AusVarTyp::KeinAusgang, "ErgKlMax", _("Ergebnis < Maximum"), true)
{
    if (pinsNow)
        SetPins();
    // Only the input side gets its unit and range here. The result side keeps the range without
    // unit from SkalierErgebnisWert until SetFktGrOut is called.
    SetFktGrIn(m_FktGrIn);
    m_FktGrIn.SetMask(r700FktGrMaskeOhneWinkel());
    m_FktGrOut.SetMask(r700FktGrMaskeOhneWinkel());
}

// The variables are bound to the new block through "this", while values and selections are copied
// unchanged. The pins are always set up anew.
r700FunkSkalier::r700FunkSkalier(const r700FunkSkalier& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_EVar(src.m_EVar, this, nullptr),
      m_ErgMin(src.m_ErgMin, this, nullptr), m_ErgMax(src.m_ErgMax, this, nullptr),
      m_SIn1(src.m_SIn1, this, nullptr), m_SOut1(src.m_SOut1, this, nullptr),
      m_SIn2(src.m_SIn2, this, nullptr), m_SOut2(src.m_SOut2, this, nullptr), m_Begr(src.m_Begr),
      m_FktGrIn(src.m_FktGrIn), m_FktGrOut(src.m_FktGrOut), m_SkIn1(src.m_SkIn1), m_SkIn2(src.m_SkIn2),
      m_SkOut1(src.m_SkOut1), m_SkOut2(src.m_SkOut2), m_Erg(src.m_Erg, this, nullptr),
      m_ErgGrMin(src.m_ErgGrMin, this, nullptr), m_ErgKlMax(src.m_ErgKlMax, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkSkalier::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkSkalier&>(*this);
    // The list of values is not in record order: m_Begr stands third here but after the scaling
    // values in g.satz. The two lists serve different readers and have to be kept up separately.
    r700FunkGlieder g{
        {&f.m_Fg, &f.m_EFgA, &f.m_EVar, &f.m_ErgMin, &f.m_ErgMax, &f.m_SIn1, &f.m_SOut1, &f.m_SIn2,
         &f.m_SOut2},
        {&f.m_FktGrIn, &f.m_FktGrOut, &f.m_Begr, &f.m_SkIn1, &f.m_SkIn2, &f.m_SkOut1, &f.m_SkOut2},
        {&f.m_Erg, &f.m_ErgGrMin, &f.m_ErgKlMax}};
    // The record: the scaling inputs only from version 16 on, the limit
    // after the scaling values, only the result's output record.
    g.satz = {Feld(f.m_Fg),
              Feld(f.m_EFgA),
              Feld(f.m_EVar),
              Feld(f.m_ErgMin),
              Feld(f.m_ErgMax),
              Feld(f.m_SIn1, VersionSkalEingaenge),
              Feld(f.m_SOut1, VersionSkalEingaenge),
              Feld(f.m_SIn2, VersionSkalEingaenge),
              Feld(f.m_SOut2, VersionSkalEingaenge),
              Feld(f.m_FktGrIn),
              Feld(f.m_FktGrOut),
              Feld(f.m_SkIn1),
              Feld(f.m_SkIn2),
              Feld(f.m_SkOut1),
              Feld(f.m_SkOut2),
              Feld(f.m_Begr),
              Feld(f.m_Erg)};
    return g;
}

// Sets the quantity of the input side and gives both input points its unit and range. A caller may
// pass m_FktGrIn itself, which is how the constructor and the load paths apply a quantity already
// stored.
void r700FunkSkalier::SetFktGrIn(const r700WertFktGr& fktGr)
{
    m_FktGrIn = fktGr;
    for (Wert* wert : {&m_SkIn1, &m_SkIn2})
        wert->SetEhRange(r700GetFktGrEinh(m_FktGrIn), r700GetFktGrRange(m_FktGrIn));
}

void r700FunkSkalier::SetFktGrOut(const r700WertFktGr& fktGr)
{
    m_FktGrOut = fktGr;
    // All five values are on the result side. One left out would keep the old unit beside the
    // others.
    for (Wert* wert : {&m_EFgA.GetWert(), &m_SkOut1, &m_SkOut2, &m_ErgMin.GetWert(), &m_ErgMax.GetWert()})
        wert->SetEhRange(r700GetFktGrEinh(m_FktGrOut), r700GetFktGrRange(m_FktGrOut));
}

r700EinVar* r700FunkSkalier::GetEV(int32_t index) const
{
    const r700EinVar* const ev[] = {&m_Fg,   &m_EFgA,  &m_EVar, &m_ErgMin, &m_ErgMax,
                                    &m_SIn1, &m_SOut1, &m_SIn2, &m_SOut2};
    // The bound 9 is the length of the array; any other index gives null.
    return index >= 0 && index < 9 ? const_cast<r700EinVar*>(ev[index]) : nullptr;
}

r700AusVar* r700FunkSkalier::GetAV(int32_t index) const
{
    const r700AusVar* const av[] = {&m_Erg, &m_ErgGrMin, &m_ErgKlMax};
    // Indices 0 to 2 are valid, in the order the constructor numbers the outputs.
    return index >= 0 && index < 3 ? const_cast<r700AusVar*>(av[index]) : nullptr;
}

void r700FunkSkalier::SetPins()
{
    // The numbers are the indices of GetEV and GetAV, so an entry must keep its number when a text
    // changes.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20"},
                             {2, PTRNCC_("16", "20", "Eingangsvariable"), "20"},
                             {3, PTRNC_("20", "Ergebnis Minimum"), "20"},
                             {4, PTRNC_("20", "Ergebnis Maximum"), "20"},
                             {5, PTRC_("20", "Skal. Eingangswert 1"), "20"},
                             {6, PTRC_("20", "Skal. Zielwert 1"), "20"},
                             {7, PTRC_("20", "Skal. Eingangswert 2"), "20"},
                             {8, PTRC_("20", "Skal. Zielwert 2"), "20"}},
                            {{0, PTRNC_("16", "Ergebnis"), "16"},
                             {1, PTRC_("16", "Ergebnis > Min"), "16"},
                             {2, PTRC_("16", "Ergebnis < Max"), "16"}});
}

void r700FunkSkalier::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // Both quantities decide the ranges the values are checked against; an
    // older image holds them lower.
    const int32_t version = ctx.GetDataFormatVersion();
    // Without the four scaling inputs in an older image the offset is smaller, so it has to be
    // worked out for the version at hand.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FktGrIn, version);
    m_FktGrIn.LiesEeprom(ctx, fktGrPos);
    SetFktGrIn(m_FktGrIn);
    // Continues where the first read ended, which relies on both quantities being neighbours in
    // g.satz.
    m_FktGrOut.LiesEeprom(ctx, fktGrPos);
    SetFktGrOut(m_FktGrOut);
    // pos has not moved so far, so the whole record is read from its start, with both quantities
    // named as read already.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGrIn, &m_FktGrOut});
}

void r700FunkSkalier::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Each quantity is loaded and applied before the general pass, because limits and scaling
    // values would otherwise be taken in under the previous ranges. The order of the two calls
    // follows the project element.
    r700FunkRahmen::LoadErst(in, m_FktGrIn);
    SetFktGrIn(m_FktGrIn);
    r700FunkRahmen::LoadErst(in, m_FktGrOut);
    SetFktGrOut(m_FktGrOut);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    // Files before 1.0.15 had no pins for the scaling inputs.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 15)))
        for (r700EinVar* ev : {&m_SIn1, &m_SOut1, &m_SIn2, &m_SOut2})
            ev->SetShowPin(false);
}

void r700FunkSkalier::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // These inputs show their own value only while no variable replaces it.
    for (const r700EinVar* ev : {&m_EFgA, &m_ErgMin, &m_ErgMax})
        if (!ev->IsBenutzt())
            doku.AddValue(0, ev->GetLabel(), ev->GetWert().GetTextZahlEh());
    doku.AddValue(0, _("Begrenzung"), m_Begr.GetText());
    doku.AddHeading(0, ZOTr("Funktionsgröße"), false);
    doku.AddValue(1, _("Eingang"), m_FktGrIn.GetText());
    doku.AddValue(1, _("Ausgang"), m_FktGrOut.GetText());
    doku.AddHeading(0, _("Skalierung"), false);
    // Gives one side of a scaling point: the short mark for a variable if the input is in use,
    // otherwise the own value with its unit.
    const auto text = [](const r700EinVar& ev, const Wert& wert) {
        return ev.IsBenutzt() ? wxString(_("E.V.")) : wert.GetTextZahlEh();
    };
    // Each line shows one point as input and target. If only m_SIn1 is fed, the first line has the
    // mark on the left and the own value of m_SkOut1 on the right.
    doku.AddValue(1, wxString(), text(m_SIn1, m_SkIn1) + " : " + text(m_SOut1, m_SkOut1));
    doku.AddValue(1, wxString(), text(m_SIn2, m_SkIn2) + " : " + text(m_SOut2, m_SkOut2));
}

bool r700FunkSkalier::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkSkalier, r700DlgSkalier>(*this, 240, true);
}
