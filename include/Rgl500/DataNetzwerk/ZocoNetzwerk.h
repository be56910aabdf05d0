// The RGL500's CAN network on its programming drawing: a network input
// (pin "Out", the value received on one network input), a network status
// (pin "Out", the status of one network input or of all of them) and a
// network output (pin "In", what the controller sends on one network
// output). The element's number selects the entry of the controller's
// network settings; designation and link text follow those settings. A
// double click opens the network dialog; confirming it swaps the whole
// settings and the element's state in one undoable command.
#pragma once

#include "Rgl500/ZocoBefehl.h"

#include <memory>

class r500NWDlg;

// What the three network elements share: the 2500 x 600 frame, the
// outline, the link text and the range of their numbers.
class r500ZocoNW : public ZocoEinAus
{
    wxDECLARE_ABSTRACT_CLASS(r500ZocoNW);

public:
    r500ZocoNW();
    r500ZocoNW(const r500ZocoNW& other, d2aCloneOptions options, d2aRefMap* refs);

    // The element data and the link text of another network element.
    void Assign(const ZocoEinAus& src) override;
    // A number outside the element's range (a damaged file) reads as 0.
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // Designation and link text from the controller's network settings.
    bool Update(int mode) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    // Number, designation and link text from entry n of netz; true when
    // anything changed.
    virtual bool UpdateFromNetzwerk(const r500Netzwerk& netz, int n) = 0;
    // The highest number the element may carry.
    virtual int GetMaxNum() const = 0;
    const wxString& GetNWInfo() const { return m_NWInfo; }

protected:
    // The outline of the output (pointing right) or of the others (notched).
    void SetForm(bool ausgang);
    // The number, then the entry's designation and the link text; true
    // when anything changed.
    bool SetzeTexte(int n, bool zugewiesen, const wxString& bez, const wxString& info);
    // The owning controller's network settings; none without one.
    const r500Netzwerk* Netzwerk() const;
    // The texts every network element draws: designation, link text (for
    // input and output) and the element label.
    void DrawTexte(d2aIterC& ic, const wxString& label, double bezX, double bezY, bool mitInfo);
    // The element's network dialog, loaded from regler with its number.
    virtual std::unique_ptr<r500NWDlg> NeuerDialog(RGL500& regler) const = 0;

    wxString m_NWInfo;
};

class r500ZocoNWEingang : public r500ZocoNW
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoNWEingang);

public:
    explicit r500ZocoNWEingang(bool mitPins = false);
    r500ZocoNWEingang(const r500ZocoNWEingang& other, d2aCloneOptions options, d2aRefMap* refs);

    // The network input of the element's number; none for 0.
    RglEinAus* GetEinAus() const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    int GetMaxNum() const override { return r500Netzwerk::Alle - 1; }

    bool UpdateFromNetzwerk(const r500Netzwerk& netz, int n) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    std::unique_ptr<r500NWDlg> NeuerDialog(RGL500& regler) const override;
};

class r500ZocoNWStatus : public r500ZocoNW
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoNWStatus);

public:
    explicit r500ZocoNWStatus(bool mitPins = false);
    r500ZocoNWStatus(const r500ZocoNWStatus& other, d2aCloneOptions options, d2aRefMap* refs);

    void DoRender(d2aIterC& ic, int clipparent) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    int GetMaxNum() const override { return r500Netzwerk::Alle; }
    // The number and the name of input n; no link text.
    bool UpdateFromNetzwerk(const r500Netzwerk& netz, int n) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    std::unique_ptr<r500NWDlg> NeuerDialog(RGL500& regler) const override;
};

class r500ZocoNWAusgang : public r500ZocoNW
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoNWAusgang);

public:
    explicit r500ZocoNWAusgang(bool mitPins = false);
    r500ZocoNWAusgang(const r500ZocoNWAusgang& other, d2aCloneOptions options, d2aRefMap* refs);

    void DoRender(d2aIterC& ic, int clipparent) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    int GetMaxNum() const override { return r500Netzwerk::AnzAusgaenge - 1; }

    bool UpdateFromNetzwerk(const r500Netzwerk& netz, int n) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    std::unique_ptr<r500NWDlg> NeuerDialog(RGL500& regler) const override;
};

// The network dialogs' change: the drawn element takes the edited copy's
// number and texts, and the controller's network settings and the held
// ones change places. The controller is reached through the element each
// time the command runs.
class d2aCommand_r500ZocoNW : public r500ZocoTausch<r500ZocoNW, r500Netzwerk>
{
public:
    static const d2aCommandId& CommandId();
    d2aCommand_r500ZocoNW(r500ZocoNW* element, r500ZocoNW* bearbeitet, const r500Netzwerk& netz);

protected:
    void TauscheDaten(RGL500& regler, r500Netzwerk& daten) override;
};
