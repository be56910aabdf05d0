// The controller of the current generation as the variables, blocks and
// records of its program see it: the numbers of its elements, the texts and
// capabilities of its inputs, outputs, fixed values and bus channels, its
// function blocks and peripheral devices by id, and its system values.
//
// The operations carry the controller's own names; where the controller
// hands out a whole list (its inputs, its function list), the operation here
// answers the one question asked of that list, and its comment names the
// list. The controller class implements this interface; tests fake it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class r700DatLog;
class r700Ausgang;
class r700BenDefBezListe;
class r700Bezeichnung;
class r700GeraeteEinst;
class r700SimCanValue;

class ReglerQ9Access
{
public:
    virtual ~ReglerQ9Access() = default;

    // Numbers of the controller's elements. Elements are numbered from 1, so
    // a source number must lie between 1 and these.
    virtual int GetAnzEingaenge() const = 0;
    virtual int GetAnzAusgaenge() const = 0;
    virtual int GetAnzFixwerte() const = 0;
    virtual int GetAnzCANEinAnalog() const = 0;
    virtual int GetAnzCANEinDigital() const = 0;
    virtual int GetAnzSXEin() const = 0;
    virtual int GetAnzMBusEin() const = 0;
    virtual int GetAnzModbusEin() const = 0;
    virtual int GetAnzKnxEin() const = 0;

    // Designation texts (GetBez) of element nr of the controller's 1-based
    // lists: GetEingaenge, GetAusgaenge, GetFixwerte and the input channels of
    // GetSXBus, GetCANBus (analog and digital), GetMBus, GetKnx, GetModbus.
    // A number outside the list gives the empty text.
    virtual wxString GetEingangBez(int nr) const = 0;
    virtual wxString GetAusgangBez(int nr) const = 0;
    virtual wxString GetFixwertBez(int nr) const = 0;
    virtual wxString GetSXEinBez(int nr) const = 0;
    virtual wxString GetCANEinAnalogBez(int nr) const = 0;
    virtual wxString GetCANEinDigitalBez(int nr) const = 0;
    virtual wxString GetMBusEinBez(int nr) const = 0;
    virtual wxString GetKnxEinBez(int nr) const = 0;
    virtual wxString GetModbusEinBez(int nr) const = 0;

    // Capability mask of output nr of GetAusgaenge: bit m set when the output
    // can run in mode m of r700AusDigTyp. 0 outside the list.
    virtual uint32_t GetAusgangTypMaske(int nr) const = 0;

    // The function list (GetFunktionen), by function id: whether a block has
    // the id, and that block's number, designation text and the labels of its
    // output variables in index order. An unknown id gives 0 and empty texts.
    virtual bool HatFunkId(int id) const = 0;
    virtual int GetFunkNr(int id) const = 0;
    virtual wxString GetFunkBez(int id) const = 0;
    virtual wxArrayString GetFunkAusVarBez(int id) const = 0;
    // Ids of the function blocks, in list order, whose class is or derives
    // from the class of that name in the class-info registry.
    virtual std::vector<int> GetFunkIdsVonKlasse(const char*) const { return {}; }
    // Whether the model logs to an SD card (its documentation shows it).
    virtual bool HasDatLog() const { return true; }
    // The data-logging configuration; none for a controller without one.
    virtual r700DatLog* GetDatLog() { return nullptr; }

    // The peripheral-device list (GetVexaGeraete), by device id. Models
    // without peripheral devices have no list.
    virtual bool HatVexaGeraete() const = 0;
    virtual bool HasVexaGeId(int id) const = 0;
    virtual int GetVexaGeNr(int id) const = 0;
    virtual wxString GetVexaGeBez(int id) const = 0;
    virtual wxArrayString GetVexaGeAusVarBez(int id) const = 0;

    // The system values (GetSystemwerte): whether the group selector accepts
    // a group and that group's value selector a value, the labels of a
    // group's values in value order, and the name of a group.
    virtual bool IsSystemwertGruppe(int gruppe) const = 0;
    virtual bool IsSystemwert(int gruppe, int wert) const = 0;
    virtual wxArrayString GetSystemwertLabels(int gruppe) const = 0;
    virtual wxString GetSysWertGruppeText(int gruppe) const = 0;

    // What the records of inputs, outputs and designations ask of their
    // controller. Each has a default, so that a fake answers only what its
    // test needs.

    // The user-defined designations (GetBenDefBezListe); none until the
    // controller has them.
    virtual r700BenDefBezListe* GetBenDefBezListe() { return nullptr; }
    virtual const r700BenDefBezListe* GetBenDefBezListe() const { return nullptr; }
    // The device settings (GetGeraeteEinst): among them the language the
    // user-defined designations are written in; none until the controller
    // has them.
    virtual const r700GeraeteEinst* GetGeraeteEinst() const { return nullptr; }
    // Output nr of GetAusgaenge (0 the placeholder); none outside the list.
    virtual r700Ausgang* GetAusgang(int) { return nullptr; }
    virtual const r700Ausgang* GetAusgang(int) const { return nullptr; }
    // The designation parts of one kind of element (the kinds of BDBErsatz:
    // function blocks in list order, the other kinds elements 1..n), added to
    // halter for the usage test of the user-defined designations. Outputs
    // come from GetAusgang.
    virtual void GetBezHalter(int art, std::vector<const r700Bezeichnung*>& halter) const;
    // The peripheral devices (GetVexaGeraete): their number, and device p's
    // own designation part followed by those of its input and output
    // channels.
    virtual int GetAnzVexaGeraete() const { return 0; }
    virtual void GetVexaBezHalter(int, std::vector<const r700Bezeichnung*>&) const {}
    // Regler::SetModified, and whether the program drawing exists.
    virtual void SetModified(bool) {}
    virtual bool HatDrawing() const { return true; }

    // Bus channel counts of the model beyond the inputs above: the CAN
    // outputs of each kind and the SX-Bus outputs.
    virtual int GetAnzCANAusAnalog() const { return 0; }
    virtual int GetAnzCANAusDigital() const { return 0; }
    virtual int GetAnzSXAus() const { return 0; }
    // The Modbus outputs of the model (its inputs: GetAnzModbusEin).
    virtual int GetAnzModbusAus() const { return 0; }
    // The KNX outputs of the model (its inputs: GetAnzKnxEin).
    virtual int GetAnzKnxAus() const { return 0; }
    // M-Bus devices of the model variant; they bound an M-Bus input's
    // device number. 0 without M-Bus.
    virtual int GetAnzMBusGeraete() const { return 0; }
    // The placed elements per kind (m_IOZocoList): whether the lists exist,
    // and whether an element of the kind (6 analog and 7 digital CAN
    // outputs, 9 SX-Bus outputs, 12 Modbus outputs, 14 KNX
    // outputs) stands for channel nr.
    virtual bool HatIOZocoList() const { return false; }
    virtual bool IsIOZocoPlatziert(int, int) const { return false; }
};

// An element of a controller's drawing (a function block, a peripheral
// device) as the variables it owns see it: they reach their controller
// through it. GetReglerQ9 gives the owning controller when it is one of the
// current generation, else none.
class ZocoAccess
{
public:
    virtual ~ZocoAccess() = default;
    virtual ReglerQ9Access* GetReglerQ9() const = 0;
    // While the controller's simulation runs: the simulated value of the
    // output variable with that index, held by the output-pin record of the
    // module with this element's id in the controller's lists (an edited
    // copy finds its original's); none otherwise.
    virtual const r700SimCanValue* GetSimAusVarValue(int) const { return nullptr; }
};
