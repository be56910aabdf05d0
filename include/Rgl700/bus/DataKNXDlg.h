// The dialogs of the KNX input and output elements: the channel the element
// stands for, chosen among the KNX bus's channels, with its parameters on
// the page "Parameter" and the device's KNX settings on the page "Gerät".
// Both work on a copy of the whole KNX bus, so that several channels can be
// edited in one opening; the element takes the copy back through its
// command.
#pragma once

#include "Rgl700/bus/BusKanalDlg.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataKNXSettingsPanel.h"
#include "Rgl700/functions/SchkZeilen.h"

#include <memory>
#include <vector>

class r700EinVarPropGroup;
class ReglerQ9;

enum : int { ID_R700_KNX_NR = ID_R700_BUS_NR };

// What the two dialogs share: the KNX bus copy and the device's KNX
// settings on the page "Gerät".
class r700KnxDlgBase : public r700BusKopieDlgT<r700KnxBus, r700KnxSettingsPanel>
{
public:
    // The first rows of both dialogs: the kind and the group address.
    enum AdressZeile : size_t { ZTyp, ZHaG, ZMiG, ZUnG, ZAdresseAnz };

    // The element's controller and channel (0: none).
    bool SetKnx(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus, and the number of the channel
    // shown.
    bool GetKnx(r700KnxBus& bus, int& nr) { return GibBus(bus, nr, Leer()); }

protected:
    r700KnxDlgBase(wxWindow* parent, bool eingang);

    void CreateControls();
    void SettingsInKopie() override;
    // Whether the bus has none of the dialog's channels.
    bool Leer() const;
    // The address rows under the category "Allgemein" of that name.
    void AddAdresse(const wxString& allgemein);
    template <class K> void MarkAdresse(const std::vector<K>& kanaele, bool pruefen);
};

class r700KnxEinDlg
    : public r700BusKanalDlgT<r700KnxDlgBase, r700KnxEinDlg, r700KnxEingang, BDBErsatz::KnxEin>
{
public:
    // Rows of the parameter page in their order, the sensor check's last.
    enum Zeile : size_t { ZStabf = ZAdresseAnz, ZDpt, ZTeil, ZFakt, ZEinheit, ZSenk, ZStartDig, ZStartAna };
    using enum r700SchkZeilen<ZStartAna + 1>::SchkZeile;

    explicit r700KnxEinDlg(wxWindow* parent);

    bool SetKnxEin(ReglerQ9* regler, const int& nr) { return SetKnx(regler, nr); }
    bool GetKnxEin(r700KnxBus& bus, int& nr) { return GetKnx(bus, nr); }
    // The value row zeile edits in ein; none for the quantity row of an
    // unused input.
    static WertBase* WertVon(r700KnxEingang& ein, size_t zeile);

    R700_BUS_KANAL_DLG();
    int GetAnz() const override { return int(m_Bus.GetAnzEingaenge()); }
    bool IsBenutzt(int nr, bool) const override;
};

class r700KnxAusDlg
    : public r700BusKanalDlgT<r700KnxDlgBase, r700KnxAusDlg, r700KnxAusgang, BDBErsatz::KnxAus>
{
public:
    enum Zeile : size_t {
        ZDpt = ZAdresseAnz,
        ZTeil,
        ZFakt,
        ZSendAna,
        ZSendDig,
        ZBlo,
        ZIvs,
        ZIvzt,
        ZLeEr,
        ZAnz
    };

    explicit r700KnxAusDlg(wxWindow* parent);

    bool SetKnxAus(ReglerQ9* regler, const int& nr) { return SetKnx(regler, nr); }
    bool GetKnxAus(r700KnxBus& bus, int& nr) { return GetKnx(bus, nr); }
    static WertBase* WertVon(r700KnxAusgang& aus, size_t zeile);

    R700_BUS_KANAL_DLG();
    int GetAnz() const override { return int(m_Bus.GetAnzAusgaenge()); }
};
