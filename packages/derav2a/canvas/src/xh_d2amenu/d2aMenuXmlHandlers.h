// Resource handlers for menus and tool bars whose commands are named by
// their registered menu-id items: an entry gives the name, and id, label,
// help, kind and picture come from the item unless the resource gives them.
// Everything else is built as the library's own handlers build it.
#pragma once

#include <wx/xrc/xh_menu.h>
#include <wx/xrc/xh_toolb.h>

class wxFrame;
class wxToolBar;

class d2aMenuBarXmlHandler : public wxMenuBarXmlHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aMenuBarXmlHandler);

public:
    d2aMenuBarXmlHandler() = default;
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

    // The frame whose menu bar is being built (none outside such a build).
    static wxFrame* GetFrameBeingBuilt();

private:
    friend class d2aMenuXmlHandler;
    static wxFrame*& FrameBeingBuilt();
};

class d2aMenuXmlHandler : public wxMenuXmlHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aMenuXmlHandler);

public:
    d2aMenuXmlHandler() = default;
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxObject* CreateMenu();
    wxObject* CreateMenuIdItem();

    bool m_insideMenu = false;
};

class d2aToolBarXmlHandler : public wxToolBarXmlHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aToolBarXmlHandler);

public:
    d2aToolBarXmlHandler() = default;
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxObject* CreateToolBar();
    wxObject* CreateToolCmd();
    // Separators and spaces of our own tool bars.
    wxObject* CreatePlainTool();

    bool m_insideToolBar = false;
    wxToolBar* m_toolbar = nullptr;
};
