// The RGL500's output elements: a digital output, an analog output and a
// mixer pair. The number selects the controller's output; a double click
// opens the output dialog for the kind of outputs the element stands for.
#pragma once

#include "Rgl500/ZocoBefehl.h"

#include <vector>

class r500ZocoAusSchalt : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoAusSchalt);

public:
    explicit r500ZocoAusSchalt(bool mitPins = false);
    r500ZocoAusSchalt(const r500ZocoAusSchalt& other, d2aCloneOptions options, d2aRefMap* refs);

    RglEinAus* GetEinAus() const override;
    bool Update(int mode) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    // The kind of outputs the dialog offers (r500AusGruppe).
    virtual uint8_t GetGruppe() const;
    virtual wxString GetArt() const;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    r500Ausgang* Ausgang() const;
};

class r500ZocoAusAnalog : public r500ZocoAusSchalt
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoAusAnalog);

public:
    explicit r500ZocoAusAnalog(bool mitPins = false);
    r500ZocoAusAnalog(const r500ZocoAusAnalog& other, d2aCloneOptions options, d2aRefMap* refs);

    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    uint8_t GetGruppe() const override;
    wxString GetArt() const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class r500ZocoAusMischer : public r500ZocoAusSchalt
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoAusMischer);

public:
    explicit r500ZocoAusMischer(bool mitPins = false);
    r500ZocoAusMischer(const r500ZocoAusMischer& other, d2aCloneOptions options, d2aRefMap* refs);

    void SetNum(int number) override;
    void SetNumBez(const int& number, const wxString& bez) override;
    void Assign(const ZocoEinAus& src) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    uint8_t GetGruppe() const override;
    wxString GetArt() const override;

    int GetNum2() const { return m_Num2; }
    const wxString& GetNum2Text() const { return m_Num2Text; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    int m_Num2 = 0;
    wxString m_Num2Text = "0";
};

struct r500AusgangDaten {
    std::vector<r500Ausgang> ausgaenge;
    r500AntiBlockierSchutz abs;
};

class d2aCommand_r500ZocoAusgang : public r500ZocoTausch<r500ZocoAusSchalt, r500AusgangDaten>
{
public:
    static const d2aCommandId& CommandId();
    d2aCommand_r500ZocoAusgang(r500ZocoAusSchalt* element, r500ZocoAusSchalt* bearbeitet,
                               const r500AusgangDaten& daten);

protected:
    void TauscheDaten(RGL500& regler, r500AusgangDaten& daten) override;
};
