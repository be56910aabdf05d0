// The heat request block: what is its own beside the request blocks'
// shared members and operations.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"

#include "Rgl700/functions/FunkAnforderungImpl.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnfHeiz, r700Funktion);

// Creates the shared request code for this class here, where its implementation header is
// included.
template class r700FunkAnforderung<r700FunkAnfHeiz, r700FunkSatz<2, 130>>;

// The hot-water request uses this list too, so a change here shows in both simulations.
r700SimButtonListe r700EinmalLadenButtons()
{
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonToggle>(ZOTr("Einmaliges Laden starten"),
                                                                  ZOTr("Einmaliges Laden stoppen")));
    return liste;
}

// Describes to the shared request code how heating differs: start values, labels, comparisons and
// the rule for the two differences. The object is built on the first call and lives until the
// program ends, so references to it stay valid.
const r700AnforderungArt& r700FunkAnfHeiz::Art()
{
    // Heat is requested below the setpoint: "Diff. Ein" at most "Diff. Aus".
    static const r700AnforderungArt art = {
        .sollAnf = 600,
        .sollAb = 600,
        .erzM = 900,
        .sollEL = 600,
        .dEin = 10,
        .dAnf = 90,
        .dAb = 90,
        .sock = 0,
        .dEErz = -100,
        .dAErz = 0,
        .erzMLabel = PTR_("Maximaltemperatur Erzeuger"),
        .erzMPin = PTRC_("20", "Maximaltemp. Erz."),
        .anfVergleich = {"TAnfKlS", PTR_("T.Anf. < T.Anf. Soll"), PTRC_("16", "T.Anf < Soll")},
        .absVergleich = {"TAbsKlS", PTR_("T.Aus. < T.Aus. Soll"), PTRC_("16", "T.Aus < Soll")},
        .erzVergleich = {"TErzKlM", PTR_("T.Erz. < T.Erz. Max"), PTRC_("16", "T.Erz < Max")},
        .sockText = PTR_("T.Anf. Min"),
        .erzMText = PTR_("T.Erz. Max"),
        .einGroesserGleich = false,
        .diffText = PTR_("Diff. Ein nicht kleiner oder gleich Diff. Aus"),
        .einmalLadenDatei = 8,
        .erzMZeile = "WErzMx",
        .einmalLadenZuletzt = true,
    };
    return art;
}

// Only this request adds an input of its own, "Udk" with index 5; the cooling request has none.
// Its value starts at 0 and is limited to 0 to 1000.
r700FunkAnfHeiz::r700FunkAnfHeiz(bool pinsNow)
    : r700FunkAnforderung(Art()),
      m_Udk(this, 5, "Udk", ZOTr("Unterdeckung"), false, r700FunkRahmen::SignalArt(2), false,
            r700FunkRahmen::BenutzungsArt(3), Wert("Udk", 0, Einheit(8), {0, 1000}, S32))
{
    if (pinsNow)
        SetPins();
}

// The added input is copied here with the new block as owner; the base copies the shared members.
r700FunkAnfHeiz::r700FunkAnfHeiz(const r700FunkAnfHeiz& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkAnforderung(src, options, refs), m_Udk(src.m_Udk, this, nullptr)
{
    SetPins();
}

r700FunkAnfHeiz::~r700FunkAnfHeiz() = default;

bool r700FunkAnfHeiz::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkAnfHeiz, r700DlgAnfHeiz>(*this, 295);
}
