#include "Rgl700/elements/ZocoModbus.h"

#include "ZocoElement.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoModbusEingang, r700ZocoBusKanal);
wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoModbusAusgang, r700ZocoBusKanal);

namespace
{

wxString Tripel(const wxString& name, const wxString& geraet, const wxString& funktion,
                const wxString& adresse)
{
    return name + " (" + geraet + " / " + funktion + " / " + adresse + ")";
}

wxString ModbusZahl(int32_t wert)
{
    return wxString::Format("%d", int(wert));
}

} // namespace

// ------------------------------------------------------ r700ZocoModbusEingang

r700ZocoModbusEingang::r700ZocoModbusEingang(bool mitPins) : r700ZocoBusKanal(true, mitPins) {}

r700ZocoModbusEingang::r700ZocoModbusEingang(const r700ZocoModbusEingang& other, d2aCloneOptions options,
                                             d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoModbusEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoModbusEingang(*this, options, refs);
}

r700ModbusEingang* r700ZocoModbusEingang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700Modbus* modbus = regler ? regler->GetModbus() : nullptr;
    return modbus ? r700Element::Eintrag(&modbus->m_Eingaenge, m_num) : nullptr;
}

bool r700ZocoModbusEingang::UpdateText(const r700Modbus& modbus, int k)
{
    bool changed = SetNummer(k);
    const r700ModbusEingang* kanal = r700Element::Eintrag(&modbus.m_Eingaenge, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    if (zugewiesen && modbus.m_Settings.IsSlave()) {
        const r700ModbusZugriff z = kanal->GetSlaveZugriff();
        info = Tripel(kanal->GetName(), ModbusZahl(z.geraet), ModbusZahl(z.funktion), ModbusZahl(z.adresse));
    } else if (zugewiesen) {
        info = Tripel(kanal->GetName(), kanal->m_Geraet.GetTextZahl(), kanal->m_Funktion.GetTextZahl(),
                      kanal->m_Adr.GetTextZahl());
    } else if (kanal) {
        info = kanal->GetName();
    }
    changed |= SetTexte(zugewiesen, zugewiesen ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoModbusEingang::UpdateKanal(ReglerQ9& regler)
{
    const r700Modbus* modbus = regler.GetModbus();
    return modbus ? UpdateText(*modbus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoModbusEingang::GetBusLabel() const
{
    return r700Modbus::GetBusText();
}

const d2aStroke& r700ZocoModbusEingang::GetTextStroke() const
{
    return ZoGetStrokeFieldBus();
}

// ------------------------------------------------------ r700ZocoModbusAusgang

r700ZocoModbusAusgang::r700ZocoModbusAusgang(bool mitPins) : r700ZocoBusKanal(false, mitPins) {}

r700ZocoModbusAusgang::r700ZocoModbusAusgang(const r700ZocoModbusAusgang& other, d2aCloneOptions options,
                                             d2aRefMap* refs)
    : r700ZocoBusKanal(other, options, refs)
{
}

d2aObject* r700ZocoModbusAusgang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoModbusAusgang(*this, options, refs);
}

r700ModbusAusgang* r700ZocoModbusAusgang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    r700Modbus* modbus = regler ? regler->GetModbus() : nullptr;
    return modbus ? r700Element::Eintrag(&modbus->m_Ausgaenge, m_num) : nullptr;
}

bool r700ZocoModbusAusgang::UpdateText(const r700Modbus& modbus, int k)
{
    bool changed = SetNummer(k);
    const r700ModbusAusgang* kanal = r700Element::Eintrag(&modbus.m_Ausgaenge, m_num);
    wxString info;
    if (kanal) {
        const bool slave = modbus.m_Settings.IsSlave();
        const bool analog = kanal->GetNWTyp() == r700NWEinAus::Analog;
        const int32_t geraet = slave ? modbus.m_Settings.m_Geraet.GetWert() : kanal->m_Geraet.GetWert();
        const int32_t funktion = slave ? (analog ? 4 : 2) : kanal->m_Funktion.GetWert();
        info = kanal->GetName() +
               wxString::Format(" (%d / %d / %d)", int(geraet), int(funktion), int(kanal->m_Adr.GetWert()));
    }
    changed |= SetTexte(kanal != nullptr, kanal ? kanal->GetBez() : wxString(), info);
    return changed;
}

bool r700ZocoModbusAusgang::UpdateKanal(ReglerQ9& regler)
{
    const r700Modbus* modbus = regler.GetModbus();
    return modbus ? UpdateText(*modbus, m_num) : SetTexte(false, wxString(), wxString());
}

const wxString& r700ZocoModbusAusgang::GetBusLabel() const
{
    return r700Modbus::GetBusText();
}

const d2aStroke& r700ZocoModbusAusgang::GetTextStroke() const
{
    return ZoGetStrokeFieldBus();
}
