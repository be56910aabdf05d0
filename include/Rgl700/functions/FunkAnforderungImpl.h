// The request blocks' operations, made once for each block in its own file.
#pragma once

#include "Rgl700/functions/FunkAnforderung.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

// ------------------------------------------------------------ construction

template <class F, class S>
r700FunkAnforderung<F, S>::r700FunkAnforderung(const r700AnforderungArt& art)
    : r700Funktion(S::Typ),
      m_AnfT(this, 1, "AnfT", ZOTr("Anforderungstemp."), true, r700FunkRahmen::SignalArt(2), true,
             r700FunkRahmen::BenutzungsArt(0), r700WertNull()),
      m_AbT(this, 2, "AbT", ZOTr("Abschalttemperatur"), true, r700FunkRahmen::SignalArt(2), false,
            r700FunkRahmen::BenutzungsArt(1), r700WertEgal()),
      m_SAnf(this, 3, "SAnf", ZOTr("Solltemperatur Anforderung"), true, r700FunkRahmen::SignalArt(2), false,
             r700FunkRahmen::BenutzungsArt(3), Wert("SAnf", art.sollAnf, Einheit(1), {-2732, 20000}, S32)),
      m_SAb(this, 4, "SAb", ZOTr("Solltemperatur Abschaltung"), true, r700FunkRahmen::SignalArt(2), false,
            r700FunkRahmen::BenutzungsArt(3), Wert("SAb", art.sollAb, Einheit(1), {-2732, 20000}, S32)),
      m_ErzT(this, 5 + (F::HatUnterdeckung ? 1 : 0), "ErzT", ZOTr("Erzeugertemperatur"), true,
             r700FunkRahmen::SignalArt(2), false, r700FunkRahmen::BenutzungsArt(1), r700WertEgal()),
      m_ErzM(this, 6 + (F::HatUnterdeckung ? 1 : 0), "ErzM", ZOTr(art.erzMLabel), true,
             r700FunkRahmen::SignalArt(2), false, r700FunkRahmen::BenutzungsArt(3),
             Wert("ErzM", art.erzM, Einheit(1), {-2732, 20000}, S32)),
      m_eLad(this, 7 + (F::HatUnterdeckung ? 1 : 0), "eLad", ZOTr("Einmal Laden"), false,
             r700FunkRahmen::SignalArt(1), false, r700FunkRahmen::BenutzungsArt(1), r700WertEgal()),
      m_SollEL(this, 8 + (F::HatUnterdeckung ? 1 : 0), "SollEL", ZOTr("Solltemperatur Einmal Laden"), false,
               r700FunkRahmen::SignalArt(2), false, r700FunkRahmen::BenutzungsArt(3),
               Wert("SollEL", art.sollEL, Einheit(1), {-2732, 20000}, S32)),
      // Switch-on and switch-off differences: tenths of a kelvin, ±200.0 K.
      m_DEin("DEin", art.dEin, Einheit(7), {-2000, 2000}, S16),
      m_DAnf("DAnf", art.dAnf, Einheit(7), {-2000, 2000}, S16),
      m_DAb("DAb", art.dAb, Einheit(7), {-2000, 2000}, S16),
      m_Sock("Sock", art.sock, Einheit(1), {-1000, 2000}, S32),
      m_DEErz("DEErz", art.dEErz, Einheit(7), {-2000, 2000}, S16),
      m_DAErz("DAErz", art.dAErz, Einheit(7), {-2000, 2000}, S16),
      m_Br("Br", 0, Einheit(4), {0, 172799}, U32),
      m_Anf(this, 0, r700AusVarTyp::Schaltend, "Anf", ZOTr("Anforderung"), true),
      m_TAnfS(this, 1, r700AusVarTyp::KeinAusgang, art.anfVergleich.key, ZOTr(art.anfVergleich.label), false),
      m_TAbsS(this, 2, r700AusVarTyp::KeinAusgang, art.absVergleich.key, ZOTr(art.absVergleich.label), false),
      m_TSoW(this, 3, r700AusVarTyp::KeinAusgang, "TSoW", ZOTr("Sockeltemperatur wirksam"), false),
      m_MLzZ(this, 4, r700AusVarTyp::KeinAusgang, "MLzZ", ZOTr("Mindestlaufzeitzähler"), false),
      m_TErzM(this, 5, r700AusVarTyp::KeinAusgang, art.erzVergleich.key, ZOTr(art.erzVergleich.label), false),
      m_eSoll(this, 6, r700AusVarTyp::KeinAusgang, "eSoll", ZOTr("Effektive Solltemperatur"), false),
      m_StatEL(this, 7, r700AusVarTyp::KeinAusgang, "StatEL", ZOTr("Einmaliges Laden aktiv"), false)
{
}

// The variables are copied with this block as their new function, while the differences and times
// are plain values. A member added to the class must be added to this list too: a copy constructor
// does not copy what its list leaves out. The undersupply input is not among these members, so F's
// own copy constructor has to take care of it.
template <class F, class S>
r700FunkAnforderung<F, S>::r700FunkAnforderung(const r700FunkAnforderung& src, d2aCloneOptions options,
                                               d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_AnfT(src.m_AnfT, this, nullptr), m_AbT(src.m_AbT, this, nullptr),
      m_SAnf(src.m_SAnf, this, nullptr), m_SAb(src.m_SAb, this, nullptr), m_ErzT(src.m_ErzT, this, nullptr),
      m_ErzM(src.m_ErzM, this, nullptr), m_eLad(src.m_eLad, this, nullptr),
      m_SollEL(src.m_SollEL, this, nullptr), m_DEin(src.m_DEin), m_DAnf(src.m_DAnf), m_DAb(src.m_DAb),
      m_Sock(src.m_Sock), m_DEErz(src.m_DEErz), m_DAErz(src.m_DAErz), m_Br(src.m_Br),
      m_Anf(src.m_Anf, this, nullptr), m_TAnfS(src.m_TAnfS, this, nullptr),
      m_TAbsS(src.m_TAbsS, this, nullptr), m_TSoW(src.m_TSoW, this, nullptr),
      m_MLzZ(src.m_MLzZ, this, nullptr), m_TErzM(src.m_TErzM, this, nullptr),
      m_eSoll(src.m_eSoll, this, nullptr), m_StatEL(src.m_StatEL, this, nullptr)
{
}

// The order of this list is the layout of the record, for writing as well as for reading, so
// moving an entry changes the image. Only one of m_DAnf and m_DAb has a place in it; the caller
// picks which by passing it as diffAus.
template <class F, class S> r700FunkGlieder::SatzListe r700FunkAnforderung<F, S>::Satz(Wert& diffAus) const
{
    using r700FunkRahmen::Feld;
    // The fields refer to the members themselves, because LiesEeprom fills them through the same
    // list. Hence the cast in a const method.
    auto& f = const_cast<r700FunkAnforderung&>(*this);
    r700FunkGlieder::SatzListe satz = {Feld(f.m_Fg),
                                       Feld(f.m_AnfT),
                                       Feld(f.m_AbT),
                                       Feld(f.m_SAnf),
                                       Feld(f.m_SAb),
                                       Feld(f.m_ErzT),
                                       Feld(f.m_ErzM),
                                       Feld(f.m_eLad, F::EinmalLadenVersion),
                                       Feld(f.m_SollEL, F::EinmalLadenVersion),
                                       Feld(f.m_DEin),
                                       Feld(diffAus),
                                       Feld(f.m_Sock),
                                       Feld(f.m_Br),
                                       Feld(f.m_DEErz),
                                       Feld(f.m_DAErz),
                                       Feld(f.m_Anf)};
    // Five entries stand before it (m_Fg, m_AnfT, m_AbT, m_SAnf, m_SAb), so the undersupply gets
    // position 5 and everything from m_ErzT on moves up by one. LiesEeprom counts on this when it
    // splits the record.
    if constexpr (F::HatUnterdeckung)
        satz.insert(satz.begin() + 5, Feld(static_cast<F&>(f).GetUdk()));
    return satz;
}

// The inputs and outputs are listed in the order of GetEV and GetAV. Both switch-off differences
// are among the values, but the record takes the one that m_AbT selects at the time of the call. A
// result kept while m_AbT becomes fed or unfed therefore carries the wrong difference; call it
// anew instead.
template <class F, class S> r700FunkGlieder r700FunkAnforderung<F, S>::Glieder() const
{
    auto& f = const_cast<r700FunkAnforderung&>(*this);
    r700FunkGlieder glieder = {
        {&f.m_Fg, &f.m_AnfT, &f.m_AbT, &f.m_SAnf, &f.m_SAb, &f.m_ErzT, &f.m_ErzM, &f.m_eLad, &f.m_SollEL},
        {&f.m_DEin, &f.m_DAnf, &f.m_DAb, &f.m_Sock, &f.m_DEErz, &f.m_DAErz, &f.m_Br},
        {&f.m_Anf, &f.m_TAnfS, &f.m_TAbsS, &f.m_TSoW, &f.m_MLzZ, &f.m_TErzM, &f.m_eSoll, &f.m_StatEL},
        {},
        Satz(m_AbT.IsBenutzt() ? f.m_DAb : f.m_DAnf)};
    // The same position as in Satz and the same number as in GetEV; the three have to change
    // together.
    if constexpr (F::HatUnterdeckung)
        glieder.ev.insert(glieder.ev.begin() + 5, &static_cast<F&>(f).GetUdk());
    return glieder;
}

// ------------------------------------------------------------- variables

template <class F, class S> void r700FunkAnforderung<F, S>::UpdateEinVarStates()
{
    // 3 is the kind the constructor gives the setpoints, 1 the one it gives the optional
    // temperatures. The constructor starts m_SAb and m_ErzM with 3 whether or not their
    // temperature is fed, so this has to run once the inputs are known, as both load paths do at
    // their end.
    m_SAb.SetBenTyp(m_AbT.IsBenutzt() ? 3 : 1);
    m_ErzM.SetBenTyp(m_ErzT.IsBenutzt() ? 3 : 1);
}

// The table below knows nothing of the undersupply, so a block that has it answers 5 itself and
// moves the higher numbers down by one: 6 becomes 5 and gives m_ErzT, 9 becomes 8 and gives
// m_SollEL. Numbers 0 to 4 are the same in both kinds of block.
template <class F, class S> r700EinVar* r700FunkAnforderung<F, S>::GetEV(int32_t index) const
{
    auto& f = const_cast<r700FunkAnforderung&>(*this);
    if constexpr (F::HatUnterdeckung) {
        if (index == 5)
            return &static_cast<F&>(f).GetUdk();
        if (index > 5)
            --index;
    }
    // The order must match the numbers the constructor gives the inputs. m_Fg is inherited and
    // takes number 0.
    static constexpr r700EinVar r700FunkAnforderung::*ev[] = {
        &r700FunkAnforderung::m_Fg,   &r700FunkAnforderung::m_AnfT, &r700FunkAnforderung::m_AbT,
        &r700FunkAnforderung::m_SAnf, &r700FunkAnforderung::m_SAb,  &r700FunkAnforderung::m_ErzT,
        &r700FunkAnforderung::m_ErzM, &r700FunkAnforderung::m_eLad, &r700FunkAnforderung::m_SollEL};
    return r700FunkRahmen::Glied(f, ev, index);
}

// No shift is needed here: the outputs have the same numbers with and without the undersupply
// input. The order must match the constructor's numbers.
template <class F, class S> r700AusVar* r700FunkAnforderung<F, S>::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkAnforderung::*av[] = {
        &r700FunkAnforderung::m_Anf,   &r700FunkAnforderung::m_TAnfS, &r700FunkAnforderung::m_TAbsS,
        &r700FunkAnforderung::m_TSoW,  &r700FunkAnforderung::m_MLzZ,  &r700FunkAnforderung::m_TErzM,
        &r700FunkAnforderung::m_eSoll, &r700FunkAnforderung::m_StatEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnforderung&>(*this), av, index);
}

// The first number of each entry is the input's or output's number as in GetEV and GetAV. The
// three comparison outputs and the generator's limit take their texts from Art(), since they
// differ between the blocks.
template <class F, class S> void r700FunkAnforderung<F, S>::SetPins()
{
    const r700AnforderungArt& art = F::Art();
    const int32_t u = F::HatUnterdeckung ? 1 : 0;
    std::vector<r700FunkRahmen::PinText> ein = {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                                                {1, PTRNC_("20", "Anforderungstemp."), "20"},
                                                {2, PTRC_("20", "Abschalttemp."), "20"},
                                                {3, PTRC_("20", "Solltemp. Anforderung"), "20"},
                                                {4, PTRC_("20", "Solltemp. Abschaltung"), "20"},
                                                {5 + u, PTRC_("20", "Erzeugertemp."), "20"},
                                                {6 + u, art.erzMPin, "20"},
                                                {7 + u, PTRNC_("16", "Einmal Laden"), "16"},
                                                {8 + u, PTRC_("20", "Solltemp. Einm.Laden"), "20"}};
    // The entries behind already carry numbers raised by u, which leaves 5 free for the
    // undersupply. Five entries stand before it, so its place in the list is 5 as well.
    if (u)
        ein.insert(ein.begin() + 5, {5, PTRNC_("20", "Unterdeckung"), "20"});
    r700FunkRahmen::SetPins(*this, ein,
                            {{0, PTRNC_("16", "Anforderung"), "16"},
                             {1, art.anfVergleich.pin, "16"},
                             {2, art.absVergleich.pin, "16"},
                             {3, PTRC_("16", "Sockelt. wirks."), "16"},
                             {4, PTRC_("16", "Mindestlaufzz."), "16"},
                             {5, art.erzVergleich.pin, "16"},
                             {6, PTRC_("16", "Eff. Solltemp."), "16"},
                             {7, PTRC_("16", "Einm. Laden"), "16"}});
}

// Adds this block's share to the caller's running totals and does not set them, so both must hold
// a value before the call.
template <class F, class S> bool r700FunkAnforderung<F, S>::GetRam(int& a, int& b) const
{
    a += 7;
    b += 17;
    return true;
}

// ------------------------------------------------------------------ image

template <class F, class S> void r700FunkAnforderung<F, S>::SchreibEeprom(char*& pos) const
{
    // Glieder() picks the switch-off difference now: while the switch-off temperature is fed,
    // m_DAb goes into the image and m_DAnf is left out.
    r700FunkRahmen::SchreibSatz(Glieder(), pos, {*this, "SchreibEeprom"});
}

// The record is read in two parts, because its layout is fixed but the member behind one field is
// not. The first part brings m_AbT, which then decides where the switch-off difference goes. pos
// runs on from the first part to the second.
template <class F, class S> void r700FunkAnforderung<F, S>::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const r700AnforderungArt& art = F::Art();
    const char* start = pos;
    // Which difference the field after "Diff. Ein" holds depends on the
    // switch-off temperature's record, read just before it.
    const r700FunkGlieder::SatzListe anf = Satz(m_DAnf);
    // The position of diffAus in Satz: ten entries stand before it, from m_Fg to m_DEin, or eleven
    // with the undersupply. It must follow each change to the fields in front of it.
    const size_t diffAus = F::HatUnterdeckung ? 11 : 10;
    r700FunkRahmen::LiesSatzTeil(ctx, anf, 0, diffAus, pos);
    // Valid only after the first part has been read; before that, m_AbT still shows the block's
    // state from before the image.
    const bool abT = m_AbT.IsBenutzt();
    const r700FunkGlieder::SatzListe satz = abT ? Satz(m_DAb) : anf;
    // Only the fields not yet read, starting with the switch-off difference itself, since pos
    // already stands behind "Diff. Ein".
    r700FunkGlieder::SatzListe rest;
    rest.assign(satz.begin() + diffAus, satz.end());
    const bool gg = art.einGroesserGleich;
    // With the switch-off temperature fed, the request's pair gets a null instead of m_DAnf,
    // because m_DAnf was not read from this image. The generator's pair is in the record either
    // way.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, rest, pos,
        {{&m_DEin, &m_DAnf, gg, abT ? nullptr : &m_DAnf, "Anforderungstemperatur", art.diffText},
         {&m_DEErz, &m_DAErz, gg, &m_DAErz, "Erzeugertemperatur", art.diffText}});
    // The request's own difference is not in this image: kept in order
    // without a word.
    const int32_t ein = m_DEin.GetWert();
    // m_DAnf still has its earlier value here and may contradict the "Diff. Ein" just read. Where
    // "Diff. Ein" must be at most "Diff. Aus", a read 50 (5.0 K) against an old 20 sets m_DAnf to
    // 50; the other way round, a read 20 against an old 50 sets it to 20. Both members have the
    // same range, so the value fits.
    if (abT && (gg ? ein < m_DAnf.GetWert() : ein > m_DAnf.GetWert()))
        m_DAnf = ein;
    // Only now are m_AbT and m_ErzT both read, and the kinds of their setpoints depend on them.
    UpdateEinVarStates();
    r700FunkRahmen::EepromEnde(start, pos, {*this, "LiesEeprom"});
}

// ----------------------------------------------------------- project file

template <class F, class S>
void r700FunkAnforderung<F, S>::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out,
                                            d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    // The base class gets every part, but the members are left out of the attribute part.
    // LoadMembers makes the same split, and the two must stay alike.
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::SaveGlieder(out, Glieder());
}

template <class F, class S>
void r700FunkAnforderung<F, S>::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    // Has to come before the version checks, so that the pins they hide stay hidden whatever
    // loading did to them.
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Older files knew neither the one-time charge nor the last outputs.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // A file of exactly the named version counts as new. The effective setpoint's output is tied
    // to the same version as the two inputs of the one-time charge.
    if (!(version >= d2aVersion(1, 0, F::Art().einmalLadenDatei))) {
        m_eLad.SetShowPin(false);
        m_SollEL.SetShowPin(false);
        m_eSoll.SetShowPin(false);
    }
    // The status output has a limit of its own, the same for both blocks: a 1.0.17 file hides its
    // pin, a 1.0.18 file leaves it as loaded.
    if (!(version >= d2aVersion(1, 0, 18)))
        m_StatEL.SetShowPin(false);
    // Needs the loaded inputs, as it asks which of them are fed.
    UpdateEinVarStates();
    // Last, once the pins to be shown are settled.
    Relayout();
}

// ----------------------------------------------------------- documentation

template <class F, class S> void r700FunkAnforderung<F, S>::ZuText(DokuTextFile& doku) const
{
    // Prints the variables first, then the parameters in force, group by group. A setpoint whose
    // input is fed is left out, because the input supplies the value and the stored number has no
    // effect.
    const r700AnforderungArt& art = F::Art();
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    gruppe("Anforderungstemperatur");
    if (!m_SAnf.IsBenutzt())
        zeile(PTR_("T.Anf. Soll"), m_SAnf.GetWert());
    zeile("Diff. Ein", m_DEin);
    // "Diff. Aus" is printed once for the request: here while no switch-off temperature is fed,
    // otherwise in the group below with the value of m_DAb. This is the same choice as in the
    // record.
    if (!m_AbT.IsBenutzt())
        zeile("Diff. Aus", m_DAnf);
    if (m_AbT.IsBenutzt()) {
        gruppe("Abschalttemperatur");
        if (!m_SAb.IsBenutzt())
            zeile(PTR_("T.Aus. Soll"), m_SAb.GetWert());
        zeile("Diff. Aus", m_DAb);
    }
    // The setpoint is the only row of this group, so the heading goes with it; otherwise a fed
    // input would leave an empty group.
    if (!m_SollEL.IsBenutzt()) {
        gruppe(PTRNC_("16", "Einmal Laden"));
        zeile(PTRNC_("20", "T.Soll.Einm.Laden"), m_SollEL.GetWert());
    }
    gruppe("Sockeltemperatur");
    zeile(art.sockText, m_Sock);
    // Without a generator temperature its limit and differences do nothing, so the whole group is
    // dropped. With one, a fed limit drops only its own row and the differences stay.
    if (m_ErzT.IsBenutzt()) {
        gruppe("Erzeugertemperatur");
        if (!m_ErzM.IsBenutzt())
            zeile(art.erzMText, m_ErzM.GetWert());
        zeile("Diff. Ein", m_DEErz);
        zeile("Diff. Aus", m_DAErz);
    }
    if constexpr (F::HatUnterdeckung) {
        // The cast only reaches GetUdk() from this const method; the input is read, not changed.
        const r700EinVar& udk = const_cast<F&>(Self()).GetUdk();
        if (!udk.IsBenutzt()) {
            gruppe("Ökobetrieb");
            zeile(PTRNC_("20", "Unterdeckung"), udk.GetWert());
        }
    }
    gruppe(PTRNC_("22", "Mindestlaufzeit"));
    // Printed in every case, even when the time is 0, since no input can supply it.
    zeile(PTRNC_("22", "Erzeuger"), m_Br);
}
