// Every element of every device's catalogue through the user's gestures: a
// click in the catalogue and one in the drawing place it, a click selects
// it, an arrow key and a drag move it, a double click opens its dialog,
// Escape or Abbrechen leave the project and its history as they were, OK
// after one change keeps the value as one step of the history, and Delete
// removes it until Undo brings it back.
//
// Each device of the new-project dialog is one test. By default it takes
// the first entry of each kind of its catalogue (input, output, bus value,
// fixed value, signal, block, device); with PELKO_GESTURE_TABLE=full it
// takes every entry (scripts/gesture-table.sh).
#include "GestureJourney.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZoValidators.h"
#include "libraries/BibTreeCtrl.h"
#include "model/RGLGeneric.h"
#include "project/ZoNewDocumentDialog.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using programtest::HistoryState;
using programtest::ProgramDriver;

namespace
{

using Entry = programtest::CatalogueEntry;
using programtest::CatalogueEntries;

bool FullTable()
{
    const char* table = std::getenv("PELKO_GESTURE_TABLE");
    return table && std::string(table) == "full";
}

size_t NumberFrom(const char* name, size_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? size_t(std::strtoul(text, nullptr, 10)) : otherwise;
}

// Whether the row of that number of a device's table is this run's: the
// rows of every device are dealt out over PELKO_GESTURE_SLICES runs beside
// each other, PELKO_GESTURE_SLICE being this one's number, so that each run
// takes its share of every device.
bool InThisSlice(size_t number)
{
    const size_t slices = std::max<size_t>(1, NumberFrom("PELKO_GESTURE_SLICES", 1));
    return number % slices == NumberFrom("PELKO_GESTURE_SLICE", 0) % slices;
}

// Whether the row is one of those PELKO_GESTURE_ONLY names (class names or
// labels, separated by commas), to run a few rows again; every row when it
// is not set.
bool Chosen(const Entry& entry)
{
    const char* only = std::getenv("PELKO_GESTURE_ONLY");
    if (!only || !*only)
        return true;
    const wxString label = entry.label;
    for (const wxString& name : wxSplit(wxString::FromUTF8(only), ','))
        if (name == entry.className || name == label)
            return true;
    return false;
}

// A gesture of the table.
// Report: the connection report asks before the dialog (an element with
// errors of its own, such as a required input left open).
enum class Gesture { Place, Select, ArrowKey, Drag, Report, Dialog, Cancel, Change, Typed, Delete };

// The rows that differ: what differs and why.
struct Difference {
    const char* className;
    Gesture gesture;
    const char* why;
};

const std::vector<Difference>& Differences()
{
    static const std::vector<Difference> differences = [] {
        std::vector<Difference> rows;
        // Blocks with an input that must be wired: placed alone, the
        // connection check finds it open, and a double click asks with the
        // check's report before the dialog (OK goes on to it).
        for (const char* block :
             {"r500FunkAnfHeiz",     "r500FunkAnfWW",      "r500FunkFunkKontr", "r500FunkKesKas",
              "r500FunkKuehl",       "r500FunkLadepumpe",  "r500FunkMischer",   "r500FunkSolReg",
              "r500FunkVergleich",   "r500FunkZirku",      "r700FunkAnfHeiz",   "r700FunkAnfKuehl",
              "r700FunkAnfWW",       "r700FunkBereich",    "r700FunkEManager",  "r700FunkEinzelraum",
              "r700FunkGradient",    "r700FunkKennlin2d",  "r700FunkKontrFunk", "r700FunkLadepumpe",
              "r700FunkLegionellen", "r700FunkSampleHold", "r700FunkSkalier",   "r700FunkSolKuehl",
              "r700FunkSolReg",      "r700FunkVergleich",  "r700FunkWMZ",       "r700FunkWintergarten",
              "r700FunkZirku"})
            rows.push_back(
                {block, Gesture::Report, "a required input is open: the connection report asks first"});
        return rows;
    }();
    return differences;
}

const Difference* DifferenceFor(const std::string& className, Gesture gesture)
{
    for (const Difference& difference : Differences())
        if (className == difference.className && gesture == difference.gesture)
            return &difference;
    return nullptr;
}

// ------------------------------------------------------------ one change

// A control of a dialog changed as the user changes it, found again in the
// dialog opened next by its place among the dialog's controls of its kind.
class OneChange
{
public:
    // Changes the first control it can: a check box, a spin control, a
    // choice or combo box with another entry, a row of a property grid;
    // skip of them are passed over (a change OK refused). False when none
    // is left.
    bool Make(wxDialog& dialog, size_t skip)
    {
        size_t index = 0;
        for (wxWindow* control : Controls(dialog)) {
            // A list filled when it is opened is filled by the focus that
            // the user's click gives it first.
            if (auto* jit = dynamic_cast<ZOJitComboBox*>(control);
                jit && jit->IsEnabled() && jit->IsShownOnScreen())
                jit->SetFocus();
            if (!Changeable(*control))
                continue;
            if (index++ < skip)
                continue;
            m_place = Place(dialog, *control);
            m_before = ValueOf(*control);
            Change(*control);
            m_after = ValueOf(*control);
            return m_after != m_before;
        }
        return false;
    }
    // What the same control of another opening of the dialog shows.
    std::string Shown(wxDialog& dialog) const
    {
        const std::vector<wxWindow*> controls = Controls(dialog);
        for (wxWindow* control : controls)
            if (Place(dialog, *control) == m_place)
                return ValueOf(*control);
        return "(no such control)";
    }
    const std::string& Before() const { return m_before; }
    const std::string& After() const { return m_after; }
    const std::string& Where() const { return m_place; }

private:
    static std::vector<wxWindow*> Controls(wxWindow& window)
    {
        std::vector<wxWindow*> found;
        std::function<void(wxWindow&)> walk = [&](wxWindow& at) {
            for (wxWindow* child : at.GetChildren()) {
                if (child->IsTopLevel())
                    continue;
                if (wxDynamicCast(child, wxCheckBox) || wxDynamicCast(child, wxSpinCtrl) ||
                    wxDynamicCast(child, wxChoice) || wxDynamicCast(child, wxComboBox) ||
                    wxDynamicCast(child, wxOwnerDrawnComboBox) || wxDynamicCast(child, wxPropertyGrid))
                    found.push_back(child);
                else
                    walk(*child);
            }
        };
        walk(window);
        return found;
    }
    // The class and the number of the control among those of its class.
    static std::string Place(wxWindow& dialog, wxWindow& control)
    {
        size_t number = 0;
        for (wxWindow* other : Controls(dialog)) {
            if (other == &control)
                break;
            if (other->GetClassInfo() == control.GetClassInfo())
                ++number;
        }
        return wxString(control.GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(number);
    }
    static wxPGProperty* GridRow(wxPropertyGrid& grid)
    {
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
            wxPGProperty* row = *it;
            if (row->IsCategory() || !row->IsEnabled() || row->HasFlag(wxPG_PROP_READONLY))
                continue;
            if (row->GetChoices().GetCount() >= 2 || row->GetValueType() == "bool")
                return row;
        }
        return nullptr;
    }
    static bool Changeable(wxWindow& control)
    {
        if (!control.IsEnabled() || !control.IsShownOnScreen())
            return false;
        if (auto* combo = wxDynamicCast(&control, wxComboBox);
            combo && !(combo->GetWindowStyle() & wxCB_READONLY))
            return true;
        if (auto* items = dynamic_cast<wxItemContainer*>(&control))
            return items->GetCount() >= 2;
        if (auto* grid = wxDynamicCast(&control, wxPropertyGrid))
            return GridRow(*grid) != nullptr;
        return true;
    }
    static std::string ValueOf(wxWindow& control)
    {
        if (auto* box = wxDynamicCast(&control, wxCheckBox))
            return box->GetValue() ? "checked" : "unchecked";
        if (auto* spin = wxDynamicCast(&control, wxSpinCtrl))
            return std::to_string(spin->GetValue());
        if (auto* combo = wxDynamicCast(&control, wxComboBox);
            combo && !(combo->GetWindowStyle() & wxCB_READONLY))
            return combo->GetValue().utf8_string();
        if (auto* jit = dynamic_cast<ZOJitComboBox*>(&control))
            return std::to_string(jit->GetChoice());
        if (auto* items = dynamic_cast<wxItemContainer*>(&control))
            return std::to_string(items->GetSelection());
        if (auto* grid = wxDynamicCast(&control, wxPropertyGrid))
            if (wxPGProperty* row = GridRow(*grid))
                return (row->GetName() + "=" + row->GetValueAsString()).utf8_string();
        return std::string();
    }
    static void Change(wxWindow& control)
    {
        if (auto* box = wxDynamicCast(&control, wxCheckBox)) {
            box->SetValue(!box->GetValue());
            pelkotest::Choose(box, wxEVT_CHECKBOX);
        } else if (auto* spin = wxDynamicCast(&control, wxSpinCtrl)) {
            spin->SetValue(spin->GetValue() < spin->GetMax() ? spin->GetValue() + 1 : spin->GetValue() - 1);
            wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
            event.SetEventObject(spin);
            event.SetPosition(spin->GetValue());
            spin->GetEventHandler()->ProcessEvent(event);
        } else if (auto* combo = wxDynamicCast(&control, wxComboBox);
                   combo && !(combo->GetWindowStyle() & wxCB_READONLY)) {
            combo->SetValue(combo->GetValue() + "2");
        } else if (auto* items = dynamic_cast<wxItemContainer*>(&control)) {
            const int next = (items->GetSelection() + 1) % int(items->GetCount());
            pelkotest::Choose(&control, wxDynamicCast(&control, wxChoice) ? wxEVT_CHOICE : wxEVT_COMBOBOX,
                              next < 0 ? 0 : next);
        } else if (auto* grid = wxDynamicCast(&control, wxPropertyGrid)) {
            wxPGProperty* row = GridRow(*grid);
            if (row->GetValueType() == "bool")
                pelkotest::ChangeRow(*grid, row, wxVariant(!row->GetValue().GetBool()));
            else
                pelkotest::ChangeRow(
                    *grid, row,
                    wxVariant(long((row->GetChoiceSelection() + 1) % int(row->GetChoices().GetCount()))));
        }
    }

    std::string m_place;
    std::string m_before;
    std::string m_after;
};

// ------------------------------------------------------------ one typed value

// What the user types a number into, a value row of one of the dialog's
// grids or a field that takes numbers, with another value for it whose text
// the row or field takes key by key (every start of it that reads as a
// number lies in the range); found again in the dialog opened next by its
// place.
struct TypedRow {
    wxPropertyGrid* grid = nullptr;
    WertProperty* row = nullptr;
    wxTextCtrl* field = nullptr;
    wxString text;
    std::string place;
    // What the row or field holds once it took the text.
    std::string value;
};

bool TakenKeyByKey(const Wert& wert, const wxString& text)
{
    for (size_t length = 1; length <= text.length(); ++length) {
        int32_t v = 0;
        if (wert.GetWertFromString(text.Left(length), v) && !wert.ImBereich(v))
            return false;
    }
    int32_t v = 0;
    return wert.GetWertFromString(text, v) && wert.ImBereich(v);
}

// The windows of the dialog that are grids or fields that take numbers, in
// the order of the dialog's windows, pages not shown included.
void TypedControls(wxWindow& at, std::vector<wxPropertyGrid*>& grids, std::vector<wxTextCtrl*>& fields)
{
    for (wxWindow* child : at.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* grid = wxDynamicCast(child, wxPropertyGrid)) {
            grids.push_back(grid);
            continue;
        }
        if (auto* field = wxDynamicCast(child, wxTextCtrl);
            field && dynamic_cast<ZONumberValidator*>(field->GetValidator()))
            fields.push_back(field);
        TypedControls(*child, grids, fields);
    }
}

// A field's number as its own check writes it, or its text when it holds
// no number.
std::string NumberIn(wxTextCtrl& field, const wxString& text)
{
    const wxString normal = static_cast<ZONumberValidator*>(field.GetValidator())->NormalizeString(text);
    return (normal.empty() ? text : normal).utf8_string();
}

std::string GridPlace(size_t grid, const wxPGProperty& row)
{
    return "grid " + std::to_string(grid) + " row " + row.GetName().utf8_string();
}

std::string FieldPlace(size_t field)
{
    return "field " + std::to_string(field);
}

// What every value row and number field of the dialog holds, by place.
std::map<std::string, std::string> TypedValues(wxDialog& dialog)
{
    std::vector<wxPropertyGrid*> grids;
    std::vector<wxTextCtrl*> fields;
    TypedControls(dialog, grids, fields);
    std::map<std::string, std::string> values;
    for (size_t g = 0; g < grids.size(); ++g)
        for (wxPropertyGridIterator it = grids[g]->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            if (dynamic_cast<WertProperty*>(*it))
                values.emplace(GridPlace(g, **it), std::to_string(programtest::GestureJourney::HeldBy(*it)));
    for (size_t f = 0; f < fields.size(); ++f)
        values.emplace(FieldPlace(f), NumberIn(*fields[f], fields[f]->GetValue()));
    return values;
}

// Whether the window shows once the notebook page it is on does.
bool ShowsOnItsPage(wxWindow& window)
{
    for (wxWindow* at = &window; at && !at->IsTopLevel() && !wxDynamicCast(at->GetParent(), wxNotebook);
         at = at->GetParent())
        if (!at->IsShown())
            return false;
    return true;
}

// A value row of the grid that takes another value typed.
bool TypedRowOf(wxPropertyGrid& grid, TypedRow& found)
{
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        auto* row = dynamic_cast<WertProperty*>(*it);
        if (!row || !row->IsEnabled() || !row->IsContentEnabled() || row->HasFlag(wxPG_PROP_READONLY) ||
            row->GetChildCount() > 0)
            continue;
        const Wert& wert = row->GetEditWert();
        const int32_t mitte = int32_t((int64_t(wert.GetMin()) + wert.GetMax()) / 2);
        for (const int32_t candidate : {wert.GetMin(), wert.GetMax(), mitte}) {
            const wxString text = wert.GetTextZahl(candidate);
            int32_t read = 0;
            if (candidate == wert.GetWert() || !TakenKeyByKey(wert, text) ||
                !wert.GetWertFromString(text, read) || read == wert.GetWert())
                continue;
            found.grid = &grid;
            found.row = row;
            found.text = text;
            found.value = std::to_string(read);
            return true;
        }
    }
    return false;
}

// Another number for an enabled field, from the ends of its range.
bool TypedFieldValue(wxTextCtrl& field, TypedRow& found)
{
    if (!field.IsEnabled() || !field.IsEditable() || !ShowsOnItsPage(field))
        return false;
    const auto* check = static_cast<ZONumberValidator*>(field.GetValidator());
    const std::string now = NumberIn(field, field.GetValue());
    for (const wxString& text : {check->GetMaxText(), check->GetMinText()})
        if (NumberIn(field, text) != now) {
            found.field = &field;
            found.text = text;
            found.value = NumberIn(field, text);
            return true;
        }
    return false;
}

// ------------------------------------------------------------ the table

class GestureTable : public programtest::GestureJourney, public ::testing::WithParamInterface<int>
{
protected:
    // A free point of the drawing, in sight.
    wxPoint2DDouble Free() { return Middle(); }
    // Selected by a click on it, unless it is: a click on a selected
    // element deselects it.
    void SelectByClick(d2aCanvasObject& element)
    {
        m_drive.AwaitClickOfItsOwn();
        ProgramDriver::Settle(5);
        if (element.GetSelected())
            return;
        const wxPoint2DDouble centre = CentreOf(element);
        m_drive.ClickAt(centre.m_x, centre.m_y);
    }
    bool Differs(const Entry& entry, Gesture gesture)
    {
        if (const Difference* difference = DifferenceFor(entry.className, gesture)) {
            m_differs.insert(std::string(entry.label.utf8_string()) + ": " + difference->why);
            return true;
        }
        return false;
    }
    // Opens the dialog with a double click on the element and runs answer
    // in its loop; the number of dialogs shown. The connection report that
    // may ask first is answered OK; report gets its text.
    size_t OpenDialog(d2aCanvasObject& element, pelkotest::ModalAnswers::Answer answer,
                      std::string* report = nullptr)
    {
        std::string shown;
        return DoubleClickAnswered(CentreOf(element), std::move(answer), report ? report : &shown);
    }
    void Row(const Entry& entry, size_t number);
    void ChangeOnce(d2aCanvasObject& element);
    void TypeOnce(d2aCanvasObject& element, Ending ending);
    bool FindTyped(wxDialog& dialog, TypedRow& found);
    bool UseChannel(wxDialog& dialog, TypedRow& found);

    std::set<std::string> m_differs;
    // The dialogs that have nothing to type a number into.
    std::set<std::string> m_untyped;
    // The values typed and ended by a gesture, and the rows of the table
    // that typed one.
    size_t m_typed = 0;
    size_t m_rowsTyped = 0;
};

void GestureTable::ChangeOnce(d2aCanvasObject& element)
{
    // A change OK refuses (a value the dialog does not take alone) is
    // passed over for the next control.
    std::string refused;
    for (size_t skip = 0; skip < 4; ++skip) {
        OneChange change;
        bool made = false;
        const HistoryState before = StateNow();
        OpenDialog(element, [&](wxDialog* dialog) {
            made = change.Make(*dialog, skip);
            if (made) {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(dialog->FindWindow(wxID_OK));
                dialog->GetEventHandler()->ProcessEvent(ok);
            }
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
            return int(wxID_NONE);
        });
        if (!made) {
            if (skip == 0)
                ADD_FAILURE() << "no control of the dialog takes a change";
            else
                ADD_FAILURE() << "OK took none of the changes:" << refused;
            return;
        }
        const HistoryState after = StateNow();
        if (after == before) {
            refused += " " + change.Where() + " from " + change.Before() + " to " + change.After() + ";";
            continue;
        }
        EXPECT_EQ(after.steps, before.steps + 1)
            << "OK after a change of " << change.Where() << " is not one undo step";
        EXPECT_NE(after.changes, before.changes) << "the change did not mark the project";
        std::string shown;
        OpenDialog(element, [&](wxDialog* dialog) {
            shown = change.Shown(*dialog);
            return int(wxID_CANCEL);
        });
        EXPECT_EQ(shown, change.After()) << "the dialog opened again does not show the change of "
                                         << change.Where() << " (it was " << change.Before() << ")";
        return;
    }
    ADD_FAILURE() << "OK took none of the changes:" << refused;
}

// Where the user types first: a value row of the grid shown, then one of
// another page's grid, then a number field; the page it is on is shown by
// a click on its tab.
bool GestureTable::FindTyped(wxDialog& dialog, TypedRow& found)
{
    std::vector<wxPropertyGrid*> grids;
    std::vector<wxTextCtrl*> fields;
    TypedControls(dialog, grids, fields);
    std::vector<size_t> order(grids.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_partition(order.begin(), order.end(), [&](size_t g) { return grids[g]->IsShownOnScreen(); });
    for (const size_t g : order)
        if (ShowsOnItsPage(*grids[g]) && TypedRowOf(*grids[g], found)) {
            found.place = GridPlace(g, *found.row);
            return ShowPageOf(*grids[g]);
        }
    for (size_t f = 0; f < fields.size(); ++f)
        if (TypedFieldValue(*fields[f], found)) {
            found.place = FieldPlace(f);
            return ShowPageOf(*fields[f]);
        }
    return false;
}

// What the user does first in a dialog whose element stands for nothing
// in use: a list or a choice row that shows "unbenutzt" set to the entry
// after it; then, until a value row takes values, the other entries of the
// grid's choice rows in turn, its type first, as a user tries the types of
// an element. False when none made a row to type into.
bool GestureTable::UseChannel(wxDialog& dialog, TypedRow& found)
{
    const wxString unused = wxGetTranslation("unbenutzt");
    std::function<bool(wxWindow&)> list = [&](wxWindow& at) {
        for (wxWindow* child : at.GetChildren()) {
            if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled())
                continue;
            auto* items = dynamic_cast<wxItemContainer*>(child);
            if (items && items->GetCount() >= 2 && items->GetSelection() >= 0 &&
                items->GetString(unsigned(items->GetSelection())) == unused) {
                pelkotest::Choose(child, wxDynamicCast(child, wxChoice) ? wxEVT_CHOICE : wxEVT_COMBOBOX,
                                  items->GetSelection() + 1);
                return true;
            }
            if (!wxDynamicCast(child, wxPropertyGrid) && list(*child))
                return true;
        }
        return false;
    };
    const auto choosable = [](wxPGProperty& row) {
        auto* wahl = dynamic_cast<WertEnumProperty*>(&row);
        return row.IsEnabled() && !row.HasFlag(wxPG_PROP_READONLY) && row.GetChoices().GetCount() >= 2 &&
               (!wahl || wahl->IsContentEnabled());
    };
    for (int step = 0; step < 3; ++step) {
        if (!list(dialog)) {
            wxPropertyGrid* grid = ShownGrid(dialog);
            wxPGProperty* choice = nullptr;
            for (wxPropertyGridIterator it = grid ? grid->GetIterator(wxPG_ITERATE_VISIBLE)
                                                  : wxPropertyGridIterator();
                 grid && !it.AtEnd() && !choice; ++it)
                if (choosable(**it) && (*it)->GetValueAsString() == unused)
                    choice = *it;
            if (!choice)
                break;
            pelkotest::ChangeRow(*grid, choice, long(choice->GetChoiceSelection() + 1));
        }
        ProgramDriver::Settle(2);
        if (FindTyped(dialog, found))
            return true;
    }
    wxPropertyGrid* grid = ShownGrid(dialog);
    if (!grid)
        return false;
    // By name: a change may build the rows anew.
    std::vector<wxString> names;
    // The designation rows make no value row take values.
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        if (choosable(**it) && !(*it)->GetName().StartsWith("Bez"))
            names.push_back((*it)->GetName());
    std::stable_partition(names.begin(), names.end(),
                          [&](const wxString& name) { return name == wxGetTranslation("Typ"); });
    for (const wxString& name : names) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        const int count = row ? int(row->GetChoices().GetCount()) : 0;
        const int start = row ? row->GetChoiceSelection() : 0;
        for (int next = 1; next < count; ++next) {
            row = grid->GetPropertyByName(name);
            if (!row || !choosable(*row))
                break;
            pelkotest::ChangeRow(*grid, row, long((start + next) % count));
            ProgramDriver::Settle(2);
            if (FindTyped(dialog, found))
                return true;
        }
    }
    return false;
}

void GestureTable::TypeOnce(d2aCanvasObject& element, Ending ending)
{
    SCOPED_TRACE(NameOf(ending));
    std::string where;
    std::string before;
    std::string typed;
    DriveDialog(element, [&](wxDialog& dialog) {
        const std::map<std::string, std::string> first = TypedValues(dialog);
        TypedRow found;
        if (!FindTyped(dialog, found) && !UseChannel(dialog, found)) {
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        where = found.place;
        const auto was = first.find(where);
        before = was != first.end() ? was->second : "(not there at first)";
        typed = found.value;
        if (found.field ? TypeIntoField(*found.field, found.text)
                        : TypeIntoRow(*found.grid, found.row, found.text))
            EndDialogBy(dialog, ending);
    });
    if (where.empty()) {
        m_untyped.insert(wxString(element.GetClassInfo()->GetClassName()).utf8_string());
        return;
    }
    ++m_typed;
    std::string shown = "(no dialog)";
    DriveDialog(element, [&](wxDialog& dialog) {
        const std::map<std::string, std::string> now = TypedValues(dialog);
        const auto it = now.find(where);
        shown = it != now.end() ? it->second : "(not there)";
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(shown, ending == Ending::Ok ? typed : before)
        << where << " typed, then " << NameOf(ending) << ", shown again";
}

void GestureTable::Row(const Entry& entry, size_t number)
{
    SCOPED_TRACE(testing::Message() << entry.kind << " \"" << entry.label << "\" (" << entry.className
                                    << ")");
    const wxPoint2DDouble at = Free();
    d2aCanvasObject* element = PlaceEntry(entry.label, at);
    ASSERT_TRUE(element) << "not placed by a click in the catalogue and one in the drawing";

    // Selected by a click.
    ClickEmptyPaper();
    ASSERT_FALSE(element->GetSelected()) << "still selected after a click on empty paper";
    wxPoint2DDouble centre = CentreOf(*element);
    m_drive.ClickAt(centre.m_x, centre.m_y);
    if (!Differs(entry, Gesture::Select)) {
        EXPECT_TRUE(element->GetSelected()) << "a click does not select it";
    }

    // Moved by an arrow key and by a drag.
    if (!Differs(entry, Gesture::ArrowKey)) {
        const double x = CentreOf(*element).m_x;
        m_drive.Key(WXK_RIGHT);
        ProgramDriver::Settle(5);
        EXPECT_GT(CentreOf(*element).m_x, x) << "the arrow key does not move it";
    }
    if (!Differs(entry, Gesture::Drag)) {
        centre = CentreOf(*element);
        m_drive.DragFromTo(centre.m_x, centre.m_y, centre.m_x + 2000, centre.m_y + 1000);
        ProgramDriver::Settle(5);
        EXPECT_NEAR(CentreOf(*element).m_x, centre.m_x + 2000, 500) << "a drag does not move it";
    }

    // Its dialog, closed without OK, then changed once with OK.
    if (!Differs(entry, Gesture::Dialog)) {
        const HistoryState before = StateNow();
        const bool escape = number % 2 == 0;
        std::string report;
        EXPECT_EQ(OpenDialog(*element, escape ? Escape() : ClickCancel(), &report), 1u)
            << "no dialog on a double click";
        if (Differs(entry, Gesture::Report)) {
            EXPECT_FALSE(report.empty()) << "no connection report asked before the dialog";
        } else {
            EXPECT_TRUE(report.empty()) << "the connection report asked before the dialog: " << report;
        }
        ProgramDriver::Settle(10);
        if (!Differs(entry, Gesture::Cancel)) {
            EXPECT_EQ(StateNow(), before) << (escape ? "Escape" : "Abbrechen") << " left a trace";
        }
        if (!Differs(entry, Gesture::Change))
            ChangeOnce(*element);
        // A value typed into a row and left without Enter: every ending in
        // the whole table, one of them by turns in the short one.
        if (!Differs(entry, Gesture::Typed)) {
            const size_t typed = m_typed;
            if (FullTable())
                for (const Ending ending : {Ending::Ok, Ending::Cancel, Ending::Escape})
                    TypeOnce(*element, ending);
            else
                TypeOnce(*element, Ending(number % 3));
            m_rowsTyped += m_typed > typed ? 1 : 0;
        }
    } else {
        const HistoryState before = StateNow();
        EXPECT_EQ(OpenDialog(*element, [](wxDialog*) { return int(wxID_CANCEL); }), 0u)
            << "a dialog came where none is expected";
        EXPECT_EQ(StateNow(), before) << "a double click without a dialog left a trace";
    }

    // Deleted, brought back, and deleted for the next row.
    if (!Differs(entry, Gesture::Delete)) {
        SelectByClick(*element);
        m_drive.Key(WXK_DELETE);
        ProgramDriver::Settle(5);
        EXPECT_FALSE(OnDrawing(element)) << "Delete does not remove it";
        KeyOnPaper('Z', wxMOD_CONTROL);
        EXPECT_TRUE(OnDrawing(element)) << "Undo does not bring it back";
    }
    // Out of the way of the next row, whatever happened.
    SelectByClick(*element);
    m_drive.Key(WXK_DELETE);
    ProgramDriver::Settle(5);
    EXPECT_FALSE(OnDrawing(element)) << "left on the drawing after the row";
}

TEST_P(GestureTable, EveryKindOfTheCatalogueThroughTheUsersGestures)
{
    const ZoNewDocumentDialog::DeviceType& device = ZoNewDocumentDialog::DeviceTypes().at(size_t(GetParam()));
    SCOPED_TRACE(device.label);
    wxStopWatch watch;
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(device.type));
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    std::vector<Entry> entries = CatalogueEntries(*tree);
    ASSERT_FALSE(entries.empty());
    std::set<std::string> kinds;
    std::vector<Entry> rows;
    for (const Entry& entry : entries)
        if (kinds.insert(entry.kind).second || FullTable())
            rows.push_back(entry);
    // The number of a row stays its place in the device's whole table, so
    // that it closes its dialog the same way in any slice.
    size_t ran = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (InThisSlice(i) && Chosen(rows[i])) {
            const wxStopWatch rowWatch;
            Row(rows[i], i);
            std::printf("[ row      ] %s \"%s\" (%s) in %.1f s\n", device.label,
                        rows[i].label.utf8_string().c_str(), rows[i].className.c_str(),
                        rowWatch.Time() / 1000.0);
            ++ran;
        }
    m_drive.Shot(std::string("gestures-") + device.label);
    CloseDeviceProject();
    std::string kindList;
    for (const std::string& kind : kinds)
        kindList += (kindList.empty() ? "" : ", ") + kind;
    std::printf("[ gestures ] %s: %zu of %zu rows of %zu entries (%s) in %.1f s\n", device.label, ran,
                rows.size(), entries.size(), kindList.c_str(), watch.Time() / 1000.0);
    for (const std::string& differs : m_differs)
        std::printf("[ differs  ] %s %s\n", device.label, differs.c_str());
    std::printf("[ typed    ] %s: %zu rows typed into, %zu values\n", device.label, m_rowsTyped, m_typed);
    for (const std::string& untyped : m_untyped)
        std::printf("[ untyped  ] %s %s: nothing to type a number into\n", device.label, untyped.c_str());
}

INSTANTIATE_TEST_SUITE_P(Devices, GestureTable, ::testing::Range(0, int(ZoNewDocumentDialog::DeviceTypes().size())),
                         programtest::DeviceTestName);

} // namespace
