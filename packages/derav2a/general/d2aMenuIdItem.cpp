/*
 * Keeps a registry of command items by name and finds the images that go with each name. An item
 * enters the registry in its constructor and leaves it in its destructor; the registry holds plain
 * pointers and owns nothing. GetItemByName and InitializeBitmaps both work on that registry, so an
 * item first made after InitializeBitmaps has run keeps empty images. Image loading runs from the
 * resources folder through LoadBitmapFrom, which picks the file format, to LoadSvg, which may
 * recolour the picture.
 */
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>
#include <derav2a/general/d2aThemeInk.h>
#include <derav2a/general/d2aValueUtils.h>

#include <wx/bitmap.h>
#include <wx/debug.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menuitem.h>
#include <wx/utils.h>

#include <map>

wxIMPLEMENT_CLASS(d2aMenuIdItem, wxObject);

namespace
{

// A function-local static, so it exists as soon as the first item is constructed, even when that
// happens while other statics are being initialised.
std::map<wxString, d2aMenuIdItem*>& MenuItems()
{
    static std::map<wxString, d2aMenuIdItem*> items;
    return items;
}

// Answers every name nobody registered. Made on first use, it registers
// itself like any other item.
d2aMenuIdItem& NotFoundItem()
{
    static d2aMenuIdItem item("NoCommandId", wxString(), wxString(), wxITEM_NORMAL);
    return item;
}

void EnsureImageHandler(wxBitmapType type)
{
    // Looking first keeps repeated calls from adding a second handler; wxImage owns the one added.
    // Types other than PNG and ICO pass through unchanged.
    if (wxImage::FindHandler(type))
        return;
    if (type == wxBITMAP_TYPE_PNG)
        wxImage::AddHandler(new wxPNGHandler);
    else if (type == wxBITMAP_TYPE_ICO)
        wxImage::AddHandler(new wxICOHandler);
}

wxBitmapBundle LoadSingleBitmap(const wxString& path, wxBitmapType type)
{
    EnsureImageHandler(type);
    wxBitmap bitmap(path, type);
    return bitmap.IsOk() ? wxBitmapBundle(bitmap) : wxBitmapBundle();
}

} // namespace

d2aMenuIdItem::d2aMenuIdItem(const wxString& name, const wxString& label, const wxString& help, int kind)
    : m_label(label), m_help(help), m_kind(kind), m_name(name)
{
    m_id = GetXRCIdOfName(name);
    // A name without an id of its own gets a fresh one. A name that stands for the separator id
    // forces the separator kind, whatever kind was passed.
    if (m_id == wxID_ANY)
        m_id = wxNewId();
    else if (m_id == wxID_SEPARATOR)
        m_kind = wxITEM_SEPARATOR;

    // emplace keeps the item already there, so a second item of the same name lives on with its id
    // but is not found by name.
    const bool added = MenuItems().emplace(name, this).second;
    wxASSERT_MSG(added, "duplicate id");
}

d2aMenuIdItem::~d2aMenuIdItem()
{
    // The registry was made before the first item, so it is still there.
    const auto found = MenuItems().find(m_name);
    // The pointer is compared too: a duplicate that was never registered must not remove the item
    // that holds its name.
    if (found != MenuItems().end() && found->second == this)
        MenuItems().erase(found);
}

bool& d2aMenuIdItem::Initialized()
{
    static bool initialized = false;
    return initialized;
}

wxSize& d2aMenuIdItem::SvgSize()
{
    static wxSize size(16, 16);
    return size;
}

wxAcceleratorEntry* d2aMenuIdItem::GetAccel() const
{
    // For "&Open\tCtrl+O" the text parsed is "Ctrl+O".
    const int tab = m_label.Find('\t');
    if (tab == wxNOT_FOUND)
        return nullptr;
    const wxString text = m_label.Mid(tab + 1);
    if (text.empty())
        return nullptr;
    wxAcceleratorEntry entry;
    if (!entry.FromString(text))
        return nullptr;
    return new wxAcceleratorEntry(entry);
}

void d2aMenuIdItem::SetAccel(wxAcceleratorEntry* accel)
{
    // The old accelerator is cut off first, so repeated calls do not pile up. The result goes
    // through the virtual SetItemLabel, so an override sees this change as well.
    wxString label = m_label.BeforeFirst('\t');
    if (accel)
        label << '\t' << accel->ToString();
    SetItemLabel(label);
}

d2aMenuIdItem& d2aMenuIdItem::GetItemByName(const wxString& name)
{
    d2aMenuIdItem& notFound = NotFoundItem();
    const auto found = MenuItems().find(name);
    return found == MenuItems().end() ? notFound : *found->second;
}

void d2aMenuIdItem::InitializeBitmaps()
{
    // Registers the fallback item before the walk, so that it is looked up for images like the
    // others.
    NotFoundItem();
    // Without an art root the user is told once, not once per item, and no
    // image is looked for relative to the working folder.
    const wxString folder = ResourcesFolder();
    for (auto& [name, item] : MenuItems()) {
        if (folder.empty())
            break;
        item->m_bitmap = LoadBitmapFrom(folder, name);
        // The disabled picture is a file of its own with the suffix "_Un"; without one the normal
        // picture serves for both states.
        item->m_disabledBitmap = LoadBitmapFrom(folder, name + "_Un");
        if (!item->m_disabledBitmap.IsOk())
            item->m_disabledBitmap = item->m_bitmap;
    }
    // Set even when there was no folder: it tells that this step has run, not that images were
    // found.
    Initialized() = true;
}

wxBitmapBundle d2aMenuIdItem::LoadArtBitmap(const wxString& name)
{
    const wxString folder = ResourcesFolder();
    return folder.empty() ? wxBitmapBundle() : LoadBitmapFrom(folder, name);
}

wxBitmapBundle d2aMenuIdItem::LoadArtBitmap(const wxString& name, const wxSize& svgSize)
{
    const wxString folder = ResourcesFolder();
    return folder.empty() ? wxBitmapBundle() : LoadBitmapFrom(folder, name, svgSize);
}

wxBitmapBundle d2aMenuIdItem::LoadBitmapFrom(const wxString& folder, const wxString& name)
{
    return LoadBitmapFrom(folder, name, SvgSize());
}

wxBitmapBundle d2aMenuIdItem::LoadBitmapFrom(const wxString& folder, const wxString& name,
                                             const wxSize& svgSize)
{
    // The folder must already end in a separator. The first format that exists decides, even if
    // that file then fails to load, and svgSize matters for SVG files alone.
    const wxString base = folder + name;
    if (wxFileName::FileExists(base + ".svg"))
        return LoadSvg(base + ".svg", svgSize);
    if (wxFileName::FileExists(base + ".ico")) {
        EnsureImageHandler(wxBITMAP_TYPE_ICO);
        return wxBitmapBundle::FromIconBundle(wxIconBundle(base + ".ico", wxBITMAP_TYPE_ICO));
    }
    if (wxFileName::FileExists(base + ".png"))
        return LoadSingleBitmap(base + ".png", wxBITMAP_TYPE_PNG);
    if (wxFileName::FileExists(base + ".bmp"))
        return LoadSingleBitmap(base + ".bmp", wxBITMAP_TYPE_BMP);
    return wxBitmapBundle();
}

wxBitmapBundle d2aMenuIdItem::LoadSvg(const wxString& path, const wxSize& svgSize)
{
    // The monochrome pictures are drawn in this grey, for a light window;
    // on a dark one they take the theme's text colour.
    const wxColour drawn(0x2b, 0x2b, 0x2b);
    const wxColour ink = d2aPictureInk(drawn);
    if (ink == drawn)
        return wxBitmapBundle::FromSVGFile(path, svgSize);
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return wxBitmapBundle();
    // Two passes, as the replacement is case-sensitive and a file may write the hex digits in
    // capitals.
    text.Replace(d2aColourHex(drawn), d2aColourHex(ink));
    text.Replace(d2aColourHex(drawn).Upper(), d2aColourHex(ink));
    // This overload of FromSVG parses in place and alters its buffer, hence a writable copy.
    std::string data = text.utf8_string();
    return wxBitmapBundle::FromSVG(data.data(), svgSize);
}

wxString d2aMenuIdItem::ResourcesFolder()
{
    const wxString root = TheGeneralGlobal->d2aGetArtRoot(true, false);
    return root.empty() ? root : root + "resources/";
}

wxString StripAllMenuCodes(const wxString& text)
{
    // "&Open\tCtrl+O" becomes "Open".
    return wxStripMenuCodes(text, wxStrip_Mnemonics | wxStrip_Accel);
}
