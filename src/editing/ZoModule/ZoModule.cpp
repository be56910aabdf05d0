/*
 * Sets up the editing side of the program as a wxWidgets module and takes it down again. The
 * constructor fixes the program root and names the framework modules that must start first. OnInit
 * then installs the canvas global, the search paths, the habitats with their rules and fonts, and
 * last the hooks through which the project and shell code reach the master tools and the element
 * placer. OnExit clears the hooks before it lets go of what they use.
 */
#include "editing/ZoModule/ZoModule.h"

#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoMasterTools/ZoMasterCommands.h"
#include "editing/ZoMasterTools/ZoPlaceElement.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"
#include "platform/ZoProgramRoot.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoNotebookConnector.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/artbase/d2aArtBaseModule.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aEditorCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoModule, wxModule);

namespace
{

// The program's text font of new texts, in world units.
constexpr double ZoModuleTextFontSize = 247;
// Text template: flags and the alignment wxMINX | wxMAXY | wxBASELINE_CONTRA.
constexpr int ZoModuleTextFlags = 90;
constexpr int ZoModuleTextAlignment = 41;
constexpr double ZoModuleConversionAberration = 100;

// The list is emptied first, so entries it had before do not survive, and the folders are listed
// in the order given.
void ZoModuleFillPath(d2aPathList& list, std::initializer_list<wxString> folders)
{
    list.Clear();
    for (const wxString& folder : folders)
        list.Add(folder);
}

// Folder names are appended to root directly, so root has to end with a separator: "/opt/app/"
// gives "/opt/app/config", while "/opt/app" would give "/opt/appconfig".
void ZoModuleSetSearchPaths(const wxString& root)
{
    // The framework looks layer files up in the configuration path, so
    // the layer folder is listed there too.
    ZoModuleFillPath(d2aCanvasGlobal::GetConfigSearchPath(), {root + "config", root + "art/layers"});
    d2aPathList& fonts = d2aFontPath();
    fonts.Clear();
    for (const wxString& folder : d2aGlobal::SystemFontFolders())
        fonts.Add(folder);
    // The program's own fonts come after the system's folders in the list.
    fonts.Add(root + "art/fonts");
    ZoModuleFillPath(d2aImagePath(), {root + "art/bitmaps", root + "art/layers", "."});
    ZoModuleFillPath(d2aGlobal::IconPath, {root + "art/layers", root + "art/resources"});
}

void ZoModuleInstallCanvasGlobal()
{
    auto* global = new ZoCanvasGlobal;
    // The plain global pointer holds this reference; the release below gives up the one held for
    // the global being replaced.
    global->SmrtPtrOwn();
    // This default habitat is what GetHabitatByDrawingId falls back to for drawing kinds without a
    // habitat of their own.
    global->SetHabitat(new d2aHabitat);
    if (d2aCanvasGlobals) {
        d2aCanvasGlobals->SetHabitat(nullptr);
        d2aCanvasGlobals->SmrtPtrRelease();
    }
    d2aCanvasGlobals = global;
}

// Multiplies the current size, 10 becoming 1000, so a second call would scale the fonts again.
// Default fonts that are null are skipped.
void ZoModuleScaleDefaultFonts()
{
    for (d2aFont* font : {d2aDefaultFontBold, d2aDefaultFont, d2aDefaultFontSmall, d2aDefaultFontTiny})
        if (font)
            font->SetSize(font->GetSize() * 100);
}

void ZoModuleSetTextDefaults(const std::initializer_list<d2aHabitat*> habitats)
{
    // The habitats get the new font only after it has replaced the stock font, and none of the
    // pointers in the list may be null.
    delete d2aStockFontDefault;
    d2aStockFontDefault =
        new d2aFont(ZoLoadFont("LiberationSans-Regular.ttf", ZoModuleTextFontSize, wxFONTWEIGHT_NORMAL));
    for (d2aHabitat* habitat : habitats)
        habitat->SetFont(*d2aStockFontDefault);
    d2aSmrtPtr<d2aText> text = new d2aText(wxString(), 0, 0, *d2aStockFontDefault, 0, true, 0);
    text->SetTextFlags(ZoModuleTextFlags);
    text->SetAlignment(ZoModuleTextAlignment);
    for (d2aHabitat* habitat : habitats) {
        // Both habitats are given the same template object, so its flags and alignment have to be
        // complete before this loop.
        habitat->SetTextTemplateObject(text.Get());
        habitat->SetConversionAberration(d2aUnitValue(ZoModuleConversionAberration));
    }
}

} // namespace

ZoModule::ZoModule()
{
    // Must come first, since DERAV2A_ART below is built from the stored root.
    ZoSetProgramRoot(DeterminePelko2Root());
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    variables.SetVariableString("derav2alayers", ZoLayerFileName);
    variables.SetVariableString("DERAV2A_ART", ZoGetProgramRoot() + "art");
    // wxWidgets initialises the modules named here before this one and shuts them down after it,
    // so OnInit and OnExit can rely on the framework.
    AddDependency(wxCLASSINFO(d2aEditorModule));
    AddDependency(wxCLASSINFO(d2aCanvasModule));
    AddDependency(wxCLASSINFO(d2aDocviewModule));
    AddDependency(wxCLASSINFO(d2aFreetypeModule));
    AddDependency(wxCLASSINFO(d2aArtBaseModule));
}

wxString ZoModule::DeterminePelko2Root()
{
    wxString variable;
    wxGetEnv("PELKO2_ROOT", &variable);
    const wxString exe = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    bool known = false;
    const wxString root = ZoFindProgramRoot(exe, variable, known);
    // Only a debug build reports this; the root is returned in either case.
    if (!known)
        wxFAIL_MSG("Unable to determine path to resources.");
    return root;
}

bool ZoModule::OnInit()
{
    d2aDrawing::SaveLayerSetupDefault = false;
    ZoModuleInstallCanvasGlobal();
    // Needed before the habitats are made, because their constructors load the layer file through
    // these paths.
    ZoModuleSetSearchPaths(ZoGetProgramRoot());
    wxInitAllImageHandlers();
    d2aMenuIdItem::SetSvgSize(wxSize(20, 20));
    d2aCameleon::YAxisUp = true;
    d2aDiagram::YAxisUp = true;
    d2aPolygonL::VertexMarkersOnHover = true;

    auto* rgl = new ZoHabitatRgl;
    auto* outRgl = new ZoHabitatOutRgl;
    // The module's slots are smart pointers and keep both habitats until OnExit sets them to null.
    ZoSetModuleHabitats(rgl, outRgl);
    // The program's pin classes and wiring rules serve both habitats.
    ZoInitConnectionRules({rgl, outRgl, d2aCanvasGlobals->GetHabitat()});

    ZoCreateDrawResources();
    ZoModuleScaleDefaultFonts();
    ZoModuleSetTextDefaults({rgl, outRgl});
    // From here on new views can ask for a master tool. The habitats, fonts and rules are complete
    // by now.
    ZoNotebookConnector::SetMasterToolMaker(
        [](d2aStToolContr* controller) { ZoMaster12::InstallForView(controller); });
    ZoCommandProcessor::SetMasterToolPusher(ZoPushMasterTool);
    ZoDrawingPart::SetElementPlacer(
        [](d2aStToolContr* controller, d2aCanvasObject* element) { ZoPlaceElement(controller, element); });
    return true;
}

void ZoModule::OnExit()
{
    // The hooks go first, so none of them can run once the habitats and drawing resources are
    // released.
    ZoNotebookConnector::SetMasterToolMaker(nullptr);
    ZoCommandProcessor::SetMasterToolPusher(nullptr);
    ZoDrawingPart::SetElementPlacer(nullptr);
    ZoSetModuleHabitats(nullptr, nullptr);
    ZoReleaseDrawResources();
}

wxBitmapBundle ZoLoadBitmapBundle(const wxString& name, const wxSize& defaultSize)
{
    wxBitmapBundle bundle = d2aMenuIdItem::LoadArtBitmap(name, defaultSize);
    // A missing icon is logged and gives an empty bundle, so callers can test the result with
    // IsOk.
    if (!bundle.IsOk()) {
        wxLogError(_("Could not load icon '%s'."), name);
        return wxBitmapBundle();
    }
    return bundle;
}
