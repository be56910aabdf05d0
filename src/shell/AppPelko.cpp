#include "shell/AppPelko.h"
#include "shell/ZoCommandLineNames.h"

#include "common/ConfigPelko.h"
#include "common/ZoDialogEnter.h"
#include "common/ZoLogGui.h"
#include "common/ZoMaxLengthPaste.h"
#include "common/ZoMenuKeys.h"
#include "common/ZoSprachSetup.h"
#include "common/ZoTextEncoding.h"
#include "model/ZoDocument.h"
#include "model/ZoDocumentTemplate.h"
#include "model/ZoHabitat.h"
#include "model/d2aIOHandlerPelko.h"
#include "platform/ZoRuntimeDir.h"
#include "platform/ZoUnfocusedSelection.h"
#include "shell/FrameApp.h"
#include "shell/ZoArtProvider.h"
#include "shell/ZoCommandProcessor.h"
#include "shell/ZoConfigDocTemplates.h"
#include "shell/ZoImageExport.h"

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aRouteData.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/cmdline.h>
#include <wx/cmndata.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <clocale>
#include <vector>

namespace
{

// Document and view template flags (bits: visible 1, load 4, save 8,
// import 16, export 32).
constexpr std::uint32_t appPelkoProjectFlags = 13;
constexpr std::uint32_t appPelkoLibraryFlags = 9;
// The image template: visible, import and export.
constexpr std::uint32_t appPelkoImageFlags = 49;
constexpr double appPelkoImageDotsPerInch = 72.0;
constexpr std::uint32_t appPelkoViewFlags = 61;
// Opening pending files: visible templates that can load.
constexpr std::uint32_t appPelkoOpenFlags = 5;

constexpr int appPelkoSnapThreshold = 3;
constexpr std::uint32_t appPelkoSnapTargets = 0x10830803;
constexpr std::uint32_t appPelkoSnapSources = 0x2002803;
constexpr int appPelkoRouteMethod = 7;
constexpr double appPelkoRouteGrid = 100.0;
constexpr std::uint16_t appPelkoPrimitiveThreshold = 3;

const char* const appPelkoFonts[] = {
    "Arial",           "Comic Sans MS",     "Georgia",          "Impact",
    "Lucida Sans",     "Palatino Linotype", "Tahoma",           "Times New Roman",
    "Trebuchet MS",    "Verdana",           "Liberation Sans",  "Liberation Serif",
    "Liberation Mono", "DejaVu Sans",       "DejaVu Sans Mono", "DejaVu Serif"};

// Failed internal checks are logged and the program goes on: their
// conditions are not error handling.
void AppPelkoAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                           const wxString& msg)
{
    wxLogDebug("%s(%d): assertion \"%s\" failed in %s(): %s", file, line, cond, func, msg);
}

// The habitats of the program's drawings, each once: without the canvas
// set-up module all three are the default habitat.
std::vector<d2aHabitat*> AppPelkoHabitats()
{
    std::vector<d2aHabitat*> habitats;
    for (d2aHabitat* habitat : {d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr,
                                ZoGetHabitatRgl(), ZoGetHabitatOutRgl()})
        if (habitat && std::find(habitats.begin(), habitats.end(), habitat) == habitats.end())
            habitats.push_back(habitat);
    return habitats;
}

void AppPelkoCatalogMissing(const char* domain)
{
    wxMessageBox(wxString::Format("Language file '%s' couldn't be loaded.\nMaybe not all required components "
                                  "are installed.",
                                  domain),
                 "Pelko2", wxOK | wxICON_WARNING);
}

// The toolkit labels its stock buttons (OK, Abbrechen, Ja, Nein, those of
// the save question too) through the process's message locale, not through
// our catalogs: the message locale follows the chosen language, so that
// they speak it whatever the system's language. Numbers and sorting keep the
// system's locale.
void AppPelkoToolkitLanguage(const wxLanguageInfo& info)
{
    const wxString code = info.CanonicalName;
    // The catalogs' search list, which counts before the message locale
    // unless that is the plain C locale.
    wxSetEnv("LANGUAGE", code);
    std::vector<wxString> names = {code + ".UTF-8"};
    if (!code.Contains("_"))
        names.push_back(code + "_" + code.Upper() + ".UTF-8");
    // Where the language has no locale installed, a locale that is not the
    // plain C one lets the search list decide.
    names.emplace_back("C.UTF-8");
    for (const wxString& name : names)
        if (std::setlocale(LC_MESSAGES, name.utf8_str()))
            return;
}

} // namespace

void ZoLoadCatalogs(int language, const wxString& catalogDir)
{
    wxTranslations* translations = wxTranslations::Get();
    wxCHECK_RET(translations, "no wxTranslations object from locale");
    translations->SetLanguage(wxLanguage(language));
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalogDir);
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    const bool english = info && info->CanonicalName.StartsWith("en");
    if (info)
        AppPelkoToolkitLanguage(*info);
    // Texts with English ids need no catalog in any English: the ids are
    // taken as written in the configured variant too.
    const wxLanguage englishIds = english ? wxLanguage(language) : wxLANGUAGE_ENGLISH_US;
    // Missing files are reported by us, once, in our own words.
    wxLogNull quiet;
    if (!translations->AddCatalog("wxstd", englishIds) && !english)
        AppPelkoCatalogMissing("wxstd");
    if (!translations->AddCatalog("derav2a", englishIds))
        AppPelkoCatalogMissing("derav2a");
    if (!translations->AddCatalog("pelko2", wxLANGUAGE_GERMAN))
        AppPelkoCatalogMissing("pelko2");
    // The program's few texts written in English (its log, its tools' names)
    // have their German forms in the program's German catalog.
    if (!english)
        translations->AddCatalog("pelko2", wxLANGUAGE_ENGLISH_US);
}

AppPelko::AppPelko()
{
    // Before the first text is converted: the German program reads its
    // texts the same whatever the user's locale.
    ZoTextEncoding::Install();
    // A save past the user's file-size limit fails with a message as on a
    // full disk; by default the system would end the program there.
    d2aAtomicFile::FailWritesPastTheSizeLimit();
    // A paste into a field of limited length is cut to the room left.
    ZoMaxLengthPaste::Install();
    // Enter in a dialog's check box or drop-down list presses its default
    // button.
    ZoDialogEnter::Install();
    // The keys of an open menu are the menu's, never the window's.
    ZoMenuKeys::Install();
    Bind(ZoEvtOpenFiles, &AppPelko::OnOpenFilesEvent, this, ZoIdOpenFiles());
}

AppPelko::~AppPelko()
{
    {
        wxLogNull quiet;
        ConfigPelko::Destroy();
    }
    m_checker.reset();
    m_ipcServer.reset();
    m_pendingFiles.Clear();
    m_viewConnector = nullptr;
    m_locale.reset();
    if (m_hookRegistered)
        m_modalHook.Unregister();
}

AppPelko* AppPelko::Get()
{
    return dynamic_cast<AppPelko*>(wxTheApp);
}

d2aViewConnector* AppPelko::GetViewConnector() const
{
    return m_viewConnector.Get();
}

void AppPelko::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.AddParam("file to load", wxCMD_LINE_VAL_STRING,
                    wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    wxApp::OnInitCmdLine(parser);
}

bool AppPelko::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (!wxApp::OnCmdLineParsed(parser))
        return false;
    wxArrayString files;
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        files.push_back(ZoCommandLineNames::FileName(parser.GetParam(i)));
    m_pendingFiles.Append(files);
    return true;
}

bool AppPelko::OnInit()
{
    wxSetAssertHandler(AppPelkoAssertHandler);
    SetAppName("Pelko2");
    ConfigPelko::PreparePaths();
    m_pendingFiles.Clear();
    if (!wxApp::OnInit())
        return false;
    // Messages for the user are shown whole.
    delete wxLog::SetActiveTarget(new ZoLogGui);
    ZoDrawUnfocusedSelectionsGrey();

    // One instance per user: the lock lives beside the hand-over socket.
    const wxString runtimeDir = ZoGetRuntimeDir();
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    const bool checked = !runtimeDir.empty() && m_checker->Create("Pelko2-" + wxGetUserId(), runtimeDir);
    if (checked && m_checker->IsAnotherRunning()) {
        if (ZoIpcClient::HandOver(m_pendingFiles.Get())) {
            // Handed over: this start did what it was asked to and ends
            // with success, without a frame and without the exit steps.
            m_handedOver = true;
            return true;
        }
    } else {
        m_ipcServer = std::make_unique<ZoIpcServer>(*this);
        if (!m_ipcServer->Start()) {
            m_ipcServer.reset();
            wxMessageBox("IPC service could not be created.", "Pelko2", wxOK | wxICON_WARNING);
            return false;
        }
    }

    // The project room's connector places views into the controller
    // notebook; it is made by name, so the shell does not depend on it.
    wxObject* connector = wxCreateDynamicObject("ZoNotebookConnector");
    m_viewConnector = dynamic_cast<d2aViewConnector*>(connector);
    if (!m_viewConnector) {
        delete connector;
        m_viewConnector = new d2aViewConnector;
    }

    const wxString root = ZoGetProgramRoot();
    if (TheGeneralGlobal && !wxGetEnv("DERAV2A_ART", nullptr))
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", root + "art");
    d2aFontPath().Add(root + "art/fonts");
    // The fill patterns of the style dialogs.
    d2aImagePath().Add(root + "art/bitmaps");
    // Every menu-id item exists before their pictures are loaded.
    d2aMakeCanvasMenuIdItems();
    ZoCommandProcessor::GetOwnMenuItems();
    d2aMenuIdItem::InitializeBitmaps();

    CreateDocTemplates();
    ApplyConfig();
    InitLanguage();

    auto* frame = new FrameApp;
    SetTopWindow(frame);
    ZoSetFrameApp(frame);
    m_commandProcessor->SetAllowDuplicates(false);
    wxConfigBase& store = ConfigPelko::Get()->GetStore();
    store.SetPath("/History/Files");
    // The load puts the files into the menu the frame registered; adding
    // them again would list each twice under the same menu ids.
    m_commandProcessor->HistoryLoad(store);
    store.SetPath("/");
    frame->Show(true);
    frame->Update();
    // The library notebook loads every library now, so that the documents
    // opened next find them.
    if (auto* pane = dynamic_cast<ZoFramePane*>(frame->GetNotebookPrjBib()))
        pane->FrameShown();

    OpenCommandLineFiles();
    m_modalHook.SetOnAllClosed([this] {
        // Files that came while a dialog was open are opened once it closed.
        if (!m_pendingFiles.IsEmpty())
            wxQueueEvent(this, new wxCommandEvent(ZoEvtOpenFiles, ZoIdOpenFiles()));
    });
    m_modalHook.Register();
    m_hookRegistered = true;
    return true;
}

int AppPelko::OnRun()
{
    return m_handedOver ? 0 : wxApp::OnRun();
}

int AppPelko::OnExit()
{
    if (m_handedOver)
        return wxApp::OnExit();
    if (m_viewConnector)
        m_viewConnector->ClearViewTemplates();
    if (ConfigPelko::Exists()) {
        wxConfigBase& store = ConfigPelko::Get()->GetStore();
        store.SetPath("/History/Files");
        if (m_commandProcessor)
            m_commandProcessor->HistorySave(store);
        store.SetPath("/");
        ConfigPelko::Get()->Save();
    }
    return wxApp::OnExit();
}

void AppPelko::CreateDocTemplates()
{
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->SetArtProvider(new ZoArtProvider);

    const d2aStroke selectStroke(wxColour(255, 110, 110), 2, d2aSTROKE_SOLID);
    const d2aStroke select2Stroke(wxColour(255, 20, 20), 2, d2aSTROKE_SOLID);
    const d2aFill transparent = *d2aStockFillTransparent;
    // Controllers stay off the outside-world drawing: none can be picked
    // and deleted there.
    if (auto* outside = dynamic_cast<ZoHabitatOutRglBase*>(ZoGetHabitatOutRgl()))
        outside->SetNewControllerVisible(false);
    const std::vector<d2aHabitat*> habitats = AppPelkoHabitats();
    for (d2aHabitat* habitat : habitats) {
        habitat->SetFill(*d2aStockFillTransparent);
        habitat->SetStroke(*d2aStockStrokeBlack);
        habitat->SetSelectStroke(selectStroke);
        habitat->SetSelect2Stroke(select2Stroke);
        habitat->SetSelectFill(transparent);
        habitat->SetSelect2Fill(transparent);
    }

    // Objects smaller than a few pixels are drawn as the rectangle of their
    // box, so that a drawing zoomed out still shows where they are.
    d2aGlobal::PrimitiveThreshold = appPelkoPrimitiveThreshold;
    d2aGlobal::DrawRectangleAtThreshold = true;

    m_commandProcessor = new ZoCommandProcessor(0, -1);
    m_commandProcessor->SetLateConnect(false);
    m_commandProcessor->Initialize();
    if (TheDocviewGlobal)
        TheDocviewGlobal->SetDocviewCommandProcessor(m_commandProcessor);

    auto* engine = new d2aRestrictionEngine;
    engine->SetSnapThresHold(appPelkoSnapThreshold);
    engine->SetSnapTargetFeatures(appPelkoSnapTargets);
    engine->SetSnapSourceFeatures(appPelkoSnapSources);
    engine->SetSnap(true);
    engine->SetRotationAngle(1.0);
    engine->SetSnapGrid(d2aUnitValue(1.0), d2aUnitValue(1.0));
    engine->SignalChange();
    for (d2aHabitat* habitat : habitats)
        habitat->SetRestrictionEngine(engine);

    auto* reader = new d2aIOHandlerPelkoIn;
    auto* writer = new d2aIOHandlerPelkoOut;
    struct TemplateRow {
        const char* filter;
        const char* extension;
        std::uint32_t flags;
    };
    const TemplateRow rows[] = {{"*.pdw", "pdw", appPelkoProjectFlags},
                                {"*.lib", "lib", appPelkoLibraryFlags}};
    for (const TemplateRow& row : rows) {
        auto* docTemplate =
            new ZoDocumentTemplate(_("Pelko2 Zeichnung"), row.filter, wxString(), row.extension, "ZoDocument",
                                   wxCLASSINFO(ZoDocument), m_viewConnector.Get(), row.flags, reader, writer);
        docTemplate->SetPageSetupData(nullptr);
        m_commandProcessor->AddDocumentTemplate(docTemplate);
    }
    // Images are imported into and exported from the drawing shown; the
    // exported image keeps the y axis pointing down.
    auto* imageReader = new d2aCanvasDocumentIOHandlerImageIn(wxBITMAP_TYPE_PNG);
    imageReader->SetDotsPerInch(appPelkoImageDotsPerInch);
    auto* imageWriter = new ZOCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_PNG);
    imageWriter->SetYaxis(false);
    auto* imageTemplate = new d2aDocumentTemplate(_("PNG Datei"), "*.png", wxString(), "png", "ZoDocument",
                                                  wxCLASSINFO(ZoDocument), m_viewConnector.Get(),
                                                  appPelkoImageFlags, imageReader, imageWriter);
    imageTemplate->SetPageSetupData(nullptr);
    m_commandProcessor->AddDocumentTemplate(imageTemplate);

    auto* viewTemplate = new d2aViewTemplate(_("Pelko2 Zeichnung"), "ZoDocument",
                                             "Drawing View NoteBook Page", wxClassInfo::FindClass("ZoView"),
                                             m_viewConnector.Get(), appPelkoViewFlags, wxSize(100, 400));
    m_viewConnector->AddViewTemplate(viewTemplate);
    m_commandProcessor->AddViewTemplate(viewTemplate);
    // The page setup of the program's views keeps page counts, header and
    // footer too: the project room's record, made by its class name.
    if (auto* record = wxDynamicCast(wxCreateDynamicObject("ZoPageSetupDialogData"), wxPageSetupDialogData))
        viewTemplate->SetPageSetupData(record);

    // The grid router steps in whole millimetres of the program's drawings.
    d2aRouteData::GridDistance = appPelkoRouteGrid;
    if (d2aHabitat* rgl = ZoGetHabitatRgl())
        if (d2aConnectionGenerator* generator = rgl->GetConnectionGenerator()) {
            // Wires follow a dragged element at every step, not only at the
            // drop, so the user sees where they will run.
            generator->SetRerouteWhileDragging(true);
            generator->SetRouteMethod(appPelkoRouteMethod);
        }

    if (d2aAllFontInfos.empty()) {
        wxArrayString names;
        for (const char* name : appPelkoFonts)
            names.push_back(name);
        d2aInitTextFontList(names, "Freetype font");
    }
}

void AppPelko::ApplyConfig()
{
    ConfigPelko::Destroy();
    ConfigPelko::Create();
    ConfigPelko* config = ConfigPelko::Get();
    config->Load();

    ZoViewSwitches& switches = ZoGetViewSwitches();
    switches.pageNumbers = config->m_showPageNumbers;
    switches.pageGrid = config->m_showPageRaster;
    switches.gridCoarse = config->m_showGrid;

    const double grid = switches.gridCoarse ? 1.0 : 0.1;
    for (d2aHabitat* habitat : AppPelkoHabitats()) {
        habitat->SetFill(config->m_globalFill);
        habitat->SetStroke(config->m_globalStroke);
        habitat->SetTextFill(config->m_textFill);
        habitat->SetTextStroke(config->m_textStroke);
        habitat->SetTextFont(config->m_textFont);
        // New texts take the flags and the alignment last chosen in the
        // font dialog; both habitats share the one template.
        if (d2aText* text = habitat->GetTextTemplateObject()) {
            text->SetTextFlags(std::int32_t(config->m_textFlags));
            text->SetAlignment(int(config->m_textAlignment));
        }
        if (d2aRestrictionEngine* engine = habitat->GetRestrictionEngine()) {
            engine->SetSnapGrid(d2aUnitValue(grid), d2aUnitValue(grid));
            engine->SignalChange();
        }
    }
    // The dialogs start in the folders used in the last session.
    if (m_commandProcessor && !m_commandProcessor->GetDocumentTemplates().empty()) {
        ZoConfigDocTemplates templates(*m_commandProcessor);
        config->UpdatePreferredDocTemplates(false, templates);
    }
}

void AppPelko::InitLanguage()
{
    m_locale = std::make_unique<wxLocale>();
    {
        // A system language without its own locale files is no fault here.
        wxLogNull quiet;
        m_locale->Init(wxLANGUAGE_DEFAULT, 0);
    }
    ZoLoadCatalogs(ConfigPelko::Get()->m_language, ZoGetProgramRoot() + "share/locale");
    ZoSprachSetup::Run();
    TranslateDocTemplatesDescription();
}

void AppPelko::TranslateDocTemplatesDescription()
{
    wxCHECK_RET(m_commandProcessor && !m_commandProcessor->GetDocumentTemplates().empty(),
                "document templates don't exist");
    for (d2aDocumentTemplate* docTemplate : m_commandProcessor->GetDocumentTemplates())
        if (docTemplate->GetDocumentTypeName() == "ZoDocument")
            docTemplate->SetDescription(docTemplate->GetFileFilter() == "*.png"
                                            ? wxGetTranslation("PNG Datei")
                                            : wxGetTranslation("Pelko2 Zeichnung"));
}

void AppPelko::AddPendingFiles(const wxArrayString& files)
{
    m_pendingFiles.Append(files);
}

void AppPelko::SetFileList(const wxString& list)
{
    m_pendingFiles.SetFileList(list);
}

void AppPelko::AddFilesToOpen(const wxArrayString& files)
{
    m_pendingFiles.AddDropped(files);
}

void AppPelko::OpenCommandLineFiles()
{
    m_pendingFiles.Open(
        m_modalHook.IsModalDialogOpen(),
        [this](const wxString& path) {
            d2aSmrtPtr<d2aDocument> document;
            if (m_commandProcessor)
                m_commandProcessor->FileOpen(document, wxFileName(path), appPelkoOpenFlags);
        },
        [] { wxSafeYield(); });
}

void AppPelko::OnOpenFilesEvent(wxCommandEvent&)
{
    ZoRaiseTopFrame();
    OpenCommandLineFiles();
}
