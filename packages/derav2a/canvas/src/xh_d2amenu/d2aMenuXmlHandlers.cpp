/*
 * Builds menu bars, menus and tool bars from XML resources and fills their entries from registered
 * command items. The resource system asks CanHandle whether a handler takes a node, then calls
 * DoCreateResource, which picks the building method by class name. Containers build their children
 * through the resource system again, so entries come back to the same handlers with the container
 * as parent; the inside flags and m_toolbar are set only during that nested pass. XrcFindItem
 * links an entry to its command by name.
 */
#include <derav2a/canvas/src/xh_d2amenu/d2aMenuXmlHandlers.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aMenuBarXmlHandler, wxMenuBarXmlHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aMenuXmlHandler, wxMenuXmlHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aToolBarXmlHandler, wxToolBarXmlHandler);

namespace
{

// The registered item of the name, or null after telling the user.
d2aMenuIdItem* XrcFindItem(const wxString& what, const wxString& name)
{
    // The lookup hands back a reference and so cannot signal a miss with null; comparing the name
    // of the result does that. The empty name is refused separately, since an unnamed item would
    // compare equal to it.
    d2aMenuIdItem& item = d2aMenuIdItem::GetItemByName(name);
    if (item.GetName() == name && !name.empty())
        return &item;
    wxMessageBox(what + " with id name: " + name + " not know", _("XRC problem"), wxOK | wxICON_INFORMATION,
                 d2aDialogParent());
    return nullptr;
}

// An "object" or "object_ref" element: a child the resource system builds.
bool XrcIsObjectNode(const wxXmlNode* node)
{
    return node->GetType() == wxXML_ELEMENT_NODE &&
           (node->GetName() == "object" || node->GetName() == "object_ref");
}

// Saves the frame being built and gives it back at the end of the scope.
class XrcFrameScope
{
public:
    // m_saved takes the old value in the initialiser list, before the body overwrites the slot, so
    // scopes can nest and each restores what it found.
    XrcFrameScope(wxFrame*& slot, wxFrame* frame) : m_slot(slot), m_saved(slot) { m_slot = frame; }
    ~XrcFrameScope() { m_slot = m_saved; }
    XrcFrameScope(const XrcFrameScope&) = delete;
    XrcFrameScope& operator=(const XrcFrameScope&) = delete;

private:
    wxFrame*& m_slot;
    wxFrame* m_saved;
};

} // namespace

// ------------------------------------------------------------------ menu bar

wxFrame*& d2aMenuBarXmlHandler::FrameBeingBuilt()
{
    // One slot for the whole program, handed out by reference so that XrcFrameScope can both set
    // and restore it.
    static wxFrame* frame = nullptr;
    return frame;
}

wxFrame* d2aMenuBarXmlHandler::GetFrameBeingBuilt()
{
    return FrameBeingBuilt();
}

bool d2aMenuBarXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "d2aMenuBar") || IsOfClass(node, "wxMenuBar");
}

wxObject* d2aMenuBarXmlHandler::DoCreateResource()
{
    wxFrame* frame = wxDynamicCast(m_parentAsWindow, wxFrame);
    // A parent that is not a frame leaves the frame of an enclosing build in the slot.
    XrcFrameScope scope(FrameBeingBuilt(), frame ? frame : FrameBeingBuilt());
    if (frame && frame->GetMenuBar()) {
        // The frame's own menu bar takes the menus.
        CreateChildren(frame->GetMenuBar());
        return frame->GetMenuBar();
    }
    auto* menuBar = new wxMenuBar(GetStyle("style", 0));
    CreateChildren(menuBar);
    // Loaded without a parent window, the bar stays unattached and is simply returned to the code
    // that asked for it.
    if (m_parentAsWindow && FrameBeingBuilt())
        FrameBeingBuilt()->SetMenuBar(menuBar);
    return menuBar;
}

// ---------------------------------------------------------------------- menu

bool d2aMenuXmlHandler::CanHandle(wxXmlNode* node)
{
    if (IsOfClass(node, "d2aMenu") || IsOfClass(node, "wxMenu"))
        return true;
    // Entries are taken only while this handler is building a menu, because the tool bar handler
    // uses the class name separator too.
    return m_insideMenu && (IsOfClass(node, "d2aMenuIdItem") || IsOfClass(node, "wxMenuItem") ||
                            IsOfClass(node, "break") || IsOfClass(node, "separator"));
}

wxObject* d2aMenuXmlHandler::DoCreateResource()
{
    if (m_class == "d2aMenu" || m_class == "wxMenu")
        return CreateMenu();
    if (m_class == "d2aMenuIdItem")
        return CreateMenuIdItem();
    // Plain items, breaks and separators as the library builds them.
    return wxMenuXmlHandler::DoCreateResource();
}

wxObject* d2aMenuXmlHandler::CreateMenu()
{
    auto* menu = new wxMenu(GetStyle("style", 0));
    const wxString label = GetText("label");
    const wxString help = GetText("help");
    // The old flag is restored rather than cleared: when a submenu ends, the outer menu is still
    // being built, and its later entries need m_insideMenu to be true.
    const bool wasInside = m_insideMenu;
    m_insideMenu = true;
    // The second argument limits the children to this handler, so objects of other classes inside
    // a menu are not built.
    CreateChildren(menu, true);
    m_insideMenu = wasInside;
    if (auto* bar = wxDynamicCast(m_parent, wxMenuBar)) {
        bar->Append(menu, label);
    } else if (auto* parentMenu = wxDynamicCast(m_parent, wxMenu)) {
        wxMenuItem* item = parentMenu->AppendSubMenu(menu, label, help);
        // AppendSubMenu gives the entry a generated id; the resource's id replaces it so that the
        // submenu can be found by its resource name.
        item->SetId(GetID());
        if (HasParam("enabled"))
            item->Enable(GetBool("enabled"));
    }
    return menu;
}

wxObject* d2aMenuXmlHandler::CreateMenuIdItem()
{
    auto* parentMenu = wxDynamicCast(m_parent, wxMenu);
    wxString label = GetText("label");
    const wxString accel = GetText("accel", false);
    wxString help = GetText("help");
    d2aMenuIdItem* command = XrcFindItem("d2aMenuIdItem", GetName());
    if (!command || !parentMenu)
        return nullptr;
    // A registered label loses its mnemonic and shortcut here: "&Exit\tAlt-X" becomes "Exit". Such
    // an entry then shows a shortcut only if the resource gives accel.
    if (label.empty())
        label = wxStripMenuCodes(command->GetLabel(), wxStrip_All);
    if (help.empty())
        help = command->GetHelp();
    const wxString text = accel.empty() ? label : label + "\t" + accel;
    auto* item = new wxMenuItem(parentMenu, command->GetId(), text, help, wxItemKind(command->GetKind()));
    if (HasParam("bitmap"))
        item->SetBitmap(GetBitmapBundle("bitmap", wxART_MENU));
    // Appended also outside the building of a frame's menu bar: a menu
    // loaded on its own is to hold its commands.
    parentMenu->Append(item);
    item->Enable(GetBool("enabled", true));
    // The library asserts when Check is called on an item that is neither a check nor a radio
    // item.
    if (item->IsCheckable())
        item->Check(GetBool("checked"));
    return item;
}

// ------------------------------------------------------------------ tool bar

bool d2aToolBarXmlHandler::CanHandle(wxXmlNode* node)
{
    if (!m_insideToolBar && IsOfClass(node, "d2aToolBar"))
        return true;
    if (m_insideToolBar &&
        (IsOfClass(node, "d2aToolCmd") || IsOfClass(node, "separator") || IsOfClass(node, "space")))
        return true;
    // Inside a d2aToolBar other classes are refused here, which leaves controls to their own
    // handlers; outside it, plain tool bars go to the library.
    return !m_insideToolBar && wxToolBarXmlHandler::CanHandle(node);
}

wxObject* d2aToolBarXmlHandler::DoCreateResource()
{
    if (m_class == "d2aToolBar")
        return CreateToolBar();
    if (m_class == "d2aToolCmd")
        return CreateToolCmd();
    if (m_insideToolBar)
        return CreatePlainTool();
    return wxToolBarXmlHandler::DoCreateResource();
}

wxObject* d2aToolBarXmlHandler::CreateToolBar()
{
    const long style = GetStyle("style", wxNO_BORDER | wxTB_HORIZONTAL) | wxNO_BORDER;
    wxToolBar* toolbar = nullptr;
    if (m_instance) {
        toolbar = wxDynamicCast(m_instance, wxToolBar);
        wxASSERT_MSG(toolbar, "wxStaticCast() used incorrectly");
    }
    if (!toolbar)
        toolbar = new wxToolBar;
    // Hidden before Create, the window does not flash up on screen.
    if (GetBool("hidden"))
        toolbar->Hide();
    toolbar->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, GetName());
    SetupWindow(toolbar);
    if (HasParam("bitmapsize"))
        toolbar->SetToolBitmapSize(GetSize("bitmapsize"));
    if (HasParam("margins"))
        toolbar->SetMargins(GetSize("margins"));
    if (const long packing = GetLong("packing", -1); packing != -1)
        toolbar->SetToolPacking(int(packing));
    if (const long separation = GetLong("separation", -1); separation != -1)
        toolbar->SetToolSeparation(int(separation));

    // Parameters such as margins are child elements as well, so only real object nodes count.
    // Without any, the bar is returned before Realize and before it is attached to a frame.
    bool children = false;
    for (wxXmlNode* child = m_node->GetChildren(); child; child = child->GetNext())
        children = children || XrcIsObjectNode(child);
    if (!children)
        return toolbar;
    m_insideToolBar = true;
    m_toolbar = toolbar;
    for (wxXmlNode* child = m_node->GetChildren(); child; child = child->GetNext()) {
        if (!XrcIsObjectNode(child))
            continue;
        // Tools, separators and spaces come back as the tool bar itself, which is also a
        // wxControl; the comparison keeps the bar from being added to itself.
        wxObject* made = CreateResFromNode(child, toolbar, nullptr);
        if (auto* control = wxDynamicCast(made, wxControl); control && made != toolbar)
            toolbar->AddControl(control, wxEmptyString);
    }
    m_insideToolBar = false;
    m_toolbar = nullptr;
    // Added tools show up only after Realize, so it follows the last child.
    toolbar->Realize();
    if (auto* frame = wxDynamicCast(m_parentAsWindow, wxFrame); frame && !GetBool("dontattachtoframe"))
        frame->SetToolBar(toolbar);
    return toolbar;
}

wxObject* d2aToolBarXmlHandler::CreateToolCmd()
{
    if (!m_toolbar) {
        wxFAIL_MSG("Incorrect syntax of XRC resource: tool not within a toolbar!");
        return nullptr;
    }
    d2aMenuIdItem* command = XrcFindItem("d2aToolCmd", GetName());
    // An unknown command drops just this tool; the user has been told, and the rest of the bar is
    // still built.
    if (!command)
        return m_toolbar;
    wxString label = GetText("label");
    wxString tooltip = GetText("tooltip");
    wxBitmapBundle bitmap = HasParam("bitmap") ? GetBitmapBundle("bitmap", wxART_TOOLBAR) : wxBitmapBundle();
    if (!bitmap.IsOk())
        bitmap = command->GetBitmap();
    if (!bitmap.IsOk())
        wxFAIL_MSG("No Bitmap for d2aToolCmd found for:" + GetName());
    if (label.empty())
        label = wxStripMenuCodes(command->GetLabel(), wxStrip_All);
    if (tooltip.empty())
        tooltip = command->GetHelp();
    const wxBitmapBundle disabled =
        HasParam("bitmap2") ? GetBitmapBundle("bitmap2", wxART_TOOLBAR) : wxBitmapBundle();
    const wxString longHelp = GetText("longhelp");
    // Only x counts, as a zero-based index: 3 puts the tool before the present fourth one. It must
    // not exceed the number of tools already there.
    if (HasParam("pos")) {
        const wxItemKind kind = GetBool("toggle") ? wxITEM_CHECK : wxITEM_NORMAL;
        m_toolbar->InsertTool(GetPosition().x, command->GetId(), label, bitmap, disabled, kind, tooltip,
                              longHelp);
        return m_toolbar;
    }
    wxItemKind kind = wxITEM_NORMAL;
    if (GetBool("radio"))
        kind = wxITEM_RADIO;
    // If both radio and toggle are given, a build without asserts makes a check tool.
    if (GetBool("toggle")) {
        wxASSERT_MSG(kind == wxITEM_NORMAL, "can't have both toggleable and radion button at once");
        kind = wxITEM_CHECK;
    }
    wxToolBarToolBase* tool =
        m_toolbar->AddTool(command->GetId(), label, bitmap, disabled, kind, tooltip, longHelp);
    if (GetBool("disabled") && tool)
        m_toolbar->EnableTool(tool->GetId(), false);
    return m_toolbar;
}

wxObject* d2aToolBarXmlHandler::CreatePlainTool()
{
    if (m_class == "separator")
        m_toolbar->AddSeparator();
    else
        m_toolbar->AddStretchableSpace();
    return m_toolbar;
}
