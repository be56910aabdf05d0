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

    r700NWTyp GetNWTyp() const { return m_NWTyp; }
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

// A value another device sends on the CAN bus.
class r700ZocoCANEingang : public r700ZocoBusKanal, public r700ZocoCANSignal
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoCANEingang);

public:
    explicit r700ZocoCANEingang(bool mitPins = false);
    r700ZocoCANEingang(const r700ZocoCANEingang& other, d2aCloneOptions options, d2aRefMap* refs);

    // Channel nr of the analog (kind 2) or digital (kind 1) inputs; none
    // for kind 0, number 0 or a number past the channels.
    r700CANEingang* GetEinAus() const override;
    // Number, signal kind and the texts of channel nr of the bus; returns
    // whether anything changed.
    bool SetBusKanal(const r700CANBus& bus, int nr, int32_t typ);
    // The CAN dialog on a copy of the bus; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
    int32_t GetEinAusArt() const override { return r700NWEinAus::CANEingang; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    bool UpdateKanal(ReglerQ9& regler) override;
    wxString GetLangBezMitte() const override { return GetSignalMitte(m_num); }
    const wxString& GetBusLabel() const override;
    const d2aStroke& GetTextStroke() const override;
};

// A value of the program the controller sends on the CAN bus.
class r700ZocoCANAusgang : public r700ZocoBusKanal, public r700ZocoCANSignal
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoCANAusgang);

public:
    explicit r700ZocoCANAusgang(bool mitPins = false);
    r700ZocoCANAusgang(const r700ZocoCANAusgang& other, d2aCloneOptions options, d2aRefMap* refs);

    r700CANAusgang* GetEinAus() const override;
    bool SetBusKanal(const r700CANBus& bus, int nr, int32_t typ);
    // The CAN dialog on a copy of the bus; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
    int32_t GetEinAusArt() const override { return r700NWEinAus::CANAusgang; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    bool UpdateKanal(ReglerQ9& regler) override;
    wxString GetLangBezMitte() const override { return GetSignalMitte(m_num); }
    const wxString& GetBusLabel() const override;
    const d2aStroke& GetTextStroke() const override;
};

// A value another device sends on the SX-Bus.
class r700ZocoSXEingang
    : public r700ZocoBusKanalT<r700ZocoSXEingang, r700SX, r700SXEingang, true, r700NWEinAus::SXEingang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoSXEingang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    bool SetBusKanal(const r700SX& bus, int nr);
};

// A value of the program the controller sends on the SX-Bus.
class r700ZocoSXAusgang
    : public r700ZocoBusKanalT<r700ZocoSXAusgang, r700SX, r700SXAusgang, false, r700NWEinAus::SXAusgang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoSXAusgang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    bool SetBusKanal(const r700SX& bus, int nr);
};

// A value read from a meter on the M-Bus.
class r700ZocoMBusEingang : public r700ZocoBusKanalT<r700ZocoMBusEingang, r700MBus, r700MBusEingang, true,
                                                     r700NWEinAus::MBusEingang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoMBusEingang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    bool SetBusKanal(const r700MBus& bus, int nr);
};

// A value read from a KNX group address. Only the bus converter's KNX
// variant has a KNX bus; in any other controller the element finds no
// channel and shows "unbenutzt".
class r700ZocoKnxEingang
    : public r700ZocoBusKanalT<r700ZocoKnxEingang, r700KnxBus, r700KnxEingang, true, r700NWEinAus::KnxEingang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoKnxEingang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    bool SetBusKanal(const r700KnxBus& bus, int nr);
};

// A value of the program sent to a KNX group address.
class r700ZocoKnxAusgang : public r700ZocoBusKanalT<r700ZocoKnxAusgang, r700KnxBus, r700KnxAusgang, false,
                                                    r700NWEinAus::KnxAusgang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoKnxAusgang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    bool SetBusKanal(const r700KnxBus& bus, int nr);
};
