// Function blocks of the current controller generation: the table of the 45
// block types with their names and standard designations, and the layout of
// a block's slot in the controller image.
#pragma once

#include "Rgl700/DataWert.h"

#include <wx/arrstr.h>

class DatEeprom;

// The block type; its labels are the type names. 0 marks an empty slot.
R700_WERT_ENUM(r700FunkTyp, 46);

namespace r700FunkLayout
{
// One block slot of the image's function area: the definition record, then
// the block's parameter area.
constexpr int FunkEepromSize = 1024;
constexpr int FunkDefEepromSize = 16;
constexpr int FunkParEepromSize = FunkEepromSize - FunkDefEepromSize;
} // namespace r700FunkLayout

// Number of standard designations of each block type; the type's list has
// one entry more, entry 0 being "------------".
extern const int32_t FMBezAnz[r700FunkTyp::Anz];

// The standard designations of a type, entry 0 included, translated; empty
// for a type outside the table.
wxArrayString r700FunkStdBezListe(int32_t typ);
// The text of standard designation nr of a type, followed by a blank and the
// index when the index is not 0. A number beyond the type's list is an
// internal error and gives the empty text.
wxString r700FunkStdBez(int32_t typ, int32_t nr, int32_t index);

// Reads the type byte of a slot's definition record; a byte outside the
// table is reported and reads as 0.
r700FunkTyp r700LiesEepromFunkTyp(DatEeprom& ctx, const char*& pos);
