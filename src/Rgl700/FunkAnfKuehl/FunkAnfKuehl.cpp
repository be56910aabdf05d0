// The cooling request block: what is its own beside the request blocks'
// shared members and operations.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include "Rgl700/functions/FunkAnforderungImpl.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnfKuehl, r700Funktion);

// Creates the shared request code for the cooling block here, where its implementation header is
// included.
template class r700FunkAnforderung<r700FunkAnfKuehl, r700FunkSatz<29, 119>>;

// The counterpart of the heat request's description, with comparisons and difference rule
// reversed. The start values fit the rule: "Diff. Ein" is 90 and "Diff. Aus" 10, whereas heating
// starts with 10 and 90. Both descriptions must fill the same fields, since the shared code reads
// them without knowing the kind.
const r700AnforderungArt& r700FunkAnfKuehl::Art()
{
    // Cooling is requested above the setpoint: "Diff. Ein" at least "Diff.
    // Aus".
    static const r700AnforderungArt art = {
        .sollAnf = 200,
        .sollAb = 200,
        .erzM = 30,
        .sollEL = 100,
        .dEin = 90,
        .dAnf = 10,
        .dAb = 10,
        .sock = 500,
        .dEErz = 10,
        .dAErz = 0,
        .erzMLabel = PTR_("Mindesttemp. Erzeuger"),
        .erzMPin = PTRC_("20", "Mindesttemp. Erz."),
        .anfVergleich = {"TAnfGrS", PTR_("T.Anf. > T.Anf. Soll"), PTRC_("16", "T.Anf > Soll")},
        .absVergleich = {"TAbsGrS", PTR_("T.Aus. > T.Aus. Soll"), PTRC_("16", "T.Aus > Soll")},
        .erzVergleich = {"TErzGrM", PTR_("T.Erz. > T.Erz. Min"), PTRC_("16", "T.Erz > Min")},
        .sockText = PTR_("T.Anf. Max"),
        .erzMText = PTR_("T.Erz. Min"),
        .einGroesserGleich = true,
        .diffText = PTR_("Diff. Ein nicht größer oder gleich Diff. Aus"),
        .einmalLadenDatei = 17,
        .erzMZeile = "WErzMin",
        .einmalLadenZuletzt = false,
    };
    return art;
}

// The block has no members to set up beyond the shared ones; pinsNow false leaves it without pins.
r700FunkAnfKuehl::r700FunkAnfKuehl(bool pinsNow) : r700FunkAnforderung(Art())
{
    if (pinsNow)
        SetPins();
}

// Pins are set for the copy itself, after the base has copied the shared members.
r700FunkAnfKuehl::r700FunkAnfKuehl(const r700FunkAnfKuehl& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkAnforderung(src, options, refs)
{
    SetPins();
}

r700FunkAnfKuehl::~r700FunkAnfKuehl() = default;

bool r700FunkAnfKuehl::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkAnfKuehl, r700DlgAnfKuehl>(*this, 275);
}
