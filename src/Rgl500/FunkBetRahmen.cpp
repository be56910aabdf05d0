// The record, project element and drawing of the blocks with participating
// functions behind their own fields.
#include "Rgl500/FunkBetRahmen.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_ABSTRACT_CLASS(r500FunkBetRahmen, r500FunkMitBetFunk);

// schritt is the distance in bytes between two list entries in the record; with 2, entry 3 starts
// at BetStart + 6.
r500FunkBetRahmen::r500FunkBetRahmen(uint8_t typ, int rows, const wxString& key, uint8_t minimum, int laenge,
                                     int schritt)
    : r500FunkMitBetFunk(typ, rows, false, key, minimum, laenge), m_Schritt(schritt)
{
}

r500FunkBetRahmen::r500FunkBetRahmen(const r500FunkBetRahmen& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkMitBetFunk(src, options, refs), m_Schritt(src.m_Schritt)
{
}

// The fields go first, then the derived class's own bytes, then the list, so a later step can
// change bytes of an earlier one. All offsets count from start, and pos moves on by a full record
// however long the list is.
void r500FunkBetRahmen::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    r500Rahmen::SchreibSatz(start, m_Satz);
    SchreibEigene(start);
    for (int i = 0; i < GetLaenge(); ++i)
        start[BetStart + m_Schritt * i] = char(BetFunkByte(i));
    pos = start + RecordGroesse;
}

// NachFeldern runs before the first list entry and can use all fields; NachEintrag sees its entry
// already read.
void r500FunkBetRahmen::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    r500Rahmen::LiesSatz(ctx, start, m_Satz, false);
    NachFeldern(ctx, start);
    for (int i = 0; i < GetLaenge(); ++i) {
        LiesBetFunk(ctx, start + BetStart + m_Schritt * i, i);
        NachEintrag(ctx, start, i);
    }
    pos = start + RecordGroesse;
}

void r500FunkBetRahmen::DoRender(d2aIterC& ic, int clipparent)
{
    r500FunkMitBetFunk::DoRender(ic, clipparent);
    ZeichneBetNamen(ic, [this](int i) { return BetNamenOrt(i); });
}

void r500FunkBetRahmen::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList* towrite)
{
    r500FunkMitBetFunk::SaveMembers(parent, out, part, towrite);
    // The lists below are child elements, so the attribute pass ends after the base's part.
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::SaveGlieder(out, m_XmlVor);
    SaveBetFunks(out);
    r500Rahmen::SaveGlieder(out, m_XmlNach);
}

void r500FunkBetRahmen::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkMitBetFunk::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    // The same order as in SaveMembers: the leading fields, the list, the trailing fields.
    r500Rahmen::LoadGlieder(in, m_XmlVor);
    LoadBetFunks(in);
    r500Rahmen::LoadGlieder(in, m_XmlNach);
}
