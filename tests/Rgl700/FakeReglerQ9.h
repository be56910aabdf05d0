// A controller of the current generation for tests of the program's
// variables: element counts, designations, output capabilities, modules and
// system values are plain tables that a test fills as it needs.
#pragma once

#include "Rgl700/controller/ReglerQ9Access.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace pelkotest
{

class FakeReglerQ9 : public ReglerQ9Access
{
public:
    struct Modul {
        int nr = 0;
        wxString bez;
        std::vector<wxString> ausVars;
    };

    // An RGL700: 16 inputs and outputs, 64 fixed values and CAN channels, 32
    // SX-Bus inputs, no M-Bus, Modbus or KNX; every output a switching one.
    FakeReglerQ9()
    {
        anz = {16, 16, 64, 64, 64, 32, 0, 0, 0};
        typMasken.assign(17, 0x3);
    }

    enum Liste {
        Eingaenge,
        Ausgaenge,
        Fixwerte,
        CANEinAnalog,
        CANEinDigital,
        SXEin,
        MBusEin,
        ModbusEin,
        KnxEin
    };
    std::vector<int> anz;
    // Index = output number; element 0 a placeholder.
    std::vector<uint32_t> typMasken;
    std::map<int, Modul> funktionen;
    bool hatVexaGeraete = true;
    std::map<int, Modul> vexaGeraete;
    // Bus outputs of the model.
    int anzCANAusAna = 64, anzCANAusDig = 64, anzSXAus = 16, anzModbusAus = 0, anzKnxAus = 0;
    // M-Bus devices; none on an RGL700.
    int anzMBusGeraete = 0;
    // User-defined designations; none unless a test gives a list.
    r700BenDefBezListe* benDefListe = nullptr;
    bool ioZocoList = true;
    // Placed output elements as (element kind, channel number).
    std::set<std::pair<int, int>> platziert;
    // Groups 1 to 5, each with the labels of its values.
    std::map<int, std::vector<wxString>> systemwerte;

    int GetAnzEingaenge() const override { return anz[Eingaenge]; }
    int GetAnzAusgaenge() const override { return anz[Ausgaenge]; }
    int GetAnzFixwerte() const override { return anz[Fixwerte]; }
    int GetAnzCANEinAnalog() const override { return anz[CANEinAnalog]; }
    int GetAnzCANEinDigital() const override { return anz[CANEinDigital]; }
    int GetAnzSXEin() const override { return anz[SXEin]; }
    int GetAnzMBusEin() const override { return anz[MBusEin]; }
    int GetAnzModbusEin() const override { return anz[ModbusEin]; }
    int GetAnzKnxEin() const override { return anz[KnxEin]; }

    wxString GetEingangBez(int nr) const override { return Bez("Eingang", Eingaenge, nr); }
    wxString GetAusgangBez(int nr) const override { return Bez("Ausgang", Ausgaenge, nr); }
    wxString GetFixwertBez(int nr) const override { return Bez("Fixwert", Fixwerte, nr); }
    wxString GetSXEinBez(int nr) const override { return Bez("SX", SXEin, nr); }
    wxString GetCANEinAnalogBez(int nr) const override { return Bez("CAN analog", CANEinAnalog, nr); }
    wxString GetCANEinDigitalBez(int nr) const override { return Bez("CAN digital", CANEinDigital, nr); }
    wxString GetMBusEinBez(int nr) const override { return Bez("M-Bus", MBusEin, nr); }
    wxString GetKnxEinBez(int nr) const override { return Bez("KNX", KnxEin, nr); }
    wxString GetModbusEinBez(int nr) const override { return Bez("Modbus", ModbusEin, nr); }

    uint32_t GetAusgangTypMaske(int nr) const override
    {
        return nr > 0 && size_t(nr) < typMasken.size() ? typMasken[size_t(nr)] : 0;
    }

    bool HatFunkId(int id) const override { return funktionen.count(id) > 0; }
    int GetFunkNr(int id) const override { return Find(funktionen, id).nr; }
    wxString GetFunkBez(int id) const override { return Find(funktionen, id).bez; }
    wxArrayString GetFunkAusVarBez(int id) const override { return Labels(Find(funktionen, id).ausVars); }

    bool HatVexaGeraete() const override { return hatVexaGeraete; }
    bool HasVexaGeId(int id) const override { return vexaGeraete.count(id) > 0; }
    int GetVexaGeNr(int id) const override { return Find(vexaGeraete, id).nr; }
    wxString GetVexaGeBez(int id) const override { return Find(vexaGeraete, id).bez; }
    wxArrayString GetVexaGeAusVarBez(int id) const override { return Labels(Find(vexaGeraete, id).ausVars); }

    bool IsSystemwertGruppe(int gruppe) const override { return systemwerte.count(gruppe) > 0; }
    bool IsSystemwert(int gruppe, int wert) const override
    {
        auto it = systemwerte.find(gruppe);
        return it != systemwerte.end() && wert >= 0 && size_t(wert) < it->second.size();
    }
    wxArrayString GetSystemwertLabels(int gruppe) const override
    {
        auto it = systemwerte.find(gruppe);
        return it == systemwerte.end() ? wxArrayString() : Labels(it->second);
    }
    wxString GetSysWertGruppeText(int gruppe) const override { return wxString::Format("Gruppe %d", gruppe); }

    int GetAnzCANAusAnalog() const override { return anzCANAusAna; }
    int GetAnzCANAusDigital() const override { return anzCANAusDig; }
    int GetAnzSXAus() const override { return anzSXAus; }
    int GetAnzModbusAus() const override { return anzModbusAus; }
    int GetAnzKnxAus() const override { return anzKnxAus; }
    int GetAnzMBusGeraete() const override { return anzMBusGeraete; }
    r700BenDefBezListe* GetBenDefBezListe() override { return benDefListe; }
    const r700BenDefBezListe* GetBenDefBezListe() const override { return benDefListe; }
    bool HatIOZocoList() const override { return ioZocoList; }
    bool IsIOZocoPlatziert(int art, int nr) const override { return platziert.count({art, nr}) > 0; }

private:
    wxString Bez(const char* art, Liste liste, int nr) const
    {
        return nr >= 1 && nr <= anz[liste] ? wxString::Format("%s %d", art, nr) : wxString();
    }
    static const Modul& Find(const std::map<int, Modul>& module, int id)
    {
        static const Modul keins;
        auto it = module.find(id);
        return it == module.end() ? keins : it->second;
    }
    static wxArrayString Labels(const std::vector<wxString>& texte)
    {
        wxArrayString a;
        for (const wxString& t : texte)
            a.Add(t);
        return a;
    }
};

// A block or device of that controller.
class FakeZoco : public ZocoAccess
{
public:
    explicit FakeZoco(ReglerQ9Access* rgl = nullptr) : rgl(rgl) {}
    ReglerQ9Access* GetReglerQ9() const override { return rgl; }
    const r700SimCanValue* GetSimAusVarValue(int index) const override
    {
        auto it = simAusVars.find(index);
        return it == simAusVars.end() ? nullptr : it->second;
    }
    ReglerQ9Access* rgl;
    // The simulated output values of a running simulation, by variable index.
    std::map<int, const r700SimCanValue*> simAusVars;
};

} // namespace pelkotest
