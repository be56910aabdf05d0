// The range block: members, pins, the derived threshold count, image
// record, project element, copies and documentation.
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkBereich, r700Funktion);
template class r700FunkBlock<r700FunkBereich, r700FunkSatz<33, 183, 8, 18>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertBereichModus::Labels[7] = {
    PTR_("nur Bereich"),     PTR_("Bereiche >= Wert"), PTR_("Bereiche <= Wert"), PTR_("Bereiche > Wert"),
    PTR_("Bereiche < Wert"), PTR_("Binärdecoder"),     PTR_("Schwelle = Wert")};

namespace
{

const char* const BereichSchwelleKey[r700FunkBereich::AnzSchwellen] = {"SwA", "SwB", "SwC", "SwD", "SwE",
                                                                       "SwF", "SwG", "SwH", "SwI", "SwJ"};
const char* const BereichSchwelleLabel[r700FunkBereich::AnzSchwellen] = {
    PTRNC_("20", "Schwelle A"), PTRNC_("20", "Schwelle B"), PTRNC_("20", "Schwelle C"),
    PTRNC_("20", "Schwelle D"), PTRNC_("20", "Schwelle E"), PTRNC_("20", "Schwelle F"),
    PTRNC_("20", "Schwelle G"), PTRNC_("20", "Schwelle H"), PTRNC_("20", "Schwelle I"),
    PTRNC_("20", "Schwelle J")};
const char* const BereichAusKey[r700FunkBereich::AnzAusgaenge] = {"KlA", "AB", "BC", "CD", "DE", "EF",
                                                                  "FG",  "GH", "HI", "IJ", "GrJ"};
const char* const BereichAusLabel[r700FunkBereich::AnzAusgaenge] = {
    PTRNC_("16", "Status < A"), PTRNC_("16", "Status A-B"), PTRNC_("16", "Status B-C"),
    PTRNC_("16", "Status C-D"), PTRNC_("16", "Status D-E"), PTRNC_("16", "Status E-F"),
    PTRNC_("16", "Status F-G"), PTRNC_("16", "Status G-H"), PTRNC_("16", "Status H-I"),
    PTRNC_("16", "Status I-J"), PTRNC_("16", "Status > J")};

} // namespace

r700FunkBereich::r700FunkBereich(bool pinsNow)
    : r700FunkBlock(Typ),
      m_Ref(this, 1, "Ref", _("Referenzwert"), true, SignalArt(2), true, BenutzungsArt(0), r700WertNull()),
      m_Sw(r700FunkRahmen::Reihe<AnzSchwellen>([this](size_t k) {
          return r700EinVar(this, int32_t(k) + 2, BereichSchwelleKey[k],
                            wxGetTranslation(BereichSchwelleLabel[k]), true, SignalArt(2), false,
                            BenutzungsArt(3),
                            Wert(BereichSchwelleKey[k], 0, Einheit(1), {-2732, 20000}, S32));
      })),
      m_Anz("Anz", 2, Einheit::dimlos, {2, 10}, U8), m_Mode("Mode", 0, U8), m_FktGr("FktGr", 4, U8),
      m_DEin("DEin", 0, Einheit(7), {-2000, 2000}, S16), m_DAus("DAus", 0, Einheit(7), {-2000, 2000}, S16),
      m_Av(r700FunkRahmen::Reihe<AnzAusgaenge>([this](size_t k) {
          return r700AusVar(this, int32_t(k), r700AusVarTyp::Schaltend, BereichAusKey[k],
                            wxGetTranslation(BereichAusLabel[k]), true);
      }))
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
}

r700FunkBereich::r700FunkBereich(const r700FunkBereich& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Ref(src.m_Ref, this, nullptr),
      m_Sw(r700FunkRahmen::Kopien(src.m_Sw, this)), m_Anz(src.m_Anz), m_Mode(src.m_Mode),
      m_FktGr(src.m_FktGr), m_DEin(src.m_DEin), m_DAus(src.m_DAus),
      m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
{
    SetPins();
}

r700FunkGlieder r700FunkBereich::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkBereich&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg, &f.m_Ref};
    for (r700EinVar& sw : f.m_Sw)
        g.ev.push_back(&sw);
    g.werte = {&f.m_Anz, &f.m_Mode, &f.m_FktGr, &f.m_DEin, &f.m_DAus};
    for (r700AusVar& av : f.m_Av)
        g.av.push_back(&av);
    // The record: differentials, mode, quantity, count.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    for (WertBase* wert : {static_cast<WertBase*>(&f.m_DEin), static_cast<WertBase*>(&f.m_DAus),
                           static_cast<WertBase*>(&f.m_Mode), static_cast<WertBase*>(&f.m_FktGr),
                           static_cast<WertBase*>(&f.m_Anz)})
        g.satz.push_back(Feld(*wert));
    for (r700AusVar* av : g.av)
        g.satz.push_back(Feld(*av));
    return g;
}

void r700FunkBereich::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr;
    for (r700EinVar& sw : m_Sw)
        sw.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGr), r700GetFktGrRange(m_FktGr));
    m_DEin.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), r700GetFktGrOffsetRange(m_FktGr));
    m_DAus.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), r700GetFktGrOffsetRange(m_FktGr));
}

void r700FunkBereich::KorrigiereBinaer()
{
    if (m_Mode.GetWert() != ModusBinaer || m_FktGr.GetWert() == 0)
        return;
    m_FktGr = 0;
    SetFktGr(m_FktGr);
}

r700EinVar* r700FunkBereich::GetEV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700EinVar*>(&m_Fg);
    if (index == 1)
        return const_cast<r700EinVar*>(&m_Ref);
    return index >= 2 && index < 2 + AnzSchwellen ? const_cast<r700EinVar*>(&m_Sw[size_t(index - 2)])
                                                  : nullptr;
}

r700AusVar* r700FunkBereich::GetAV(int32_t index) const
{
    return index >= 0 && index < AnzAusgaenge ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
}

void r700FunkBereich::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                                                {1, PTRNC_("20", "Referenzwert"), "20"}};
    for (int32_t k = 0; k < AnzSchwellen; ++k)
        fip.push_back({k + 2, BereichSchwelleLabel[k], "20"});
    std::vector<r700FunkRahmen::PinText> fop;
    for (int32_t k = 0; k < AnzAusgaenge; ++k)
        fop.push_back({k, BereichAusLabel[k], "16"});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkBereich::UpdateEinVarStates()
{
    int32_t anz = m_Anz.GetWert();
    for (int32_t n = 1; n <= AnzSchwellen; ++n)
        if (m_Sw[size_t(n - 1)].IsBenutzt())
            anz = std::max(anz, n);
    m_Anz = anz;
    for (int32_t n = 1; n <= AnzSchwellen; ++n)
        m_Sw[size_t(n - 1)].SetBenTyp(n <= m_Anz.GetWert() ? 3 : 1);
}

void r700FunkBereich::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    const auto lies = [&](WertBase& wert) {
        const char* p = start + r700FunkRahmen::GliedOffset(glieder, wert);
        wert.LiesEeprom(ctx, p);
    };
    // The stored quantity decides the ranges the values are checked against.
    lies(m_FktGr);
    SetFktGr(m_FktGr);
    // The inputs and both differentials, whose order is reported before
    // mode, count and outputs are read.
    const size_t nachDAus = glieder.ev.size() + 2;
    pos = start;
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, nachDAus, pos);
    // Reported without the type label, unlike the comparison block.
    if (m_DEin.GetWert() < m_DAus.GetWert())
        r700FunkRahmen::MeldeAn(ctx, start + r700FunkRahmen::GliedOffset(glieder, m_DAus), *this, false,
                                ZOTr("Diff. Ein nicht größer oder gleich Diff. Aus"));
    lies(m_Mode);
    lies(m_Anz);
    KorrigiereBinaer();
    pos = start + r700FunkRahmen::GliedOffset(glieder, *glieder.av[0]);
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, nachDAus + 3, glieder.satz.size(), pos);
    UpdateEinVarStates();
}

void r700FunkBereich::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    KorrigiereBinaer();
    UpdateEinVarStates();
}

void r700FunkBereich::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const int32_t modus = m_Mode.GetWert();
    doku.AddValue(0, _("Modus"), m_Mode.GetText());
    if (modus != ModusBinaer)
        doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    if (modus != ModusBinaer && modus != ModusGleich) {
        doku.AddValue(0, _("Diff. Ein"), m_DEin.GetTextZahlEh());
        doku.AddValue(0, _("Diff. Aus"), m_DAus.GetTextZahlEh());
    }
    for (int32_t n = 1; n <= m_Anz.GetWert(); ++n) {
        const r700EinVar& sw = m_Sw[size_t(n - 1)];
        if (!sw.IsBenutzt())
            doku.AddValue(0, sw.GetLabel(), sw.GetWert().GetTextZahlEh());
    }
}

bool r700FunkBereich::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkBereich, r700DlgBereich>(*this, 230, true);
}
