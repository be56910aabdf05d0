/*
 * Builds, reads and writes a project as one canvas document, whose top drawing holds cameleons
 * under its root. OnNewDocument fills a new project with an outside world and, unless it is a
 * library, a device. OnOpenDocument has a reader fill the document through LoadFromStream; Load
 * takes the header first, then layers and drawing, and resolves the main and shown objects last.
 * Both ways of saving end in WriteAtomically, which writes a temporary output through SaveToStream
 * and commits it only when no error was recorded. The last error carries the outcome between these
 * steps, so it is cleared before a reader or writer runs and tested afterwards.
 */
#include "model/ZoDocument.h"

#include "common/ZOTranslation.h"
#include "model/RGLGeneric.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/ZoLoadNotes.h"
#include "model/ZoTempFileOutput.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <fstream>
#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDocument, d2aCanvasDocument);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoDocument, d2aCanvasDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_NEW, ZoDocument::OnNewDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_OPEN, ZoDocument::OnOpenDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_SAVE, ZoDocument::OnSaveDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_SAVE_AS, ZoDocument::OnSaveAsDocument)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

// A project's drawings of devices are the outside world's, whichever
// drawing was shown last: a programming drawing's habitat would give them
// its sizes of symbols and ports.
d2aHabitat* ZoDocumentHabitat()
{
    return ZoGetHabitatOutRgl();
}

// Diagrams, documents and programming drawings of the program are project
// drawings: the habitat's drawing template becomes one, with the layer
// setup and id the framework's template had.
void ZoDocumentUseProjectDrawings(d2aHabitat* habitat)
{
    // A template that is a ZoDrawing already stays, so a second document on the same habitat keeps
    // the one the first document installed.
    if (!habitat || wxDynamicCast(habitat->GetDrawingTemplate(), ZoDrawing))
        return;
    auto* drawing = new ZoDrawing(wxString(), habitat);
    // The id is taken while the habitat still hands out the old template; after SetDrawingTemplate
    // the same getter would give the new drawing.
    if (const d2aDrawing* old = habitat->GetDrawingTemplate())
        drawing->SetDrawingId(old->GetDrawingId());
    // One world unit is a hundredth of a millimetre.
    drawing->SetUnitsScale(0.01);
    habitat->SetDrawingTemplate(drawing);
}

// LoadHeader compares against the same "rgl" and "lib", so a change to either text has to be made
// in both places.
wxString ZoDocumentPurposeText(std::int32_t purpose)
{
    switch (purpose) {
    case ZoDocument::PurposeProject:
        return "rgl";
    case ZoDocument::PurposeLibrary:
        return "lib";
    default:
        return "none";
    }
}

// A message of a failed open or save with what went wrong, when it is
// known: after a colon, or on a line of its own after a full sentence.
wxString MessageWithReason(const wxString& message, const wxString& reason)
{
    if (reason.empty())
        return message;
    // With the reason "access denied", the message "Could not open a" becomes "Could not open a:
    // access denied", while "Could not save a." keeps its full stop and gets the reason on the
    // next line.
    return message.EndsWith(".") ? message + "\n" + reason : message + ": " + reason;
}

} // namespace

// Leaves a document with a top drawing, layers and a command processor, but without an outside
// world; OnNewDocument or Load brings the content. The top drawing is a deep clone of the
// habitat's template, or a plain ZoDrawing when there is no habitat or no fitting template.
ZoDocument::ZoDocument()
{
    d2aHabitat* habitat = ZoDocumentHabitat();
    // Has to come before the template is read below: the cast to ZoDrawing succeeds only once the
    // habitat's template has been exchanged.
    ZoDocumentUseProjectDrawings(habitat);
    const auto* model = habitat ? wxDynamicCast(habitat->GetDrawingTemplate(), ZoDrawing) : nullptr;
    ZoDrawing* top =
        model ? static_cast<ZoDrawing*>(model->Clone(clone_deep)) : new ZoDrawing(wxString(), habitat);
    top->SetName(PTR_("top"));
    top->SetHabitat(habitat);
    // A deep copy, so that later changes to the layers of this drawing stay out of the setup the
    // habitat keeps.
    if (habitat && habitat->GetLayerSetup())
        top->SetLayerSetup(static_cast<d2aLayers*>(habitat->GetLayerSetup()->Clone(clone_deep)));
    top->SetDrawingId(d2aDrawingId_cameleonrefs());
    SetDrawing(top);
    if (GetLayerSetup())
        GetLayerSetup()->SetRoot(nullptr, true);
    SetDescription(wxString());
    SetLibraryName("Not specified");
    SetDocumentTypeName("ZoDocument");
    SetFormatVersion(FormatVersion);
    // The cameleon root is set by a static call and not per document. Building or loading another
    // document moves it, so OnNewDocument sets it again before it adds a cameleon.
    d2aCameleon::SetCameleonRoot(top->GetRootObject());
    CreateCommandProcessor();
    // Every cameleon appended to the drawing goes into the cameleon root.
    top->ConnectEvent(d2aEVT_CAMELEON, this);
}

ZoDocument::~ZoDocument() = default;

// The purpose travels with the copy, since it decides how Save writes the document and whether
// cameleons can be orphans. The command processor is made anew for the copy.
ZoDocument::ZoDocument(const ZoDocument& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasDocument(other, options, refs), m_purpose(other.m_purpose)
{
    SetFormatVersion(FormatVersion);
    CreateCommandProcessor();
}

d2aObject* ZoDocument::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoDocument(*this, options, refs);
}

// Null when the drawing is of another class; LoadTopContent can install a clone of whatever
// drawing class the habitat's template has.
ZoDrawing* ZoDocument::GetTopDrawing() const
{
    return wxDynamicCast(GetDrawing(), ZoDrawing);
}

// Null without a command processor, without a current document, or when the current one is not a
// ZoDocument, so callers have to test the result.
ZoDocument* ZoDocument::GetCurrent()
{
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    return processor ? dynamic_cast<ZoDocument*>(processor->GetCurrentDocument()) : nullptr;
}

void ZoDocument::CreateCommandProcessor()
{
    d2aCanvasDocument::CreateCommandProcessor();
    d2aDocument::CreateCommandProcessor();
}

// One chooser serves all documents. As a static inside the function it is constructed at the first
// call, whichever of SetDeviceChooser and OnNewDocument comes first.
ZoDocument::DeviceChooser& ZoDocument::Chooser()
{
    static DeviceChooser chooser;
    return chooser;
}

// An empty chooser turns the question off: OnNewDocument then builds a project with an outside
// world but no device in it.
void ZoDocument::SetDeviceChooser(DeviceChooser chooser)
{
    Chooser() = std::move(chooser);
}

// Walks the whole top drawing with nothing passed over, and does nothing while there is no drawing
// or no root object.
void ZoDocument::ConnectTopEvents()
{
    d2aDrawing* top = GetDrawing();
    if (top && top->GetRootObject())
        ConnectTopEvents(*top->GetRootObject(), {});
}

// Connects this document to the matching objects from the given one downwards. The walker is local
// and gets only the address of passOver, so the set has to live just as long as this call. Load
// uses it to keep controllers it has connected already from being connected twice.
void ZoDocument::ConnectTopEvents(d2aObject& from, const std::unordered_set<const wxObject*>& passOver)
{
    // Changes of the cameleons and controllers count; the plain drawings
    // tell of their cameleons. One walk connects both.
    d2aWalker_ConnectEvent connect(this, d2aEVT_DRAWING_MODIFIED);
    connect.AddClassName("d2aCameleon");
    connect.AddClassInfo(wxCLASSINFO(Regler));
    // The order of these calls groups classes with events: the two classes above go with
    // d2aEVT_DRAWING_MODIFIED, and d2aDrawing, named after this call, goes with d2aEVT_CAMELEON.
    connect.AddEvent(d2aEVT_CAMELEON);
    connect.AddClassName("d2aDrawing");
    connect.SetPassOver(&passOver);
    connect.Start(&from);
}

// -------------------------------------------------------------- new project

void ZoDocument::OnNewDocument(d2aDocumentEvent& event)
{
    // The content is built first and the base handler runs after it, because that handler resets
    // the modification count; content added later could mark the fresh project as changed.
    d2aDrawing* top = GetDrawing();
    d2aCameleon::SetCameleonRoot(top->GetRootObject());
    // ZoGetOutsideWorldDrawing finds this cameleon by exactly this name, so the two texts have to
    // stay equal.
    auto* world = new d2aCameleon("outsideRGL", 10, 30, ZoDocumentHabitat());
    world->AddToRoot(false);
    auto* diagram = new d2aDiagram(world, 0, 0);
    diagram->SetPosXY(0, 50);
    diagram->SetName("The outside world");
    world->AddAppearance(diagram);
    d2aDrawing* outside = diagram->GetDrawing();
    if (outside) {
        outside->SetDrawingId(d2aDrawingId_physical());
        outside->ConnectEvent(d2aEVT_DRAWING_MODIFIED, this);
    }
    // A library describes no device, so the chooser is not asked and nothing is set to be shown.
    if (m_purpose != PurposeLibrary) {
        d2aSmrtPtr<Regler> device;
        // False from the chooser gives up the new document before SetMain and the base handler
        // run. True without a device is accepted and leaves the outside world empty, just as when
        // no chooser is set.
        if (Chooser() && !Chooser()(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, 1, device)) {
            event.SetSuccess(false);
            return;
        }
        if (device && outside) {
            device->SetPosXY(0, 0);
            outside->GetRootObject()->Append(device.Get());
            device->ConnectEvent(d2aEVT_DRAWING_MODIFIED, this);
            // The device's program is what the project shows first, not the outside world it was
            // put into; Save writes this choice as the "show" attribute.
            if (d2aDrawing* program = device->GetDrawing())
                SetShow(program->GetRootObject());
        }
    }
    if (outside)
        outside->SetName("outsideRGL");
    SetMain(world);
    // Flags, modification count, the default name as title and file name.
    d2aDocument::OnNewDocument(event);
    // Runs last so that the walk also meets the outside world and the device added above.
    ConnectTopEvents();
}

// ------------------------------------------------------------------- file

void ZoDocument::TagOrphanCameleons(bool tag, bool release)
{
    // The result guards the next call: OrphanCameleons and MarkOrphanCameleons go straight to the
    // root, and the former to its child list, without testing for null.
    if (DropRepeatedCameleons())
        MarkOrphanCameleons(OrphanCameleons(), tag, release);
}

// Removes second and later entries of the same cameleon from the root's children. False means only
// that there is no root or no child list; true says that the list exists, not that anything was
// dropped.
bool ZoDocument::DropRepeatedCameleons()
{
    d2aDrawing* top = GetDrawing();
    d2aCanvasObject* root = top ? top->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return false;
    d2aCanvasObjectList& children = *root->GetChildObjectList();
    std::unordered_set<const d2aCanvasObject*> seen;
    for (auto it = children.begin(); it != children.end();) {
        // The class name is compared exactly, so objects of derived classes are left alone, unlike
        // with the cast in OrphanCameleons.
        const bool cameleon = *it && wxStrcmp((*it)->GetClassInfo()->GetClassName(), L"d2aCameleon") == 0;
        // Identity counts, not the name: of the children A, B, A the second A fails to insert and
        // is erased, leaving A, B. The first entry still holds the object. Since erase returns the
        // next position, the iterator advances by itself only in the other branch.
        if (cameleon && !seen.insert(it->Get()).second)
            it = children.erase(it);
        else
            ++it;
    }
    return true;
}

// Orphans are cameleons directly under the root that are neither the main one nor used by an
// instance. A library has none, as its cameleons need no instance to belong there, and without a
// main cameleon none is singled out either. The root and its child list must exist.
std::vector<d2aCameleon*> ZoDocument::OrphanCameleons() const
{
    std::vector<d2aCameleon*> orphans;
    if (m_purpose == PurposeLibrary || !GetMain())
        return orphans;
    d2aCanvasObject* root = GetDrawing()->GetRootObject();
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon);
        if (cameleon && cameleon != GetMain())
            orphans.push_back(cameleon);
    }
    // Most projects hold no cameleon but the main one: then no walk over
    // the whole drawing is needed to find their instances.
    if (orphans.empty())
        return orphans;
    d2aWalker_FindCameleonInst instances;
    // One walk gathers the instances, then each candidate is checked against them. With the main
    // cameleon M and the others A and B, where only A has an instance, the candidates A, B shrink
    // to B.
    instances.Start(root);
    std::erase_if(orphans, [&](d2aCameleon* cameleon) { return instances.Uses(cameleon); });
    return orphans;
}

// Save calls this with tag set before writing and again without it afterwards, never releasing;
// Load untags and releases in one call. The cameleons are arranged at the end even when the list
// is empty.
void ZoDocument::MarkOrphanCameleons(const std::vector<d2aCameleon*>& orphans, bool tag, bool release)
{
    for (d2aCameleon* cameleon : orphans) {
        if (tag)
            d2aCanvasObject::PropIdTemporaryObject->SetValue(cameleon, true);
        else
            cameleon->RemoveProperty(d2aCanvasObject::PropIdTemporaryObject);
        if (release)
            cameleon->SetRelease(true);
    }
    GetDrawing()->ArrangeCameleons(6);
}

void ZoDocument::Save(wxObject*, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    ClearCheckFlags();
    // Writing changes no instance: the orphans tagged now are those to untag
    // afterwards. They are untagged also when the write gives up the main
    // cameleon, or a tag left behind would keep them out of every later file.
    std::vector<d2aCameleon*> orphans;
    if (DropRepeatedCameleons()) {
        orphans = OrphanCameleons();
        MarkOrphanCameleons(orphans, true, false);
    }
    // The temporary tags go on every path, also when a write fails.
    struct Untag {
        // The guard is declared after the vector it refers to, so it is destroyed first and the
        // reference still holds in its destructor.
        ZoDocument* document;
        const std::vector<d2aCameleon*>& orphans;
        ~Untag()
        {
            if (document->DropRepeatedCameleons())
                document->MarkOrphanCameleons(orphans, false, false);
        }
    } untag{this, orphans};

    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("pelko");
    out.WriteAttribute("classname", GetClassInfo()->GetClassName());
    d2aCanvasObject* root = GetDrawing()->GetRootObject();
    if (GetMain()) {
        bool direct = false;
        if (root && root->GetChildObjectList())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                direct |= child.Get() == GetMain();
        // The main object must be a cameleon directly under the root. Any other is dropped from
        // the document itself, not just from the file, and the root's id is written in its place.
        // A document that had no main object to begin with gets no "main" attribute.
        if (!direct || !wxDynamicCast(GetMain(), d2aCameleon))
            SetMain(nullptr);
        d2aCanvasObject* main = GetMain() ? GetMain() : root;
        out.WriteAttribute("main", static_cast<long long>(main->GetUniqueId()));
    }
    if (GetShow())
        out.WriteAttribute("show", static_cast<long long>(GetShow()->GetUniqueId()));
    out.WriteAttribute("mayEdit", GetMayEdit());
    out.WriteEndAttributes();
    // LoadHeader reads title, desc, version, purpose and libraryname strictly in this sequence. An
    // element written at another place would not be recognised there, so both functions have to
    // change together.
    out.WriteElement("title", GetPrintableName());
    out.WriteElement("desc", GetDescription());
    out.WriteElement("version", wxString(FormatVersion));
    out.WriteElement("purpose", ZoDocumentPurposeText(m_purpose));
    auto* pelkoOut = dynamic_cast<d2aIOHandlerPelkoOut*>(&out);
    // Where the assertion is off or passed over, another kind of handler still writes the file,
    // only without being told of the library purpose and the file version.
    wxASSERT_MSG(pelkoOut, "pelkoOutHandler");
    if (pelkoOut) {
        pelkoOut->SetBibliothek(m_purpose == PurposeLibrary);
        pelkoOut->SetDateiVersion(ZoProjektDatei::AktuelleVersion());
    }
    if (m_purpose == PurposeLibrary)
        out.WriteElement("libraryname", GetLibraryName());
    d2aObjectList written;
    // A caller's list is used when there is one; otherwise a local list serves for this single
    // call.
    GetDrawing()->SaveObject(this, out, towrite ? towrite : &written, nullptr);
    out.WriteNewLine();
    out.WriteEndElement();
    out.WriteEndDocument();
}

void ZoDocument::Load(wxObject*, d2aIOHandlerXmlSerIn& in)
{
    ClearCheckFlags();
    // END_DOCUMENT also ends the loop, so that input without any element does not keep it running;
    // the Require below then meets the wrong event.
    while (in.GetEventType() != START_TAG && in.GetEventType() != END_DOCUMENT)
        in.Next();
    in.Require(START_TAG, "pelko");
    // The attributes belong to the current start tag, so they are read before Next moves on. The
    // two ids are kept as text until the objects they point to have been read.
    const wxString main = in.GetAttributeValue("main");
    const wxString show = in.GetAttributeValue("show");
    const wxString mayEdit = in.GetAttributeValue("mayEdit");
    // A missing attribute means that editing is allowed. "true" in any case of letters does too,
    // and any other text forbids it.
    SetMayEdit(mayEdit.empty() || mayEdit.IsSameAs("true", false));
    in.Next();
    LoadHeader(in);
    // Each controller is connected as soon as it is read, while its many
    // objects are still in the cache; the walk over the whole drawing at
    // the end passes over them and connects the rest.
    std::unordered_set<const wxObject*> connected;
    // Held to the end, so that no object made meanwhile takes the place of
    // one in the set.
    std::vector<d2aSmrtPtr<Regler>> held;
    // The scope needs a name: it lasts until Load returns, whereas an unnamed temporary would be
    // gone before LoadTopContent reads the first controller.
    const ZoControllerReadScope connectOnRead(dynamic_cast<d2aIOHandlerPelkoIn*>(&in), [&](Regler& read) {
        // The controller is connected before it enters the set, since the walk passes over what is
        // in the set and would skip the controller itself.
        ConnectTopEvents(read, connected);
        connected.insert(&read);
        held.emplace_back(&read);
    });
    LoadTopContent(in);
    GetDrawing()->SetDrawingId(d2aDrawingId_cameleonrefs());
    in.Require(END_TAG, "pelko");
    // The file's own version has gone to the reader in LoadHeader. The document counts as current
    // from here on, which is also the version Save writes.
    SetFormatVersion(FormatVersion);
    if (GetDrawing()->GetRootObject())
        ConnectTopEvents(*GetDrawing()->GetRootObject(), connected);
    // Placed after the content, whose objects the ids name, and before TagOrphanCameleons, which
    // finds no orphans while no main cameleon is set.
    if (!main.empty())
        in.ResolveOrAdd(&MainHolder(), main);
    if (!show.empty())
        in.ResolveOrAdd(&ShowHolder(), show);
    TagOrphanCameleons(false, true);
}

// Each header element is optional but has its fixed place: one that is absent leaves the reader
// standing, and the next test looks at the same tag.
void ZoDocument::LoadHeader(d2aIOHandlerXmlSerIn& in)
{
    // On false neither the reader nor the field has changed. On true the reader stands behind the
    // element's end tag, ready for the next one.
    auto text = [&in](const char* tag, wxString& field) {
        if (!in.AtStartTag(tag))
            return false;
        field = in.GetContent();
        in.Next();
        in.Require(END_TAG, tag);
        in.Next();
        return true;
    };
    wxString value;
    if (text("title", value))
        SetTitle(value);
    SetDescription(text("desc", value) ? value : wxString());
    // The preset value survives when the element is absent, so a file without a version is read as
    // one of the current format.
    wxString version = FormatVersion;
    text("version", version);
    in.SetFormatVersion(version);
    auto* pelkoIn = dynamic_cast<d2aIOHandlerPelkoIn*>(&in);
    if (pelkoIn)
        pelkoIn->SetDateiVersion(d2aVersion(version));
    // A file without this element is a project. An unknown text raises the assertion and leaves
    // the purpose as it was.
    if (text("purpose", value)) {
        if (value == "lib")
            m_purpose = PurposeLibrary;
        else if (value == "rgl")
            m_purpose = PurposeProject;
        else
            wxFAIL_MSG("Assert failure");
    } else {
        m_purpose = PurposeProject;
    }
    wxASSERT_MSG(pelkoIn, "pelkoInHandler");
    if (pelkoIn)
        pelkoIn->SetBibliothek(m_purpose == PurposeLibrary);
    // Put back on every load, so that nothing from earlier content stays in a document that is
    // read into again.
    m_modbusRole = -1;
    m_completedOnLoad = false;
    if (text("libraryname", value))
        SetLibraryName(value);
    // Save writes no such element. It is skipped with all it contains, so that the reader arrives
    // at the layers or the drawing.
    if (in.AtStartTag("pagesetup")) {
        in.SkipSubTree();
        in.Require(END_TAG, "pagesetup");
        in.Next();
    }
}

void ZoDocument::LoadTopContent(d2aIOHandlerXmlSerIn& in)
{
    if (in.AtStartTag("o") && in.GetAttributeValue("classname") == "d2aLayers") {
        // An existing setup is reused and therefore emptied first; otherwise the layers from the
        // file would join those the constructor copied from the habitat.
        d2aSmrtPtr<d2aLayers> layers = GetLayerSetup() ? GetLayerSetup() : new d2aLayers;
        layers->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        layers->Load(nullptr, in);
        layers->UpdateIndexes();
        SetLayerSetup(layers.Get());
    }
    // A file that ends after its header or layers is accepted and keeps the top drawing the
    // document already has.
    if (!in.AtStartTag("o"))
        return;
    if (in.GetAttributeValue("classname") == "ZoDrawing") {
        GetDrawing()->Load(this, in);
        return;
    }
    // A file that holds the root object itself: a fresh top drawing reads it.
    d2aHabitat* habitat = ZoDocumentHabitat();
    const d2aDrawing* model = habitat ? habitat->GetDrawingTemplate() : nullptr;
    auto* top =
        model ? static_cast<d2aDrawing*>(model->Clone(clone_deep)) : new ZoDrawing(wxString(), habitat);
    top->SetName(PTR_("top"));
    SetDrawing(top);
    // The old root belonged to the drawing just replaced, so the new one has to be in place before
    // its content is read.
    d2aCameleon::SetCameleonRoot(top->GetRootObject());
    top->GetRootObject()->Load(top, in);
}

// The stream comes back on every path, so it does not tell success; callers look at GetLastError.
// A failure reports its particular cause first and then the general message, and leaves
// d2aError_CouldNotLoad behind.
std::istream& ZoDocument::LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader)
{
    if (!stream.good()) {
        TheGeneralGlobal->ReportError(d2aError_ImportObject, _("bad stream"));
    } else if (!reader) {
        TheGeneralGlobal->ReportError(
            d2aError_IOHandler,
            _("I/O handler must be != NULL, maybe template I/O handler not available in document template."));
    } else if (!reader->Load(stream, this)) {
        TheGeneralGlobal->ReportError(d2aError_CouldNotLoad,
                                      _("I/O handler error during loading this format."));
    } else {
        FinishLoad(3);
        return stream;
    }
    TheGeneralGlobal->ReportError(d2aError_CouldNotLoad, _("bad stream"));
    SetLastError(d2aError_CouldNotLoad);
    return stream;
}

// Null for the writer selects the Pelko handler made here. A success leaves the last error
// untouched, so the caller has to clear it beforehand to be able to read the outcome from it.
std::ostream& ZoDocument::SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer)
{
    d2aIOHandlerPelkoOut own;
    d2aIOHandlerStrOut* out = writer ? writer : &own;
    if (!stream.good()) {
        TheGeneralGlobal->ReportError(d2aError_SaveObject, _("bad stream"));
        SetLastError(d2aError_SaveObject);
    } else if (!out->CanSave(this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not capable of saving in this format."));
        SetLastError(d2aError_IOHandler);
    } else if (!out->Save(stream, this) || !stream.good()) {
        // A file that took no more (a full disk) is told by whoever opened
        // it, with the system's reason; only the writer's own failure is
        // told here.
        if (stream.good())
            TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                          _("template I/O handler error during saving in this format"));
        // A writer that fails on a good stream gives a message and d2aError_IOHandler. A writer
        // that reports success while the stream went bad gives d2aError_SaveFile and no message
        // here; WriteAtomically adds it.
        SetLastError(stream.good() ? d2aError_IOHandler : d2aError_SaveFile);
    }
    return stream;
}

// ---------------------------------------------------------- open and save

void ZoDocument::OnOpenDocument(d2aDocumentEvent& event)
{
    // The question about unsaved changes comes first, so that cancelling leaves both this document
    // and the chosen file untouched.
    if (SaveModified(true) == answerCancel) {
        event.Fail(d2aError_Canceled);
        return;
    }
    const wxString path = event.GetFileName().GetFullPath();
    // What killed saves of this project left beside it goes now.
    d2aAtomicFile::RemoveLeftovers(path);
    std::ifstream stream;
    wxString reason;
    ZoOpenInputStream(stream, path, std::ios::in | std::ios::binary, &reason);
    if (!stream.good()) {
        TheGeneralGlobal->ReportError(
            d2aError_FileCouldNotOpen,
            MessageWithReason(wxString::Format(_("Sorry, could not open file %s for loading"), path),
                              reason));
        event.Fail(d2aError_FileCouldNotOpen);
        return;
    }
    d2aDocumentTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate) {
        TheGeneralGlobal->ReportError(d2aError_NoDocTemplateRef, wxString());
        event.Fail(d2aError_NoDocTemplateRef);
        return;
    }
    // Cleared so that, after the search for a reader, an error set by the search can be told from
    // an older one.
    SetLastError(d2aError_NoError);
    // A refusal names the file, also while the document has no name yet.
    if (d2aIOHandlerStrIn* in = docTemplate->GetDocumentIOHandlerIn())
        in->SetFileName(wxFileName(path));
    d2aIOHandlerStrIn* reader = docTemplate->GetDocumentIOHandlerForLoad(stream, this);
    if (!reader) {
        // A search that found nothing but recorded no error still has to fail with one, so
        // d2aError_IOHandler stands in.
        event.Fail(GetLastError() == d2aError_NoError ? d2aError_IOHandler : GetLastError());
        return;
    }
    wxBusyCursor busy;
    SetLastError(d2aError_NoError);
    reader->SetFileName(wxFileName(path));
    // Has to exist before the reading starts, because it counts the values changed during the
    // load; the count is told at the very end.
    ZoLoadNotes::Reading reading;
    LoadFromStream(stream, reader);
    // Reading up to the end of a stream commonly sets the fail bit together with the end bit, so a
    // failed stream counts as an error only when the end was not reached.
    if (GetLastError() != d2aError_NoError || ((stream.fail() || stream.bad()) && !stream.eof())) {
        // The last message is the one the user reads first: it names the
        // file and what is wrong with it.
        const auto* xml = dynamic_cast<const d2aIOHandlerXMLPull*>(reader);
        TheGeneralGlobal->ReportError(
            d2aError_FileCouldNotOpen,
            MessageWithReason(wxString::Format(_("Sorry, could not Load file %s"), path),
                              xml ? xml->GetFailureReason() : wxString()));
        // What was read is not the project: the document is dropped, so
        // that no later save can put a part of it over the file.
        event.Fail(GetLastError() == d2aError_NoError ? d2aError_CouldNotLoad : GetLastError());
        return;
    }
    SetFilename(event.GetFileName(), true);
    Modify(false);
    // OnSaveDocument writes straight to the file only with this flag set; without it the user
    // would be asked for a name.
    SetDocumentSaved(true);
    UpdateAllViews(nullptr, hintLoaded, nullptr);
    // Told now, once for the file: the next save writes the changed values.
    if (const int changed = reading.GetChangedValues())
        TheGeneralGlobal->ReportWarning(
            d2aError_LoadFile,
            wxString::Format(
                wxPLURAL("Die Datei %s enthielt %d Wert außerhalb seines Bereichs; er wurde auf "
                         "einen zulässigen Wert geändert, den das nächste Speichern behält.",
                         "Die Datei %s enthielt %d Werte außerhalb ihrer Bereiche; sie wurden auf "
                         "zulässige Werte geändert, die das nächste Speichern behält.",
                         changed),
                path, changed));
}

// Saves to a temporary output that takes the place of the file only at Commit. On failure it
// reports, fails the event and returns false, with the document's name and modified state
// unchanged.
bool ZoDocument::WriteAtomically(d2aDocumentEvent& event, const wxString& path, bool notifyViews)
{
    d2aAtomicFile::RemoveLeftovers(path);
    ZoTempFileOutput file(path);
    // The system's reason (a full disk, a read-only folder) tells the user
    // what to mend; the writer's own failures have none.
    const auto failed = [&] {
        // Being a lambda, this asks for the system's reason at the moment of the failure, which
        // may come from opening, writing or committing.
        return MessageWithReason(wxString::Format(_("Die Datei %s konnte nicht gespeichert werden."), path),
                                 file.GetSystemReason());
    };
    if (!file.GetStream().good()) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, failed());
        event.Fail(d2aError_FileCouldNotOpen);
        return false;
    }
    d2aDocumentTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate) {
        TheGeneralGlobal->ReportError(d2aError_NoDocTemplateRef, wxString());
        event.Fail(d2aError_NoDocTemplateRef);
        return false;
    }
    {
        // The braces end the busy cursor before any message about a failure appears.
        wxBusyCursor busy;
        // SaveToStream tells its outcome through the last error alone; one left from earlier would
        // make a good save look failed.
        SetLastError(d2aError_NoError);
        d2aIOHandlerStrOut* writer = docTemplate->GetDocumentIOHandlerForSave(path, this);
        if (writer)
            writer->SetFileName(wxFileName(path));
        else
            // Without a writer for the format nothing is written.
            SetLastError(d2aError_IOHandler);
        if (writer)
            SaveToStream(file.GetStream(), writer);
    }
    if (GetLastError() != d2aError_NoError) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, failed());
        event.Fail(GetLastError());
        return false;
    }
    // Even after error-free writing the exchange of the files can fail, so it is reported like any
    // other failed save.
    if (!file.Commit()) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, failed());
        event.Fail(d2aError_SaveFile);
        return false;
    }
    // Changed only after the commit, so that a project that could not be saved still counts as
    // modified and asks before it is closed or replaced.
    Modify(false);
    SetFilename(wxFileName(path), notifyViews);
    SetDocumentSaved(true);
    return true;
}

void ZoDocument::OnSaveDocument(d2aDocumentEvent& event)
{
    // Nothing to write is no error: the event just reports no success, without a message.
    if (!IsModified() && GetDocumentSaved()) {
        event.SetSuccess(false);
        return;
    }
    const wxString path = event.GetFileName().GetFullPath();
    // A name alone is not enough, as a new project has a default name without ever having been
    // written; it goes on to the choice of a file below.
    if (!path.empty() && GetDocumentSaved()) {
        WriteAtomically(event, path, false);
        return;
    }
    if (!SaveAs(wxFileName(), 0))
        event.SetSuccess(false);
}

// Gives the chosen path, or an empty one when the user chooses none. The folder is that of the
// proposed name, or the template's when the name has none.
wxString ZoDocument::AskSaveAsPath(const wxFileName& proposed, const d2aDocumentTemplate& docTemplate) const
{
    d2aFileChoice choice;
    choice.parent = GetAssociatedWindow();
    choice.title = _("Speichern unter");
    choice.folder = proposed.GetPath().empty() ? docTemplate.GetDirectory() : proposed.GetPath();
    choice.name = proposed.GetFullName();
    // The filter appears twice, once to be read and once to be applied: the description "Project"
    // with the filter "*.abc" gives "Project (*.abc) |*.abc".
    choice.wildcard = docTemplate.GetDescription() + " (" + docTemplate.GetFileFilter() + ") |" +
                      docTemplate.GetFileFilter();
    choice.defaultExtension = docTemplate.GetDefaultExtension();
    // Two tabs on one file would each write over what the other saved: the
    // file of another open project is refused before anything is asked.
    choice.refusal = [this](const wxString& path) {
        // An empty answer accepts the path; any other text is the refusal, naming the document
        // that holds the file.
        const d2aDocument* other = OtherDocumentOn(path);
        if (!other)
            return wxString();
        return wxString::Format(ZOTr("Die Datei %s ist bereits als \"%s\" geöffnet.\nBitte wählen Sie "
                                     "einen anderen Namen oder schließen Sie zuerst \"%s\"."),
                                path, other->GetTitle(), other->GetTitle());
    };
    return d2aChooseFileToSave(choice);
}

// Null means the path is free: no command processor, or no other document with this file.
// Documents without a path are passed over, and SameAs compares file names rather than texts, so a
// relative and an absolute spelling of one path match.
const d2aDocument* ZoDocument::OtherDocumentOn(const wxString& path) const
{
    const d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (!processor)
        return nullptr;
    const wxFileName wanted(path);
    for (const d2aDocument* document : processor->GetDocuments())
        if (document != this && !document->GetFilename().GetFullPath().empty() &&
            document->GetFilename().SameAs(wanted))
            return document;
    return nullptr;
}

void ZoDocument::OnSaveAsDocument(d2aDocumentEvent& event)
{
    d2aDocumentTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate) {
        TheGeneralGlobal->ReportError(d2aError_NoDocTemplateRef, wxString());
        event.Fail(d2aError_NoDocTemplateRef);
        return;
    }
    wxString path = event.GetFileName().GetFullPath();
    // With saveAsNoDialog the path of the event is taken as it is; otherwise it only serves as the
    // proposal.
    if (!(event.GetFlags() & saveAsNoDialog))
        path = AskSaveAsPath(event.GetFileName(), *docTemplate);
    // Choosing no file is not a failure, so no message is shown and the document stays as it was.
    if (path.empty()) {
        event.SetSuccess(false);
        return;
    }
    wxFileName chosen(path);
    // With the default extension "abc", "plant" becomes "plant.abc" while "plant.old" stays. The
    // name is built again from the full path, and its part without the extension, "plant", becomes
    // the title.
    if (chosen.GetExt().empty()) {
        path += "." + docTemplate->GetDefaultExtension();
        chosen = wxFileName(path);
    }
    // The file carries the title it is saved under; a save that fails
    // leaves the document named as it was.
    const wxString title = GetTitle();
    SetTitle(chosen.GetName(), false);
    if (!WriteAtomically(event, path, true))
        SetTitle(title, false);
}

// Searches only the direct children of the root, and the first cameleon of that name decides: if
// it has no diagram or drawing, the result is null without looking further. A null document also
// gives null.
ZoDrawing* ZoGetOutsideWorldDrawing(ZoDocument* document)
{
    d2aDrawing* top = document ? document->GetDrawing() : nullptr;
    d2aCanvasObject* root = top ? top->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon);
        if (!cameleon || cameleon->GetName() != "outsideRGL")
            continue;
        d2aDiagram* diagram = cameleon->GetDiagram(false);
        if (!diagram || !diagram->GetDrawing())
            return nullptr;
        auto* drawing = wxDynamicCast(diagram->GetDrawing(), ZoDrawing);
        wxASSERT_MSG(drawing, "wxStaticCast() used incorrectly");
        return drawing;
    }
    return nullptr;
}
