/*
 * Composes the texts of the Modbus input and output elements, with device, function and address as
 * a triple behind the channel name. Both UpdateText methods set the number, look up its record,
 * build the text and return whether anything changed. Whether the controller is a slave decides
 * where parts of the triple come from.
 */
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

bool r700ZocoModbusEingang::UpdateText(const r700Modbus& modbus, int k)
{
    bool changed = SetNummer(k);
    const r700ModbusEingang* kanal = r700Element::Eintrag(&modbus.m_Eingaenge, m_num);
    const bool zugewiesen = kanal && !kanal->IsUnbenutzt();
    wxString info;
    // As slave, the triple comes from GetSlaveZugriff instead of the channel's stored fields, so
    // this case is tested before the general one.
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

// ------------------------------------------------------ r700ZocoModbusAusgang

bool r700ZocoModbusAusgang::UpdateText(const r700Modbus& modbus, int k)
{
    bool changed = SetNummer(k);
    // Number 0 finds no record, and no further test for an unused channel follows: each output
    // found counts as assigned.
    const r700ModbusAusgang* kanal = r700Element::Eintrag(&modbus.m_Ausgaenge, m_num);
    wxString info;
    if (kanal) {
        const bool slave = modbus.m_Settings.IsSlave();
        const bool analog = kanal->GetNWTyp() == r700NWEinAus::Analog;
        const int32_t geraet = slave ? modbus.m_Settings.m_Geraet.GetWert() : kanal->m_Geraet.GetWert();
        // A slave shows 4 (read input registers) for an analog output and 2 (read discrete inputs)
        // for other kinds. With slave device 5 and address 10, an analog output reads "(5 / 4 /
        // 10)".
        const int32_t funktion = slave ? (analog ? 4 : 2) : kanal->m_Funktion.GetWert();
        info = kanal->GetName() +
               wxString::Format(" (%d / %d / %d)", int(geraet), int(funktion), int(kanal->m_Adr.GetWert()));
    }
    changed |= SetTexte(kanal != nullptr, kanal ? kanal->GetBez() : wxString(), info);
    return changed;
}
