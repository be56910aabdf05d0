// Objects of a drawing that point at another canvas document: a plain
// marker that holds the document and carries its file as URI and tip, and a
// library picture of the root of the document's drawing, named by the
// document, that is redrawn whenever that drawing changes. Both hold their
// document counted and share it with their clones; neither stores it in
// the CVG file.
#pragma once

#include <derav2a/canvas/d2aLibraryReference.h>

#include <wx/filename.h>

class d2aCanvasDocument;
class d2aCanvasObjectMouseEvent;

class d2aCanvasDocumentReference2 : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocumentReference2);
    wxDECLARE_EVENT_TABLE();

public:
    // Made by class name: at the origin, without a document.
    d2aCanvasDocumentReference2() : d2aCanvasDocumentReference2(0, 0, nullptr) {}
    d2aCanvasDocumentReference2(double x, double y, d2aCanvasDocument* document);
    d2aCanvasDocumentReference2(const d2aCanvasDocumentReference2& other, d2aCloneOptions options,
                                d2aRefMap* refs);
    ~d2aCanvasDocumentReference2() override;

    d2aCanvasDocument* GetDocument() const { return m_document.Get(); }
    const wxFileName& GetFileName() const { return m_file; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The mouse never finds it.
    bool DoIsHitWorld(d2aIterC&, d2aHitEvent&) override { return false; }

private:
    // Mouse events that reach it anyway end here.
    void OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent&) {}

    d2aSmrtPtr<d2aCanvasDocument> m_document;
    wxFileName m_file;
};

class d2aCanvasDocumentReference : public d2aLibraryReference
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocumentReference);

public:
    // Made by class name: no document, size 100, a picture of 100 by 100.
    d2aCanvasDocumentReference();
    // Named by the document's file (name and extension), or by its
    // printable name while it has no file; the tip is the file's path.
    d2aCanvasDocumentReference(double x, double y, d2aCanvasDocument* document, double size,
                               const d2aFont& font, int imageWidth, int imageHeight);
    d2aCanvasDocumentReference(const d2aCanvasDocumentReference& other, d2aCloneOptions options,
                               d2aRefMap* refs);
    ~d2aCanvasDocumentReference() override;

    d2aCanvasDocument* GetDocument() const { return m_document.Get(); }

    // Pending whenever the root of the referenced drawing is.
    void DependencyPending(d2aWalkerIOHandler& walker) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aSmrtPtr<d2aCanvasDocument> m_document;
};
