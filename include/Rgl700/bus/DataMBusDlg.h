// The dialog of the M-Bus input elements: the input the element stands for,
// chosen among the M-Bus inputs, with its parameters on the page
// "Parameter" and the M-Bus settings and device list on the page "Gerät".
// It works on a copy of the whole M-Bus, so that several inputs can be
// edited in one opening; the element takes the copy back through its
// command. There are no M-Bus outputs.
#pragma once

#include "Rgl700/bus/BusKanalDlg.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataMBusSettingsPanel.h"

class ReglerQ9;

class r700MBusEinDlg : public r700BusKanalDlgT<r700BusKopieDlgT<r700MBus, r700MBusSettingsPanel>,
                                               r700MBusEinDlg, r700MBusEingang, BDBErsatz::MBusEin>
{
public:
    // Rows of the parameter page before the shared input rows.
    enum Zeile : size_t { ZTyp, ZGer, ZWTyp, ZWert, ZGerIn, ZTeil, ZFakt, ZAnz };
    static constexpr bool MitWerte = true;

    explicit r700MBusEinDlg(wxWindow* parent);
    ~r700MBusEinDlg() override;

    // The element's controller and input (0: none).
    bool SetMBusEin(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus with the settings of the page
    // "Gerät", and the number of the input shown.
    bool GetMBusEin(r700MBus& bus, int& nr) { return GibBus(bus, nr, GetAnz() < 0); }

    std::vector<r700MBusEingang>& Kanaele() { return m_Bus.m_MBEs; }
    static WertBase* WertVon(r700MBusEingang& e, size_t zeile);

    R700_BUS_KANAL_DLG();
    void SettingsInKopie() override;

private:
    // The value of the device (its value number or information field) that
    // another input in use reads as well: its rows turn pale yellow.
    void MarkDoppelt();
};
