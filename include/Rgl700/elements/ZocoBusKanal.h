// The bus channels a current-generation controller's program uses, on its
// programming drawing: a flag-shaped box with one pin, the channel's
// designation, an info text naming the channel and its bus address, and the
// bus label. An element holds only the number of its channel within its bus
// (and, for CAN, the signal kind that picks the analog or the digital
// channels); it finds the channel in the bus of its controller and takes
// its texts from there on every update.
//
// r700ZocoBusKanal is what all of them share: the form of inputs (notched
// box, pin "Out" on the right) and outputs (arrow, pin "In" on the left),
// the info text, the drawing and the long designation.
#pragma once

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/bus/DataSX.h"
#include "model/ZocoEinAus.h"

#include <type_traits>

class d2aStroke;
class ReglerQ9;

class r700ZocoBusKanal : public ZocoEinAus
{
    wxDECLARE_ABSTRACT_CLASS(r700ZocoBusKanal);

public:
    // The element data; the info text (and a CAN element's signal kind)
    // only from an element of the same class, another class being an
    // internal error ("wxStaticCast() used incorrectly").
    void Assign(const ZocoEinAus& src) override;

    // The channel label and bus address drawn at the top.
    const wxString& GetInfo() const { return m_Info; }
    bool IsEingang() const { return m_Eingang; }
    // The channel kind (r700NWEinAus::Art): it names the element in lists.
    virtual int32_t GetEinAusArt() const = 0;

    // While the update flag is set and a controller owns the element, the
    // texts follow the channel in the controller's bus.
    bool Update(int mode) override;
    // The kind, the signal kind where there is one, the number, a dash and
    // the designation: "CAN-Eingang Analog 5 - Vorlauf", "SX-Ausgang 3 -
    // Pumpe", "M-Bus Eingang - unbenutzt".
    wxString GetZocoLongBez() const override;
    // The one pin of the side, kept when it is there.
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // No edit dialog yet: a double click changes nothing.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override { return false; }

    // The number in "num"; a CAN element's signal kind in "typ".
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    r700ZocoBusKanal(bool eingang, bool mitPins);
    r700ZocoBusKanal(const r700ZocoBusKanal& other, d2aCloneOptions options, d2aRefMap* refs);

    // The texts from the controller's bus of the element's kind; returns
    // whether anything changed.
    virtual bool UpdateKanal(ReglerQ9& regler) = 0;
    // What stands between kind and dash: the number, unless it is 0.
    virtual wxString GetLangBezMitte() const;
    virtual const wxString& GetBusLabel() const = 0;
    virtual const d2aStroke& GetTextStroke() const = 0;
    // Where the info text starts.
    virtual double GetInfoX() const { return 800; }

    // Sets designation and info text; returns whether either changed. A
    // channel not assigned shows "unbenutzt".
    bool SetTexte(bool zugewiesen, const wxString& bez, const wxString& info);
    // Number first, as SetBusKanal does; returns whether it changed.
    bool SetNummer(int nr);

    bool m_Eingang;
    wxString m_Info;
};

// What the channel elements of bus B that are no CAN elements share: made
// with their side (an input when E), copied, their channel (of class K)
// found by number in the controller's bus, their texts from it
// (Z::SetBusKanal), their kind A, the bus label, the text stroke and their
// edit through the bus's dialog.
template <class Z, class B, class K, bool E, int32_t A> class r700ZocoBusKanalT : public r700ZocoBusKanal
{
public:
    explicit r700ZocoBusKanalT(bool mitPins = false) : r700ZocoBusKanal(E, mitPins) {}
    r700ZocoBusKanalT(const Z& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700ZocoBusKanal(other, options, refs)
    {
    }

    // Channel m_num of the controller's bus; none for 0, past the channels
    // and without the bus.
    K* GetEinAus() const override;
    int32_t GetEinAusArt() const override { return A; }
    // The bus's dialog of the element's side on a copy of the whole bus;
    // one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Z(static_cast<const Z&>(*this), options, refs);
    }
    bool UpdateKanal(ReglerQ9& regler) override;
    const wxString& GetBusLabel() const override { return B::GetBusText(); }
    const d2aStroke& GetTextStroke() const override;
    double GetInfoX() const override;
};

// The signal kind of the CAN elements: which of the bus's two channel
// vectors (1 digital, 2 analog) their number refers to; 0 none.
class r700ZocoCANSignal
{
public:
    virtual ~r700ZocoCANSignal() = default;

    const r700NWTyp& GetNWTyp() const { return m_NWTyp; }
    // The value only; the texts follow at the next SetBusKanal or update.
    // A kind outside 0..2 becomes 0.
    void SetNWTyp(int32_t typ) { m_NWTyp = typ; }
    void SetNWTyp(const r700NWTyp& typ) { SetNWTyp(typ.GetWert()); }

protected:
    friend class r700ZocoBusKanal;

    // "Digital 5", "Analog 5"; empty for kind 0.
    wxString GetSignalMitte(int nr) const;
    // Returns whether the kind changed.
    bool SetzeNWTyp(int32_t typ);

    r700NWTyp m_NWTyp{"typ", r700NWEinAus::Unbenutzt};
};

// What the two CAN elements share: made with their side (an input when E),
// copied with their signal kind, their channel found by number and signal
// kind in the analog or digital channels of their side of the
// controller's CAN bus, their texts from it (Z::SetBusKanal), their kind,
// the bus label, the text stroke and their edit through the CAN dialog of
// their side.
template <class Z, bool E> class r700ZocoCANKanalT : public r700ZocoBusKanal, public r700ZocoCANSignal
{
public:
    using Kanal = std::conditional_t<E, r700CANEingang, r700CANAusgang>;

    explicit r700ZocoCANKanalT(bool mitPins = false) : r700ZocoBusKanal(E, mitPins) {}
    r700ZocoCANKanalT(const Z& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700ZocoBusKanal(other, options, refs), r700ZocoCANSignal(other)
    {
    }

    // Channel nr of the analog (kind 2) or digital (kind 1) channels; none
    // for kind 0, number 0 or a number past the channels.
    Kanal* GetEinAus() const override;
    int32_t GetEinAusArt() const override { return E ? r700NWEinAus::CANEingang : r700NWEinAus::CANAusgang; }
    // The CAN dialog on a copy of the bus; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Z(static_cast<const Z&>(*this), options, refs);
    }
    bool UpdateKanal(ReglerQ9& regler) override;
    wxString GetLangBezMitte() const override { return GetSignalMitte(m_num); }
    const wxString& GetBusLabel() const override { return r700CANBus::GetBusText(); }
    const d2aStroke& GetTextStroke() const override;
    // The channel the element names on bus: element m_num of the analog or
    // the digital channels, element 0 of the analog ones for kind 0.
    const Kanal* KanalVon(const r700CANBus& bus) const;
};

// A CAN element class on its base: its own class information (project
// files store its name) and how it takes number, signal kind and texts of
// channel nr of the bus, returning whether anything changed.
#define R700_ZOCO_CAN_KANAL(Klasse, eingang)                                                                 \
    class Klasse : public r700ZocoCANKanalT<Klasse, eingang>                                                 \
    {                                                                                                        \
        wxDECLARE_DYNAMIC_CLASS(Klasse);                                                                     \
                                                                                                             \
    public:                                                                                                  \
        using r700ZocoCANKanalT::r700ZocoCANKanalT;                                                          \
        bool SetBusKanal(const r700CANBus& bus, int nr, int32_t typ);                                        \
    }

// A value another device sends on the CAN bus.
R700_ZOCO_CAN_KANAL(r700ZocoCANEingang, true);
// A value of the program the controller sends on the CAN bus.
R700_ZOCO_CAN_KANAL(r700ZocoCANAusgang, false);

// A channel element class of bus Bus whose channel is of class Kanal, on
// the shared base: its own class information (project files store its
// name) and how it takes number and texts of channel nr of the bus,
// returning whether anything changed.
#define R700_ZOCO_BUS_KANAL(Klasse, Bus, Kanal, eingang, Art)                                                \
    class Klasse : public r700ZocoBusKanalT<Klasse, Bus, Kanal, eingang, r700NWEinAus::Art>                  \
    {                                                                                                        \
        wxDECLARE_DYNAMIC_CLASS(Klasse);                                                                     \
                                                                                                             \
    public:                                                                                                  \
        using r700ZocoBusKanalT::r700ZocoBusKanalT;                                                          \
        bool SetBusKanal(const Bus& bus, int nr);                                                            \
    }

// A value another device sends on the SX-Bus.
R700_ZOCO_BUS_KANAL(r700ZocoSXEingang, r700SX, r700SXEingang, true, SXEingang);
// A value of the program the controller sends on the SX-Bus.
R700_ZOCO_BUS_KANAL(r700ZocoSXAusgang, r700SX, r700SXAusgang, false, SXAusgang);
// A value read from a meter on the M-Bus.
R700_ZOCO_BUS_KANAL(r700ZocoMBusEingang, r700MBus, r700MBusEingang, true, MBusEingang);
// A value read from a KNX group address. Only the bus converter's KNX
// variant has a KNX bus; in any other controller the element finds no
// channel and shows "unbenutzt".
R700_ZOCO_BUS_KANAL(r700ZocoKnxEingang, r700KnxBus, r700KnxEingang, true, KnxEingang);
// A value of the program sent to a KNX group address.
R700_ZOCO_BUS_KANAL(r700ZocoKnxAusgang, r700KnxBus, r700KnxAusgang, false, KnxAusgang);
