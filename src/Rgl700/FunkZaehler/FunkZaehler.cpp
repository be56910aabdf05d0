// The counter block: members, the readings' units, pins, image record with
// the layouts of older versions, project element with the conversion of
// older files, copies and documentation.
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Keeps a counter that runs on operating hours, on pulses or on an external reading. The unit and
// range of the readings follow from that choice, so a change of mode, function size or wiring has
// to end in UpdateZaehlerstandEinh. Loading observes the same dependency: mode and function size
// are read before the readings wherever the format allows. Records and project files of older
// formats carry an old unit instead of the function size; SetFktGr converts it. Glieder supplies
// the member lists for all of this.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkZaehler, r700Funktion);
template class r700FunkBlock<r700FunkZaehler, r700FunkSatz<17, 211>, r700FunkVariablen<11, 18>>;

// The label's position is the mode's value; elsewhere the code tests for 1 to recognise the pulse
// counter.
const char* const r700ModusZaehler::Labels[2] = {PTRNC_("22", "Betriebsstundenzähler"),
                                                 PTRNC_("22", "Impulszähler")};
const char* const r700RichtungZaehler::Labels[2] = {PTR_("Positiv"), PTR_("Negativ")};
const char* const r700EinheitZaehler::Labels[4] = {"", "", "", ""};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 0 to 10 by index; the counted inputs share one numbered entry.
const EingangDef ZaeFg = {
    "Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true};
const EingangDef ZaeEV = {"EV%d", "Eingang %d", PTRNCC_("16", "20", "Eingangsvariable %d"), "16", 1, 1, true};

// The table entry of input index and its number among the counted inputs.
const EingangDef& ZaeEingang(int32_t index, int32_t& nummer)
{
    // Zero means that the entry carries no number. For the counted inputs it starts at 1: the
    // third of them, two places after EV1, gets 3 and fills the "%d" of the shared texts.
    nummer = 0;
    if (index >= r700FunkZaehler::EV1 && index < r700FunkZaehler::ExtZ) {
        nummer = index - r700FunkZaehler::EV1 + 1;
        return ZaeEV;
    }
    // The empty places stand for the six counted inputs, which were answered above and never reach
    // this table. They keep the external reading at index 9 and the maximum step at 10; an index
    // outside 0 to 10 is not caught.
    static const EingangDef* const andere[] = {&ZaeFg,  &r700ZsReset, &r700ZsPreis, nullptr,
                                               nullptr, nullptr,      nullptr,      nullptr,
                                               nullptr, &r700ZsExtZ,  &r700ZsMaxZS};
    return *andere[index];
}

// Only the price and the maximum count step have a value of their own to edit; the other inputs
// get the neutral one.
Wert ZaeVorlage(int32_t index)
{
    switch (index) {
    case r700FunkZaehler::Preis:
        return r700ZsPreisWert();
    case r700FunkZaehler::MaxZS:
        return r700ZsMaxZSWert();
    default:
        return r700WertEgal();
    }
}

constexpr r700AusVarTyp ZaeWert = r700AusVarTyp::KeinAusgang;

const AusgangDef ZaeGesamt = {"GesamtZS", "Gesamtzählerstand", PTRC_("16", "Gesamt ZS"), ZaeWert, true};

// Outputs 0 to 17: the readings and amounts of every meter.
const AusgangDef& ZaeAusgang(int32_t index)
{
    return r700ZaehlerAusgang(index, 0, nullptr, ZaeGesamt);
}

// The function sizes a pulse counter counts, in the order the dialog
// offers them.
const WertEnumMask& ZaeFktGrMaske()
{
    // Made once at the first call and shared by every block afterwards. The four sizes SetFktGr
    // assigns, 27, 13, 22 and 14, all have to stay in this list.
    static const WertEnumMask maske{13, 14, 22, 27, 40, 41, 42, 43, 44, 45};
    return maske;
}

} // namespace

r700FunkZaehler::r700FunkZaehler(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              // The enable input belongs to the base, so i = 0 means input 1. With i = 2 the index
              // is 3, the first counted input, and nummer becomes 1.
              int32_t nummer = 0;
              const EingangDef& def = ZaeEingang(int32_t(i) + 1, nummer);
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, def, ZaeVorlage(int32_t(i) + 1),
                                                nummer);
          },
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueAusVar(self, int32_t(i), ZaeAusgang(int32_t(i)));
          },
          Typ),
      m_R(r700FunkRahmen::Reihe<AnzZaehlEingaenge>(
          [](size_t i) { return r700RichtungZaehler(wxString::Format("R%d", int(i) + 1), 0, S8); }))
{
    if (pinsNow)
        SetPins();
    // The count is at least 1, as in UpdateEinVarStates, even with nothing connected.
    m_Anz = 1;
    m_FktGr.SetMask(ZaeFktGrMaske());
}

r700FunkZaehler::r700FunkZaehler(const r700FunkZaehler& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Anz(src.m_Anz), m_Modus(src.m_Modus), m_FktGr(src.m_FktGr),
      m_EH(src.m_EH), m_Teil(src.m_Teil), m_Fak(src.m_Fak), m_R(src.m_R), m_Zs(src.m_Zs)
{
    SetPins();
}

// Collects the variables, the values and the record layout. LiesSatz looks up the place of the
// mode in this list, so the order matters there as well as for reading.
r700FunkGlieder r700FunkZaehler::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkZaehler&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    // The old unit is only ever read; it stands in no list.
    g.werte = {&f.m_Modus, &f.m_FktGr, &f.m_Anz, &f.m_Teil, &f.m_Fak};
    for (r700RichtungZaehler& r : f.m_R)
        g.werte.push_back(&r);
    f.m_Zs.Werte(g.werte);
    // The external reading and the maximum step joined the record later and carry the version they
    // appeared in; 0 marks inputs without such a limit. Offsets for an older record depend on
    // these marks.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev == &f.GetEingang(ExtZ)    ? VersionExtZ
                                   : ev == &f.GetEingang(MaxZS) ? VersionMaxZS
                                                                : 0));
    f.m_Zs.Felder(g.satz);
    // The function size must directly follow the mode: LiesSatz reads both in one go from the
    // mode's offset.
    g.satz.insert(g.satz.end(), {Feld(f.m_Teil), Feld(f.m_Fak), Feld(f.m_Modus), Feld(f.m_FktGr)});
    for (r700RichtungZaehler& r : f.m_R)
        g.satz.push_back(Feld(r));
    f.m_Zs.DatumFelder(g.satz);
    return g;
}

// -------------------------------------------------------------- the units

void r700FunkZaehler::SetFktGr(const r700EinheitZaehler& eh)
{
    switch (eh.GetWert()) {
    case 0:
        m_FktGr = 27;
        break;
    case 1:
        m_FktGr = 13;
        break;
    case 2:
        m_FktGr = 22;
        break;
    case 3:
        m_FktGr = 14;
        break;
    default:
        wxFAIL_MSG("Assert failure");
        m_FktGr = 27;
        break;
    }
    AssignFktGr(m_FktGr);
}

void r700FunkZaehler::AssignFktGr(const r700WertFktGr& fktGr)
{
    // SetFktGr and the loaders pass the member itself, which needs no assignment; the units still
    // have to be renewed in that case.
    if (&fktGr != &m_FktGr)
        m_FktGr = fktGr;
    UpdateZaehlerstandEinh();
}

void r700FunkZaehler::UpdateZaehlerstandEinh()
{
    // The external reading takes precedence over the mode and leaves the readings with Einheit(0).
    // Otherwise a pulse counter takes the unit of its function size.
    if (GetEingang(ExtZ).IsBenutzt())
        m_Zs.SetEhRange(Einheit(0), {INT32_MIN, INT32_MAX});
    else if (m_Modus.GetWert() == 1)
        m_Zs.SetEhRange(r700GetFktGrEinh(m_FktGr), {INT32_MIN, INT32_MAX});
    else
        m_Zs.SetEhRange(Einheit(4), {-INT32_MAX, INT32_MAX});
}

void r700FunkZaehler::UpdateEinVarStates()
{
    // The count is the number of the last connected input, not how many are connected. With inputs
    // 1 and 4 in use it is 4, so the gap is included; with none it stays 1.
    int32_t anz = 1;
    for (int32_t n = 1; n <= AnzZaehlEingaenge; ++n)
        if (GetEingang(EV1 + n - 1).IsBenutzt())
            anz = n;
    m_Anz = anz;
    UpdateZaehlerstandEinh();
}

// ------------------------------------------------------------- variables

void r700FunkZaehler::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    // Unlike the constructor's table, this loop starts at 0, so the enable pin comes from the same
    // lookup.
    for (int32_t i = 0; i < AnzEingaenge; ++i) {
        int32_t nummer = 0;
        const EingangDef& def = ZaeEingang(i, nummer);
        fip.push_back(r700FunkRahmen::PinVon(i, def, nummer));
    }
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, ZaeAusgang(i)));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkZaehler::GetSimButtons() const
{
    return r700ZaehlerSimButtons();
}

void r700FunkZaehler::AssignFunk(const r700Funktion& src)
{
    // A source that is not of the same class yields null, and the block stays as it was.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkZaehler>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    // The old unit is in none of the lists, so AssignGlieder does not reach it and it is copied by
    // itself.
    r700FunkRahmen::KopiereWert(m_EH, quelle->m_EH);
    Relayout();
}

bool r700FunkZaehler::GetRam(int& a, int& b) const
{
    a += 8;
    // With three counted inputs b grows by 7 + 2 * 3 = 13, on top of what the caller holds.
    b += 7 + 2 * m_Anz.GetWert();
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkZaehler::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // Mode and function size first: they decide the readings' ranges.
    const int32_t version = ctx.GetDataFormatVersion();
    // p runs ahead to the mode, while pos stays at the start for the regular pass. The offset
    // depends on the version, as older records lack some inputs.
    const char* p = start + r700FunkRahmen::GliedOffset(glieder, m_Modus, version);
    m_Modus.LiesEeprom(ctx, p);
    if (version >= VersionFktGr) {
        m_FktGr.LiesEeprom(ctx, p);
        AssignFktGr(m_FktGr);
    } else {
        // In older records the old unit lies where the function size is now, right behind the
        // mode.
        m_EH.LiesEeprom(ctx, p);
        SetFktGr(m_EH);
    }
    // Reads the remaining fields in order, now that the readings have their range. The two members
    // named at the end have been dealt with already and must not be overwritten.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_Modus, &m_FktGr});
}

// ----------------------------------------------------------- project file

void r700FunkZaehler::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Files from 1.0.13 on hold mode and function size first, in their
    // places; older ones hold the mode and the old unit among the other
    // values.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // The readings come later in the load, so their unit is settled here. An older file has no
    // function size yet and has to wait until its old unit is loaded.
    if (version >= d2aVersion(1, 0, 13)) {
        r700FunkRahmen::LoadErst(in, m_Modus);
        r700FunkRahmen::LoadErst(in, m_FktGr);
        AssignFktGr(m_FktGr);
    }
    r700FunkGlieder glieder = Glieder();
    // The list from Glieder is replaced for loading: the old unit takes the place of the function
    // size, which newer files have already supplied above.
    glieder.werte = {&m_Anz, &m_Modus, &m_EH, &m_Teil, &m_Fak};
    for (r700RichtungZaehler& r : m_R)
        glieder.werte.push_back(&r);
    m_Zs.Werte(glieder.werte);
    r700FunkRahmen::LoadGlieder(in, glieder);
    // Files older than 1.0.18 get the pin of the external reading hidden.
    if (!(version >= d2aVersion(1, 0, 18)))
        GetEingang(ExtZ).SetShowPin(false);
    // The conversion has to follow LoadGlieder, which is what brings in the old unit; it also
    // renews the readings' unit.
    if (!(version >= d2aVersion(1, 0, 13)))
        SetFktGr(m_EH);
}

// ----------------------------------------------------------- documentation

void r700FunkZaehler::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // With an external reading the mode plays no part, so neither it nor the pulse settings are
    // printed; the maximum step is printed instead, unless that too is connected.
    const bool extern_ = GetEingang(ExtZ).IsBenutzt();
    if (!extern_)
        doku.AddValue(0, _("Modus"), m_Modus.GetText());
    if (!GetEingang(Preis).IsBenutzt())
        doku.AddValue(0, ZOTr("Preis pro Einheit"), GetEingang(Preis).GetWert().GetTextZahlEh());
    if (!extern_ && m_Modus.GetWert() == 1) {
        doku.AddHeading(0, ZOTr("Impulszähler"), true);
        doku.AddValue(1, ZOTr("Funktionsgröße"), m_FktGr.GetText());
        doku.AddValue(1, ZOTr("Teiler"), m_Teil.GetTextZahlEh());
        doku.AddValue(1, ZOTr("Faktor"), m_Fak.GetTextZahlEh());
        for (int32_t n = 1; n <= AnzZaehlEingaenge; ++n)
            doku.AddValue(1, wxString::Format(ZOTr("Zählrichtung Eingang %d"), n),
                          m_R[size_t(n - 1)].GetText());
    }
    if (extern_ && !GetEingang(MaxZS).IsBenutzt())
        doku.AddValue(0, ZOTr("Maximaler Zählschritt"), GetEingang(MaxZS).GetWert().GetTextZahlEh());
    m_Zs.ZuText(doku);
}

// ------------------------------------------------------------------- edit

bool r700FunkZaehler::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // Entry and exit go through SetFunk and GetFunk, which bring the wiring-dependent values up to
    // date before the usual transfer.
    return r700FunkDlgRahmen::StartEdit<r700FunkZaehler, r700DlgZaehler, &r700DlgZaehler::SetFunk,
                                        &r700DlgZaehler::GetFunk>(*this, 325, true);
}
