// The RGL500's input elements on its programming drawing: the input element
// and the sensor-status element. Their number selects an entry of the
// controller's inputs; a double click opens the input dialog.
#pragma once

#include "Rgl500/ZocoBefehl.h"

#include <vector>

// The long designation of an input or output element: its kind, the
// number unless it is 0, and the designation ("Eingang 3 - T.Kessel").
wxString r500ZocoLangBez(const wxString& art, const wxString& numText, const wxString& bez);

class r500ZocoEingang : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoEingang);

public:
    explicit r500ZocoEingang(bool mitPins = false);
    r500ZocoEingang(const r500ZocoEingang& other, d2aCloneOptions options, d2aRefMap* refs);

    // The controller's input of the element's number; none for 0.
    RglEinAus* GetEinAus() const override;
    bool Update(int mode) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    virtual bool IsSensorStatus() const { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The input record of a number (0 to 17) of the owning controller.
    r500Eingang* Eingang(int nr) const;
};

class r500ZocoSensorStatus : public r500ZocoEingang
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoSensorStatus);

public:
    explicit r500ZocoSensorStatus(bool mitPins = false);
    r500ZocoSensorStatus(const r500ZocoSensorStatus& other, d2aCloneOptions options, d2aRefMap* refs);

    RglEinAus* GetEinAus() const override { return nullptr; }
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool IsSensorStatus() const override { return true; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class d2aCommand_r500ZocoEingang : public r500ZocoTausch<r500ZocoEingang, std::vector<r500Eingang>>
{
public:
    static const d2aCommandId& CommandId();
    d2aCommand_r500ZocoEingang(r500ZocoEingang* element, r500ZocoEingang* bearbeitet,
                               const std::vector<r500Eingang>& eingaenge);

protected:
    void TauscheDaten(RGL500& regler, std::vector<r500Eingang>& daten) override;
};
