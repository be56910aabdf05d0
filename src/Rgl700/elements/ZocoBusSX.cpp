// The SX-Bus, M-Bus and KNX channel elements.
#include "Rgl700/elements/ZocoBusKanal.h"

#include "ZocoElement.h"
#include "common/ZOTranslation.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoSXEingang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoSXAusgang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoMBusEingang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoKnxEingang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoKnxAusgang, r700ZocoBusKanal);

namespace
{

// "label ( a / b )" from the values' number texts.
wxString Adresse(const wxString& label, const wxString& a, const wxString& b)
{
    return label + " ( " + a + " / " + b + " )";
}

} // namespace

// ---------------------------------------------------------- r700ZocoSXEingang

bool r700ZocoSXEingang::SetBusKanal(const r700SX& bus, int nr)
{
    // SetNummer comes first because the lookup below reads m_num, not nr. Its result starts the
    // flag that is returned at the end.
    bool changed = SetNummer(nr);
    // Eintrag accepts numbers from 1 here, so number 0 finds no record and leaves both texts
    // empty.
    const r700SXEingang* kanal = r700Element::Eintrag(&bus.m_Eingaenge, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    // An assigned input shows its name and address, such as "name ( 3 / 7 )". An unused one still
    // shows its bare name.
    if (zugewiesen)
        info = Adresse(kanal->GetName(), kanal->m_Adr.GetTextZahl(), kanal->m_Indx.GetTextZahl());
    else if (kanal)
        info = kanal->GetName();
    // The |= calls SetTexte even when the number has already changed. A short-circuiting || would
    // leave the old texts in place.
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

// ---------------------------------------------------------- r700ZocoSXAusgang

bool r700ZocoSXAusgang::SetBusKanal(const r700SX& bus, int nr)
{
    // As for the input, the number has to be set before m_num is used.
    bool changed = SetNummer(nr);
    // Element 0 is the channel never in use.
    const r700SXAusgang* kanal = r700Element::Eintrag(&bus.m_Ausgaenge, m_num, 0);
    // Number 0 does find an entry here, since the lookup starts at 0, so the entry's own number
    // decides. An unassigned output shows no info text at all, not even its name.
    const bool zugewiesen = kanal && kanal->GetNr() != 0;
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() +
               wxString::Format(" ( %d / %d )", int(kanal->m_Adr.GetWert()), int(kanal->m_Indx.GetWert()));
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

// -------------------------------------------------------- r700ZocoMBusEingang

bool r700ZocoMBusEingang::SetBusKanal(const r700MBus& bus, int nr)
{
    // The lookup depends on the number set here.
    bool changed = SetNummer(nr);
    const r700MBusEingang* kanal = r700Element::Eintrag(&bus.m_MBEs, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    if (zugewiesen) {
        // Devices count from 1; a device number outside the list (only a
        // damaged file has one) reads no device.
        const r700MBusGeraet* geraet =
            r700Element::Eintrag(&bus.m_Settings.m_MBGer, kanal->m_Ger.GetWert() - 1, 0);
        // Device 1 reads entry 0 of the device list. Device 0 gives index -1, which Eintrag
        // rejects, and a dash takes the place of the address.
        info = Adresse(kanal->GetName(), geraet ? geraet->m_Adr.GetTextZahlEh() : wxString(PTR_("-")),
                       kanal->m_Wert.GetTextZahl());
    } else if (kanal) {
        // An existing but unused channel shows its name without an address.
        info = kanal->GetName();
    }
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

// ---------------------------------------------------- KNX input and output

bool r700ZocoKnxEingang::SetBusKanal(const r700KnxBus& bus, int nr)
{
    bool changed = SetNummer(nr);
    const r700KnxEingang* kanal = r700Element::Eintrag(&bus.m_Eingaenge, m_num);
    // Both conditions matter: kanal is null for number 0 and for numbers past the list, and is
    // dereferenced below only when zugewiesen is true.
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() + " (" + kanal->m_HaG.GetTextZahl() + " / " + kanal->m_MiG.GetTextZahl() +
               " / " + kanal->m_UnG.GetTextZahl() + ")";
    else if (kanal)
        info = kanal->GetName();
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

// Works like the SX output: entry 0 can be found but counts as unassigned, and the info text then
// stays empty.
bool r700ZocoKnxAusgang::SetBusKanal(const r700KnxBus& bus, int nr)
{
    bool changed = SetNummer(nr);
    // Element 0 is the channel never in use.
    const r700KnxAusgang* kanal = r700Element::Eintrag(&bus.m_Ausgaenge, m_num, 0);
    const bool zugewiesen = kanal && kanal->GetNr() != 0;
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() + wxString::Format(" (%d / %d / %d)", int(kanal->m_HaG.GetWert()),
                                                   int(kanal->m_MiG.GetWert()), int(kanal->m_UnG.GetWert()));
    // GetBez is read only for an assigned channel, so a null kanal never gets that far.
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}
