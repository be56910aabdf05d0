/*
 * Builds two kinds of reference to a d2aCanvasDocument. The marker copies the document's file name
 * when it is constructed and derives tip and URI from that copy. The picture passes the drawing's
 * root object and a name to its d2aLibraryReference base, and asks the document again for the root
 * when it works out whether it is pending. The helpers that fetch file, root and name accept a
 * null document, so both classes can be made without one.
 */
#include <derav2a/editor/d2aCanvasDocumentReference.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <wx/filesys.h>
#include <wx/uri.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentReference2, d2aCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentReference, d2aLibraryReference);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasDocumentReference2, d2aCanvasObject)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aCanvasDocumentReference2::OnCanvasObjectMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    d2aFont DocumentReferenceFont()
    {
        // The stock font is a pointer that may be null; a default-built font stands in then.
        return d2aStockFontDefault ? *d2aStockFontDefault : d2aFont();
    }

    // The file of a document, empty without one.
    wxFileName DocumentReferenceFile(const d2aCanvasDocument* document)
    {
        return document ? document->GetFilename() : wxFileName();
    }

} // namespace

// ------------------------------------------------------------ the marker

d2aCanvasDocumentReference2::d2aCanvasDocumentReference2(double x, double y, d2aCanvasDocument* document)
    : m_document(document), m_file(DocumentReferenceFile(document))
{
    // Placed before the early return, so that a marker without a document still gets its position.
    SetPosXY(x, y);
    if (!document)
        return;
    SetObjectTip(m_file.GetFullPath(), 100, 0, 100, 0, DocumentReferenceFont());
    // The link escaped as a URI must be, so that following it finds the file.
    if (!m_file.GetFullName().empty())
        SetURI(wxURI(wxFileSystem::FileNameToURL(m_file)));
}

d2aCanvasDocumentReference2::d2aCanvasDocumentReference2(const d2aCanvasDocumentReference2& other,
                                                         d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_document(other.m_document), m_file(other.m_file)
{
}

d2aCanvasDocumentReference2::~d2aCanvasDocumentReference2() = default;

d2aObject* d2aCanvasDocumentReference2::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasDocumentReference2(*this, options, refs);
}

// ----------------------------------------------------------- the picture

namespace
{

d2aCanvasObject* DocumentReferenceRoot(const d2aCanvasDocument* document)
{
    // Looked up anew on each call, because loading can give the document another drawing and the
    // drawing another root. Null as soon as document, drawing or root is missing.
    d2aDrawing* drawing = document ? document->GetDrawing() : nullptr;
    return drawing ? drawing->GetRootObject() : nullptr;
}

wxString DocumentReferenceName(const d2aCanvasDocument* document)
{
    if (!document)
        return wxString();
    const wxFileName file = document->GetFilename();
    return file.GetFullName().empty() ? document->GetPrintableName() : file.GetFullName();
}

} // namespace

d2aCanvasDocumentReference::d2aCanvasDocumentReference()
    : d2aCanvasDocumentReference(0, 0, nullptr, 100, DocumentReferenceFont(), 100, 100)
{
}

// The base is constructed before m_document, so root and name have to come from the parameter; the
// member cannot be read yet.
d2aCanvasDocumentReference::d2aCanvasDocumentReference(double x, double y, d2aCanvasDocument* document,
                                                       double size, const d2aFont& font, int imageWidth,
                                                       int imageHeight)
    : d2aLibraryReference(x, y, DocumentReferenceRoot(document), DocumentReferenceName(document), size, font,
                          imageWidth, imageHeight),
      m_document(document)
{
    // Two of the tip's numbers follow the size: 100 gives 50 and 20.
    if (document)
        SetObjectTip(document->GetFilename().GetFullPath(), size * 0.5, 0, size / 5, 0,
                     DocumentReferenceFont());
}

d2aCanvasDocumentReference::d2aCanvasDocumentReference(const d2aCanvasDocumentReference& other,
                                                       d2aCloneOptions options, d2aRefMap* refs)
    : d2aLibraryReference(other, options, refs), m_document(other.m_document)
{
}

d2aCanvasDocumentReference::~d2aCanvasDocumentReference() = default;

d2aObject* d2aCanvasDocumentReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasDocumentReference(*this, options, refs);
}

void d2aCanvasDocumentReference::DependencyPending(d2aWalkerIOHandler& walker)
{
    // The base decides first. The root's flag can then add pending but never take it away, and it
    // is read here without being changed.
    d2aLibraryReference::DependencyPending(walker);
    const d2aCanvasObject* root = DocumentReferenceRoot(m_document.Get());
    if (!GetPending() && root && root->GetPending())
        SetPending(true);
}
