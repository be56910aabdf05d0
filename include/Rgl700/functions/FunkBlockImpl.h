// The routines of r700FunkBlock<F, S, B>, for the source of block F only:
// it instantiates them once (template class r700FunkBlock<F, S, B>;).
#pragma once

#include "Rgl700/functions/FunkBlock.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Passes each block operation to r700FunkRahmen with the member list F gives. Self() casts to F,
// so a Vorab, LiesSatz or LadeGlieder that F declares hides the default here without being
// virtual. Saving and loading use the same two lists, Glieder() and Vorab(), so their order fixes
// the element's layout.
template <class F, class S, class B> void r700FunkBlock<F, S, B>::AssignFunk(const r700Funktion& src)
{
    r700FunkRahmen::AssignBlock(Self(), src);
}

template <class F, class S, class B> bool r700FunkBlock<F, S, B>::GetRam(int& a, int& b) const
{
    // Adds to the caller's totals, so a and b must hold a value beforehand.
    a += F::RamA;
    b += F::RamB;
    return true;
}

template <class F, class S, class B> void r700FunkBlock<F, S, B>::SchreibEeprom(char*& pos) const
{
    r700FunkRahmen::SchreibSatz(Self().Glieder(), pos, {*this, "SchreibEeprom"});
}

template <class F, class S, class B> void r700FunkBlock<F, S, B>::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    // Kept because LiesSatz moves pos; EepromEnde needs the record's start to measure the bytes
    // used and to set pos behind the full block area.
    const char* start = pos;
    Self().LiesSatz(ctx, start, pos);
    r700FunkRahmen::EepromEnde(start, pos, {*this, "LiesEeprom"});
}

template <class F, class S, class B>
void r700FunkBlock<F, S, B>::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    r700FunkRahmen::LiesGlieder(ctx, Self().Glieder(), pos);
}

template <class F, class S, class B>
void r700FunkBlock<F, S, B>::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                         d2aObjectList* towrite)
{
    B::SaveMembers(parent, out, part, towrite);
    // In the attribute pass only B writes; the members are child elements.
    if (part != d2aXmlSer_attrib)
        r700FunkRahmen::SaveGlieder(out, Self().Glieder(), Self().Vorab());
}

template <class F, class S, class B>
void r700FunkBlock<F, S, B>::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    B::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    Self().LadeGlieder(in);
    // Runs last, once the members hold their loaded values.
    this->Relayout();
}

template <class F, class S, class B> void r700FunkBlock<F, S, B>::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Self().Glieder(), Self().Vorab());
}

template <class F, class S, class B>
d2aObject* r700FunkBlock<F, S, B>::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new F(Self(), options, refs);
}
