// The boxes of the RGL500's block dialogs that name participating functions:
// "Beteiligte Funktionen" with the number in use and one choice per entry
// from the controller's eligible blocks, and "Vorrangzuordnung", the rank
// of each participating function. Both supply their own choice texts.
#pragma once

#include "Rgl500/DataFunkTypen.h"
#include "common/ZOComboBox.h"

#include <wx/sizer.h>

#include <vector>

class r500BetFunkRangBox;
class r500DlgFunktion;
class r500WertJitBox;
class wxStaticText;
class wxWindow;

class r500BetFunkBox : public wxStaticBoxSizer, public ZOAuswahlProvider
{
public:
    static constexpr int MaxZeilen = 10;

    explicit r500BetFunkBox(wxWindow* parent);

    // Rows and choices for a block of the type with a list of rows entries.
    void Init(r500DlgFunktion* dlg, const r500FunkTyp& typ, int rows);
    void SetBetFunks(const r500Wert& anzahl, const std::vector<int>& ids);
    void GetBetFunks(r500Wert& anzahl, std::vector<int>& ids) const;
    uint8_t GetAnzahl() const;
    void OnAnzahl();
    void OnBetFunk(int row);
    void SetRangBox(r500BetFunkRangBox* box) { m_RangBox = box; }

    const wxArrayString& GetAuswahl() override { return m_Texte; }
    wxString GetAuswahlText(int n) override;
    bool GetVeraenderlich() override { return true; }

    ZOJitComboBox* GetZeile(int row) const { return row >= 0 && row < MaxZeilen ? m_Zeilen[size_t(row)] : nullptr; }
    r500WertJitBox* GetAnzahlZeile() const { return m_Anzahl; }
    const std::vector<int>& GetAuswahlIds() const { return m_Ids; }
    wxFlexGridSizer* GetGrid() const { return m_Grid; }

private:
    // The row standing at grid place j.
    static int GridZeile(int j, int rows);
    wxString ZeilenText(int row) const;

    r500BetFunkRangBox* m_RangBox = nullptr;
    r500DlgFunktion* m_Dlg = nullptr;
    int m_Rows = 0;
    int m_InUse = 0;
    std::vector<int> m_ZeilenIds;
    r500WertJitBox* m_Anzahl = nullptr;
    std::vector<ZOJitComboBox*> m_Zeilen;
    wxFlexGridSizer* m_Grid = nullptr;
    wxArrayString m_Texte;
    std::vector<int> m_Ids;
};

class r500BetFunkRangBox : public wxStaticBoxSizer, public ZOAuswahlProvider
{
public:
    static constexpr int LabelBreite = 88;

    explicit r500BetFunkRangBox(wxWindow* parent);

    void Init(int rows, r500BetFunkBox* box);
    void SetRang(const std::vector<r500Wert>& rang);
    void GetRang(std::vector<r500Wert>& rang) const;
    void SetAnzahl(int n);
    void SetText(int row, const wxString& text);

    const wxArrayString& GetAuswahl() override;
    wxString GetAuswahlText(int n) override;
    bool GetVeraenderlich() override { return true; }

    ZOJitComboBox* GetZeile(int row) const { return row >= 0 && row < 10 ? m_Zeilen[size_t(row)] : nullptr; }
    wxStaticText* GetLabel(int row) const { return row >= 0 && row < 10 ? m_Labels[size_t(row)] : nullptr; }
    wxFlexGridSizer* GetGrid() const { return m_Grid; }

private:
    int m_Rows = 0;
    int m_InUse = 0;
    wxFlexGridSizer* m_Grid = nullptr;
    std::vector<wxString> m_Texte;
    std::vector<wxStaticText*> m_Labels;
    std::vector<ZOJitComboBox*> m_Zeilen;
    wxArrayString m_Auswahl;
};
