// The cooling request block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnfKuehl, r700Funktion);

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

Wert AnfKuehlTemperatur(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

Wert AnfKuehlDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

r700AusVar AnfKuehlSignal(r700Funktion* funk, int32_t index, const char* key, const char* label)
{
    return r700AusVar(funk, index, r700AusVarTyp::KeinAusgang, key, ZOTr(label), false);
}

constexpr const char* AnfKuehlNichtGroesser = "Diff. Ein nicht größer oder gleich Diff. Aus";

} // namespace

// ------------------------------------------------------------ construction

r700FunkAnfKuehl::r700FunkAnfKuehl(bool pinsNow)
    : r700Funktion(Typ), m_AnfT(this, 1, "AnfT", ZOTr("Anforderungstemp."), true, SignalArt(2), true,
                                BenutzungsArt(0), r700WertNull()),
      m_AbT(this, 2, "AbT", ZOTr("Abschalttemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_SAnf(this, 3, "SAnf", ZOTr("Solltemperatur Anforderung"), true, SignalArt(2), false, BenutzungsArt(3),
             AnfKuehlTemperatur("SAnf", 200)),
      m_SAb(this, 4, "SAb", ZOTr("Solltemperatur Abschaltung"), true, SignalArt(2), false, BenutzungsArt(3),
            AnfKuehlTemperatur("SAb", 200)),
      m_ErzT(this, 5, "ErzT", ZOTr("Erzeugertemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
             r700WertEgal()),
      m_ErzM(this, 6, "ErzM", ZOTr("Mindesttemp. Erzeuger"), true, SignalArt(2), false, BenutzungsArt(3),
             AnfKuehlTemperatur("ErzM", 30)),
      m_eLad(this, 7, "eLad", ZOTr("Einmal Laden"), false, SignalArt(1), false, BenutzungsArt(1),
             r700WertEgal()),
      m_SollEL(this, 8, "SollEL", ZOTr("Solltemperatur Einmal Laden"), false, SignalArt(2), false,
               BenutzungsArt(3), AnfKuehlTemperatur("SollEL", 100)),
      m_DEin(AnfKuehlDifferenz("DEin", 90)), m_DAnf(AnfKuehlDifferenz("DAnf", 10)),
      m_DAb(AnfKuehlDifferenz("DAb", 10)), m_Sock("Sock", 500, Einheit(1), {-1000, 2000}, S32),
      m_DEErz(AnfKuehlDifferenz("DEErz", 10)), m_DAErz(AnfKuehlDifferenz("DAErz", 0)),
      m_Br("Br", 0, Einheit(4), {0, 172799}, U32),
      m_Anf(this, 0, r700AusVarTyp::Schaltend, "Anf", ZOTr("Anforderung"), true),
      m_TAnfGrS(AnfKuehlSignal(this, 1, "TAnfGrS", PTR_("T.Anf. > T.Anf. Soll"))),
      m_TAbsGrS(AnfKuehlSignal(this, 2, "TAbsGrS", PTR_("T.Aus. > T.Aus. Soll"))),
      m_TSoW(AnfKuehlSignal(this, 3, "TSoW", "Sockeltemperatur wirksam")),
      m_MLzZ(AnfKuehlSignal(this, 4, "MLzZ", "Mindestlaufzeitzähler")),
      m_TErzGrM(AnfKuehlSignal(this, 5, "TErzGrM", PTR_("T.Erz. > T.Erz. Min"))),
      m_eSoll(AnfKuehlSignal(this, 6, "eSoll", "Effektive Solltemperatur")),
      m_StatEL(AnfKuehlSignal(this, 7, "StatEL", "Einmaliges Laden aktiv"))
{
    if (pinsNow)
        SetPins();
}

r700FunkAnfKuehl::r700FunkAnfKuehl(const r700FunkAnfKuehl& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_AnfT(src.m_AnfT, this, nullptr), m_AbT(src.m_AbT, this, nullptr),
      m_SAnf(src.m_SAnf, this, nullptr), m_SAb(src.m_SAb, this, nullptr), m_ErzT(src.m_ErzT, this, nullptr),
      m_ErzM(src.m_ErzM, this, nullptr), m_eLad(src.m_eLad, this, nullptr),
      m_SollEL(src.m_SollEL, this, nullptr), m_DEin(src.m_DEin), m_DAnf(src.m_DAnf), m_DAb(src.m_DAb),
      m_Sock(src.m_Sock), m_DEErz(src.m_DEErz), m_DAErz(src.m_DAErz), m_Br(src.m_Br),
      m_Anf(src.m_Anf, this, nullptr), m_TAnfGrS(src.m_TAnfGrS, this, nullptr),
      m_TAbsGrS(src.m_TAbsGrS, this, nullptr), m_TSoW(src.m_TSoW, this, nullptr),
      m_MLzZ(src.m_MLzZ, this, nullptr), m_TErzGrM(src.m_TErzGrM, this, nullptr),
      m_eSoll(src.m_eSoll, this, nullptr), m_StatEL(src.m_StatEL, this, nullptr)
{
    SetPins();
}

r700FunkAnfKuehl::~r700FunkAnfKuehl() = default;

d2aObject* r700FunkAnfKuehl::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700FunkAnfKuehl(*this, options, refs);
}

void r700FunkAnfKuehl::Registriere()
{
    r700FunkRahmen::RegistriereBlock<r700FunkAnfKuehl>();
}

r700FunkGlieder::SatzListe r700FunkAnfKuehl::Satz(Wert& diffAus) const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkAnfKuehl&>(*this);
    return {Feld(f.m_Fg),
            Feld(f.m_AnfT),
            Feld(f.m_AbT),
            Feld(f.m_SAnf),
            Feld(f.m_SAb),
            Feld(f.m_ErzT),
            Feld(f.m_ErzM),
            Feld(f.m_eLad, EinmalLadenVersion),
            Feld(f.m_SollEL, EinmalLadenVersion),
            Feld(f.m_DEin),
            Feld(diffAus),
            Feld(f.m_Sock),
            Feld(f.m_Br),
            Feld(f.m_DEErz),
            Feld(f.m_DAErz),
            Feld(f.m_Anf)};
}

r700FunkGlieder r700FunkAnfKuehl::Glieder() const
{
    auto& f = const_cast<r700FunkAnfKuehl&>(*this);
    return {
        {&f.m_Fg, &f.m_AnfT, &f.m_AbT, &f.m_SAnf, &f.m_SAb, &f.m_ErzT, &f.m_ErzM, &f.m_eLad, &f.m_SollEL},
        {&f.m_DEin, &f.m_DAnf, &f.m_DAb, &f.m_Sock, &f.m_DEErz, &f.m_DAErz, &f.m_Br},
        {&f.m_Anf, &f.m_TAnfGrS, &f.m_TAbsGrS, &f.m_TSoW, &f.m_MLzZ, &f.m_TErzGrM, &f.m_eSoll, &f.m_StatEL},
        {},
        Satz(m_AbT.IsBenutzt() ? f.m_DAb : f.m_DAnf)};
}

// ------------------------------------------------------------- variables

void r700FunkAnfKuehl::UpdateEinVarStates()
{
    m_SAb.SetBenTyp(m_AbT.IsBenutzt() ? 3 : 1);
    m_ErzM.SetBenTyp(m_ErzT.IsBenutzt() ? 3 : 1);
}

r700EinVar* r700FunkAnfKuehl::GetEV(int32_t index) const
{
    static constexpr r700EinVar r700FunkAnfKuehl::*ev[] = {
        &r700FunkAnfKuehl::m_Fg,   &r700FunkAnfKuehl::m_AnfT, &r700FunkAnfKuehl::m_AbT,
        &r700FunkAnfKuehl::m_SAnf, &r700FunkAnfKuehl::m_SAb,  &r700FunkAnfKuehl::m_ErzT,
        &r700FunkAnfKuehl::m_ErzM, &r700FunkAnfKuehl::m_eLad, &r700FunkAnfKuehl::m_SollEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfKuehl&>(*this), ev, index);
}

r700AusVar* r700FunkAnfKuehl::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkAnfKuehl::*av[] = {
        &r700FunkAnfKuehl::m_Anf,   &r700FunkAnfKuehl::m_TAnfGrS, &r700FunkAnfKuehl::m_TAbsGrS,
        &r700FunkAnfKuehl::m_TSoW,  &r700FunkAnfKuehl::m_MLzZ,    &r700FunkAnfKuehl::m_TErzGrM,
        &r700FunkAnfKuehl::m_eSoll, &r700FunkAnfKuehl::m_StatEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfKuehl&>(*this), av, index);
}

r700SimButtonListe r700FunkAnfKuehl::GetSimButtons() const
{
    return r700EinmalLadenButtons();
}

void r700FunkAnfKuehl::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("20", "Anforderungstemp."), "20"},
                             {2, PTRC_("20", "Abschalttemp."), "20"},
                             {3, PTRC_("20", "Solltemp. Anforderung"), "20"},
                             {4, PTRC_("20", "Solltemp. Abschaltung"), "20"},
                             {5, PTRC_("20", "Erzeugertemp."), "20"},
                             {6, PTRC_("20", "Mindesttemp. Erz."), "20"},
                             {7, PTRNC_("16", "Einmal Laden"), "16"},
                             {8, PTRC_("20", "Solltemp. Einm.Laden"), "20"}},
                            {{0, PTRNC_("16", "Anforderung"), "16"},
                             {1, PTRC_("16", "T.Anf > Soll"), "16"},
                             {2, PTRC_("16", "T.Aus > Soll"), "16"},
                             {3, PTRC_("16", "Sockelt. wirks."), "16"},
                             {4, PTRC_("16", "Mindestlaufzz."), "16"},
                             {5, PTRC_("16", "T.Erz > Min"), "16"},
                             {6, PTRC_("16", "Eff. Solltemp."), "16"},
                             {7, PTRC_("16", "Einm. Laden"), "16"}});
}

void r700FunkAnfKuehl::AssignFunk(const r700Funktion& src)
{
    r700FunkRahmen::AssignBlock(*this, src);
}

bool r700FunkAnfKuehl::GetRam(int& a, int& b) const
{
    a += 7;
    b += 17;
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkAnfKuehl::SchreibEeprom(char*& pos) const
{
    r700FunkRahmen::SchreibSatz(Glieder(), pos, "r700FunkAnfKuehl::SchreibEeprom");
}

void r700FunkAnfKuehl::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    // Which difference the field after "Diff. Ein" holds depends on the
    // switch-off temperature's record, read just before it.
    const r700FunkGlieder::SatzListe anf = Satz(m_DAnf);
    constexpr size_t DiffAus = 10;
    r700FunkRahmen::LiesSatzTeil(ctx, anf, 0, DiffAus, pos);
    const bool abT = m_AbT.IsBenutzt();
    const r700FunkGlieder::SatzListe satz = abT ? Satz(m_DAb) : anf;
    r700FunkGlieder::SatzListe rest;
    rest.assign(satz.begin() + DiffAus, satz.end());
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, rest, pos,
        {{&m_DEin, &m_DAnf, true, abT ? nullptr : &m_DAnf, "Anforderungstemperatur", AnfKuehlNichtGroesser},
         {&m_DEErz, &m_DAErz, true, &m_DAErz, "Erzeugertemperatur", AnfKuehlNichtGroesser}});
    // The request's own difference is not in this image: kept in order
    // without a word.
    if (abT && m_DEin.GetWert() < m_DAnf.GetWert())
        m_DAnf = m_DEin.GetWert();
    UpdateEinVarStates();
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkAnfKuehl::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkAnfKuehl::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                   d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::SaveGlieder(out, Glieder());
}

void r700FunkAnfKuehl::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Older files knew neither the one-time charge nor the last outputs.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 17))) {
        m_eLad.SetShowPin(false);
        m_SollEL.SetShowPin(false);
        m_eSoll.SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 18)))
        m_StatEL.SetShowPin(false);
    UpdateEinVarStates();
    Relayout();
}

// ----------------------------------------------------------- documentation

void r700FunkAnfKuehl::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    gruppe("Anforderungstemperatur");
    if (!m_SAnf.IsBenutzt())
        zeile(PTR_("T.Anf. Soll"), m_SAnf.GetWert());
    zeile("Diff. Ein", m_DEin);
    if (!m_AbT.IsBenutzt())
        zeile("Diff. Aus", m_DAnf);
    if (m_AbT.IsBenutzt()) {
        gruppe("Abschalttemperatur");
        if (!m_SAb.IsBenutzt())
            zeile(PTR_("T.Aus. Soll"), m_SAb.GetWert());
        zeile("Diff. Aus", m_DAb);
    }
    if (!m_SollEL.IsBenutzt()) {
        gruppe(PTRNC_("16", "Einmal Laden"));
        zeile(PTRNC_("20", "T.Soll.Einm.Laden"), m_SollEL.GetWert());
    }
    gruppe("Sockeltemperatur");
    zeile(PTR_("T.Anf. Max"), m_Sock);
    if (m_ErzT.IsBenutzt()) {
        gruppe("Erzeugertemperatur");
        if (!m_ErzM.IsBenutzt())
            zeile(PTR_("T.Erz. Min"), m_ErzM.GetWert());
        zeile("Diff. Ein", m_DEErz);
        zeile("Diff. Aus", m_DAErz);
    }
    gruppe(PTRNC_("22", "Mindestlaufzeit"));
    zeile(PTRNC_("22", "Erzeuger"), m_Br);
}

// ------------------------------------------------------------------- edit

bool r700FunkAnfKuehl::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkAnfKuehl, r700DlgAnfKuehl>(*this, 275);
}
