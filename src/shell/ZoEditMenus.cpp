#include "shell/ZoEditMenus.h"

#include "common/ZOTranslation.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/menu.h>

void ZoLabelFrameworkCommands()
{
    const struct {
        d2aMenuIdItem& command;
        wxString label;
    } labels[] = {
        {CmdMenu_FileCloseAll(), _("&Alle schließen")},
        {CmdMenu_Selected_SelectAll_NoUndo(), _("Alle Objekte wählen")},
        {CmdMenu_Selected_ToTop(), _("Auswahl nach vorn")},
        {CmdMenu_Selected_ToBack(), _("Auswahl nach hinten")},
        {CmdMenu_Selected_SetExtStyle(), _("Erweiterte Füllung und Linie der Auswahl...")},
        {CmdMenu_Selected_SetTextChanges(), _("Erweiterte Texteigenschaften der Auswahl...")},
        {CmdMenu_Selected_Align_MirrorVertBbox(), _("Auswahl senkrecht am Umriss spiegeln")},
        {CmdMenu_Selected_Align_MirrorHorzBbox(), _("Auswahl waagerecht am Umriss spiegeln")},
        {CmdMenu_Selected_Rotate90LeftBbox(), _("Auswahl um 90° nach links um den Umriss drehen")},
        {CmdMenu_Selected_Rotate90RightBbox(), _("Auswahl um 90° nach rechts um den Umriss drehen")},
    };
    for (const auto& [command, label] : labels)
        command.SetItemLabel(label);
}

void ZoAppendUndoClipboard(wxMenu* edit)
{
    edit->Append(wxID_UNDO, ZOGetMenuLabel(_("Rückgängig\tStrg+Z")), _("Letzte Aktion rückgängig machen"));
    edit->Append(wxID_REDO, ZOGetMenuLabel(_("Wiederherstellen\tStrg+Y")),
                 _("Zuletzt widerrufene Aktion erneut ausführen"));
    edit->AppendSeparator();
    edit->Append(wxID_CUT, ZOGetMenuLabel(_("Ausschneiden\tStrg+X")), _("Markierte Objekte ausschneiden"));
    edit->Append(wxID_COPY, ZOGetMenuLabel(_("Kopieren\tStrg+C")), _("Markierte Objekte kopieren"));
    edit->Append(wxID_PASTE, ZOGetMenuLabel(_("Einfügen\tStrg+V")), _("Einfügen"));
}

void ZoAppendDelete(wxMenu* edit, const ZoAddCmdMenu& add)
{
    // The command is the whole program's: the label stays for every later
    // menu built from it.
    CmdMenu_Selected_Delete().SetItemLabel(_("Löschen"));
    add(edit, CmdMenu_Selected_Delete());
}

void ZoCloseEditMenu(wxMenuBar* bar, wxMenu* edit, const ZoAddCmdMenu& add)
{
    edit->AppendSeparator();
    add(edit, CmdMenu_Selected_SelectAll_NoUndo());
    bar->Append(edit, _("&Bearbeiten"));
}

void ZoAppendViewMenu(wxMenuBar* bar, bool pageText, const ZoAddCmdMenu& add)
{
    auto* view = new wxMenu;
    if (pageText)
        add(view, CmdMenu_PageText());
    add(view, CmdMenu_PageGrid());
    add(view, CmdMenu_SnapGridFineCoarse());
    bar->Append(view, _("&Ansicht"));
}

namespace
{

void AppendArrangeAlign(wxMenu* object, const ZoAddCmdMenu& add)
{
    auto* arrange = new wxMenu;
    add(arrange, CmdMenu_Selected_ToTop());
    add(arrange, CmdMenu_Selected_ToBack());
    object->AppendSubMenu(arrange, _("Anordnen"));
    auto* align = new wxMenu;
    add(align, CmdMenu_Selected_Align_MinX_Dest());
    add(align, CmdMenu_Selected_Align_MaxX_Dest());
    add(align, CmdMenu_Selected_Align_MinY_Dest());
    add(align, CmdMenu_Selected_Align_MaxY_Dest());
    align->AppendSeparator();
    add(align, CmdMenu_Selected_Align_MidX_Dest());
    add(align, CmdMenu_Selected_Align_MidY_Dest());
    align->AppendSeparator();
    add(align, CmdMenu_Selected_Align_DistributeVert());
    add(align, CmdMenu_Selected_Align_DistributeHorz());
    object->AppendSubMenu(align, _("Ausrichten"));
}

} // namespace

wxMenu* ZoNewObjectMenu(const ZoAddCmdMenu& add)
{
    auto* object = new wxMenu;
    AppendArrangeAlign(object, add);
    object->AppendSeparator();
    return object;
}
