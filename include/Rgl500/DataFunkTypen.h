// The RGL500's block types and what each type brings: its label, the labels
// of its output variables and its standard designations, with the two counts
// that bound them, and the names of the two designation groups of blocks.
#pragma once

#include "Rgl500/DataWert.h"

#include <wx/arrstr.h>

#include <cstdint>

// The block type 0..24; its labels are the type names (catalog context "22").
class r500FunkTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Meldung = 24 };
    static constexpr int Anz = 25;
    static const r500Labels& Labels();
    explicit r500FunkTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500FunkTyp>(*this); }
};

namespace r500FunkTypen
{
// Types 0..23 have counts; the message block (24) has its own lists.
constexpr int AnzMitListen = 24;
// The number of output variables of a type; 0 outside 0..23.
int FMAusVarAnz(int typ);
// The number of standard designations of a type; 0 outside 0..23.
int FMBezAnz(int typ);
// The translated label of output variable n of a type; label 0 is the
// placeholder. n beyond the type's count asserts "ausIndex <= FMAusVarAnz[m_Typ]"
// and gives the empty text.
wxString AusVarBez(int typ, int n);
// The standard designations of a type, entry 0 the placeholder, through the
// prefixed translation; empty outside 0..24.
const wxArrayString& StdBezListe(int typ);
// "Allgemein" and "Benutzerdef.", translated anew after every language set-up.
const wxArrayString& BezGruppen();
} // namespace r500FunkTypen
