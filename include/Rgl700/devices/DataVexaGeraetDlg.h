// The dialog base of the peripheral devices: the rows of the device's link
// (link kind, device id, repeaters, automatic connection), the groups of its
// configurable inputs, outputs and anti-blocking protection, the groups of
// its input and output variables, the designation checks among devices and
// among the device's channels, and the edit every device model runs. Each
// model derives its dialog, adds its own rows and builds the groups its
// device needs.
#pragma once

#include "Rgl700/functions/DataDlg.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <functional>
#include <memory>
#include <vector>

class WertEnumProperty;
class WertProperty;
class r700AusVarVexaGe;
class r700AusVarVexaGePropGroup;
class r700EinVarVexaGe;
class r700EinVarVexaGePropGroup;
class r700VexaAusgPropGroup;
class r700VexaBlockierSchutzPropGroup;
class r700VexaEingPropGroup;
class r700VexaGeraet;

class r700DlgVexaGeraet : public r700DlgZocoModul
{
public:
    // Only for creation by class name: no controls, no device.
    r700DlgVexaGeraet();
    // The module pages with the designation rows and the link rows.
    explicit r700DlgVexaGeraet(wxWindow* parent);
    ~r700DlgVexaGeraet() override;

    // The groups of the variables, numbered in page order from 0; idx must
    // be the next number.
    r700EinVarVexaGePropGroup* NeueEinVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                 const r700EinVarVexaGe& var);
    r700AusVarVexaGePropGroup* NeueAusVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                 const r700AusVarVexaGe& var);
    // One group per input variable of the device's outputs (per output
    // variable of its inputs), the first with number first; the count added.
    int NeueEinVarPropGrps(int first, wxPropertyGridInterface& grid, const r700VexaGeraet& geraet);
    int NeueAusVarPropGrps(int first, wxPropertyGridInterface& grid, const r700VexaGeraet& geraet);
    // The groups of the device's inputs; of its outputs and its protection.
    void NeueEingPropGroups(wxPropertyGridInterface& grid, const r700VexaGeraet& geraet);
    void NeueAusgPropGroups(wxPropertyGridInterface& grid, const r700VexaGeraet& geraet);

    // Binds the device and fills every row; false when some row refused its
    // value (the rows after it are left as they were).
    bool SetGeraet(r700VexaGeraet* geraet);
    // Writes the rows into a device of the same model; false at the first
    // row without a valid value (later rows are not written).
    bool GetGeraet(r700VexaGeraet& geraet);
    // The part of both for the device's configurable inputs and outputs;
    // the groups edit a copy of the device until GetEinAusgaenge.
    bool SetEinAusgaenge(const r700VexaGeraet& geraet);
    bool GetEinAusgaenge(r700VexaGeraet& geraet);

    r700VexaGeraet* GetGeraet() const { return m_Geraet; }
    const r700ZocoModul* GetModul() const override;
    const std::vector<std::unique_ptr<r700EinVarVexaGePropGroup>>& GetEVP() const { return m_EVP; }
    const std::vector<std::unique_ptr<r700AusVarVexaGePropGroup>>& GetAVP() const { return m_AVP; }
    const std::vector<std::unique_ptr<r700VexaEingPropGroup>>& GetEingGrps() const { return m_EingGrps; }
    const std::vector<std::unique_ptr<r700VexaAusgPropGroup>>& GetAusgGrps() const { return m_AusgGrps; }
    r700VexaBlockierSchutzPropGroup* GetBlockierSchutzGrp() const { return m_BsGrp.get(); }
    WertEnumProperty* GetAnbindungRow() const { return m_WAnbindung; }
    WertProperty* GetVexaIdRow() const { return m_WVexaId; }
    // Repeater n, 1 to 3.
    WertProperty* GetHopIdRow(int n) const { return m_WHopId[size_t(n - 1)]; }
    WertEnumProperty* GetAutoVerbRow() const { return m_WAutoVerb; }
    // A row of the parameter page by its name; none for another name or
    // kind.
    wxPGProperty* GetZeile(const wxString& name) const;
    WertProperty* GetWertZeile(const wxString& name) const;
    WertEnumProperty* GetEnumZeile(const wxString& name) const;

    // The designation dialog for a copy of the device with every row
    // written into it; the rows then show the designations it left.
    void ShowBezDlg(r700BezPropGroup* rows) override;
    // Also marks the designation rows when another device of the
    // controller has the same designation text.
    void UpdateTitle() override;
    void UpdateSimValues() override;
    // The repeater rows and the automatic connection only for a radio link.
    void UpdatePropStates() override;

protected:
    // Appends the link rows to the parameter grid; a model's own version
    // appends its rows and builds its groups.
    virtual void CreatePropGrid();
    void SetShowPins(bool eingaenge, bool on) override;

private:
    void OnParamChanged(wxPropertyGridEvent& event);
    void OnAusVarChanged(wxPropertyGridEvent& event);
    // The rows into a fresh copy of the device, for the checks after a
    // change; none when the device cannot be copied.
    d2aSmrtPtr<r700VexaGeraet> KopieMitZeilen();

    r700VexaGeraet* m_Geraet = nullptr;
    std::vector<std::unique_ptr<r700EinVarVexaGePropGroup>> m_EVP;
    std::vector<std::unique_ptr<r700AusVarVexaGePropGroup>> m_AVP;
    WertEnumProperty* m_WAnbindung = nullptr;
    WertProperty* m_WVexaId = nullptr;
    WertProperty* m_WHopId[3] = {};
    WertEnumProperty* m_WAutoVerb = nullptr;
    d2aSmrtPtr<r700VexaGeraet> m_Kopie;
    int m_ErsteEVIO = 0;
    int m_ErsteAVIO = 0;
    std::vector<std::unique_ptr<r700VexaEingPropGroup>> m_EingGrps;
    std::vector<std::unique_ptr<r700VexaAusgPropGroup>> m_AusgGrps;
    std::unique_ptr<r700VexaBlockierSchutzPropGroup> m_BsGrp;

    wxDECLARE_DYNAMIC_CLASS(r700DlgVexaGeraet);
};

// The edit of a device from its edit copy (whose Original is the device),
// as every device model runs it: a command group named after the model's
// class with " edit"; the model's dialog built with the main window as
// parent, bound (SetGeraet) and filled with the model's own rows; the row
// states; the dialog shown. After OK the rows, the model's own rows and the
// designation go into a copy of the device, which replaces the device's
// data as one undoable step with the restart of a stopped run. False, and
// no trace in the history, on Cancel, on a write-back that failed and for an
// edit copy without its device.
struct r700VexaEditSchritte {
    std::function<std::unique_ptr<r700DlgVexaGeraet>(wxWindow* parent)> create;
    std::function<void(r700DlgVexaGeraet&, const r700VexaGeraet&)> fill;
    std::function<bool(r700DlgVexaGeraet&, r700VexaGeraet&)> writeBack;
};
bool r700EditVexaGeraet(r700VexaGeraet& editCopy, const r700VexaEditSchritte& schritte);
