// The dialogs of the SX-Bus input and output elements: the channel the
// element stands for, chosen among the SX-Bus channels, with its parameters
// on the page "Parameter". Both work on a copy of the whole SX-Bus, so that
// several channels can be edited in one opening; the element takes the
// copy back through its command. The SX-Bus has no settings page: its
// data-output switch is edited with the device.
#pragma once

#include "Rgl700/bus/BusKanalDlg.h"
#include "Rgl700/bus/DataSX.h"

#include <memory>

class ReglerQ9;
class r700EinVarPropGroup;

class r700SXDlgBase : public r700BusKopieDlgT<r700SX>
{
public:
    // The element's controller and channel (0: none).
    bool SetSX(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus and the number of the channel
    // shown.
    bool GetSX(r700SX& bus, int& nr) { return GibBus(bus, nr, GetAnz() < 0); }

protected:
    r700SXDlgBase(wxWindow* parent, bool eingang);

    // The rows of address and index whose pair another channel in use has
    // as well turn pale yellow.
    template <class K> void MarkAdresse(const std::vector<K>& kanaele, size_t adr, bool pruefen);
    // The address (0) and the index (1) of a channel.
    template <class K> static WertBase* WertVon(K& k, size_t zeile)
    {
        WertBase* const werte[] = {&k.m_Adr, &k.m_Indx};
        return zeile < 2 ? werte[zeile] : nullptr;
    }
};

class r700SXEinDlg : public r700BusKanalDlgT<r700SXDlgBase, r700SXEinDlg, r700SXEingang, BDBErsatz::SXEin>
{
public:
    // Rows of the parameter page before the shared input rows.
    enum Zeile : size_t { ZTyp, ZAdr, ZIndx, ZAnz };
    // The shared input rows follow.
    static constexpr bool MitWerte = true;

    explicit r700SXEinDlg(wxWindow* parent);

    bool SetSXEin(ReglerQ9* regler, const int& nr) { return SetSX(regler, nr); }
    bool GetSXEin(r700SX& bus, int& nr) { return GetSX(bus, nr); }
    static WertBase* WertVon(r700SXEingang& e, size_t zeile)
    {
        return r700SXDlgBase::WertVon(e, zeile - ZAdr);
    }

    R700_BUS_KANAL_DLG();
};

class r700SXAusDlg : public r700BusKanalDlgT<r700SXDlgBase, r700SXAusDlg, r700SXAusgang, BDBErsatz::SXAus>
{
public:
    enum Zeile : size_t { ZAdr, ZIndx, ZAnz };

    explicit r700SXAusDlg(wxWindow* parent);

    bool SetSXAus(ReglerQ9* regler, const int& nr) { return SetSX(regler, nr); }
    bool GetSXAus(r700SX& bus, int& nr) { return GetSX(bus, nr); }
    static WertBase* WertVon(r700SXAusgang& a, size_t zeile) { return r700SXDlgBase::WertVon(a, zeile); }

    R700_BUS_KANAL_DLG();
};
