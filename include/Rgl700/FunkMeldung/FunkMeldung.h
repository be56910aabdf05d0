// The message block (type 24): configures one message of the controller,
// activated, cleared and silenced by its inputs; its kind, priority, delay
// and how it is made noticed (pop-up, display, status LED, warning tone,
// dominant outputs reset, the other CAN nodes that show it). Its outputs
// give the message state, the dominant signals at three access levels, the
// fault unlock, the tone and five status values. With its dialog and the
// node dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "common/ZODialog.h"

#include <array>
#include <cstdint>

class wxCheckBox;

// The message kind: "Meldung", "Warnung", "Störung", "Fehler".
R700_WERT_ENUM(r700MeldungTyp, 4);
// The status LED while the message is active.
R700_WERT_ENUM(r700MeldungLED, 7);

class r700FunkMeldung : public r700FunkBlock<r700FunkMeldung, r700FunkSatz<24, 114>, r700FunkVariablen<4, 14>>
{
    R700_FUNK_BLOCK(r700FunkMeldung);

    // CAN nodes 1 to 62 may show the message as well.
    static constexpr int AnzKnoten = 62;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "Warnton aus", "Meldung löschen", "Störung entriegeln".
    r700SimButtonListe GetSimButtons() const override;

    // Node n (1 to 62) in the node masks: bit n - 1 of the first word for
    // nodes 1 to 31, bit n - 32 of the second for 32 to 62; bit 31 of
    // either is never used.
    static bool HatKnoten(uint32_t kn1_31, uint32_t kn32_62, int n);
    static void SetKnoten(uint32_t& kn1_31, uint32_t& kn32_62, int n, bool an);

    r700MeldungTyp& GetMeldungTyp() { return m_Typ; }
    const r700MeldungTyp& GetMeldungTyp() const { return m_Typ; }
    Wert& GetPrio() { return m_Prio; }
    Wert& GetVerz() { return m_Verz; }
    WertNeinJa& GetPopUp() { return m_PopUp; }
    WertNeinJa& GetDiEin() { return m_DiEin; }
    r700MeldungLED& GetLed() { return m_Led; }
    WertNeinJa& GetWarn() { return m_Warn; }
    WertNeinJa& GetDARes() { return m_DARes; }
    Wert& GetKn1_31() { return m_Kn1_31; }
    const Wert& GetKn1_31() const { return m_Kn1_31; }
    Wert& GetKn32_62() { return m_Kn32_62; }
    const Wert& GetKn32_62() const { return m_Kn32_62; }

private:
    // Inputs 1 to 3.
    r700MeldungTyp m_Typ{"Typ", 3, U8};
    Wert m_Prio{"Prio", 5, Einheit(0), {1, 10}, U8};
    Wert m_Verz{"Verz", 10, Einheit(4), {0, 28800}, U16};
    WertNeinJa m_PopUp{"PopUp", 1, U8};
    WertNeinJa m_DiEin{"DiEin", 0, U8};
    r700MeldungLED m_Led{"Led", 2, U8};
    WertNeinJa m_Warn{"Warn", 0, U8};
    WertNeinJa m_DARes{"DARes", 0, U8};
    Wert m_Kn1_31{"Kn1_31", 0, Einheit(0), {0, INT32_MAX}, U32};
    Wert m_Kn32_62{"Kn32_62", 0, Einheit(0), {0, INT32_MAX}, U32};
};

// The message block's dialog: kind, priority, delay and the ways the
// message is made noticed; the row "CAN-Knoten" opens the node dialog,
// whose choice reaches the block only when this dialog is confirmed.
class r700DlgMeldung : public r700DlgFunkTabelle<r700FunkMeldung, 11>
{
    R700_FUNK_DLG(r700DlgMeldung);

    // After SetFunktion: groups and rows from the block, then its node
    // masks.
    bool FunkToDlg(const r700FunkMeldung& funk);
    // The dialog into funk, the node masks whatever the rows gave; false
    // when a row could not be read.
    bool DlgToFunk(r700FunkMeldung& funk);

    // A button of the parameter grid: with the row "CAN-Knoten" selected
    // the node dialog over the dialog's masks, else nothing.
    void OnKnotenButton(wxCommandEvent& event);

    wxPGProperty* GetKnotenZeile() const { return m_Nr.Zeile(AnzZeilen); }
    uint32_t GetKn1_31() const { return m_Kn1_31; }
    uint32_t GetKn32_62() const { return m_Kn32_62; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    uint32_t m_Kn1_31 = 0;
    uint32_t m_Kn32_62 = 0;
};

// The choice of the CAN nodes 1 to 62 that show a message: one box per node
// in eight columns.
class r700MeldKnotenDlg : public ZODialog
{
public:
    r700MeldKnotenDlg(wxWindow* parent, const wxString& title);

    void CreateControls();
    void SetMasken(uint32_t kn1_31, uint32_t kn32_62);
    // The masks of the ticked boxes, bit 31 of each clear.
    void GetMasken(uint32_t& kn1_31, uint32_t& kn32_62) const;

    const std::array<wxCheckBox*, r700FunkMeldung::AnzKnoten>& GetCheckBoxes() const { return m_Check; }

private:
    std::array<wxCheckBox*, r700FunkMeldung::AnzKnoten> m_Check{};
};
