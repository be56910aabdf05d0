// The project document: a document of drawing pages whose controllers own
// their programming drawings. It remembers the object it shows (written to
// the project file as "show"), which follows the programming drawing's
// root when a controller's program is replaced.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/docview/d2aDocument.h>

class ZoDocument : public d2aDocument
{
public:
    using d2aDocument::d2aDocument;

    d2aCanvasObject* GetShowObject() const { return m_showObject.Get(); }
    void SetShowObject(d2aCanvasObject* object) { m_showObject = object; }

    // The document command processor's current document when it is a
    // project document; none otherwise.
    static ZoDocument* GetCurrent();

private:
    d2aSmrtPtr<d2aCanvasObject> m_showObject;

    // Registered by name: the document templates make project documents
    // from the class.
    wxDECLARE_DYNAMIC_CLASS(ZoDocument);
};
