// The CVG header of a canvas document: the `cvg` element with its object
// ids, the texts, then the layer table and the drawing.
#include <derav2a/editor/d2aCanvasDocument.h>

#include <derav2a/canvas/d2aCameleonXml.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

void d2aCanvasDocument::ClearChecks()
{
    // The count covers all objects, so both walks are spared when nothing is marked.
    if (d2aObject::CheckedObjects() == 0)
        return;
    d2aWalker_SetCheck clear(false);
    if (m_drawing)
        clear.Start(m_drawing.Get());
    if (m_layers)
        clear.Start(m_layers.Get());
}

// The order of the elements is a contract with Load, which expects the texts in just this
// sequence, then the layer table, then the drawing.
void d2aCanvasDocument::Save(wxObject*, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    ClearChecks();
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg");
    out.WriteAttribute("classname", GetClassInfo()->GetClassName());
    for (const auto& [name, object] :
         {std::pair{"main", &m_main}, std::pair{"show", &m_show}, std::pair{"start", &m_start}})
        if (*object)
            out.WriteAttribute(name, static_cast<long long>((*object)->GetUniqueId()));
    out.WriteAttribute("multiroot", m_multiRoot);
    out.WriteAttribute("mayEdit", m_mayEdit);
    out.WriteEndAttributes();
    out.WriteElement("title", GetPrintableName());
    out.WriteElement("desc", m_description);
    out.WriteElement("libraryname", m_libraryName);
    out.WriteElement("version", m_version);
    if (m_layers) {
        // A list of its own keeps whatever the layer table collects out of towrite, which goes to
        // the drawing.
        d2aObjectList fresh;
        m_layers->Save(this, out, &fresh);
    }
    m_drawing->SaveObject(this, out, towrite, nullptr);
    out.WriteNewLine();
    out.WriteEndElement();
    out.WriteEndDocument();
}

void d2aCanvasDocument::Load(wxObject*, d2aIOHandlerXmlSerIn& in)
{
    ClearChecks();
    // Stopping at the end of the document keeps an input without any tag from looping; Require
    // then meets the mismatch.
    while (in.GetEventType() != START_TAG && in.GetEventType() != END_DOCUMENT)
        in.Next();
    in.Require(START_TAG, "cvg");
    // Ids are kept as strings, because the objects they name are read only with the content
    // further down.
    wxString ids[3];
    const char* names[3] = {"main", "show", "start"};
    for (int i = 0; i < 3; ++i)
        ids[i] = d2aReadIdAttribute(in, names[i]);
    // A missing multiroot keeps the present value, whereas a missing mayEdit means true.
    if (in.HasAttribute("multiroot"))
        m_multiRoot = in.GetAttributeValue("multiroot") == "true";
    m_mayEdit = in.GetAttributeValue("mayEdit", "true") == "true";
    in.Next();
    LoadHeaderTexts(in);
    // Told to the reader before layers and drawing are read through it.
    in.SetFormatVersion(m_version);
    if (in.AtStartTag("o") && in.GetAttributeValue("classname") == "d2aLayers") {
        // An existing table is emptied and refilled rather than replaced, so pointers to it stay
        // valid. A file without a layer table leaves it untouched.
        if (m_layers)
            m_layers->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        else
            m_layers = new d2aLayers;
        m_layers->Load(nullptr, in);
        m_layers->UpdateIndexes();
    }
    // Called even if the file had no layer table, and before the drawing is read.
    LayersLoaded();
    LoadContent(in);
    in.Require(END_TAG, "cvg");
    d2aSmrtPtr<d2aObject>* holders[3] = {&m_main, &m_show, &m_start};
    for (int i = 0; i < 3; ++i)
        if (!ids[i].empty())
            in.ResolveOrAdd(holders[i], ids[i]);
}

void d2aCanvasDocument::LoadHeaderTexts(d2aIOHandlerXmlSerIn& in)
{
    bool versionRead = false;
    // Each text may be missing, but the order is fixed, as each tag is tried once: a desc ahead of
    // the title would leave the title and what follows unread. The null field marks the title,
    // which goes through SetTitle.
    for (const auto& [tag, field] :
         {std::pair{"title", static_cast<wxString*>(nullptr)}, std::pair{"desc", &m_description},
          std::pair{"libraryname", &m_libraryName}, std::pair{"version", &m_version}}) {
        if (!in.AtStartTag(tag))
            continue;
        const wxString text = in.GetContent();
        if (field)
            *field = text;
        else
            SetTitle(text);
        versionRead |= field == &m_version;
        in.Next();
        in.Require(END_TAG, tag);
        in.Next();
    }
    // Without this, loading into a used document would keep the version of the earlier file.
    if (!versionRead)
        m_version = "1";
}

void d2aCanvasDocument::LoadContent(d2aIOHandlerXmlSerIn& in)
{
    if (!in.AtStartTag("o"))
        return;
    if (in.GetAttributeValue("classname") == "d2aDrawing") {
        m_drawing->Load(this, in);
        return;
    }
    // A file that holds the root object itself.
    wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aCanvasObject));
    auto* root = dynamic_cast<d2aCanvasObject*>(created);
    if (!root) {
        // Passes over the element, so that Load can go on to the closing cvg tag.
        d2aSkipUncreatedObject(created, in, false);
        return;
    }
    // Holds the root while it loads, before the drawing takes it.
    const d2aCanvasObjectPtr keep(root);
    AdoptDrawing(new d2aDrawing);
    m_drawing->SetLayerSetup(m_layers.Get());
    root->Load(this, in);
    m_drawing->SetRootObject(root);
    // Comes last, since the root's children exist only after its Load.
    m_drawing->SetRootRecursive();
}
