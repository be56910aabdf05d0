// Choices of the fixed values, and the standard designations a fixed value
// offers in its group "Allgemein". The stored value of a choice is the index
// into the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

#include "Rgl700/DataBezeichnung.h"

#include <cstdint>

R700_WERT_ENUM(r700FixTyp, 4);
R700_WERT_ENUM(r700FktGrImpuls, 2);
R700_WERT_ENUM(r700AuswDig, 2);
R700_WERT_ENUM(r700FixBedienbarDurch, 3);

// One standard designation: the short text offered for choice and shown,
// and its longer explanation (the same text where none is longer).
using r700FixBezEintrag = r700BezList::Paar;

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

// The translated designation lists of fixed values. The language set-up
// builds them before the bus channels' tables, which copy some of them.
class r700Fixwert
{
public:
    static void InitStrings();

    // A standard table as a list; an empty list before the first set-up and
    // for FixBezTabAnz.
    static const r700BezList& GetFixBezListe(r700FixBezTabelle tabelle);
    // "unbenutzt": the designation text of a fixed value of type 0.
    static const wxArrayString& GetFixBezUnbenutzt();
    // The only group of a fixed value of type 0: one empty designation.
    static const r700BezList& GetFixBezLeer();
    // Group names of types 1 to 3 ("Allgemein", "Benutzerdef."), of type 0
    // (one empty name).
    static const wxArrayString& GetFixBezGruppen();
    static const wxArrayString& GetFixBezGruppenLeer();
    // The letter drawn before a fixed value's number.
    static const wxString& GetElementText();
};
