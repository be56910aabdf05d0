#include "model/RGLGeneric.h"
#include "model/ZoConnEntry.h"

#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/ZoKindCast.h"
#include "model/ZoListenAuswahl.h"
#include "model/ZocoSignal.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(Regler, Zoco);

// clang-format off
wxBEGIN_EVENT_TABLE(Regler, Zoco)
    EVT_D2A_DRAWING_UPDATE(Regler::OnDrawingUpdate)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, Regler::OnCommandEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, Regler::OnCommandEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, Regler::OnCommandEvent)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The name of the controller the library panel shows as a preview; its
// drawing's passes are not followed.
const char* const PreviewName = "RGL500_preview";

// Whether a walk that visits the controller goes on into its drawing.
bool WalksIntoDrawing(d2aWalkerIOHandler& walker)
{
    if (dynamic_cast<d2aWalker_SetCheck*>(&walker))
        return true;
    return !dynamic_cast<d2aWalker_SetRoot*>(&walker) && !dynamic_cast<d2aWalker_SetPendingFlags*>(&walker);
}

// The class named by the current object element derives from base.
bool ElementIsKindOf(const d2aIOHandlerXmlSerIn& in, const wxClassInfo* base)
{
    if (!in.AtStartTag("o"))
        return false;
    const wxClassInfo* info = wxClassInfo::FindClass(in.GetAttributeValue("classname"));
    return info && info->IsKindOf(base);
}

// Whether target lies in the tree below object, counting the drawings of
// the controllers met on the way.
bool ReglerTreeHolds(const d2aCanvasObject* object, const d2aCanvasObject* target,
                     std::unordered_set<const d2aCanvasObject*>& seen)
{
    if (object == target)
        return true;
    if (!object)
        return false;
    const auto* regler = d2aCachedCast<const Regler>(object);
    const bool leaf = object->GetChildObjectList() == wxNullCanvasObjectList;
    if (leaf && (!regler || !regler->GetDrawing()))
        return false;
    // Only what leads further is remembered: an element met again through
    // a second list is a step each time, but a tree met again is walked
    // once.
    if (!seen.insert(object).second)
        return false;
    if (regler && regler->GetDrawing())
        if (ReglerTreeHolds(regler->GetDrawing()->GetRootObject(), target, seen))
            return true;
    if (leaf)
        return false;
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (ReglerTreeHolds(child.Get(), target, seen))
            return true;
    return false;
}

// The page setup of a program's drawing, none for a drawing without pages.
std::optional<ZoDrawing::PageSetup> PageSetupOf(const d2aDrawing* drawing)
{
    const auto* pages = dynamic_cast<const ZoDrawing*>(drawing);
    return pages ? std::optional(pages->GetPageSetup()) : std::nullopt;
}

void SetPageSetupOf(d2aDrawing* drawing, const std::optional<ZoDrawing::PageSetup>& setup)
{
    if (auto* pages = dynamic_cast<ZoDrawing*>(drawing); pages && setup)
        pages->SetPageSetup(*setup);
}

bool ReplacedProgramShowsAnything(const d2aCanvasObject& root)
{
    if (const d2aCanvasObjectList* children = root.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *children)
            if (child && !child->GetRelease() && child->GetVisible())
                return true;
    return false;
}

std::pair<std::int32_t, std::int32_t> PageGridOf(const d2aDrawing* drawing)
{
    const auto* pages = dynamic_cast<const ZoDrawing*>(drawing);
    return pages ? std::pair(pages->GetPagesX(), pages->GetPagesY()) : std::pair(0, 0);
}

} // namespace

Regler::Regler(double x, double y, const wxString& name)
    : m_srcProcId(static_cast<std::int64_t>(getpid())), m_srcAddr(d2aNewUniqueId())
{
    SetName(name);
    SetPosXY(x, y, false);
    const bool visible = ZoNewControllerVisible();
    if (GetVisible() != visible) {
        SetVisible(visible);
        SetPending(true);
    }
}

Regler::Regler(const Regler& other, d2aCloneOptions options, d2aRefMap* refs)
    : Zoco(other, options, refs), m_transfer(other.m_transfer), m_srcProcId(other.m_srcProcId),
      m_srcAddr(other.m_srcAddr)
{
}

Regler::~Regler() = default;

d2aObject* Regler::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new Regler(*this, options, refs);
}

// ------------------------------------------------------- model operations

Regler* Regler::CreateNewLike() const
{
    Regler* created = CreateNewObject();
    if (created) {
        created->m_transfer = m_transfer;
        created->SetSource(m_srcProcId, m_srcAddr);
    }
    return created;
}

// The base knows no model: a model class that leaves one of these out is a
// programming error, reported where it is met.
Regler* Regler::CreateNewObject() const
{
    wxFAIL_MSG("Regler::CreateNewObject");
    return nullptr;
}

void Regler::Assign(const Regler&, d2aCanvasObject*)
{
    wxFAIL_MSG("Wrong type of Regler");
}

bool Regler::ImportIntoExisting(Regler*)
{
    wxFAIL_MSG("Regler::ImportIntoExisting");
    return false;
}

bool ReglerImportProgram(Regler& target, Regler& imported, d2aCommandProcessor& processor)
{
    // The clone brings its own drawing and history: what the import does
    // there goes with it, only the replacement reaches target's history.
    d2aRefMap refs;
    d2aSmrtPtr<Regler> kopie(wxDynamicCast(target.Clone(ReglerImportCloneOptions, &refs), Regler));
    wxCHECK_MSG(kopie, false, "a clone of the controller");
    if (!kopie->ImportIntoExisting(&imported))
        return false;
    return processor.Submit(new d2aCommand_ReglerReplaceProgram(&target, kopie.Get()), true);
}

int Regler::InterpretDatDatei(DatDatei&, wxString&, wxString&, const Regler*)
{
    wxFAIL_MSG("Regler::InterpretDatDatei");
    return 1;
}

bool Regler::WriteDatDatei(DatDatei&) const
{
    wxFAIL_MSG("Regler::WriteDatDatei");
    return false;
}

wxString Regler::GetModelName() const
{
    wxFAIL_MSG("Regler::GetModelName");
    return wxString();
}

const d2aDrawingId& Regler::GetDrawingId() const
{
    wxFAIL_MSG("Regler::GetDrawingId");
    return d2aDrawingId_programming();
}

wxString Regler::GetModelKey() const
{
    wxFAIL_MSG("Regler::GetModelKey");
    return wxString();
}

void Regler::TakeOverEinAus(Zoco*, Regler*)
{
    wxFAIL_MSG("Regler::TakeOverEinAus");
}

void Regler::TakeOverBDB(Zoco*, Regler*)
{
    wxFAIL_MSG("Regler::TakeOverBDB");
}

void Regler::ConnUpdateQuiet(bool)
{
    wxFAIL_MSG("Regler::ConnUpdateQuiet");
}

ConnErgebnis Regler::ConnUpdateReport(wxString&, int&, int&)
{
    wxFAIL_MSG("Regler::ConnUpdateReport");
    return {};
}

bool Regler::ConnUpdateConfirm(Zoco*)
{
    wxFAIL_MSG("Regler::ConnUpdateConfirm");
    return false;
}

void Regler::GetElementTexte(std::vector<FindCategory>*, wxArrayString* selected, r700ElementIndex*) const
{
    wxFAIL_MSG("Regler::GetElementTexte");
    if (selected)
        selected->Clear();
}

// ------------------------------------------------------------ signal check

void Regler::CheckSignals(const d2aCanvasObjectList& objects, wxArrayString& report)
{
    std::map<wxString, int> takeOvers, handOvers;
    for (const ZocoSignal* signal : ZoObjekteDerKlasse<ZocoSignal>(objects)) {
        if (signal->GetSignalTyp() == SignalTyp::Von)
            ++takeOvers[signal->GetSignalName()];
        else if (signal->GetSignalTyp() == SignalTyp::Nach)
            ++handOvers[signal->GetSignalName()];
    }
    // The names of one table that the other lacks, with their total count.
    const auto unmatched = [](const std::map<wxString, int>& names, const std::map<wxString, int>& others,
                              int& total) {
        wxArrayString entries;
        total = 0;
        for (const auto& [name, count] : names) {
            if (others.count(name))
                continue;
            entries.Add(count == 1 ? name : name + wxString::Format(" (%dx)", count));
            total += count;
        }
        return entries;
    };
    int total = 0;
    wxArrayString entries = unmatched(handOvers, takeOvers, total);
    AppendReport(entries, report,
                 wxPLURAL("Signal-Übergabe ohne zugehörige Signal-Übernahme:",
                          "Signal-Übergaben ohne zugehörige Signal-Übernahme:", total));
    entries = unmatched(takeOvers, handOvers, total);
    AppendReport(entries, report,
                 wxPLURAL("Signal-Übernahme ohne zugehörige Signal-Übergabe:",
                          "Signal-Übernahmen ohne zugehörige Signal-Übergabe:", total));
}

void Regler::AppendReport(const wxArrayString& entries, wxArrayString& report, const wxString& heading)
{
    if (entries.empty())
        return;
    // Wide literals: the connection check reports groups of many lines, and
    // narrow ones were converted from the locale's encoding on every line.
    wxString text = heading;
    text << wxS('\n');
    for (const wxString& entry : entries)
        text << wxS("    ") << entry << wxS('\n');
    ZoConnGraph::AddFinding(report, text);
}

// ------------------------------------------------------------------- state

void Regler::SetModified(bool modified)
{
    m_modified = modified;
    if (m_drawing)
        m_drawing->SetUpdatesPending(true);
}

d2aDrawing* Regler::GetDrawing() const
{
    return m_drawing.Get();
}

void Regler::ShareDrawing(d2aDrawing* drawing)
{
    m_drawing = drawing;
}

void Regler::SetDrawing(d2aDrawing* drawing)
{
    m_drawing = drawing;
    if (drawing)
        drawing->SetParent(this);
}

void Regler::OnDrawingUpdate(d2aDrawingEvent& event)
{
    event.Skip();
    d2aCanvasObject* root = m_drawing ? m_drawing->GetRootObject() : nullptr;
    if (!root || GetName() == PreviewName)
        return;
    const std::int32_t hint = event.GetUpdateHint();
    if (hint & d2aUPDATE_FIRST) {
        d2aWalker_SetRegler(this).Start(root);
        if (m_modified && root->HasChildren())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (auto* element = ZoKindCast<Zoco>(child.Get()); element && !element->GetRelease())
                    element->SetModified();
    }
    // A pass after a change of the layers, and a direct full update, end
    // with the hint to redraw all instead.
    if (hint & (d2aUPDATE_AFTER | d2aUPDATE_ALL)) {
        m_modified = false;
        m_drawing->SetUpdatesPending(true);
    }
}

void Regler::OnCommandEvent(d2aCommandProcessorEvent& event)
{
    event.Skip();
}

// ----------------------------------------------------------- canvas object

bool Regler::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHitResult result =
        HitTestRectangle(hitEvent.x, hitEvent.y, 0, 0, m_width, m_height, ic.GetTransformedHitMargin());
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

d2aCanvasObject* Regler::PushInto(d2aCanvasObject*)
{
    return m_drawing ? m_drawing->GetRootObject() : nullptr;
}

bool Regler::LinkReference(d2aObject* other)
{
    if (auto* drawing = dynamic_cast<d2aDrawing*>(other)) {
        // A drawing that holds this controller (a crafted file) would hold
        // itself through it: neither would ever be freed.
        std::unordered_set<const d2aCanvasObject*> seen;
        if (ReglerTreeHolds(drawing->GetRootObject(), this, seen)) {
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                           _("Drawing %s refused: it holds its own controller"),
                                           d2aIdText(drawing->GetUniqueId()));
            return false;
        }
        SetDrawing(drawing);
        return true;
    }
    return Zoco::LinkReference(other);
}

void Regler::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    Zoco::DoWalker(parent, walker);
    if (m_drawing && WalksIntoDrawing(walker))
        m_drawing->Walker(this, walker);
}

// --------------------------------------------------------------------- XML

void Regler::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    Zoco::SaveMembers(parent, out, part, towrite);
    if (!m_drawing)
        return;
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("drawing", static_cast<long long>(m_drawing->GetUniqueId()));
        return;
    }
    if (m_drawing->GetCheck())
        return;
    // Held twice while it is written, so that its element carries the id
    // the attribute names. Its content is the root it has now: an imported
    // program put another root in place, and the drawing would otherwise
    // write the one it had before under the new root's id.
    const d2aSmrtPtr<d2aDrawing> shared(m_drawing);
    out.WriteStartElement("drawing");
    m_drawing->SaveObject(this, out, towrite, nullptr);
    out.WriteEndElement();
}

void Regler::Load(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    auto* pelko = dynamic_cast<d2aIOHandlerPelkoIn*>(&in);
    const bool whole = pelko && pelko->GetControllerRead() && !in.HasAttribute("refid");
    Zoco::Load(parent, in);
    if (whole)
        pelko->ControllerRead(*this);
}

void Regler::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        Zoco::LoadMembers(parent, in, part);
        if (in.HasAttribute("drawing"))
            in.ResolveOrAddLink(this, in.GetAttributeValue("drawing"));
        return;
    }
    // Files before the wrapper hold the bare drawing ahead of the children,
    // where the canvas reader would refuse it as a child: the properties
    // are read first, then the drawing, then the rest.
    if (in.AtStartTag("properties"))
        d2aObject::DoLoad(parent, in, part);
    LoadDrawing(in);
    Zoco::LoadMembers(parent, in, part);
    LoadDrawing(in);
}

void Regler::LoadDrawing(d2aIOHandlerXmlSerIn& in)
{
    const bool wrapped = in.AtStartTag("drawing");
    if (wrapped)
        in.Next();
    else if (!ElementIsKindOf(in, wxCLASSINFO(d2aDrawing)))
        return;
    in.Require(START_TAG, "o");
    d2aSmrtPtr<d2aDrawing> drawing(dynamic_cast<d2aDrawing*>(in.CreateTagObject(wxCLASSINFO(d2aDrawing))));
    if (!drawing)
        throw d2aIOHandlerXMLException(_("the controller's drawing cannot be created"),
                                       in.GetCurrentLineNumber(), in.GetCurrentColumnNumber());
    drawing->Load(this, in);
    if (wrapped) {
        drawing->SetDrawingId(d2aDrawingId_programming());
        in.Require(END_TAG, "drawing");
        in.Next();
    }
    SetDrawing(drawing.Get());
}

// ------------------------------------------------------- transfer element

void Regler::WriteTransfer(d2aIOHandlerXmlSerOut& out)
{
    // Every object is written in full once; repeated ones become references.
    if (m_drawing) {
        d2aWalker_SetCheck clear(false);
        clear.Start(m_drawing.Get());
    }
    SetCheck(false);
    out.WriteStartElementAttributes("pelko");
    out.WriteAttribute("srcprocid", static_cast<long long>(m_srcProcId));
    out.WriteAttribute("srcaddr", static_cast<long long>(m_srcAddr));
    out.WriteEndAttributes();
    d2aObjectList towrite;
    Save(nullptr, out, &towrite);
    out.WriteEndElement();
}

bool Regler::ReadTransfer(d2aIOHandlerXmlSerIn& in)
{
    try {
        while (in.GetEventType() != START_TAG && in.GetEventType() != END_DOCUMENT)
            in.Next();
        in.Require(START_TAG, "pelko");
        m_srcProcId = in.GetAttributeValueLongLong("srcprocid", m_srcProcId);
        m_srcAddr = in.GetAttributeValueLongLong("srcaddr", m_srcAddr);
        in.Next();
        Load(nullptr, in);
        in.Require(END_TAG, "pelko");
        in.LinkReferences(false);
    } catch (const d2aIOHandlerXMLException&) {
        in.SetError(d2aError_XMLparse);
        return false;
    }
    return in.GetError() == d2aError_NoError;
}

// ------------------------------------------------------ set-controller walk

bool d2aWalker_SetRegler::Start(d2aObject* object)
{
    // Every update pass walks the whole drawing: plain objects and pins are
    // passed without the walker's visit, symbol instances and the other
    // classes that walk members of their own take it.
    d2aWalkQuickly(*object, nullptr, *this, d2aWalkEvent_ObjectStart, true);
    return true;
}

bool d2aWalker_SetRegler::WalkTask(wxObject*, wxObject* object, int event)
{
    // A symbol instance is no element of its own; the walk goes on through
    // it into its cameleon's appearances, whose elements are reached here.
    // Every object of the drawing passes: whether it is an element is asked
    // once per class.
    if (event == d2aWalkEvent_ObjectStart)
        if (auto* element = ZoKindCast<Zoco>(object))
            element->SetRegler(m_regler);
    return true;
}

// ---------------------------------------------------------- replace program

// The controllers copy only the root of a program's drawing; its page grid
// belongs to the program as well. An import that gave its clone another
// page column would otherwise leave the elements it placed there beside
// every page of the controller's drawing (never printed), and undo would
// not take the column back. The command keeps the page setup of the state
// it replaced, as it keeps the root.
struct d2aCommand_ReglerReplaceProgram::KeptPages : std::optional<ZoDrawing::PageSetup> {
    using std::optional<ZoDrawing::PageSetup>::operator=;
};

// Where the view of the controller's drawing stood: the part of the world
// in sight, its scale and the area its bars scroll over.
struct d2aCommand_ReglerReplaceProgram::View {
    bool shown = false;
    double minX = 0, minY = 0, uppX = 0, uppY = 0;
    double scrollMinX = 0, scrollMinY = 0, scrollMaxX = 0, scrollMaxY = 0;

    // The active view of the drawing, when it shows the drawing.
    static d2aCanvas* CanvasOf(const d2aDrawing* drawing)
    {
        d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
        return part && drawing && part->GetDrawing() == drawing ? part->GetCanvas() : nullptr;
    }
    static View Of(const d2aDrawing* drawing)
    {
        View view;
        const d2aCanvas* canvas = CanvasOf(drawing);
        const d2aDrawer2D* drawer = canvas ? canvas->GetDrawingPart()->GetDrawer2D() : nullptr;
        if (!drawer || !drawer->GetMappingValid())
            return view;
        view = {true,
                drawer->GetVisibleMinX(),
                drawer->GetVisibleMinY(),
                drawer->GetUppX(),
                drawer->GetUppY(),
                canvas->GetScrollMinX(),
                canvas->GetScrollMinY(),
                canvas->GetScrollMaxX(),
                canvas->GetScrollMaxY()};
        return view;
    }
    void ShowIn(d2aCanvas& canvas) const
    {
        canvas.SetScrollMaximum(scrollMinX, scrollMinY, scrollMaxX, scrollMaxY);
        canvas.SetMappingUpp(minX, minY, uppX, uppY);
    }
};

d2aCommand_ReglerReplaceProgram::d2aCommand_ReglerReplaceProgram(Regler* regler, Regler* newProgram)
    : d2aCommand(true, d2aCommandId_ReglerReplaceProgram, NoCommandTypeId, wxString()), m_regler(regler),
      m_newProgram(newProgram), m_backup(regler ? regler->CreateNewObject() : nullptr),
      m_keptPages(std::make_unique<KeptPages>()), m_keptView(std::make_unique<View>())
{
    wxASSERT_MSG(regler && newProgram, "controller and new program");
}

d2aCommand_ReglerReplaceProgram::~d2aCommand_ReglerReplaceProgram() = default;

bool d2aCommand_ReglerReplaceProgram::Do()
{
    d2aDrawing* drawing = m_regler ? m_regler->GetDrawing() : nullptr;
    wxCHECK_MSG(drawing && m_newProgram && m_backup, false,
                "a controller with its drawing and a new program");
    m_keptRoot = drawing->GetRootObject();
    const auto grid = PageGridOf(drawing);
    *m_keptPages = PageSetupOf(drawing);
    *m_keptView = View::Of(drawing);
    m_backup->Assign(*m_regler, nullptr);
    // The new program is this command's alone: its root moves over instead
    // of being copied once more, and redo brings it back from the backup.
    d2aDrawing* newDrawing = m_newProgram->GetDrawing();
    const auto newPages = PageSetupOf(newDrawing);
    m_regler->Assign(*m_newProgram, newDrawing ? newDrawing->GetRootObject() : nullptr);
    SetPageSetupOf(m_regler->GetDrawing(), newPages);
    m_newProgram = nullptr;
    ShowProgram(grid);
    return true;
}

bool d2aCommand_ReglerReplaceProgram::Undo()
{
    d2aDrawing* drawing = m_regler ? m_regler->GetDrawing() : nullptr;
    wxCHECK_MSG(drawing && m_backup && m_keptRoot, false, "a controller with its drawing and a backup");
    d2aSmrtPtr<Regler> current(m_regler->CreateNewObject());
    wxCHECK_MSG(current, false, "a new controller of the model");
    current->Assign(*m_regler, nullptr);
    d2aSmrtPtr<d2aCanvasObject> currentRoot(drawing->GetRootObject());
    const auto grid = PageGridOf(drawing);
    const auto currentPages = PageSetupOf(drawing);
    const View currentView = View::Of(drawing);
    m_regler->Assign(*m_backup, m_keptRoot.Get());
    SetPageSetupOf(m_regler->GetDrawing(), *m_keptPages);
    ShowProgram(grid, m_keptView.get());
    // The state just replaced is what the next run brings back; the copy
    // itself becomes the backup.
    m_keptRoot = currentRoot;
    m_backup = current;
    *m_keptPages = currentPages;
    *m_keptView = currentView;
    return true;
}

void d2aCommand_ReglerReplaceProgram::ShowProgram(std::pair<std::int32_t, std::int32_t> gridBefore,
                                                  const View* view)
{
    d2aDrawing* drawing = m_regler->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root)
        return;
    // The copies' elements still name the controller they were copied from.
    d2aWalker_SetRegler(m_regler.Get()).Start(root);
    m_regler->SetModified(true);
    root->SetPending(true);
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    // Only the view of this drawing scrolls over its pages: another drawing
    // shown in the active part has a page grid of its own.
    if (part && part->GetDrawing() == drawing) {
        d2aCanvas* canvas = part->GetCanvas();
        const auto* pages = dynamic_cast<const ZoDrawing*>(drawing);
        if (canvas && pages && PageGridOf(drawing) != gridBefore) {
            double minX = 0, minY = 0, maxX = 0, maxY = 0;
            pages->GetPageScrollArea(minX, minY, maxX, maxY);
            canvas->SetScrollMaximum(minX, minY, maxX, maxY);
        }
        part->SetShowObject(root);
        if (canvas && view && view->shown) {
            view->ShowIn(*canvas);
        } else if (canvas && pages && !ReplacedProgramShowsAnything(*root)) {
            // Showing all of nothing would zoom into a box around the
            // origin: an empty program shows its pages, as a new one does.
            double minX = 0, minY = 0, maxX = 0, maxY = 0;
            pages->GetPageScrollArea(minX, minY, maxX, maxY);
            canvas->SetMappingWidthHeight(minX, minY, maxX - minX, maxY - minY);
        } else if (canvas) {
            canvas->SetMappingShowAll(true);
        }
        if (wxWindow* window = part->GetDisplayWindow())
            window->SetFocus();
    }
    if (ZoDocument* document = ZoDocument::GetCurrent())
        document->SetShowObject(root);
}

void Regler::NeuesDrawing()
{
    d2aHabitat* habitat = ZoGetHabitatRgl();
    const d2aDrawing* vorlage = habitat ? habitat->GetDrawingTemplate() : nullptr;
    wxCHECK_RET(vorlage, "no drawing template for controllers");
    auto* drawing = static_cast<d2aDrawing*>(vorlage->Clone(clone_deep));
    drawing->SetName("RGL Diagram");
    drawing->SetDrawingId(GetDrawingId());
    SetDrawing(drawing);
}
