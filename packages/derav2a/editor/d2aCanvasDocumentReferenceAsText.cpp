/*
 * Keeps the file of a link text in step with its shown text, URI and tip, and lets the user change
 * the file by editing its path. ShowFile derives the display from m_file; SetFileName, loading and
 * the constructors that take a file or a document end in it. Editing runs on a copy: DoStartEdit
 * shows the path there, and DoEndEdit turns the edited text into a LinkedFileChange on the
 * original, submitted to the drawing's command processor if there is one.
 */
#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/filesys.h>
#include <wx/uri.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentReferenceAsText, d2aText);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasDocumentReferenceAsText, d2aText)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aCanvasDocumentReferenceAsText::OnCanvasObjectMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    const d2aCommandId d2aCommandId_ChangeLinkedFile{"ChangeLinkedFile"};

    // Exchanges the file and the shown text of a link text, so that undoing an
    // edited path gives back the old link together with what it showed.
    class LinkedFileChange : public d2aCommand
    {
    public:
        LinkedFileChange(d2aCanvasDocumentReferenceAsText* link, const wxFileName& file)
            : d2aCommand(true, d2aCommandId_ChangeLinkedFile, NoCommandTypeId), m_link(link), m_file(file)
        {
        }
        // Swaps the held file and text with the link's, which is why Undo can simply call it
        // again. First run, from a.cvg showing "a" to b.cvg: the link derives "b" and the command
        // keeps a.cvg and "a". The next run puts those back and keeps b.cvg and "b".
        bool Do() override
        {
            // A copy, since GetFileName returns a reference to the member that SetFileName
            // overwrites.
            const wxFileName file = m_link->GetFileName();
            const wxString text = m_link->GetText();
            m_link->SetFileName(m_file);
            // Must follow SetFileName, which has just replaced the text by one derived from the
            // file; the kept text may differ from that. On the first run there is none to restore.
            if (m_textKept)
                m_link->SetText(m_text);
            m_file = file;
            m_text = text;
            m_textKept = true;
            m_link->SetPending(true);
            return true;
        }
        bool Undo() override { return Do(); }

    private:
        // Counted, so the link outlives its removal from the drawing while this command can still
        // be undone.
        d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> m_link;
        wxFileName m_file;
        wxString m_text;
        bool m_textKept = false;
    };

} // namespace

d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText()
    : d2aText("not specified", 0, 0, d2aStockFontDefault ? *d2aStockFontDefault : d2aFont(), 0, false, 9)
{
}

// The size parameter has no effect; d2aText gets a fixed 0.
d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText(const wxFileName& file, double x, double y,
                                                                   const d2aFont& font, double, bool up,
                                                                   int alignment)
    : d2aText(file.GetFullPath(), x, y, font, 0, up, alignment), m_file(file)
{
    // Replaces the full path given to the base by the form the flags ask for: with their defaults
    // /lib/part.cvg shows "part".
    ShowFile(true);
}

d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText(d2aCanvasDocument* document, double x,
                                                                   double y, const d2aFont& font, double,
                                                                   bool up, int alignment)
    : d2aText("not specified", x, y, font, 0, up, alignment), m_document(document)
{
    if (document && !document->GetFilename().GetFullName().empty())
        m_file = document->GetFilename();
    // False without a named file, which leaves "not specified" standing and sets neither URI nor
    // tip.
    ShowFile(!m_file.GetFullName().empty());
}

d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText(
    const d2aCanvasDocumentReferenceAsText& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aText(other, options, refs), m_document(other.m_document), m_file(other.m_file),
      m_nameOnly(other.m_nameOnly), m_withoutExtension(other.m_withoutExtension)
{
}

d2aCanvasDocumentReferenceAsText::~d2aCanvasDocumentReferenceAsText() = default;

d2aObject* d2aCanvasDocumentReferenceAsText::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasDocumentReferenceAsText(*this, options, refs);
}

wxString d2aCanvasDocumentReferenceAsText::LinkText(const wxFileName& file)
{
    // The toolkit's file URL: "file:///" and the folder with forward
    // slashes, escaped as a URI must be.
    wxFileName folder(file.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR), wxEmptyString);
    wxString link = wxFileSystem::FileNameToURL(folder);
    if (!link.EndsWith("/"))
        link += "/";
    return link;
}

void d2aCanvasDocumentReferenceAsText::SetFileName(const wxFileName& file)
{
    m_file = file;
    ShowFile(true);
}

// For /lib/part.cvg: the whole path without m_nameOnly, "part.cvg" with m_nameOnly alone, "part"
// with both flags.
wxString d2aCanvasDocumentReferenceAsText::ShownText(const wxFileName& file) const
{
    return !m_nameOnly ? file.GetFullPath() : m_withoutExtension ? file.GetName() : file.GetFullName();
}

void d2aCanvasDocumentReferenceAsText::ShowFile(bool withText)
{
    if (withText)
        SetText(ShownText(m_file));
    if (m_file.GetFullName().empty())
        return;
    SetURI(wxURI(wxFileSystem::FileNameToURL(m_file)));
    SetObjectTip(LinkText(m_file), 100, 0, 100, 0, d2aStockFontDefault ? *d2aStockFontDefault : d2aFont());
}

void d2aCanvasDocumentReferenceAsText::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out,
                                              d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    d2aText::DoSave(parent, out, part, towrite);
    // The attribute can be written only in the attribute part. Document and flags are not stored,
    // so a link read back has a file but no document to open.
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("filename", m_file.GetFullPath());
}

void d2aCanvasDocumentReferenceAsText::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in,
                                              d2aXmlSerIOMode part)
{
    d2aText::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    // A missing attribute gives an empty file name, for which ShowFile sets no URI or tip.
    m_file = wxFileName(in.GetAttributeValue("filename", ""));
    // The stored text stays what is shown.
    ShowFile(false);
}

// ------------------------------------------------------------------ editing

bool d2aCanvasDocumentReferenceAsText::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    // On an edit copy the path comes from the original; an object without one uses its own file.
    auto* original = wxDynamicCast(GetOriginal(), d2aCanvasDocumentReferenceAsText);
    RemoveProperty(PropIdObjecttip, true);
    // Set before the base starts the edit, so that the user edits the path and not the short name.
    SetText((original ? original->m_file : m_file).GetFullPath());
    return d2aText::DoStartEdit(editmode, editstyle);
}

void d2aCanvasDocumentReferenceAsText::DoEndEdit()
{
    d2aText::DoEndEdit();
    auto* original = wxDynamicCast(GetOriginal(), d2aCanvasDocumentReferenceAsText);
    if (!original)
        return;
    const wxFileName file(GetText());
    // The same path counts as unchanged only if the original also shows the text derived from it.
    // With a stored text "my part" for /lib/part.cvg, ending the edit still submits a change,
    // which makes the text "part".
    if (file.GetFullPath() == original->m_file.GetFullPath() && original->GetText() == ShownText(file))
        return;
    auto* change = new LinkedFileChange(original, file);
    // The copy's own root serves only when the original has none.
    d2aDrawing* drawing = original->GetRoot() ? original->GetRoot() : GetRoot();
    if (d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr) {
        processor->Submit(change);
        return;
    }
    // No history to keep it in: the change is made all the same.
    d2aSmrtPtr<d2aCommand> held(change);
    // The counted pointer releases the command on return, so this change cannot be undone.
    held->Do();
}

void d2aCanvasDocumentReferenceAsText::OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    d2aDocumentCommandProcessor* manager = d2aDocviewProcessor();
    // Without both keys, a document and the manager, the event is skipped and so passed on to
    // other handlers.
    if (!mouse.ControlDown() || !mouse.ShiftDown() || !m_document || !manager) {
        event.Skip();
        return;
    }
    d2aSmrtPtr<d2aDocument> document(m_document.Get());
    manager->FileOpenCheck(document, m_file, true);
}
