// The heat request block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnfHeiz, r700Funktion);

r700SimButtonListe r700EinmalLadenButtons()
{
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonToggle>(ZOTr("Einmaliges Laden starten"),
                                                                  ZOTr("Einmaliges Laden stoppen")));
    return liste;
}

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// A temperature setpoint of the block: tenths of a degree, -273.2 to 2000.0 °C.
Wert AnfHeizTemperatur(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

// A switch-on or switch-off difference: tenths of a kelvin, ±200.0 K.
Wert AnfHeizDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkAnfHeiz::r700FunkAnfHeiz(bool pinsNow)
    : r700Funktion(Typ), m_AnfT(this, 1, "AnfT", ZOTr("Anforderungstemp."), true, SignalArt(2), true,
                                BenutzungsArt(0), r700WertNull()),
      m_AbT(this, 2, "AbT", ZOTr("Abschalttemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_SAnf(this, 3, "SAnf", ZOTr("Solltemperatur Anforderung"), true, SignalArt(2), false, BenutzungsArt(3),
             AnfHeizTemperatur("SAnf", 600)),
      m_SAb(this, 4, "SAb", ZOTr("Solltemperatur Abschaltung"), true, SignalArt(2), false, BenutzungsArt(3),
            AnfHeizTemperatur("SAb", 600)),
      m_Udk(this, 5, "Udk", ZOTr("Unterdeckung"), false, SignalArt(2), false, BenutzungsArt(3),
            Wert("Udk", 0, Einheit(8), {0, 1000}, S32)),
      m_ErzT(this, 6, "ErzT", ZOTr("Erzeugertemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
             r700WertEgal()),
      m_ErzM(this, 7, "ErzM", ZOTr("Maximaltemperatur Erzeuger"), true, SignalArt(2), false, BenutzungsArt(3),
             AnfHeizTemperatur("ErzM", 900)),
      m_eLad(this, 8, "eLad", ZOTr("Einmal Laden"), false, SignalArt(1), false, BenutzungsArt(1),
             r700WertEgal()),
      m_SollEL(this, 9, "SollEL", ZOTr("Solltemperatur Einmal Laden"), false, SignalArt(2), false,
               BenutzungsArt(3), AnfHeizTemperatur("SollEL", 600)),
      m_DEin(AnfHeizDifferenz("DEin", 10)), m_DAnf(AnfHeizDifferenz("DAnf", 90)),
      m_DAb(AnfHeizDifferenz("DAb", 90)), m_Sock("Sock", 0, Einheit(1), {-1000, 2000}, S32),
      m_DEErz(AnfHeizDifferenz("DEErz", -100)), m_DAErz(AnfHeizDifferenz("DAErz", 0)),
      m_Br("Br", 0, Einheit(4), {0, 172799}, U32),
      m_Anf(this, 0, r700AusVarTyp::Schaltend, "Anf", ZOTr("Anforderung"), true),
      m_TAnfKlS(this, 1, r700AusVarTyp::KeinAusgang, "TAnfKlS", ZOTr("T.Anf. < T.Anf. Soll"), false),
      m_TAbsKlS(this, 2, r700AusVarTyp::KeinAusgang, "TAbsKlS", ZOTr("T.Aus. < T.Aus. Soll"), false),
      m_TSoW(this, 3, r700AusVarTyp::KeinAusgang, "TSoW", ZOTr("Sockeltemperatur wirksam"), false),
      m_MLzZ(this, 4, r700AusVarTyp::KeinAusgang, "MLzZ", ZOTr("Mindestlaufzeitzähler"), false),
      m_TErzKlM(this, 5, r700AusVarTyp::KeinAusgang, "TErzKlM", ZOTr("T.Erz. < T.Erz. Max"), false),
      m_eSoll(this, 6, r700AusVarTyp::KeinAusgang, "eSoll", ZOTr("Effektive Solltemperatur"), false),
      m_StatEL(this, 7, r700AusVarTyp::KeinAusgang, "StatEL", ZOTr("Einmaliges Laden aktiv"), false)
{
    if (pinsNow)
        SetPins();
}

r700FunkAnfHeiz::r700FunkAnfHeiz(const r700FunkAnfHeiz& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_AnfT(src.m_AnfT, this, nullptr), m_AbT(src.m_AbT, this, nullptr),
      m_SAnf(src.m_SAnf, this, nullptr), m_SAb(src.m_SAb, this, nullptr), m_Udk(src.m_Udk, this, nullptr),
      m_ErzT(src.m_ErzT, this, nullptr), m_ErzM(src.m_ErzM, this, nullptr), m_eLad(src.m_eLad, this, nullptr),
      m_SollEL(src.m_SollEL, this, nullptr), m_DEin(src.m_DEin), m_DAnf(src.m_DAnf), m_DAb(src.m_DAb),
      m_Sock(src.m_Sock), m_DEErz(src.m_DEErz), m_DAErz(src.m_DAErz), m_Br(src.m_Br),
      m_Anf(src.m_Anf, this, nullptr), m_TAnfKlS(src.m_TAnfKlS, this, nullptr),
      m_TAbsKlS(src.m_TAbsKlS, this, nullptr), m_TSoW(src.m_TSoW, this, nullptr),
      m_MLzZ(src.m_MLzZ, this, nullptr), m_TErzKlM(src.m_TErzKlM, this, nullptr),
      m_eSoll(src.m_eSoll, this, nullptr), m_StatEL(src.m_StatEL, this, nullptr)
{
    SetPins();
}

r700FunkAnfHeiz::~r700FunkAnfHeiz() = default;

d2aObject* r700FunkAnfHeiz::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700FunkAnfHeiz(*this, options, refs);
}

void r700FunkAnfHeiz::Registriere()
{
    r700FunkRahmen::RegistriereBlock<r700FunkAnfHeiz>();
}

r700FunkGlieder::SatzListe r700FunkAnfHeiz::Satz(Wert& diffAus) const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkAnfHeiz&>(*this);
    return {Feld(f.m_Fg),
            Feld(f.m_AnfT),
            Feld(f.m_AbT),
            Feld(f.m_SAnf),
            Feld(f.m_SAb),
            Feld(f.m_Udk),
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

r700FunkGlieder r700FunkAnfHeiz::Glieder() const
{
    auto& f = const_cast<r700FunkAnfHeiz&>(*this);
    return {
        {&f.m_Fg, &f.m_AnfT, &f.m_AbT, &f.m_SAnf, &f.m_SAb, &f.m_Udk, &f.m_ErzT, &f.m_ErzM, &f.m_eLad,
         &f.m_SollEL},
        {&f.m_DEin, &f.m_DAnf, &f.m_DAb, &f.m_Sock, &f.m_DEErz, &f.m_DAErz, &f.m_Br},
        {&f.m_Anf, &f.m_TAnfKlS, &f.m_TAbsKlS, &f.m_TSoW, &f.m_MLzZ, &f.m_TErzKlM, &f.m_eSoll, &f.m_StatEL},
        {},
        Satz(m_AbT.IsBenutzt() ? f.m_DAb : f.m_DAnf)};
}

// ------------------------------------------------------------- variables

void r700FunkAnfHeiz::UpdateEinVarStates()
{
    m_SAb.SetBenTyp(m_AbT.IsBenutzt() ? 3 : 1);
    m_ErzM.SetBenTyp(m_ErzT.IsBenutzt() ? 3 : 1);
}

r700EinVar* r700FunkAnfHeiz::GetEV(int32_t index) const
{
    static constexpr r700EinVar r700FunkAnfHeiz::*ev[] = {
        &r700FunkAnfHeiz::m_Fg,    &r700FunkAnfHeiz::m_AnfT, &r700FunkAnfHeiz::m_AbT,
        &r700FunkAnfHeiz::m_SAnf,  &r700FunkAnfHeiz::m_SAb,  &r700FunkAnfHeiz::m_Udk,
        &r700FunkAnfHeiz::m_ErzT,  &r700FunkAnfHeiz::m_ErzM, &r700FunkAnfHeiz::m_eLad,
        &r700FunkAnfHeiz::m_SollEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfHeiz&>(*this), ev, index);
}

r700AusVar* r700FunkAnfHeiz::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkAnfHeiz::*av[] = {
        &r700FunkAnfHeiz::m_Anf,   &r700FunkAnfHeiz::m_TAnfKlS, &r700FunkAnfHeiz::m_TAbsKlS,
        &r700FunkAnfHeiz::m_TSoW,  &r700FunkAnfHeiz::m_MLzZ,    &r700FunkAnfHeiz::m_TErzKlM,
        &r700FunkAnfHeiz::m_eSoll, &r700FunkAnfHeiz::m_StatEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfHeiz&>(*this), av, index);
}

r700SimButtonListe r700FunkAnfHeiz::GetSimButtons() const
{
    return r700EinmalLadenButtons();
}

void r700FunkAnfHeiz::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("20", "Anforderungstemp."), "20"},
                             {2, PTRC_("20", "Abschalttemp."), "20"},
                             {3, PTRC_("20", "Solltemp. Anforderung"), "20"},
                             {4, PTRC_("20", "Solltemp. Abschaltung"), "20"},
                             {5, PTRNC_("20", "Unterdeckung"), "20"},
                             {6, PTRC_("20", "Erzeugertemp."), "20"},
                             {7, PTRC_("20", "Maximaltemp. Erz."), "20"},
                             {8, PTRNC_("16", "Einmal Laden"), "16"},
                             {9, PTRC_("20", "Solltemp. Einm.Laden"), "20"}},
                            {{0, PTRNC_("16", "Anforderung"), "16"},
                             {1, PTRC_("16", "T.Anf < Soll"), "16"},
                             {2, PTRC_("16", "T.Aus < Soll"), "16"},
                             {3, PTRC_("16", "Sockelt. wirks."), "16"},
                             {4, PTRC_("16", "Mindestlaufzz."), "16"},
                             {5, PTRC_("16", "T.Erz < Max"), "16"},
                             {6, PTRC_("16", "Eff. Solltemp."), "16"},
                             {7, PTRC_("16", "Einm. Laden"), "16"}});
}

void r700FunkAnfHeiz::AssignFunk(const r700Funktion& src)
{
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkAnfHeiz>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    Relayout();
}

bool r700FunkAnfHeiz::GetRam(int& a, int& b) const
{
    a += 7;
    b += 17;
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkAnfHeiz::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    r700FunkRahmen::SchreibGlieder(Glieder(), pos);
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkAnfHeiz::SchreibEeprom");
}

void r700FunkAnfHeiz::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    // Which difference the field after "Diff. Ein" holds depends on the
    // switch-off temperature's record, read just before it.
    const r700FunkGlieder::SatzListe satz = Satz(m_DAnf);
    const auto teil = [&](size_t von, size_t bis) { r700FunkRahmen::LiesSatzTeil(ctx, satz, von, bis, pos); };
    constexpr size_t DiffAus = 11;
    teil(0, DiffAus);
    if (m_AbT.IsBenutzt()) {
        m_DAb.LiesEeprom(ctx, pos);
        // The request's own difference is not in this image: kept in order
        // without a word.
        if (m_DEin.GetWert() > m_DAnf.GetWert())
            m_DAnf = m_DEin.GetWert();
    } else {
        m_DAnf.LiesEeprom(ctx, pos);
        if (m_DEin.GetWert() > m_DAnf.GetWert())
            r700FunkRahmen::MeldeGruppe(ctx, pos - 2, *this, ZOTr("Anforderungstemperatur"),
                                        ZOTr("Diff. Ein nicht kleiner oder gleich Diff. Aus"));
    }
    teil(DiffAus + 1, satz.size() - 1);
    if (m_DEErz.GetWert() > m_DAErz.GetWert())
        r700FunkRahmen::MeldeGruppe(ctx, pos - 2, *this, ZOTr("Erzeugertemperatur"),
                                    ZOTr("Diff. Ein nicht kleiner oder gleich Diff. Aus"));
    teil(satz.size() - 1, satz.size());
    UpdateEinVarStates();
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkAnfHeiz::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkAnfHeiz::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                  d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::SaveGlieder(out, Glieder());
}

void r700FunkAnfHeiz::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Older files knew neither the one-time charge nor the last outputs.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 8))) {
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

void r700FunkAnfHeiz::ZuText(DokuTextFile& doku) const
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
    zeile(PTR_("T.Anf. Min"), m_Sock);
    if (m_ErzT.IsBenutzt()) {
        gruppe("Erzeugertemperatur");
        if (!m_ErzM.IsBenutzt())
            zeile(PTR_("T.Erz. Max"), m_ErzM.GetWert());
        zeile("Diff. Ein", m_DEErz);
        zeile("Diff. Aus", m_DAErz);
    }
    if (!m_Udk.IsBenutzt()) {
        gruppe("Ökobetrieb");
        zeile(PTRNC_("20", "Unterdeckung"), m_Udk.GetWert());
    }
    gruppe(PTRNC_("22", "Mindestlaufzeit"));
    zeile(PTRNC_("22", "Erzeuger"), m_Br);
}

// ------------------------------------------------------------------- edit

bool r700FunkAnfHeiz::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkAnfHeiz, r700DlgAnfHeiz>(*this, 295);
}
