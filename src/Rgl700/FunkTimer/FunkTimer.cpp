// The timer block: members, pins, image record by data-format version with
// the times of older images in whole seconds, project element, the
// retrigger choices by mode, copies, documentation and its simulation
// button.
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <memory>
#include <vector>

// Holds the timer's settings and variables, and reads them from a controller image or a project
// file. One ordered member list, built by Glieder, serves both readers as well as the
// documentation. The mode limits the retrigger choices, so RetriggerRegel has to run whenever the
// mode may have changed, and in the image reader even between two fields. Times from older data
// are multiplied by ten once they have been read.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkTimer, r700Funktion);
// Instantiates the base template here, where its implementation header is included.
template class r700FunkBlock<r700FunkTimer, r700FunkSatz<14, 75, 4, 13>, r700FunkVariablen<5, 3>>;

const char* const r700WertTimerModus::Labels[6] = {
    PTRNC_("22", "Impuls"),          PTRNC_("22", "Nachlaufzeit"), PTRNC_("22", "Verzögerung"),
    PTRNC_("22", "Mindestlaufzeit"), PTRNC_("22", "Blockadezeit"), PTRNC_("22", "Astabil")};
const char* const r700WertTimerFlanke::Labels[3] = {PTR_("Pos/Neg"), PTR_("Positiv"), PTR_("Negativ")};
const char* const r700WertTimerRetriggern::Labels[3] = {PTR_("Nein"), PTR_("Ja"), PTR_("Stoppen")};
const char* const r700WertFgTimerAus::Labels[4] = {PTR_("Wird 0 gesetzt"), PTR_("Läuft weiter"),
                                                   PTR_("Pausiert"), PTR_("Neu laden")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using TiF = r700FunkTimer;

// Inputs 1 to 4; the enable input "Fg" is the base's.
const EingangDef TiEingaenge[TiF::AnzEingaenge - 1] = {
    {"Trig", PTRNC_("16", "Triggereingang"), PTRNC_("16", "Triggereingang"), "16", 1, 1, true},
    {"Verh", PTRNC_("20", "Tastverhältnis"), PTRNC_("20", "Tastverhältnis"), "20", 2, 3, true},
    {"EinZ", PTRNC_("20", "Einschaltzeit"), PTRNC_("20", "Einschaltzeit"), "20", 2, 1, false},
    {"AusZ", PTRNC_("20", "Ausschaltzeit"), PTRNC_("20", "Ausschaltzeit"), "20", 2, 1, false},
};

const AusgangDef TiAusgaenge[TiF::AnzAusgaenge] = {
    {"Ausg", PTRNC_("16", "Timerausgang"), PTRNC_("16", "Timerausgang"), r700AusVarTyp::Schaltend, true},
    {"Inv", PTR_("Inverser Timerausgang"), PTRNC_("16", "Inv. Timerausg."), r700AusVarTyp::Schaltend, true},
    {"Zaehl", PTRNC_("16", "Restlaufzeit"), PTRNC_("16", "Restlaufzeit"), r700AusVarTyp::KeinAusgang, false},
};

r700EinVar TiEingang(ZocoAccess* funk, int32_t index)
{
    // Only the duty cycle input brings a value with a unit and range of its own, starting at 1000
    // within 0 to 5000. The others share the neutral template.
    const Wert vorlage = index == TiF::Verh ? Wert("Verh", 1000, Einheit(8), {0, 5000}, S32) : r700WertEgal();
    // The table starts at input 1, so index 1 takes entry 0, "Trig". Index 0 must not be passed,
    // as it would reach in front of the table.
    return r700FunkRahmen::NeueEinVar(funk, index, TiEingaenge[index - 1], vorlage);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkTimer::r700FunkTimer(bool pinsNow)
    : r700FunkBlock([](ZocoAccess* self, size_t i) { return TiEingang(self, int32_t(i) + 1); },
                    [](ZocoAccess* self, size_t i) {
                        return r700FunkRahmen::NeueAusVar(self, int32_t(i), TiAusgaenge[i]);
                    },
                    Typ)
{
    if (pinsNow)
        SetPins();
    // Fits the retrigger mask to the initial mode, so that a new block already keeps the rule.
    RetriggerRegel();
}

r700FunkTimer::r700FunkTimer(const r700FunkTimer& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Mod(src.m_Mod), m_Flank(src.m_Flank), m_Retr(src.m_Retr),
      m_Ein(src.m_Ein), m_Aus(src.m_Aus), m_FgA(src.m_FgA)
{
    // The copy gets its pins in every case, whether or not the source was built with them.
    SetPins();
    RetriggerRegel();
}

r700FunkGlieder r700FunkTimer::Glieder() const
{
    using r700FunkRahmen::Feld;
    // The list holds pointers to changeable members, as the readers write through it, while const
    // callers such as ZuText need it too. A const caller must therefore only read through the
    // result.
    auto& f = const_cast<r700FunkTimer&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_Mod, &f.m_Flank, &f.m_Retr, &f.m_Ein, &f.m_Aus, &f.m_FgA};
    // Inputs from EinZ on carry the version VersionZeitEingaenge with their field, the earlier
    // ones 0.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev->GetIndex() >= EinZ ? VersionZeitEingaenge : 0));
    // This is the order of the record, not that of g.werte: here m_FgA stands before the two
    // times, there it comes last. The mode has to follow the inputs directly, because LiesSatz
    // splits the record at that place. Only the first two outputs have a field.
    g.satz.insert(g.satz.end(), {Feld(f.m_Mod), Feld(f.m_Flank), Feld(f.m_Retr), Feld(f.m_FgA), Feld(f.m_Ein),
                                 Feld(f.m_Aus), Feld(f.m_Av[0]), Feld(f.m_Av[1])});
    return g;
}

void r700FunkTimer::RetriggerRegel()
{
    // Outside the pulse mode only "Nein" (0) and "Ja" (1) may be chosen. A stored "Stoppen" (2)
    // turns into 1 before the mask is narrowed, so the value does not lie outside its own mask. In
    // the pulse mode an empty mask lifts the limit again, but a value replaced earlier does not
    // come back.
    if (m_Mod.GetWert() != ModusImpuls) {
        if (m_Retr.GetWert() == 2)
            m_Retr = 1;
        // The size alone tells whether the narrow mask is already set, since this rule sets no
        // other mask with two entries.
        if (m_Retr.GetMask().GetSize() != 2)
            m_Retr.SetMask({0, 1});
    } else if (m_Retr.GetMask().GetSize() != 0) {
        m_Retr.SetMask(WertEnumMask());
    }
}

void r700FunkTimer::ZeitenInZehntel()
{
    // A time of 5 whole seconds is held as 5 in older data and becomes 50 tenths. It must run just
    // once per load, or the times would grow tenfold again.
    r700FunkRahmen::Verzehnfache({&m_Ein, &m_Aus});
}

// ------------------------------------------------------------- variables

void r700FunkTimer::SetPins()
{
    // The text for input 0 is written out here, as the table holds only the inputs after it.
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, TiEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, TiAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkTimer::GetSimButtons() const
{
    r700SimButtonListe liste;
    AddSimButton(liste,
                 std::make_shared<r700SimWertButtonToggle>(ZOTr("Timer starten"), ZOTr("Timer stoppen")));
    return liste;
}

// ------------------------------------------------------------------ image

void r700FunkTimer::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The mode first decides which retrigger values may be read.
    const size_t nachModus = size_t(AnzEingaenge) + 1;
    // With five inputs nachModus is 6: this pass reads fields 0 to 4, the inputs, and field 5, the
    // mode. The second pass goes on at field 6, the edge, with pos where this one left it.
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, nachModus, pos);
    RetriggerRegel();
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, nachModus, glieder.satz.size(), pos);
    // Comes last because both times have to be read before they can be scaled.
    if (ctx.GetDataFormatVersion() < VersionZehntel)
        ZeitenInZehntel();
}

// ----------------------------------------------------------- project file

void r700FunkTimer::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The mask of a new block would refuse a stored "Stoppen"; the rule
    // below restores it by the mode read.
    m_Retr.SetMask(WertEnumMask());
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // The two limits are checked separately: version 1.0.5 only hides the pins of the time inputs,
    // while 1.0.2 also has its times scaled.
    if (!(version >= d2aVersion(1, 0, 8))) {
        GetEingang(EinZ).SetShowPin(false);
        GetEingang(AusZ).SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 3)))
        ZeitenInZehntel();
    // Needs the loaded mode, and narrows the mask that was opened above if that mode is not the
    // pulse mode.
    RetriggerRegel();
}

// ----------------------------------------------------------- documentation

void r700FunkTimer::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const int32_t modus = m_Mod.GetWert();
    doku.AddValue(0, ZOTr("Modus"), m_Mod.GetText());
    if (modus == ModusImpuls)
        doku.AddValue(0, ZOTr("Flanke"), m_Flank.GetText());
    // A used input supplies the time itself, so the block's own value is printed only for a free
    // one.
    const bool einFrei = !GetEingang(EinZ).IsBenutzt(), ausFrei = !GetEingang(AusZ).IsBenutzt();
    // The astable mode has an on and an off time and no retriggering. The other modes have a
    // single pulse time, which is kept in m_Ein as well. The heading is left out when both times
    // come from inputs.
    if (modus == ModusAstabil) {
        if (einFrei || ausFrei)
            doku.AddHeading(0, ZOTr("Impulszeit"), true);
        if (einFrei)
            doku.AddValue(1, ZOTr("Ein"), m_Ein.GetTextZahlEh());
        if (ausFrei)
            doku.AddValue(1, ZOTr("Aus"), m_Aus.GetTextZahlEh());
    } else {
        doku.AddValue(0, ZOTr("Retriggern"), m_Retr.GetText());
        if (einFrei)
            doku.AddValue(0, ZOTr("Impulszeit"), m_Ein.GetTextZahlEh());
    }
    if (!GetEingang(Verh).IsBenutzt())
        doku.AddValue(0, ZOTr("Tastverhältnis"), GetEingang(Verh).GetWert().GetTextZahlEh());
    doku.AddHeading(0, ZOTr("wenn Freigabe Timer = Aus"), true);
    doku.AddValue(1, ZOTr("Restlaufzeit"), m_FgA.GetText());
}

// ------------------------------------------------------------------- edit

bool r700FunkTimer::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The dialog's own transfer functions are handed over, because reading back depends on the
    // mode.
    return r700FunkDlgRahmen::StartEdit<r700FunkTimer, r700DlgTimer, &r700DlgTimer::FunkToDlg,
                                        &r700DlgTimer::DlgToFunk>(*this, 230);
}
