// The dialogs of the Modbus input and output elements: the channel the
// element stands for with its parameters on the page "Parameter", and the
// Modbus settings on the page "Gerät". Both work on a copy of the whole
// Modbus; the settings page keeps a copy of its own, which the two trade
// whenever the page changes, so that a new role is seen by the channel
// rows. Rows follow the role (master or slave) and the signal kind, and
// the address rows turn pale yellow where the channel's registers meet
// those of another channel in use.
#pragma once

#include "Rgl700/bus/BusKanalDlg.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataModbusSettingsPanel.h"
#include "Rgl700/functions/SchkZeilen.h"

#include <memory>

class ReglerQ9;
class r700EinVarPropGroup;

// The Modbus dialogs' own ids of the channel choice and the notebook.
enum : int {
    ID_R700_MODBUS_EIN_NR = 10173,
    ID_R700_MODBUS_AUS_NR = 10174,
    ID_R700_MODBUS_EIN_NOTEBOOK = 10176,
    ID_R700_MODBUS_AUS_NOTEBOOK = 10178
};

class r700ModbusDlgBase : public r700BusKopieDlgT<r700Modbus, r700ModbusSettingsPanel>
{
public:
    // The first rows of both dialogs: type, the master's device and
    // function, the slave's two display rows, the address, data type, byte
    // order, divisor, factor and idle time.
    enum BasisZeile : size_t {
        ZTyp,
        ZGer,
        ZFunk,
        ZGerSlave,
        ZFunkSlave,
        ZAdr,
        ZDtyp,
        ZBord,
        ZTeil,
        ZFakt,
        ZRuhe,
        ZBasisAnz
    };

    // The element's controller and channel (0: none).
    bool SetModbus(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus, and the number of the channel
    // shown.
    bool GetModbusDaten(r700Modbus& bus, int& nr) { return GibBus(bus, nr, GetAnz() < 0); }

protected:
    r700ModbusDlgBase(wxWindow* parent, bool eingang);
    explicit r700ModbusDlgBase(bool eingang);

    // The page shown holds the edits: the settings page trades them
    // itself.
    void SeitenInKopie() override;
    void CreateControls(const wxSize& seite);
    bool IsSlave() const { return m_Bus.m_Settings.IsSlave(); }
    void AddAdresse();
    // The slave's display rows: the own device address and the function
    // an external master uses, both empty while zeigen is false.
    void SetSlaveZeilen(bool zeigen, int32_t funktion);
    // The master's device and function shown to a master, enabled while
    // benutzt; the display rows to a slave.
    void ZeigeRolle(bool benutzt);
    void OnPageChanged(wxBookCtrlEvent& event);
};

class r700ModbusEinDlg
    : public r700BusKanalDlgT<r700ModbusDlgBase, r700ModbusEinDlg, r700ModbusEingang, BDBErsatz::ModbusEin>
{
public:
    // The sensor check's rows come last.
    enum Zeile : size_t { ZIvzt = ZBasisAnz, ZEinheit, ZSenk, ZStartDig, ZStartAna, ZTmot, ZVhTmo };
    using enum r700SchkZeilen<ZVhTmo + 1>::SchkZeile;

    explicit r700ModbusEinDlg(wxWindow* parent);
    // Only for creation by class name: no window, no controls.
    r700ModbusEinDlg();

    // The value row zeile edits in e; none for the unit of an unused input.
    static WertBase* WertVon(r700ModbusEingang& e, size_t zeile);

    R700_BUS_KANAL_DLG();

private:
    wxDECLARE_DYNAMIC_CLASS(r700ModbusEinDlg);
};

class r700ModbusAusDlg
    : public r700BusKanalDlgT<r700ModbusDlgBase, r700ModbusAusDlg, r700ModbusAusgang, BDBErsatz::ModbusAus>
{
public:
    enum Zeile : size_t { ZSendAna = ZBasisAnz, ZSendDig, ZBlo, ZIvs, ZIvzt, ZAnz };

    explicit r700ModbusAusDlg(wxWindow* parent);

    static WertBase* WertVon(r700ModbusAusgang& a, size_t zeile);

    R700_BUS_KANAL_DLG();
};
