// The sample-and-hold block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Holds the data side of the sample-and-hold block: its inputs, two selections and one result,
// without computing any sampling. Glieder gives the ordered member lists that image reading,
// project loading and documentation share. The quantity m_FktGr decides unit and range of the own
// value of m_EFgA, so both load paths read it first, apply it through SetFktGr and then read the
// rest. DoStartEdit hands the block to its dialog.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSampleHold, r700Funktion);
// The explicit instantiation places the members of the template in this unit, where
// FunkBlockImpl.h is included.
template class r700FunkBlock<r700FunkSampleHold, r700FunkSatz<37, 46>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertFlanke::Labels[3] = {PTR_("pos. / neg."), PTR_("positiv"), PTR_("negativ")};

const WertEnumMask& r700SampleHoldFktGrMaske()
{
    return r700FktGrMaskeOhneWinkel();
}

// The number after "this" is the index of the variable. Inputs 1 to 3 must agree with their places
// in GetEV and Glieder and with the numbers in SetPins; index 0 belongs to m_Fg.
r700FunkSampleHold::r700FunkSampleHold(bool pinsNow)
    : r700FunkBlock(Typ), m_EFgA(this, 1, "EFgA", _("Ergebnis (Freigabe = Aus)"), true, SignalArt(2), false,
                                 BenutzungsArt(3), Wert("EFgA", 0, Einheit(1), {-2732, 20000}, S32)),
      m_Wert(this, 2, PTRNCC_("16", "20", "Wert"), _("Wert"), true, SignalArt(2), true, BenutzungsArt(0),
             r700WertNull()),
      m_Trig(this, 3, "Trig", _("Trigger"), true, SignalArt(1), true, BenutzungsArt(0), r700WertNull()),
      m_FktGr("FktGr", 4, U8), m_Flank("Flank", 0, U8),
      m_Erg(this, 0, r700AusVarTyp::KeinAusgang, "Erg", _("Ergebnis"), true)
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700SampleHoldFktGrMaske());
}

// The variables are built with the new block as owner, since a plain copy of them would not name
// it. The two selections have no owner and are copied as they are.
r700FunkSampleHold::r700FunkSampleHold(const r700FunkSampleHold& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_Wert(src.m_Wert, this, nullptr),
      m_Trig(src.m_Trig, this, nullptr), m_FktGr(src.m_FktGr), m_Flank(src.m_Flank),
      m_Erg(src.m_Erg, this, nullptr)
{
    SetPins();
}

// The lists hold writable pointers into this block, because reading and documentation share them;
// hence the const_cast. They are valid only while the block lives, and a const caller must not
// write through them.
r700FunkGlieder r700FunkSampleHold::Glieder() const
{
    auto& f = const_cast<r700FunkSampleHold&>(*this);
    // The record: "Flank" before "FktGr"; the result has no bytes.
    return {{&f.m_Fg, &f.m_EFgA, &f.m_Wert, &f.m_Trig}, {&f.m_Flank, &f.m_FktGr}, {&f.m_Erg}};
}

void r700FunkSampleHold::SetFktGr(const r700WertFktGr& fktGr)
{
    // The argument may be m_FktGr itself, as in LiesSatz and LadeGlieder. The assignment then
    // changes nothing, and the next line still applies the unit and range.
    m_FktGr = fktGr;
    m_EFgA.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGr), r700GetFktGrRange(m_FktGr));
}

r700EinVar* r700FunkSampleHold::GetEV(int32_t index) const
{
    const r700EinVar* const ev[] = {&m_Fg, &m_EFgA, &m_Wert, &m_Trig};
    // An index outside 0 to 3 gives null. The bound 4 is the length of the array and has to grow
    // with it.
    return index >= 0 && index < 4 ? const_cast<r700EinVar*>(ev[index]) : nullptr;
}

r700AusVar* r700FunkSampleHold::GetAV(int32_t index) const
{
    return index == 0 ? const_cast<r700AusVar*>(&m_Erg) : nullptr;
}

void r700FunkSampleHold::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20"},
                             {2, PTRNCC_("16", "20", "Wert"), "20"},
                             {3, PTRNC_("16", "Trigger"), "16"}},
                            {{0, PTRNC_("16", "Ergebnis"), "16"}});
}

void r700FunkSampleHold::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The stored quantity decides the range the own value is checked against.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr);
    // The quantity is read through a cursor of its own, so that pos still stands where LiesGlieder
    // has to begin.
    m_FktGr.LiesEeprom(ctx, fktGrPos);
    SetFktGr(m_FktGr);
    // The last argument names the member that has been read already.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
}

void r700FunkSampleHold::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The quantity has to be applied before LoadGlieder, or the own value would be loaded under
    // the previous range.
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
}

void r700FunkSampleHold::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddValue(0, _("Flanke"), m_Flank.GetText());
    // With the input in use the result comes from a variable, so the own value is left out of the
    // text.
    if (!m_EFgA.IsBenutzt())
        doku.AddValue(0, _("Ergebnis (Freigabe = Aus)"), m_EFgA.GetWert().GetTextZahlEh());
}

bool r700FunkSampleHold::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkSampleHold, r700DlgSampleHold>(*this, 240, true);
}
