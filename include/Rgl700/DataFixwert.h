// Choices of the fixed values, and the standard designations a fixed value
// offers in its group "Allgemein". The stored value of a choice is the index
// into the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

#include <cstdint>

R700_WERT_ENUM(r700FixTyp, 4);
R700_WERT_ENUM(r700FktGrImpuls, 2);
R700_WERT_ENUM(r700AuswDig, 2);
R700_WERT_ENUM(r700FixBedienbarDurch, 3);

// One standard designation: the short text offered for choice and shown,
// and its longer explanation (the same text where none is longer).
struct r700FixBezEintrag {
    const char* kurz;
    const char* lang;
};

// The seventeen standard tables, in the order the bus channels and the
// fixed values name them.
enum r700FixBezTabelle : int32_t {
    FixBezTabAllgWert,
    FixBezTabAllgTemp,
    FixBezTabAllgStrahl,
    FixBezTabAllgFeuchte,
    FixBezTabAllgDruck,
    FixBezTabAllgZeit,
    FixBezTabAllgDurchfl,
    FixBezTabAllgLeist,
    FixBezTabAllgEnergie,
    FixBezTabAllgSpann,
    FixBezTabAllgStrom,
    FixBezTabAllgWiderst,
    FixBezTabAllgGeschw,
    FixBezTabAllgZeitp,
    FixBezTabAllgRegen,
    FixBezTabAllgDig,
    FixBezTabAllgImp,
    FixBezTabAnz
};

// The untranslated entries of a table, entry 0 being the placeholder.
struct r700FixBezTabelleRoh {
    const r700FixBezEintrag* eintraege;
    int32_t anz;
};
r700FixBezTabelleRoh r700GetFixBezTabelleRoh(r700FixBezTabelle tabelle);

// The table a fixed value of the type offers, for an analog one chosen by
// its function quantity (an index of r700WertFktGr). A type without
// standard designations (0 and unknown types) gives FixBezTabAnz.
r700FixBezTabelle r700GetFixBezTabelle(int32_t fixTyp, int32_t fktGr);
