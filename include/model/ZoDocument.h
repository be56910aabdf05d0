// The project document (`*.pdw`) and the element library (`*.lib`): a
// canvas document whose top drawing, a ZoDrawing named "top", holds every
// cameleon of the file in its root. A project's main object is the outside
// world, the cameleon "outsideRGL" whose diagram "The outside world" holds
// the placed devices; its shown object is the root of the first device's
// programming drawing. Reading and writing the file, the version rule and
// the open and save requests with their atomic writes are here too.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

class Regler;
class d2aDocumentTemplate;
class d2aCameleon;
class ZoDrawing;
class wxWindow;

class ZoDocument : public d2aCanvasDocument
{
    wxDECLARE_DYNAMIC_CLASS(ZoDocument);
    wxDECLARE_EVENT_TABLE();

public:
    // Purposes of a document, and their file values "rgl" and "lib".
    enum : std::int32_t { PurposeProject = 1, PurposeLibrary = 2 };
    // The format version every file is written with.
    static constexpr const char* FormatVersion = "1.0.20";

    ZoDocument();
    ZoDocument(const ZoDocument& other, d2aCloneOptions options, d2aRefMap* refs);
    ~ZoDocument() override;

    std::int32_t GetPurpose() const { return m_purpose; }
    void SetPurpose(std::int32_t purpose) { m_purpose = purpose; }
    bool IsLibrary() const { return m_purpose == PurposeLibrary; }
    // The Modbus role chosen for every element while an old library loads;
    // -1 for none.
    std::int32_t GetModbusRole() const { return m_modbusRole; }
    void SetModbusRole(std::int32_t role) { m_modbusRole = role; }
    // Set by element loaders that completed what the file lacked; such a
    // library is saved again.
    bool GetCompletedOnLoad() const { return m_completedOnLoad; }
    void SetCompletedOnLoad(bool completed) { m_completedOnLoad = completed; }

    ZoDrawing* GetTopDrawing() const;
    d2aCanvasObject* GetShowObject() const { return GetShow(); }
    void SetShowObject(d2aCanvasObject* object) { SetShow(object); }

    // The document command processor's current document when it is a
    // project document; none otherwise.
    static ZoDocument* GetCurrent();

    using d2aDocument::Save;
    // The whole file: header elements, then the top drawing.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;
    std::istream& LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader) override;
    std::ostream& SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer) override;
    // A plain processor without limit for the document; the drawing keeps
    // its own.
    void CreateCommandProcessor() override;

    // Cameleons of a project that no instance uses: tagged as temporary so
    // that they are not written, untagged again, or released after a load.
    // Libraries keep every cameleon. The root's cameleons are arranged in
    // rows of six afterwards.
    void TagOrphanCameleons(bool tag, bool release);

    // Asks which device a new project starts with: false when the user
    // cancelled, else device is the device built (none for no device).
    // Installed by the room that knows the device models.
    using DeviceChooser = std::function<bool(wxWindow* parent, int preselected, d2aSmrtPtr<Regler>& device)>;
    static void SetDeviceChooser(DeviceChooser chooser);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    void OnNewDocument(d2aDocumentEvent& event);
    void OnOpenDocument(d2aDocumentEvent& event);
    void OnSaveDocument(d2aDocumentEvent& event);
    void OnSaveAsDocument(d2aDocumentEvent& event);

private:
    // The parts of TagOrphanCameleons, so that a save looks for the orphans
    // once for tagging and untagging: drops repeated cameleons from the
    // root's children (false when the root has none), finds the orphans,
    // and tags, untags or releases them and arranges the cameleons.
    bool DropRepeatedCameleons();
    std::vector<d2aCameleon*> OrphanCameleons() const;
    void MarkOrphanCameleons(const std::vector<d2aCameleon*>& orphans, bool tag, bool release);
    // Connects the document to the events of the objects of its top
    // drawing, or of the objects below from, leaving out those in passOver
    // with all they hold (connected before).
    void ConnectTopEvents();
    void ConnectTopEvents(d2aObject& from, const std::unordered_set<const wxObject*>& passOver);
    void LoadHeader(d2aIOHandlerXmlSerIn& in);
    void LoadTopContent(d2aIOHandlerXmlSerIn& in);
    // Writes the document atomically to path; the event fails with the
    // message on any error, and the old file stays as it was.
    bool WriteAtomically(d2aDocumentEvent& event, const wxString& path, bool notifyViews);
    // The file chosen in the save dialog for the name proposed, with its
    // extension; never the file of another open document. Empty when
    // cancelled.
    wxString AskSaveAsPath(const wxFileName& proposed, const d2aDocumentTemplate& docTemplate) const;
    // The other open document that holds the file at path, if any.
    const d2aDocument* OtherDocumentOn(const wxString& path) const;
    static DeviceChooser& Chooser();

    std::int32_t m_purpose = PurposeProject;
    std::int32_t m_modbusRole = -1;
    bool m_completedOnLoad = false;
};

// The drawing of the document's outside world, or none.
ZoDrawing* ZoGetOutsideWorldDrawing(ZoDocument* document);
