// A text that links to a document file: it shows the file's name (or its
// whole path), carries the file's URI and, as its tip, the folder's link,
// and stores the path in the attribute "filename" of its CVG element. The
// user edits the whole path in place; with Control and Shift held, a
// mouse event on a text that refers to a document opens that document.
#pragma once

#include <derav2a/canvas/d2aText.h>

#include <wx/filename.h>

class d2aCanvasDocument;
class d2aCanvasObjectMouseEvent;

class d2aCanvasDocumentReferenceAsText : public d2aText
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocumentReferenceAsText);
    wxDECLARE_EVENT_TABLE();

public:
    // Made by class name: no file, at the origin, aligned 9.
    d2aCanvasDocumentReferenceAsText();
    // up makes following lines go towards +y, as for the plain text.
    d2aCanvasDocumentReferenceAsText(const wxFileName& file, double x, double y, const d2aFont& font,
                                     double size, bool up, int alignment);
    // Shows "not specified" until the document's file names it.
    d2aCanvasDocumentReferenceAsText(d2aCanvasDocument* document, double x, double y, const d2aFont& font,
                                     double size, bool up, int alignment);
    d2aCanvasDocumentReferenceAsText(const d2aCanvasDocumentReferenceAsText& other, d2aCloneOptions options,
                                     d2aRefMap* refs);
    ~d2aCanvasDocumentReferenceAsText() override;

    const wxFileName& GetFileName() const { return m_file; }
    d2aCanvasDocument* GetDocument() const { return m_document.Get(); }
    // Shown text, URI and tip follow the file.
    void SetFileName(const wxFileName& file);
    // The URI of the folder of a file, with a trailing slash.
    static wxString LinkText(const wxFileName& file);

    // The edit copy shows the whole path, without the tip.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    // The original takes the edited text as its file, as one step.
    void DoEndEdit() override;

protected:
    D2A_DECLARE_COPY_AND_XML()

    void OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event);

private:
    // The file as the two flags show it.
    wxString ShownText(const wxFileName& file) const;
    void ShowFile(bool withText);

    d2aSmrtPtr<d2aCanvasDocument> m_document;
    wxFileName m_file;
    bool m_nameOnly = true;
    bool m_withoutExtension = true;
};
