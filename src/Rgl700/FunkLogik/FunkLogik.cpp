// The logic block: members, pins, the derived input count, image record,
// project element, copies and documentation.
#include "Rgl700/FunkLogik/FunkLogik.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Describes a logic block that combines up to ten inputs by a selectable mode into a result and
// its inverse. Three fixed inputs come first: the enable and the two results that apply while it
// is off; the ten variable inputs follow from number 3. The input count is derived from the inputs
// in use by UpdateEinVarStates(), and LiesSatz() gives a valid stored count precedence over it.
// GetRam() depends on that count.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkLogik, r700Funktion);
template class r700FunkBlock<r700FunkLogik, r700FunkSatz<10, 153>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700LogikTyp::Labels[4] = {PTRNC_("22", "Oder"), PTRNC_("22", "Und"),
                                             PTRNC_("22", "Flip Flop"), PTRNC_("22", "Exklusiv Oder")};

r700FunkLogik::r700FunkLogik(bool pinsNow)
    : r700FunkBlock(Typ), m_EFgA(this, 1, "EFgA", _("Ergebnis (Freigabe = Aus)"), true, SignalArt(1), false,
                                 BenutzungsArt(2), WertAusEin("EFgA", 0, S32)),
      m_IFgA(this, 2, "IFgA", _("Inv. Ergebnis (Freigabe = Aus)"), true, SignalArt(1), false,
             BenutzungsArt(2), WertAusEin("IFgA", 0, S32)),
      m_EV(r700FunkRahmen::Reihe<AnzEingaenge>([this](size_t k) {
          // k counts from 0, the visible name from 1, and the variable number continues after the
          // three fixed inputs. For k = 0 this gives "EV1" with number 3 and a shown pin, for k =
          // 6 "EV7" with number 9 and a hidden one.
          const int n = int(k) + 1;
          // Inputs 7 to 10 show their pins when the user asks.
          return r700EinVar(this, int32_t(k) + 3, wxString::Format("EV%d", n),
                            wxString::Format(_("Eingangsvariable %d"), n), n <= 6, SignalArt(1), false,
                            BenutzungsArt(1), r700WertEgal());
      })),
      m_Anz("Anz", 1, Einheit::dimlos, {1, 10}, U8), m_Typ("Typ", 0, U8),
      m_Erg(this, 0, r700AusVarTyp::Schaltend, "Erg", _("Ergebnis"), true),
      m_Inv(this, 1, r700AusVarTyp::Schaltend, "Inv", _("Inverses Ergebnis"), true)
{
    if (pinsNow)
        SetPins();
}

// Kopien() gets the new block so that the ten inputs belong to the copy and not to src.
r700FunkLogik::r700FunkLogik(const r700FunkLogik& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_IFgA(src.m_IFgA, this, nullptr),
      m_EV(r700FunkRahmen::Kopien(src.m_EV, this)), m_Anz(src.m_Anz), m_Typ(src.m_Typ),
      m_Erg(src.m_Erg, this, nullptr), m_Inv(src.m_Inv, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkLogik::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkLogik&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg, &f.m_EFgA, &f.m_IFgA};
    // The ten inputs are appended behind the fixed three, which makes the position in the list
    // equal to the index GetEV() takes.
    for (r700EinVar& ev : f.m_EV)
        g.ev.push_back(&ev);
    g.werte = {&f.m_Anz, &f.m_Typ};
    g.av = {&f.m_Erg, &f.m_Inv};
    // The record holds the mode before the count.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    for (r700SatzFeld feld : {Feld(f.m_Typ), Feld(f.m_Anz), Feld(f.m_Erg), Feld(f.m_Inv)})
        g.satz.push_back(feld);
    return g;
}

r700EinVar* r700FunkLogik::GetEV(int32_t index) const
{
    switch (index) {
    case 0:
        return const_cast<r700EinVar*>(&m_Fg);
    case 1:
        return const_cast<r700EinVar*>(&m_EFgA);
    case 2:
        return const_cast<r700EinVar*>(&m_IFgA);
    default:
        // Index 3 is the first variable input, so 5 yields "EV3" and 12 the tenth. A negative
        // index or one above 12 gives a null pointer, which the caller has to expect.
        return index >= 3 && index < 3 + AnzEingaenge ? const_cast<r700EinVar*>(&m_EV[size_t(index - 3)])
                                                      : nullptr;
    }
}

r700AusVar* r700FunkLogik::GetAV(int32_t index) const
{
    const r700AusVar* const av[] = {&m_Erg, &m_Inv};
    // The range test comes before the array access; an index other than 0 or 1 gives a null
    // pointer.
    return index >= 0 && index < 2 ? const_cast<r700AusVar*>(av[index]) : nullptr;
}

void r700FunkLogik::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                                                {1, PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "16"},
                                                {2, PTRC_("16", "Inv. Erg. (Frg.=Aus)"), "16"}};
    for (int32_t n = 1; n <= AnzEingaenge; ++n)
        fip.push_back({n + 2, PTRNCC_("16", "20", "Eingangsvariable %d"), "16", n});
    r700FunkRahmen::SetPins(*this, fip,
                            {{0, PTRNC_("16", "Ergebnis"), "16"}, {1, PTRC_("16", "Inv. Erg."), "16"}});
}

void r700FunkLogik::UpdateEinVarStates()
{
    // Starts at 1, the lower limit of m_Anz, so a block without any connected input still has a
    // valid count.
    int32_t anz = 1;
    for (int32_t n = 1; n <= AnzEingaenge; ++n)
        if (m_EV[size_t(n - 1)].IsBenutzt())
            anz = n;
    m_Anz = anz;
}

bool r700FunkLogik::GetRam(int& a, int& b) const
{
    a += 2;
    // Grows with the derived count: three inputs add 14. UpdateEinVarStates() therefore has to be
    // up to date before this is asked.
    b += 8 + 2 * m_Anz.GetWert();
    return true;
}

void r700FunkLogik::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The count is named as an exception, because it can only be settled once the inputs in front
    // of it have been read.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_Anz});
    // The count derived from the inputs read; a stored one in range wins.
    UpdateEinVarStates();
    // A second cursor goes back to the count's place in the record, so that pos stays at the point
    // LiesGlieder() reached and the next record is found.
    const char* anzPos = start + r700FunkRahmen::GliedOffset(glieder, m_Anz);
    m_Anz.LiesEeprom(ctx, anzPos);
}

void r700FunkLogik::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // The mode is printed by name. The input count is left out, as it follows from the inputs.
    doku.AddValue(0, _("Modus"), m_Typ.GetText());
}

bool r700FunkLogik::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkLogik, r700DlgLogik>(*this, 230, true);
}
