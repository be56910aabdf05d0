// The rows a block dialog of the RGL500 (and the network-output dialog)
// shows for one input variable: its source and index as texts, and one
// editable row: the mode of a digital source ("Normal"/"Invers"), an offset
// value its owner keeps beside it, or the status of an off/on variable
// without source. The box edits copies; the dialog reads them back.
#pragma once

#include "Rgl500/DataEinVar.h"

#include <wx/sizer.h>

#include <memory>
#include <vector>

class r500DataDlg;
class r500WertJitBox;
class wxStaticText;
class wxWindow;

class r500EinVarBox : public wxBoxSizer
{
public:
    static constexpr int IdBasis = 11200;
    static constexpr int IdSchritt = 10;
    // The controls of box n: source text, index text, value row.
    static int IdQuelle(int n) { return IdBasis + IdSchritt * n; }
    static int IdIndex(int n) { return IdQuelle(n) + 1; }
    static int IdWert(int n) { return IdQuelle(n) + 2; }

    r500EinVarBox(wxWindow* parent, r500DataDlg* dlg, int nr);
    ~r500EinVarBox() override;

    // Shows copies of the variable and of the offset value (when given).
    bool SetEinVar(const r500EinVar& var, const r500Wert* offset = nullptr);
    // Writes the copies back.
    bool GetEinVar(r500EinVar& var, r500Wert* offset = nullptr) const;
    // False when the box already is in that state.
    bool Enable(bool on);
    // The value row changed.
    void SetInvers();

    int GetNr() const { return m_Nr; }
    r500DataDlg* GetDlg() const { return m_Dlg; }
    bool IsEnabled() const { return m_Enabled; }
    const r500EinVar* GetKopie() const { return m_EinVar.get(); }
    wxStaticText* GetQuelleText() const { return m_Quelle; }
    wxStaticText* GetIndexText() const { return m_Index; }
    wxStaticText* GetIndexLabel() const { return m_IndexLabel; }
    wxStaticText* GetWertLabel() const { return m_WertLabel; }
    r500WertJitBox* GetWertBox() const { return m_Wert; }
    bool IsWertGezeigt() const { return m_WertGezeigt; }

private:
    enum class Zeile { Keine, Modus, Offset, Status };

    void UpdateQuelle();
    void UpdateIndex();
    void UpdateWert();
    Zeile WelcheZeile() const;

    r500DataDlg* m_Dlg;
    int m_Nr;
    bool m_Enabled = true;
    std::unique_ptr<r500EinVar> m_EinVar;
    std::unique_ptr<r500Wert> m_Offset;
    wxArrayString m_QuellenTexte;
    std::vector<int> m_QuellenCodes;
    wxArrayString m_IndexTexte;
    wxStaticText* m_QuelleLabel = nullptr;
    wxStaticText* m_IndexLabel = nullptr;
    wxStaticText* m_WertLabel = nullptr;
    wxStaticText* m_Quelle = nullptr;
    wxStaticText* m_Index = nullptr;
    r500WertJitBox* m_Wert = nullptr;
    wxFlexGridSizer* m_Links = nullptr;
    wxFlexGridSizer* m_Rechts = nullptr;
    bool m_WertGezeigt = false;
    bool m_HatIndex = false;
};
