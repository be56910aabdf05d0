#include <derav2a/canvas/d2aCanvasGlobal.h>

#include <derav2a/artbase/d2aArtBaseModule.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>

#include <wx/paper.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasGlobal, d2aGlobal);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasModule, wxModule);

const d2aSignal d2aCanvasGlobal::ActiveDrawingPartChanged = wxNewEventType();

d2aCanvasGlobal* d2aCanvasGlobals = nullptr;
d2aFont* d2aDefaultFontBold = nullptr;
d2aFont* d2aDefaultFont = nullptr;
d2aFont* d2aDefaultFontSmall = nullptr;
d2aFont* d2aDefaultFontTiny = nullptr;

d2aPathList& d2aCanvasGlobal::GetConfigSearchPath()
{
    static d2aPathList path;
    return path;
}

d2aCanvasGlobal::d2aCanvasGlobal() : m_artProvider(new d2aArtProvider)
{
    for (const char* folder : {".", "..", "./config"})
        GetConfigSearchPath().Add(folder);
}

d2aCanvasGlobal::~d2aCanvasGlobal() = default;

d2aHabitat* d2aCanvasGlobal::GetHabitat() const
{
    return m_habitat.Get();
}

void d2aCanvasGlobal::SetHabitat(d2aHabitat* habitat)
{
    m_habitat = habitat;
}

d2aHabitat* d2aCanvasGlobal::GetHabitatByDrawingId(const d2aDrawingId&)
{
    return m_habitat.Get();
}

void d2aCanvasGlobal::SetActiveDrawingPart(d2aDrawingPart* part, bool force)
{
    const bool changed = part != m_activeDrawingPart;
    std::erase(m_earlierActiveParts, part);
    if (!part)
        m_earlierActiveParts.clear();
    else if (changed && m_activeDrawingPart)
        m_earlierActiveParts.push_back(m_activeDrawingPart);
    m_activeDrawingPart = part;
    if (!changed && !force)
        return;
    d2aComEvent event(this, ActiveDrawingPartChanged);
    ProcessEvent(event);
}

void d2aCanvasGlobal::ReleaseDrawingPart(d2aDrawingPart* part)
{
    if (!part)
        return;
    std::erase(m_earlierActiveParts, part);
    if (part != m_activeDrawingPart)
        return;
    d2aDrawingPart* earlier = nullptr;
    while (!earlier && !m_earlierActiveParts.empty()) {
        earlier = m_earlierActiveParts.back();
        m_earlierActiveParts.pop_back();
        if (!earlier->GetDrawing())
            earlier = nullptr;
    }
    // Taking it over must not put the part that goes on the list.
    m_activeDrawingPart = nullptr;
    SetActiveDrawingPart(earlier, true);
}

void d2aCanvasGlobal::SetArtProvider(d2aArtProvider* provider)
{
    m_artProvider.reset(provider);
}

// ------------------------------------------------------------------- module

d2aCanvasModule::d2aCanvasModule()
{
    AddDependency(wxCLASSINFO(d2aFreetypeModule));
    AddDependency(wxCLASSINFO(d2aArtBaseModule));
    AddDependency(wxCLASSINFO(d2aGeneralModule));
    // The toolkit's paper module makes its database without looking for
    // one: started before it, ours would be replaced and lost.
    AddDependency("wxPrintPaperModule");
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    // The toolkit's print module installs its factory at start-up: ours
    // must come after it, or it would be replaced.
    AddDependency("wxGtkPrintModule");
#endif
}

namespace
{

// A FreeType font of the first file of the list that is on the font path.
bool FreetypeFontOf(std::initializer_list<const char*> files, wxString& found)
{
    for (const char* file : files) {
        found = d2aFontPath().FindValidPath(file, false, d2aPathList::VariablesOnly);
        if (!found.empty())
            return true;
    }
    return false;
}

void Replace(d2aFont*& font, const d2aFont& by)
{
    delete font;
    font = new d2aFont(by);
}

} // namespace

void d2aCanvasModule::CreateDefaultFonts()
{
    DeleteDefaultFonts();
    d2aDefaultFontBold = new d2aFont(1.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    d2aDefaultFont = new d2aFont(1.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    d2aDefaultFontSmall = new d2aFont(0.8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    d2aDefaultFontTiny = new d2aFont(0.5, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    wxString file;
    if (FreetypeFontOf({"LiberationSans-Bold.ttf", "arialbd.ttf"}, file))
        Replace(d2aDefaultFontBold, d2aFont(file, 1.0));
    if (FreetypeFontOf({"LiberationSans-Regular.ttf", "arial.ttf"}, file)) {
        Replace(d2aDefaultFont, d2aFont(file, 1.0));
        Replace(d2aDefaultFontSmall, d2aFont(file, 0.8));
        Replace(d2aDefaultFontTiny, d2aFont(file, 0.5));
    }
}

void d2aCanvasModule::DeleteDefaultFonts()
{
    for (d2aFont** font : {&d2aDefaultFontBold, &d2aDefaultFont, &d2aDefaultFontSmall, &d2aDefaultFontTiny}) {
        delete *font;
        *font = nullptr;
    }
}

bool d2aCanvasModule::OnInit()
{
    if (!wxThePrintPaperDatabase) {
        wxThePrintPaperDatabase = new wxPrintPaperDatabase;
        wxThePrintPaperDatabase->CreateDatabase();
        m_ownsPaperDatabase = true;
    }
    // Pin classes first: the default habitat's template pin is of class
    // "standard".
    d2aPinClass::InitializeStockClasses();
    d2aCanvasGlobals = new d2aCanvasGlobal;
    d2aCanvasGlobals->SmrtPtrOwn();
    d2aCanvasGlobals->SetHabitat(new d2aHabitat);
    d2aConnectionGenerator* generator = d2aCanvasGlobals->GetHabitat()->GetConnectionGenerator();
    d2aPinClass::GiveStockClassesGenerator(generator);
    d2aSetNullLayerInfo(new d2aLayerInfo(0, "not defined"));
    // The pins the generator makes are of class "standard".
    if (generator)
        generator->SetGeneralPinClass(d2aPinClass::GetClassByName("standard"));
    CreateDefaultFonts();
    // Event handlers bind at construction, so nothing has asked for the
    // canvas commands yet; made now, they are all there for the image
    // loading that follows the modules' start-up.
    d2aMakeCanvasMenuIdItems();
    d2aShape::ClassInfos();
    wxPrintFactory::SetPrintFactory(new d2aPrintFactory);
    return true;
}

void d2aCanvasModule::OnExit()
{
    d2aSharedDialogs::DestroyAll();
    if (m_ownsPaperDatabase) {
        delete wxThePrintPaperDatabase;
        wxThePrintPaperDatabase = nullptr;
        m_ownsPaperDatabase = false;
    }
    if (d2aCanvasGlobals) {
        d2aCanvasGlobals->SetHabitat(nullptr);
        d2aCanvasGlobals->SmrtPtrRelease();
        d2aCanvasGlobals = nullptr;
    }
    d2aPinClass::DeleteAll();
    DeleteDefaultFonts();
}
