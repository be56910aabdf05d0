// The characteristic blocks' shared operations; included by the block's
// own source, which instantiates them for its class.
#pragma once

#include "Rgl700/FunkKennlinie/KennlinieRahmen.h"
#include "Rgl700/functions/FunkDlgRahmen.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <iterator>
#include <vector>

template <class F> d2aObject* r700FunkKennlinieT<F>::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new F(Self(), options, refs);
}

// Gives the same key, default and width as the members' own initialisers and already carries the
// mask that Fertig otherwise sets.
template <class F> r700WertFktGr r700FunkKennlinieT<F>::FktGr(const char* key)
{
    r700WertFktGr fktGr(key, 4, U8);
    fktGr.SetMask(r700FktGrMaskeOhneWinkel());
    return fktGr;
}

template <class F> void r700FunkKennlinieT<F>::Fertig(bool pinsNow)
{
    if (pinsNow)
        SetPins();
    // Goes through the class's table, so a quantity missing from Achsen would keep its unmasked
    // choices.
    for (const Achse& achse : F::Achsen)
        (Self().*achse.fktGr).SetMask(r700FktGrMaskeOhneWinkel());
}

// ------------------------------------------------------------- variables

template <class F> r700EinVar* r700FunkKennlinieT<F>::GetEV(int32_t index) const
{
    return r700FunkRahmen::Glied(const_cast<F&>(Self()), F::Variablen, index);
}

template <class F> r700AusVar* r700FunkKennlinieT<F>::GetAV(int32_t index) const
{
    // There is one output, so every index but 0 gives null, and a caller looping over outputs can
    // stop there.
    return index == 0 ? const_cast<r700AusVar*>(&Self().m_Erg) : nullptr;
}

template <class F> void r700FunkKennlinieT<F>::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip{{0, PTRNC_("16", "Freigabe Funktion"), "16"}};
    // Pin 0 is "Fg", so entry i becomes pin i + 1: three entries give pins 1 to 3. Variablen has
    // to keep the same order, since GetEV looks up the variable by that index.
    for (size_t i = 0; i < std::size(F::Eingaenge); ++i)
        fip.push_back(r700FunkRahmen::PinVon(int32_t(i) + 1, F::Eingaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, {{0, PTRNC_("16", "Ergebnis"), "16"}});
}

template <class F> void r700FunkKennlinieT<F>::AssignFunk(const r700Funktion& src)
{
    const F* quelle = r700FunkRahmen::GleicheKlasse<F>(*this, src);
    // A source of another class leaves this block wholly unchanged, the base's members included.
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    const r700FunkGlieder ziel = Self().Glieder(), von = quelle->Glieder();
    r700FunkRahmen::AssignGlieder(ziel, von);
    // Both lists come from the same Glieder(), so index i names the same array in each. The whole
    // array object is assigned: quantity, counts and also the points beyond the counts.
    for (size_t i = 0; i < ziel.wa.size(); ++i)
        Punkte(ziel.wa[i]) = Punkte(von.wa[i]);
    Relayout();
}

template <class F> bool r700FunkKennlinieT<F>::GetRam(int& a, int& b) const
{
    // Both figures are added to what the caller passes in, so it can sum over several blocks.
    a += 8;
    b += 18;
    return true;
}

// ------------------------------------------------------------------ image

template <class F> void r700FunkKennlinieT<F>::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    const r700FunkGlieder glieder = Self().Glieder();
    for (const r700EinVar* ev : glieder.ev)
        ev->SchreibEeprom(pos);
    for (const WertBase* wert : glieder.werte)
        wert->SchreibEeprom(pos);
    // Every allocated point is written at 4 bytes each, so the length does not depend on the
    // counts: 10 + 10 + 100 points take 480 of the 533 bytes of type 27.
    for (XmlIO* wa : glieder.wa)
        Punkte(wa).SchreibEeprom(pos);
    for (const r700AusVar* av : glieder.av)
        av->SchreibEeprom(pos);
    r700FunkRahmen::EepromEnde(start, pos, {*this, "SchreibEeprom"});
}

template <class F> void r700FunkKennlinieT<F>::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    F& f = Self();
    const r700FunkGlieder glieder = f.Glieder();
    // The quantities first: the values after them are checked against
    // their ranges. They stand right behind the input variables.
    const char* fktGrPos = start + int32_t(glieder.ev.size()) * r700EinVar::EepromSize;
    // This pass runs on its own cursor; pos stays at the start for the input variables.
    for (const Achse& achse : F::Achsen) {
        r700WertFktGr& fktGr = f.*achse.fktGr;
        fktGr.LiesEeprom(ctx, fktGrPos);
        (f.*achse.setze)(fktGr);
    }
    for (r700EinVar* ev : glieder.ev)
        ev->LiesEeprom(ctx, pos);
    // The quantities were read through the other cursor, so pos only steps over their bytes;
    // without this the counts would be read from the quantities' place.
    for (const Achse& achse : F::Achsen)
        pos += WertBase::GetBreite((f.*achse.fktGr).GetTyp());
    // Relies on Glieder() listing the quantities first: with three axes, index 3 is the first
    // count.
    for (size_t i = std::size(F::Achsen); i < glieder.werte.size(); ++i)
        glieder.werte[i]->LiesEeprom(ctx, pos);
    (f.*F::SetzeAnz)();
    // The counts are set by now, because a rising array checks the order of the points in use
    // only.
    for (XmlIO* wa : glieder.wa)
        Punkte(wa).LiesEeprom(ctx, pos);
    for (r700AusVar* av : glieder.av)
        av->LiesEeprom(ctx, pos);
    r700FunkRahmen::EepromEnde(start, pos, {*this, "LiesEeprom"});
}

// ----------------------------------------------------------- project file

template <class F>
template <size_t... I>
void r700FunkKennlinieT<F>::SaveElement(d2aIOHandlerXmlSerOut& out, std::index_sequence<I...>) const
{
    r700FunkRahmen::SaveGlieder(out, Self().Glieder(), {&(Self().*F::Achsen[I].fktGr)...});
}

template <class F>
void r700FunkKennlinieT<F>::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                        d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        SaveElement(out, std::make_index_sequence<std::size(F::Achsen)>{});
}

template <class F>
template <size_t... I>
void r700FunkKennlinieT<F>::LoadListen(d2aIOHandlerXmlSerIn& in, std::index_sequence<I...>)
{
    F& f = Self();
    // The counts stand in their places after the input variables; held to
    // their ranges, they size what the arrays read.
    r700FunkGlieder glieder = f.Glieder();
    std::vector<Wert*> anzahlen;
    // Works on a local copy of the lists, so moving the counts changes the reading order of this
    // load only. The cast needs every parameter after the quantities to be a Wert.
    for (size_t i = std::size(F::Achsen); i < glieder.werte.size(); ++i) {
        glieder.waVorWerten.push_back(glieder.werte[i]);
        anzahlen.push_back(static_cast<Wert*>(glieder.werte[i]));
    }
    // Nothing may remain here: LoadMembers has already read the quantities, and the counts have
    // moved.
    glieder.werte.clear();
    r700FunkRahmen::LoadGlieder(in, glieder, {}, [&f, &anzahlen] {
        // Not a plain self-assignment: assigning the number clamps it into the range. For "AnzX"
        // with 2 to 10, a loaded 12 becomes 10 and a 1 becomes 2, so the arrays are never sized
        // past their capacity.
        for (Wert* anzahl : anzahlen)
            *anzahl = anzahl->GetWert();
        (f.*F::SetzeAnz)();
    });
}

template <class F>
void r700FunkKennlinieT<F>::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    F& f = Self();
    // The axes' quantities stand first, each in its place.
    for (const Achse& achse : F::Achsen) {
        // Each quantity is taken over before any point is read, so that the points meet their new
        // ranges and not those of the previous quantity.
        r700FunkRahmen::LoadErst(in, f.*achse.fktGr);
        (f.*achse.setze)(f.*achse.fktGr);
    }
    LoadListen(in, std::make_index_sequence<std::size(F::Achsen)>{});
    Relayout();
}

// ------------------------------------------------------------------- edit

template <class F> bool r700FunkKennlinieT<F>::DoStartEdit(std::uint16_t, std::uint16_t)
{
    using D = typename F::Dlg;
    // Both transfer functions are template arguments, so a Dlg lacking either one fails to
    // compile. The edit mode and style passed in have no effect.
    return r700FunkDlgRahmen::StartEdit<F, D, &D::FunkToDlg, &D::DlgToFunk>(Self(), 410);
}
