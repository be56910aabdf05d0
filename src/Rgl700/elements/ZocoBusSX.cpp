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

r700ZocoSXEingang::r700ZocoSXEingang(bool mitPins) : r700ZocoBusKanal(true, mitPins) {}

r700ZocoSXEingang::r700ZocoSXEingang(const r700ZocoSXEingang& other, d2aCloneOptions options, d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoSXEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoSXEingang(*this, options, refs);
}

r700SXEingang* r700ZocoSXEingang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700SX* bus = regler ? regler->GetSXBus() : nullptr;
    return bus ? r700Element::Eintrag(&bus->m_Eingaenge, m_num) : nullptr;
}

bool r700ZocoSXEingang::SetBusKanal(const r700SX& bus, int nr)
{
    bool changed = SetNummer(nr);
    const r700SXEingang* kanal = r700Element::Eintrag(&bus.m_Eingaenge, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    if (zugewiesen)
        info = Adresse(kanal->GetName(), kanal->m_Adr.GetTextZahl(), kanal->m_Indx.GetTextZahl());
    else if (kanal)
        info = kanal->GetName();
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoSXEingang::UpdateKanal(ReglerQ9& regler)
{
    const r700SX* bus = regler.GetSXBus();
    return bus ? SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoSXEingang::GetBusLabel() const
{
    return r700SX::GetBusText();
}

const d2aStroke& r700ZocoSXEingang::GetTextStroke() const
{
    return ZoGetStrokeNetwork();
}

// ---------------------------------------------------------- r700ZocoSXAusgang

r700ZocoSXAusgang::r700ZocoSXAusgang(bool mitPins) : r700ZocoBusKanal(false, mitPins) {}

r700ZocoSXAusgang::r700ZocoSXAusgang(const r700ZocoSXAusgang& other, d2aCloneOptions options, d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoSXAusgang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoSXAusgang(*this, options, refs);
}

r700SXAusgang* r700ZocoSXAusgang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700SX* bus = regler ? regler->GetSXBus() : nullptr;
    return bus ? r700Element::Eintrag(&bus->m_Ausgaenge, m_num) : nullptr;
}

bool r700ZocoSXAusgang::SetBusKanal(const r700SX& bus, int nr)
{
    bool changed = SetNummer(nr);
    // Element 0 is the channel never in use.
    const r700SXAusgang* kanal = r700Element::Eintrag(&bus.m_Ausgaenge, m_num, 0);
    const bool zugewiesen = kanal && kanal->GetNr() != 0;
    wxString info;
    if (zugewiesen)
        info = kanal->GetName() +
               wxString::Format(" ( %d / %d )", int(kanal->m_Adr.GetWert()), int(kanal->m_Indx.GetWert()));
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoSXAusgang::UpdateKanal(ReglerQ9& regler)
{
    const r700SX* bus = regler.GetSXBus();
    return bus ? SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoSXAusgang::GetBusLabel() const
{
    return r700SX::GetBusText();
}

const d2aStroke& r700ZocoSXAusgang::GetTextStroke() const
{
    return ZoGetStrokeNetwork();
}

// -------------------------------------------------------- r700ZocoMBusEingang

r700ZocoMBusEingang::r700ZocoMBusEingang(bool mitPins) : r700ZocoBusKanal(true, mitPins) {}

r700ZocoMBusEingang::r700ZocoMBusEingang(const r700ZocoMBusEingang& other, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoMBusEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoMBusEingang(*this, options, refs);
}

r700MBusEingang* r700ZocoMBusEingang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700MBus* bus = regler ? regler->GetMBus() : nullptr;
    return bus ? r700Element::Eintrag(&bus->m_MBEs, m_num) : nullptr;
}

bool r700ZocoMBusEingang::SetBusKanal(const r700MBus& bus, int nr)
{
    bool changed = SetNummer(nr);
    const r700MBusEingang* kanal = r700Element::Eintrag(&bus.m_MBEs, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    if (zugewiesen) {
        // Devices count from 1; a device number outside the list (only a
        // damaged file has one) reads no device.
        const r700MBusGeraet* geraet =
            r700Element::Eintrag(&bus.m_Settings.m_MBGer, kanal->m_Ger.GetWert() - 1, 0);
        info = Adresse(kanal->GetName(), geraet ? geraet->m_Adr.GetTextZahlEh() : wxString(PTR_("-")),
                       kanal->m_Wert.GetTextZahl());
    } else if (kanal) {
        info = kanal->GetName();
    }
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoMBusEingang::UpdateKanal(ReglerQ9& regler)
{
    const r700MBus* bus = regler.GetMBus();
    return bus ? SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoMBusEingang::GetBusLabel() const
{
    return r700MBus::GetBusText();
}

const d2aStroke& r700ZocoMBusEingang::GetTextStroke() const
{
    return ZoGetStrokeSignal();
}

// ---------------------------------------------------- KNX input and output

r700ZocoKnxEingang::r700ZocoKnxEingang(bool mitPins) : r700ZocoBusKanal(true, mitPins) {}

r700ZocoKnxEingang::r700ZocoKnxEingang(const r700ZocoKnxEingang& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoKnxEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoKnxEingang(*this, options, refs);
}

r700KnxEingang* r700ZocoKnxEingang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700KnxBus* bus = regler ? regler->GetKnx() : nullptr;
    return bus ? r700Element::Eintrag(&bus->m_Eingaenge, m_num) : nullptr;
}

bool r700ZocoKnxEingang::SetBusKanal(const r700KnxBus& bus, int nr)
{
    bool changed = SetNummer(nr);
    const r700KnxEingang* kanal = r700Element::Eintrag(&bus.m_Eingaenge, m_num);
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

bool r700ZocoKnxEingang::UpdateKanal(ReglerQ9& regler)
{
    const r700KnxBus* bus = regler.GetKnx();
    return bus ? SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoKnxEingang::GetBusLabel() const
{
    return r700KnxBus::GetBusText();
}

const d2aStroke& r700ZocoKnxEingang::GetTextStroke() const
{
    return ZoGetStrokeFieldBus();
}

r700ZocoKnxAusgang::r700ZocoKnxAusgang(bool mitPins) : r700ZocoBusKanal(false, mitPins) {}

r700ZocoKnxAusgang::r700ZocoKnxAusgang(const r700ZocoKnxAusgang& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoKnxAusgang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoKnxAusgang(*this, options, refs);
}

r700KnxAusgang* r700ZocoKnxAusgang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700KnxBus* bus = regler ? regler->GetKnx() : nullptr;
    return bus ? r700Element::Eintrag(&bus->m_Ausgaenge, m_num) : nullptr;
}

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
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoKnxAusgang::UpdateKanal(ReglerQ9& regler)
{
    const r700KnxBus* bus = regler.GetKnx();
    return bus ? SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoKnxAusgang::GetBusLabel() const
{
    return r700KnxBus::GetBusText();
}

const d2aStroke& r700ZocoKnxAusgang::GetTextStroke() const
{
    return ZoGetStrokeFieldBus();
}
