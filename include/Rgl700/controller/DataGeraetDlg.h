// The dialog "Geräteeinstellungen" of a current-generation device: its
// general settings on the page "Allgemein" and one page per bus it has. It
// changes nothing itself: Get writes it into the caller's copies, and
// r700EditGeraet submits them as one undo step.
#pragma once

#include "Rgl700/controller/DataGeraetCmd.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "common/ZODialog.h"
#include "common/ZOPropertyGrid.h"

#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>

#include <memory>
#include <vector>

class r700CANBusSettingsPanel;
class r700CANBus2SettingsPanel;
class r700KnxSettingsPanel;
class r700MBusSettingsPanel;
class r700ModbusSettingsPanel;
class ReglerQ9;
class WertEnumProperty;

enum : int { ID_R700_GERAET_GRID = 11154 };

class r700GeraetDlg : public ZODialog
{
public:
    r700GeraetDlg(wxWindow* parent, ReglerQ9& regler);
    ~r700GeraetDlg() override;

    virtual bool Set(ReglerQ9& regler);
    // The rows into neu (a copy of the device's state); with the language
    // row, the designation language and the list (translated or not) too.
    // A code row that holds a code gives it to the record and is emptied.
    virtual bool Get(r700GeraetZustand& neu, r700BenDefBezListe* liste);
    virtual void UpdateStates();

    wxNotebook* GetNotebook() const { return m_Book; }
    wxPropertyGrid* GetGrid() const { return m_Grid; }
    wxPGProperty* GetRow(const wxString& name) const;
    // Page titles in order.
    wxArrayString GetSeiten() const;
    const r700BenDefBezListe* GetUebersetzteListe() const { return m_BDBListeTrans.get(); }

protected:
    void CreateControls(ReglerQ9& regler);
    void OnPropertyChanging(wxPropertyGridEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);
    // The language row changed: the language is only set, or the
    // designations are translated into it through the translation memory,
    // always from the untouched list.
    virtual void SpracheGeaendert();
    // The translation of every non-empty designation from alt to neu; false
    // when one has none.
    bool Uebersetze(const wxString& alt, const wxString& neu);
    wxString SprachCode(int index) const;

    int32_t m_DisplayTyp = 0;
    bool m_ElMessung = false;
    bool m_HatSX = false, m_HatMBus = false, m_HatModbus = false, m_HatCAN2 = false, m_HatKnx = false;
    wxNotebook* m_Book = nullptr;
    ZOPropertyGrid* m_Grid = nullptr;
    ZOPropertyGrid* m_GridSX = nullptr;
    WertEnumProperty* m_DatenAusgabe = nullptr;
    r700CANBusSettingsPanel* m_CAN = nullptr;
    r700CANBus2SettingsPanel* m_CAN2 = nullptr;
    r700KnxSettingsPanel* m_Knx = nullptr;
    r700MBusSettingsPanel* m_MBus = nullptr;
    r700ModbusSettingsPanel* m_Modbus = nullptr;
    wxEnumProperty* m_Sprache = nullptr;
    int m_SpracheAltIdx = 0;
    wxString m_SpracheBDB;
    std::unique_ptr<r700BenDefBezListe> m_BDBListe;
    std::unique_ptr<r700BenDefBezListe> m_BDBListeTrans;
};

// The device-settings command of the main frame: the dialog for the
// device, and on OK, in the group "r700Geraet edit" of the drawing's command
// processor, the settings command and (while designations are translated)
// the designation-list command: one undo step. False when nothing changed.
bool r700EditGeraet(wxWindow* parent, ReglerQ9& regler);
