// Named menu and tool-bar commands. Each item owns the numeric id under
// which its command arrives as a menu event, with label, help, kind, state,
// accelerator and images. Items are function-local statics reached through
// accessor functions named CmdMenu_ plus the command name; constructing one
// registers it under its name.
#pragma once

#include <wx/accel.h>
#include <wx/bmpbndl.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

class d2aMenuIdItem : public wxObject
{
public:
    // The id is the resource system's id of the name, so resource files and
    // event tables naming the command meet the same number. Label and help
    // are kept untranslated; users of the item translate them.
    d2aMenuIdItem(const wxString& name, const wxString& label, const wxString& help,
                  int kind = wxITEM_NORMAL);
    // An item that dies before the end of the run leaves the registry, so
    // lookups and InitializeBitmaps never meet a dead item.
    ~d2aMenuIdItem() override;

    d2aMenuIdItem(const d2aMenuIdItem&) = delete;
    d2aMenuIdItem& operator=(const d2aMenuIdItem&) = delete;

    int GetId() const { return m_id; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetLabel() const { return m_label; }
    const wxString& GetHelp() const { return m_help; }
    void SetHelp(const wxString& help) { m_help = help; }
    int GetKind() const { return m_kind; }
    const wxBitmapBundle& GetBitmap() const { return m_bitmap; }
    const wxBitmapBundle& GetDisabledBitmap() const { return m_disabledBitmap; }

    virtual void SetItemLabel(const wxString& label) { m_label = label; }
    virtual void SetCheckable(bool checkable) { m_kind = checkable ? wxITEM_CHECK : wxITEM_NORMAL; }
    virtual void Enable(bool enable) { m_enabled = enable; }
    virtual bool IsEnabled() const { return m_enabled; }
    virtual void Check(bool check) { m_checked = check; }
    virtual bool IsChecked() const { return m_checked; }
    // The accelerator after the label's tab; the caller owns the result,
    // which is null when there is none or it does not parse.
    virtual wxAcceleratorEntry* GetAccel() const;
    // Replaces the accelerator part of the label; null removes it.
    virtual void SetAccel(wxAcceleratorEntry* accel);

    // The registered item of that name, else the item "NoCommandId".
    static d2aMenuIdItem& GetItemByName(const wxString& name);
    // Loads the images of every registered item from the art root's
    // resources folder; called once at start-up after the art root is known.
    static void InitializeBitmaps();
    static bool GetInitialized() { return Initialized(); }
    // The size of images made from SVG files.
    static wxSize GetSvgSize() { return SvgSize(); }
    static void SetSvgSize(const wxSize& size) { SvgSize() = size; }
    // The first of NAME.svg, NAME.ico, NAME.png and NAME.bmp in the art
    // root's resources folder; an empty bundle when none exists or there is
    // no art root.
    static wxBitmapBundle LoadArtBitmap(const wxString& name);
    // The same with SVG files made at the given default size.
    static wxBitmapBundle LoadArtBitmap(const wxString& name, const wxSize& svgSize);
    // An SVG picture drawn in the pictures' dark grey, in the theme's ink
    // (d2aPictureInk).
    static wxBitmapBundle LoadSvg(const wxString& path, const wxSize& svgSize);

private:
    // The art root's resources folder with a separator; empty (after telling
    // the user) when there is no art root.
    static wxString ResourcesFolder();
    static wxBitmapBundle LoadBitmapFrom(const wxString& folder, const wxString& name);
    static wxBitmapBundle LoadBitmapFrom(const wxString& folder, const wxString& name, const wxSize& svgSize);
    static bool& Initialized();
    static wxSize& SvgSize();

    int m_id;
    wxString m_label;
    wxString m_help;
    int m_kind;
    bool m_checked = false;
    bool m_enabled = true;
    wxBitmapBundle m_bitmap;
    wxBitmapBundle m_disabledBitmap;
    wxString m_name;

    wxDECLARE_CLASS(d2aMenuIdItem);
};

// A menu label without mnemonics and without its accelerator.
wxString StripAllMenuCodes(const wxString& text);

// Declares and defines the accessor of a menu command. The item is made on
// the first call; its name is the accessor's name.
#define D2A_DECLARE_MENU_ITEM(name) d2aMenuIdItem& CmdMenu_##name()
#define D2A_DEFINE_MENU_ITEM(name, label, help, kind)                                                        \
    d2aMenuIdItem& CmdMenu_##name()                                                                          \
    {                                                                                                        \
        static d2aMenuIdItem item("CmdMenu_" #name, label, help, kind);                                      \
        return item;                                                                                         \
    }
