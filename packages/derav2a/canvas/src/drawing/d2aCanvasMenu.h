// The canvas menus as the command processor answers them: one table from
// menu id to action, filled once from the menu-id items by the families of
// actions (files and layers, view, objects, styles, tools and dialogs), and
// one of update rules for the items' check and enable states.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/event.h>

#include <functional>
#include <unordered_map>

class d2aCanvasCommandProcessor;
class d2aDrawer2D;
class d2aDrawing;
class d2aDrawingPart;
class d2aHabitat;
class d2aMenuIdItem;
class d2aStToolContr;

// What one menu action works on: never without a drawing and an active
// drawing part.
struct d2aMenuContext {
    d2aCanvasCommandProcessor& processor;
    d2aDrawing& drawing;
    d2aDrawingPart& part;
    // The object the part shows; the menus' commands act on its children.
    d2aCanvasObject* shown;
    int id;

    d2aHabitat* Habitat() const;
    d2aDrawer2D* Drawer() const;
    d2aStToolContr* StContr() const;
};

// How an action ends: Done flushes the errors reported meanwhile to the
// user, Skip offers the event to the next handler, Return leaves at once
// (what the action needs is missing, or the user declined).
enum class d2aMenuEnd { Done, Skip, Return };

using d2aMenuAction = std::function<d2aMenuEnd(d2aMenuContext&)>;

class d2aMenuTable
{
public:
    void Add(d2aMenuIdItem& item, d2aMenuAction action);
    // Ids that only count as handled: other handlers do their work.
    void AddHandledOnly(d2aMenuIdItem& item);
    const d2aMenuAction* Find(int id) const;
    std::size_t Size() const { return m_actions.size(); }

private:
    std::unordered_map<int, d2aMenuAction> m_actions;
};

// The processor, its drawing and the active part (null when none) for an
// update rule.
struct d2aUpdateContext {
    d2aCanvasCommandProcessor& processor;
    d2aDrawing* drawing;
    d2aDrawingPart* part;

    d2aHabitat* Habitat() const;
    // Whether the part's show object has a selected child.
    bool HasSelection() const;
};

using d2aUpdateRule = std::function<void(d2aUpdateContext&, wxUpdateUIEvent&)>;
using d2aUpdateTable = std::unordered_map<int, d2aUpdateRule>;

// The families fill the tables (one file each).
void d2aAddFileMenuActions(d2aMenuTable& table);
void d2aAddViewMenuActions(d2aMenuTable& table);
void d2aAddObjectMenuActions(d2aMenuTable& table);
void d2aAddStyleMenuActions(d2aMenuTable& table);
void d2aAddToolMenuActions(d2aMenuTable& table);
void d2aAddMenuUpdateRules(d2aUpdateTable& table);

// The tables, made on first use.
const d2aMenuTable& d2aCanvasMenuTable();
const d2aUpdateTable& d2aCanvasUpdateTable();

// The drawing part the canvas globals record as active, or null.
d2aDrawingPart* d2aMenuActivePart();

// A message box of the menus: OK with the information icon, no parent.
void d2aMenuMessage(const wxString& message, const wxString& caption);
// Where a menu names a dialog or tool this program does not have: the user
// is told, nothing changes.
d2aMenuEnd d2aMenuDialogMissing(const wxString& caption);
d2aMenuEnd d2aMenuToolMissing(const wxString& caption);
