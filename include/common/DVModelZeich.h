// The two view pieces of the paste wizards' target lists: a list store that
// colours the drawing column row by row, and the renderer of the take-over
// arrow, which a click flips between taking the source over ("=>") and
// keeping the target ("<=").
#pragma once

#include <wx/dataview.h>

#include <vector>

// The translated arrow text of a take-over state 0 to 4: " ", "==", "=>",
// "=>", "<=".
wxString GetPuStateText(long state);

class DVModelZeich : public wxDataViewListStore
{
public:
    DVModelZeich();
    ~DVModelZeich() override;

    // Column 3 takes the row's colour (the system black gives none); the
    // highlighted cell of the selected row takes the selection colours.
    bool GetAttrByRow(unsigned row, unsigned col, wxDataViewItemAttr& attr) const override;

    // One colour per row, in row order; the colours are long-lived.
    std::vector<const wxColour*> m_farben;
    // The one highlighted cell: the column (1 or 3) and the selected row
    // (-1 for none).
    static constexpr int HellSpalteAnfang = 1;
    int m_hellSpalte = HellSpalteAnfang;
    int m_hellZeile = -1;
};

class PURenderer : public wxDataViewCustomRenderer
{
public:
    PURenderer();
    ~PURenderer() override;

    bool SetValue(const wxVariant& value) override;
    bool GetValue(wxVariant& value) const override;
    bool Render(wxRect cell, wxDC* dc, int state) override;
    wxSize GetSize() const override;
    // A left click flips 3 and 4 in the model; other states stay. Always
    // false.
    bool ActivateCell(const wxRect& cell, wxDataViewModel* model, const wxDataViewItem& item,
                      unsigned int col, const wxMouseEvent* mouseEvent) override;

    long GetState() const { return m_state; }

private:
    long m_state = 0;
};
