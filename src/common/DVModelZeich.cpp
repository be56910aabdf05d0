// The colour store and the take-over arrow of the paste wizards.
#include "common/DVModelZeich.h"
#include "common/ZOTranslation.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <iterator>

// Looks the text up at each call, so it follows the language then active. States 2 and 3 share the
// text "=>"; a state outside the table gives an empty string.
wxString GetPuStateText(long state)
{
    static const char* const texte[] = {" ", "==", "=>", "=>", PTR_("<=")};
    if (state < 0 || state >= long(std::size(texte)))
        return wxString();
    return wxGetTranslation(texte[state]);
}

DVModelZeich::DVModelZeich() = default;

DVModelZeich::~DVModelZeich() = default;

bool DVModelZeich::GetAttrByRow(unsigned row, unsigned col, wxDataViewItemAttr& attr) const
{
    // The highlighted cell comes first: it gets the selection colours in whatever column it lies,
    // even if the row has a colour of its own.
    if (int(row) == m_hellZeile && int(col) == m_hellSpalte) {
        attr.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        attr.SetColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        return true;
    }
    // Stored colours apply to column 3 only. The list may be shorter than the model, and a row
    // without a colour, or with black, keeps the default look.
    if (col != 3 || row >= m_farben.size() || !m_farben[row] || *m_farben[row] == *wxBLACK)
        return false;
    attr.SetColour(*m_farben[row]);
    return true;
}

PURenderer::PURenderer() : wxDataViewCustomRenderer("long", wxDATAVIEW_CELL_ACTIVATABLE, wxALIGN_CENTRE) {}

PURenderer::~PURenderer() = default;

bool PURenderer::SetValue(const wxVariant& value)
{
    m_state = value.GetLong();
    return true;
}

bool PURenderer::GetValue(wxVariant& value) const
{
    value = m_state;
    return true;
}

wxSize PURenderer::GetSize() const
{
    return wxSize(30, 20);
}

bool PURenderer::Render(wxRect cell, wxDC* dc, int state)
{
    const wxString text = GetPuStateText(m_state);
    const wxSize groesse = dc->GetTextExtent(text);
    // Centres the text by hand: text 14 wide in a cell 30 wide starts 8 to the right of the cell's
    // edge.
    const wxRect rect(cell.x + (cell.width - groesse.x) / 2, cell.y + (cell.height - groesse.y) / 2,
                      groesse.x, groesse.y);
    RenderText(text, 0, rect, dc, state);
    return true;
}

bool PURenderer::ActivateCell(const wxRect&, wxDataViewModel* model, const wxDataViewItem& item,
                              unsigned int col, const wxMouseEvent* mouseEvent)
{
    // Activation by keyboard comes without a mouse event and changes nothing.
    if (!model || !mouseEvent || !(mouseEvent->LeftUp() || mouseEvent->LeftDown()))
        return false;
    wxVariant wert;
    model->GetValue(wert, item, col);
    const long alt = wert.GetLong();
    // Only the states 3 and 4 can be switched, each into the other; the rest ignore the click.
    if (alt != 3 && alt != 4)
        return false;
    m_state = alt == 3 ? 4 : 3;
    // The view is notified only if the model took the new value.
    if (model->SetValue(wxVariant(m_state), item, col))
        model->ValueChanged(item, col);
    return false;
}
