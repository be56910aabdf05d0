// Copying elements out of one RGL500 into a transient one (clipboard, drag
// and drop, library element): the records an element shows and the user
// designations it uses come along. Numbers come from files and are checked
// against the lists before they index anything.
#include "Rgl500/RGL500.h"

#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"

namespace
{

// Output nr of dst takes over src's, when both have it.
void r500UebernimmAusgang(RGL500& dst, const RGL500& src, int nr)
{
    r500Ausgang* ziel = dst.GetAusgang(nr);
    const r500Ausgang* quelle = src.GetAusgang(nr);
    // Besides a missing record on either side, number 0 is excluded: it names no real output to
    // copy.
    if (!ziel || !quelle || nr == 0)
        return;
    ziel->Assign(*quelle);
    // Set after the Assign, so that the record refers to the controller that now holds it,
    // whatever the copy brought along.
    ziel->SetRegler(&dst);
}

// The user designation the part names, src's text into dst.
void r500UebernimmBDB(RGL500& dst, const RGL500& src, const r500Bezeichnung& bez)
{
    const int k = bez.GetBenDefBezNr();
    // Usable numbers run from 1 to GetAnz() - 1. Anything else, 0 included, leaves the
    // designations of dst as they are.
    if (k < 1 || k >= dst.m_BenDefBez.GetAnz())
        return;
    const wxArrayString texte = src.GetBenDefBezTexte(true);
    // The source's list is a separate one and may be shorter, so the number is checked against it
    // as well.
    if (size_t(k) < texte.size())
        dst.m_BenDefBez.SetText(k, texte[size_t(k)]);
}

} // namespace

// Called on the receiving controller. A source of another controller type, a missing element or
// the number 0 changes nothing.
void RGL500::TakeOverEinAus(Zoco* element, Regler* src)
{
    const auto* quelle = wxDynamicCast(src, RGL500);
    if (!quelle || !element || element->GetNum() == 0)
        return;
    const int n = element->GetNum();
    // A sensor status carries a number too, but brings no record along.
    if (wxDynamicCast(element, r500ZocoSensorStatus))
        return;
    if (wxDynamicCast(element, r500ZocoEingang)) {
        r500Eingang* ziel = GetEingang(n);
        const r500Eingang* von = quelle->GetEingang(n);
        if (ziel && von) {
            ziel->Assign(*von);
            ziel->SetRegler(this);
        }
    } else if (wxDynamicCast(element, r500ZocoAusMischer)) {
        // A mixer drives two neighbouring outputs: number 3 copies outputs 3 and 4.
        r500UebernimmAusgang(*this, *quelle, n);
        r500UebernimmAusgang(*this, *quelle, n + 1);
    } else if (wxDynamicCast(element, r500ZocoAusAnalog)) {
        r500UebernimmAusgang(*this, *quelle, n);
    } else if (wxDynamicCast(element, r500ZocoAusSchalt)) {
        r500UebernimmAusgang(*this, *quelle, n);
        // This reads the receiving controller's output after the copy, so the type tested is the
        // one just taken over. Asked before the copy, it would be the old type and the second
        // output of a mixer could be missed.
        const r500Ausgang* ausgang = GetAusgang(n);
        if (ausgang && ausgang->m_DigTyp.GetWert() == r500AusDigTyp::Mischer)
            r500UebernimmAusgang(*this, *quelle, n + 1);
    } else if (wxDynamicCast(element, r500ZocoNWEingang)) {
        r500NWEingang* ziel = m_Netzwerk.GetEingang(n);
        const r500NWEingang* von = quelle->m_Netzwerk.GetEingang(n);
        if (ziel && von)
            ziel->Assign(*von);
    } else if (wxDynamicCast(element, r500ZocoNWAusgang)) {
        // The lists are indexed directly here, so both sizes are checked. A negative number
        // becomes a huge size_t and fails the same test.
        if (size_t(n) < m_Netzwerk.m_Ausgaenge.size() && size_t(n) < quelle->m_Netzwerk.m_Ausgaenge.size()) {
            m_Netzwerk.m_Ausgaenge[size_t(n)] = quelle->m_Netzwerk.m_Ausgaenge[size_t(n)];
            m_Netzwerk.m_Ausgaenge[size_t(n)].SetRegler(this);
        }
    }
}

// The designation number comes from this controller's own record and the text from src. For inputs
// and outputs the records therefore have to be taken over by TakeOverEinAus first; a function
// carries its number itself.
void RGL500::TakeOverBDB(Zoco* element, Regler* src)
{
    const auto* quelle = wxDynamicCast(src, RGL500);
    if (!quelle || !element)
        return;
    if (auto* funk = wxDynamicCast(element, r500Funktion)) {
        if (funk->GetBezGrp() > 0)
            r500UebernimmBDB(*this, *quelle, *funk);
        return;
    }
    const int n = element->GetNum();
    if (n == 0)
        return;
    if (wxDynamicCast(element, r500ZocoSensorStatus))
        return;
    if (wxDynamicCast(element, r500ZocoEingang)) {
        const r500Eingang* eingang = GetEingang(n);
        // An unused input shows no designation, so none is fetched for it.
        if (eingang && eingang->m_Typ.GetWert() != r500EinTyp::Unbenutzt)
            r500UebernimmBDB(*this, *quelle, *eingang);
        return;
    }
    if (wxDynamicCast(element, r500ZocoAusAnalog))
        return;
    if (wxDynamicCast(element, r500ZocoAusSchalt)) {
        const r500Ausgang* ausgang = GetAusgang(n);
        if (!ausgang)
            return;
        const uint8_t dig = ausgang->m_DigTyp.GetWert();
        // Unused outputs and data lines are left out; every other digital type brings its
        // designation.
        if (dig != r500AusDigTyp::Unbenutzt && dig != r500AusDigTyp::Datenleitung)
            r500UebernimmBDB(*this, *quelle, *ausgang);
    }
}
