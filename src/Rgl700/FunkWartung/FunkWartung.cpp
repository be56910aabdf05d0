// The maintenance block: members (the enable input serving as the external
// switch), pins, image record with the twelve participants' ids, project
// element, copies and documentation.
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

// Builds the maintenance block from two inputs, three outputs, two own values and a list of
// participant functions. Glieder gathers pointers to these members in fixed orders, and the text
// output, the image record and the dialog all work from those lists instead of naming members
// again. GetEV and GetAV map a pin index to its member, so their tables, the indices given in the
// constructor and the texts in SetPins have to agree. DoStartEdit hands the block to the dialog,
// which fills its rows from it and writes them back.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkWartung, r700FunkMitBetFunk);
// The explicit instantiation emits the template's members in this translation unit, so it needs
// the template bodies from the included implementation header.
template class r700FunkBlock<r700FunkWartung, r700FunkSatz<13, 83>, r700FunkMitBetFunk>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// The IsShowPin argument is evaluated before the assignment to m_Fg, so the pin visibility set by
// the base constructor carries over to the replaced input.
r700FunkWartung::r700FunkWartung(bool pinsNow)
    : r700FunkBlock(Typ, "BetF", 1, AnzBet), m_ExT(this, 1, "ExT", ZOTr("Externer Taster"), true,
                                                   SignalArt(1), false, BenutzungsArt(1), r700WertEgal()),
      m_Anf(this, 0, r700AusVarTyp::Schaltend, "Anf", ZOTr("Anforderung Erzeuger"), true),
      m_AvBr(this, 1, r700AusVarTyp::Schaltend, "Br", ZOTr("Erzeugerleistung"), true),
      m_Lfzz(this, 2, r700AusVarTyp::KeinAusgang, "Lfzz", ZOTr("Restlaufzeit"), false)
{
    // The enable input is the external switch; its pin is built from it.
    m_Fg = r700EinVar(this, 0, "ExS", ZOTr("Externer Schalter"), m_Fg.IsShowPin(), SignalArt(1), false,
                      BenutzungsArt(1), r700WertEgal());
    // Its texts and documentation know -1 as the only empty entry: every
    // negative id read becomes that.
    GetBetFunks().SetNegativLeer(true);
    if (pinsNow)
        SetPins();
}

r700FunkWartung::r700FunkWartung(const r700FunkWartung& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_ExT(src.m_ExT, this, nullptr), m_Lauf(src.m_Lauf), m_Br(src.m_Br),
      m_Anf(src.m_Anf, this, nullptr), m_AvBr(src.m_AvBr, this, nullptr), m_Lfzz(src.m_Lfzz, this, nullptr)
{
    // The variables were copied with this block as their owner; the pins are then built anew for
    // it, with no flag to put that off.
    SetPins();
}

r700FunkGlieder r700FunkWartung::Glieder() const
{
    using r700FunkRahmen::Feld;
    // The lists hold non-const pointers to the live members although the method is const. Whoever
    // writes through them changes this block, so const callers must only read.
    auto& f = const_cast<r700FunkWartung&>(*this);
    r700FunkGlieder glieder{
        {&f.m_Fg, &f.m_ExT}, {&f.m_Lauf, &f.m_Br, &f.GetBetF()}, {&f.m_Anf, &f.m_AvBr, &f.m_Lfzz}};
    glieder.bet = &f.m_BetModule;
    // The record: the count and all twelve ids after the inputs.
    glieder.satz = {Feld(f.m_Fg), Feld(f.m_ExT), Feld(f.GetBetF())};
    for (int i = 0; i < AnzBet; ++i)
        glieder.satz.push_back(r700FunkRahmen::BetFeld(f.m_BetModule, i));
    // The order of this list is the order of the record's fields. The remaining run time m_Lfzz is
    // listed as an output but has no field here.
    glieder.satz.insert(glieder.satz.end(), {Feld(f.m_Lauf), Feld(f.m_Br), Feld(f.m_Anf), Feld(f.m_AvBr)});
    return glieder;
}

r700EinVar* r700FunkWartung::GetEV(int32_t index) const
{
    // The position in the table is the pin index: 0 is the enable input, 1 the push button.
    static constexpr r700EinVar r700FunkWartung::*ev[] = {&r700FunkWartung::m_Fg, &r700FunkWartung::m_ExT};
    return r700FunkRahmen::Glied(const_cast<r700FunkWartung&>(*this), ev, index);
}

r700AusVar* r700FunkWartung::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkWartung::*av[] = {&r700FunkWartung::m_Anf, &r700FunkWartung::m_AvBr,
                                                          &r700FunkWartung::m_Lfzz};
    return r700FunkRahmen::Glied(const_cast<r700FunkWartung&>(*this), av, index);
}

void r700FunkWartung::SetPins()
{
    r700FunkRahmen::SetPins(
        *this, {{0, PTRNC_("16", "Externer Schalter"), "16"}, {1, PTRNC_("16", "Externer Taster"), "16"}},
        {{0, PTRC_("16", "Anf. Erzeuger"), "16"},
         {1, PTRNC_("16", "Erzeugerleistung"), "16"},
         {2, PTRNC_("16", "Restlaufzeit"), "16"}});
}

r700SimButtonListe r700FunkWartung::GetSimButtons() const
{
    r700SimButtonListe liste;
    AddSimButton(liste,
                 std::make_shared<r700SimWertButtonToggle>(ZOTr("Wartung starten"), ZOTr("Wartung stoppen")));
    return liste;
}

bool r700FunkWartung::GetRam(int& a, int& b) const
{
    a += 3;
    // Both figures are added to what the caller already holds. With five participants, a grows by
    // 3 and b by 8 + 5 = 13.
    b += 8 + m_BetModule.GetAnz().GetWert();
    return true;
}

void r700FunkWartung::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddHeading(0, ZOTr("Beteiligte Funktionen"), true);
    // The stored count is limited before it is used as a loop bound: 15 would give 12 lines, and
    // -1 would give none.
    const int32_t anz = std::clamp(m_BetModule.GetAnz().GetWert(), 0, AnzBet);
    for (int32_t i = 0; i < anz; ++i)
        doku.AddText(1, r700FunkRahmen::BetFunkText(m_BetModule, i));
    doku.AddValue(0, _("Gesamtlaufzeit"), m_Lauf.GetTextZahlEh());
    doku.AddValue(0, _("Erzeugerleistung"), m_Br.GetTextZahlEh());
}

bool r700FunkWartung::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkWartung, r700DlgWartung, &r700DlgWartung::FunkToDlg,
                                        &r700DlgWartung::DlgToFunk>(*this, 230);
}
