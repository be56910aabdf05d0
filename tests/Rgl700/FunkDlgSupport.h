// The parameter grid of a block dialog as the user changes it: a row set to
// a text as the grid's editor sets it, which sends the grid's change event;
// or, for another grid id, the row set and that id's change event sent. And
// what the dialogs with named rows are checked for: the rows' states, the
// pairs of rows that pull each other, the edit as one undo step.
#pragma once

#include "EditTestSupport.h"
#include "ModalDrive.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/values/DataWertProperty.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace rgltest
{

inline void AendereZeile(r700DlgFunktion& dlg, wxPGProperty* row, const wxString& text,
                         int gridId = ID_R700_MODUL_PARAM_GRID)
{
    ASSERT_TRUE(row);
    wxPropertyGrid* grid = dlg.GetPGParam();
    if (gridId == grid->GetId()) {
        ASSERT_TRUE(grid->ChangePropertyValue(row, text));
        return;
    }
    wxVariant value(text);
    wxPGValidationInfo info;
    ASSERT_TRUE(row->ValidateValue(value, info));
    grid->SetPropertyValue(row, value);
    pelkotest::SendRowChanged(*grid, row, gridId);
}

// The number a value row holds.
inline int32_t ZeilenZahl(const WertProperty* row)
{
    return row->GetEditWert().GetWert();
}

// Rows by name, enabled (text none) or disabled showing the text.
using ZeilenZustand = std::vector<std::pair<const char*, const char*>>;
template <class D> void ErwarteZeilen(const D& dlg, const ZeilenZustand& zeilen)
{
    for (const auto& [name, text] : zeilen) {
        WertProperty* row = dlg.GetZeile(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->IsContentEnabled(), text == nullptr) << name;
        if (text) {
            EXPECT_EQ(row->GetValueAsString().utf8_string(), text) << name;
        }
    }
}

// A row changed to a text on the parameter grid, and the number its partner
// row holds then.
struct Zug {
    const char* row;
    const char* text;
    const char* partner;
    int32_t erwartet;
};
template <class D> void ErwarteZuege(D& dlg, std::span<const Zug> zuege)
{
    for (const Zug& z : zuege) {
        AendereZeile(dlg, dlg.GetZeile(z.row), z.text);
        EXPECT_EQ(ZeilenZahl(dlg.GetZeile(z.partner)), z.erwartet) << z.row << " " << z.text;
    }
}
template <class D> void ErwarteZuege(D& dlg, std::initializer_list<Zug> zuege)
{
    ErwarteZuege(dlg, std::span<const Zug>(zuege.begin(), zuege.size()));
}

// A value of the block: the number it holds after the edit's OK, and before
// the edit.
template <class F> struct EditWert {
    std::function<int32_t(F&)> wert;
    int32_t nachOk, vorher;
};
// The edit of funk through its dialog D with the rows set to the texts: OK
// is one undo step that gives every value its number after OK; undone, they
// are as before, and a Cancel then leaves them and the history so.
template <class D, class F>
void ErwarteEinSchritt(F* funk, d2aCanvasCommandProcessor& processor, const ZeilenZustand& zeilen,
                       const std::vector<EditWert<F>>& werte)
{
    const auto aendern = [&zeilen](wxDialog* shown) {
        auto& dlg = dynamic_cast<D&>(*shown);
        for (const auto& [name, text] : zeilen)
            AendereZeile(dlg, dlg.GetZeile(name), text);
    };
    const auto erwarte = [&](bool nachOk) {
        for (size_t i = 0; i < werte.size(); ++i)
            EXPECT_EQ(werte[i].wert(*funk), nachOk ? werte[i].nachOk : werte[i].vorher) << i;
    };
    EXPECT_TRUE(Bearbeite(funk, wxID_OK, aendern));
    erwarte(true);
    ASSERT_TRUE(processor.Undo());
    erwarte(false);
    EXPECT_FALSE(processor.CanUndo());

    EXPECT_TRUE(Bearbeite(funk, wxID_CANCEL, aendern));
    erwarte(false);
    EXPECT_FALSE(processor.CanUndo());
    EXPECT_TRUE(processor.CanRedo());
}

} // namespace rgltest
