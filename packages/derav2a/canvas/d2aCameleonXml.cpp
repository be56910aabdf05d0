/*
 * Writes objects that several owners share inside an element of the owner's, and reads them back
 * either as the object or as the id of one written elsewhere. The cameleon uses this for its
 * drawing: the attribute part saves and links the drawing's id, the content part the drawing
 * itself. Ids travel as text, so that a link can wait under the same key the object is later
 * registered with. LinkReference joins a drawing that turns up by its id.
 */
#include <derav2a/canvas/d2aCameleonXml.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

void d2aSaveWrappedObject(d2aObject* self, d2aObject* object, const char* element, d2aIOHandlerXmlSerOut& out,
                          d2aObjectList* towrite)
{
    // The check mark stands for "written already". Not even an empty element is written then, so
    // readers have to test for the start tag before they load.
    if (!object || object->GetCheck())
        return;
    out.WriteStartElement(element);
    if (auto* drawing = dynamic_cast<d2aDrawing*>(object))
        drawing->SaveObject(self, out, towrite, nullptr);
    else
        object->Save(self, out, towrite);
    out.WriteEndElement();
    out.WriteNewLine();
}

d2aWrappedObject d2aLoadWrappedObject(d2aObject* self, const char* element, const wxClassInfo* expected,
                                      d2aIOHandlerXmlSerIn& in)
{
    d2aWrappedObject result;
    // The reader must stand on the wrapper's start tag. On return it stands behind the end tag,
    // whatever the element held.
    in.Require(START_TAG, element);
    in.Next();
    if (in.AtStartTag("o")) {
        // Cleared first, so that an id found after the load comes from this element and not from
        // an earlier one.
        in.SetLastObjectLoadedId(wxString());
        d2aSmrtPtr<d2aObject> loaded = in.LoadOneObject(self);
        // The id is looked at before the object: a reference element yields only its id, and the
        // caller has to link it. An empty wrapper leaves both members empty.
        if (!in.GetLastObjectLoadedId().empty())
            result.referenceId = in.GetLastObjectLoadedId();
        else if (loaded && loaded->IsKindOf(expected))
            result.object = loaded;
        else if (loaded)
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("%s of class %s skipped at line %d"), element,
                                           loaded->GetClassInfo()->GetClassName(), in.GetCurrentLineNumber());
    }
    in.Require(END_TAG, element);
    in.Next();
    return result;
}

void d2aSkipUncreatedObject(wxObject* created, d2aIOHandlerXmlSerIn& in, bool markError)
{
    delete created;
    // The class name and line are taken while the reader is still at the object's start tag; after
    // the skip the attributes would be gone.
    TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                   _("could not create d2aCanvasObject %s, will be skipped line %d"),
                                   in.GetAttributeValue("classname"), in.GetCurrentLineNumber());
    if (markError)
        in.SetError(d2aError_XMLparse);
    in.SkipSubTree();
    in.Require(END_TAG, "o");
    in.Next();
}

wxString d2aReadIdAttribute(d2aIOHandlerXmlSerIn& in, const char* attribute)
{
    if (!in.HasAttribute(attribute))
        return wxString();
    const std::int64_t id = in.GetAttributeValueLongLong(attribute, 0);
    // An id that reads as zero keeps its text behind a question mark: "0" becomes "?0". It still
    // serves as a key within the file but cannot be taken for a number.
    return id != 0 ? d2aIdText(id) : "?" + in.GetAttributeValue(attribute);
}

void d2aRegisterReadId(d2aIOHandlerXmlSerIn& in, const wxString& idText, d2aObject* object)
{
    in.RegisterObject(idText, object);
    long long id = 0;
    // Keys such as "?0" fail this conversion, so their object is registered but keeps its own id.
    if (idText.ToLongLong(&id))
        object->TakeFileId(id);
}

// ------------------------------------------------------------- cameleon

void d2aCameleon::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    d2aHasParameters::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_Content) {
        d2aSaveWrappedObject(this, m_drawing.Get(), "appearances", out, towrite);
        return;
    }
    // Written even when the drawing itself was saved elsewhere, as the id is then the only way
    // back to it.
    if (m_drawing)
        out.WriteAttribute("appearances", static_cast<long long>(m_drawing->GetUniqueId()));
    out.WriteAttribute("isMultiRef", m_isMultiRef);
    out.WriteAttribute("isTemplate", m_isTemplate);
    out.WriteAttribute("drawingId", m_drawingId.GetName());
}

void d2aCameleon::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aHasParameters::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        // Kept for the content part, which registers the drawing under it.
        m_readDrawingId = d2aReadIdAttribute(in, "appearances");
        if (!m_readDrawingId.empty())
            in.ResolveOrAddLink(this, m_readDrawingId);
        // Files without these attributes get a cameleon that is multi-referenced, no template and
        // of the normal drawing kind.
        m_isMultiRef = in.GetAttributeValueBool("isMultiRef", true);
        m_isTemplate = in.GetAttributeValueBool("isTemplate", false);
        m_drawingId =
            d2aDrawingId::GetItemByName(in.GetAttributeValue("drawingId", d2aDrawingId_normal().GetName()));
        m_name = in.GetAttributeValue("name", m_name);
        AddToRoot(true);
        return;
    }
    // Only a cameleon that neither the base class nor the attribute gave a name falls back on the
    // general object name.
    if (m_name.empty())
        m_name = d2aObject::GetName();
    if (!in.AtStartTag("appearances"))
        return;
    const d2aWrappedObject read = d2aLoadWrappedObject(this, "appearances", wxCLASSINFO(d2aDrawing), in);
    if (auto* drawing = static_cast<d2aDrawing*>(read.object.Get())) {
        // The drawing is taken before it is registered. Registering serves the waiting link, and
        // LinkReference then sees the drawing it already holds and stops there.
        TakeDrawing(drawing);
        // The attribute's link finds the same drawing.
        if (!m_readDrawingId.empty())
            d2aRegisterReadId(in, m_readDrawingId, drawing);
    } else if (!read.referenceId.empty()) {
        in.ResolveOrAddLink(this, read.referenceId);
    }
    m_readDrawingId.clear();
    AddToRoot(true);
}

// A null object or one that is no drawing gives false, unless the base class accepted it.
bool d2aCameleon::LinkReference(d2aObject* other)
{
    if (d2aHasParameters::LinkReference(other))
        return true;
    auto* drawing = dynamic_cast<d2aDrawing*>(other);
    if (!drawing)
        return false;
    if (drawing == m_drawing)
        return true;
    // A drawing that holds this cameleon would come to hold itself.
    if (drawing->GetRootObject() && drawing->GetRootObject()->HoldsInTree(this)) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("Reference %s refused: the object would hold itself"),
                                       d2aIdText(drawing->GetUniqueId()));
        return false;
    }
    TakeDrawing(drawing);
    return true;
}
