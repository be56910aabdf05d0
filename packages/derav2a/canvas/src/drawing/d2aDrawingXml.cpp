// A drawing in canvas XML: the file of its own (root element `cvg`) and the
// element nested in other files, with its attributes, title, description,
// layer setup and content.
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

// Keeps the object to write in m_contentObject, where DoSave finds it once Save gets that far;
// null stands for the root object. The member has to be set before Save is called, and it stays
// set afterwards.
void d2aDrawing::SaveObject(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite,
                            d2aCanvasObject* object)
{
    m_contentObject = object ? object : m_rootObject.Get();
    Save(parent, out, towrite);
}

void d2aDrawing::SaveContent(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite,
                             d2aObject* content)
{
    auto* object = dynamic_cast<d2aCanvasObject*>(content);
    wxASSERT_MSG(object || !content, "the content of a drawing is a canvas object");
    SaveObject(parent, out, towrite, object);
}

// With a parent the drawing is one element nested in another file and goes the common object way.
// Without one it writes a whole document, with the XML declaration and the `cvg` root element
// around the same object.
void d2aDrawing::Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    if (parent) {
        d2aObject::Save(parent, out, towrite);
        return;
    }
    // DoSave writes the content only while its check mark is off, so a mark left by an earlier
    // pass would drop the `drawing` element from the file.
    d2aWalker_SetCheck clear(false);
    clear.Start(this);
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg");
    out.WriteEndAttributes();
    // A whole document collects its pending objects in a list of its own; the caller's list is
    // used only for a nested drawing.
    d2aObjectList pending;
    d2aObject::Save(nullptr, out, &pending);
    out.WriteEndElement();
    out.WriteEndDocument();
}

// Runs once for each part. Attributes belong in the start tag, so that part returns before any
// child element is written. The base class adds its share last in both parts, and DoLoad keeps the
// same order.
void d2aDrawing::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        if (m_rootObject)
            out.WriteAttribute("rootobject", static_cast<long long>(m_rootObject->GetUniqueId()));
        out.WriteAttribute("initialSizeX", m_initialSizeX);
        out.WriteAttribute("initialSizeY", m_initialSizeY);
        out.WriteAttribute("units_accuracy", m_unitsAccuracy);
        out.WriteAttribute("units_scale", m_unitsScale);
        out.WriteAttribute("normalize_scale", m_normalizeScale);
        out.WriteAttribute("units", m_units);
        out.WriteAttribute("units_measure", m_unitsMeasure);
        out.WriteAttribute("mayEdit", m_mayEdit);
        out.WriteAttribute("drawingId", m_drawingId.GetName());
        d2aObject::DoSave(parent, out, part, towrite);
        return;
    }
    // Title, description, layer table and content must keep this order, because LoadChildren looks
    // for each one only at its own place.
    out.WriteElement("title", GetName());
    out.WriteElement("desc", m_description);
    // Without a saved table a later load falls back to the table of the habitat.
    if (d2aLayers* layers = m_saveLayerSetup ? Layers() : nullptr)
        layers->Save(this, out, towrite);
    if (m_contentObject && !m_contentObject->GetCheck()) {
        // The content may be any object of the tree; the root must live on
        // while it is written.
        const d2aSmrtPtr<d2aCanvasObject> keepRoot(m_rootObject);
        // What an undo took out stays in the lists, marked, until the idle
        // pass; a save before it must not write it back into the file.
        UpdatePendingObjects();
        out.WriteStartElement("drawing");
        m_contentObject->Save(this, out, towrite);
        out.WriteEndElement();
    }
    d2aObject::DoSave(parent, out, part, towrite);
}

// For a whole document the reader stands before the root element: the first Next reaches `cvg`,
// the second steps inside it. After the object is read the reader must be at the closing `cvg`
// tag.
void d2aDrawing::Load(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    if (parent) {
        d2aObject::Load(parent, in);
        return;
    }
    d2aWalker_SetCheck clear(false);
    if (m_rootObject)
        clear.Start(m_rootObject.Get());
    if (m_layersetup)
        clear.Start(m_layersetup.Get());
    in.Next();
    in.Require(START_TAG, "cvg");
    in.Next();
    in.SetFormatVersion("1");
    d2aObject::Load(nullptr, in);
    in.Require(END_TAG, "cvg");
}

void d2aDrawing::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib)
        LoadAttributes(in);
    else
        LoadChildren(parent, in);
    d2aObject::DoLoad(parent, in, part);
}

void d2aDrawing::LoadAttributes(d2aIOHandlerXmlSerIn& in)
{
    // The attribute is read before the `drawing` element, so the id may name an object that has
    // not been loaded yet; the link can then be filled later.
    if (in.HasAttribute("rootobject"))
        in.ResolveOrAddLink(this, in.GetAttributeValue("rootobject"));
    m_initialSizeX = in.GetAttributeValueDouble("initialSizeX", 100);
    m_initialSizeY = in.GetAttributeValueDouble("initialSizeY", 100);
    m_unitsAccuracy = in.GetAttributeValueDouble("units_accuracy", 0.001);
    // Commands divide lengths by the scale: a zero one is refused. Numbers
    // that are not finite the reader already refused with a report.
    const double scale = in.GetAttributeValueDouble("units_scale", m_unitsScale);
    // A missing attribute also keeps the present scale, since that is the default passed in, while
    // the other numbers fall back to fixed values. With a scale of 2, both a missing attribute and
    // "0" leave 2, but only "0" is reported.
    if (scale != 0)
        m_unitsScale = scale;
    else
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("units_scale 0 of the drawing at line %d is not usable; %g is kept"),
                                       in.GetCurrentLineNumber(), m_unitsScale);
    m_normalizeScale = in.GetAttributeValueDouble("normalize_scale", 1);
    m_units = in.GetAttributeValue("units", L"non");
    m_unitsMeasure = in.GetAttributeValue("units_measure", L"non");
    m_mayEdit = in.GetAttributeValueBool("mayEdit", true);
    m_drawingId =
        d2aDrawingId::GetItemByName(in.GetAttributeValue("drawingId", d2aDrawingId_normal().GetName()));
    // The habitat follows from the drawing id just read. It has to be set before the children are
    // loaded, because a drawing without a layer table of its own takes the habitat's.
    if (d2aCanvasGlobals)
        m_habitat = d2aCanvasGlobals->GetHabitatByDrawingId(m_drawingId);
}

void d2aDrawing::LoadChildren(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    // Both elements are optional, but their order is fixed. If `desc` came before `title`, the
    // first round would find no title, the second would read the description, and the title would
    // stay unread.
    for (const auto& [tag, field] : {std::pair{"title", &m_title}, std::pair{"desc", &m_description}}) {
        if (!in.AtStartTag(tag))
            continue;
        *field = in.GetContent();
        // Steps from the text to the end tag and then past it, so that the next test looks at the
        // following sibling.
        in.Next();
        in.Require(END_TAG, tag);
        in.Next();
    }
    if (in.AtStartTag("o") && in.GetAttributeUtf8("classname") == "d2aLayers") {
        LoadLayerElement(in);
    } else {
        // The habitat's table as it stands now.
        SetLayerSetup(nullptr);
    }
    if (in.AtStartTag("drawing")) {
        in.Next();
        // Reads into the root object the drawing already holds. The root is passed down
        // afterwards, when the children that need it exist.
        m_rootObject->Load(parent, in);
        SetRootRecursive();
        in.Require(END_TAG, "drawing");
        in.Next();
    }
}

void d2aDrawing::LoadLayerElement(d2aIOHandlerXmlSerIn& in)
{
    m_layersSource = nullptr;
    m_layersetup = new d2aLayers;
    // Cleared first, so that an id left by an object loaded earlier is not taken for a reference
    // to a layer table.
    in.SetLastObjectLoadedId(wxString());
    m_layersetup->Load(this, in);
    // A reference element stands for a table read before in the file.
    if (const wxString id = in.GetLastObjectLoadedId(); !id.empty())
        if (auto* known = dynamic_cast<d2aLayers*>(in.FindObject(id)))
            m_layersetup = known;
    // Comes after the choice between the new table and a known one, so that the table which is
    // kept gets its indexes and its root.
    m_layersetup->UpdateIndexes();
    m_layersetup->SetRootRecursive(this);
}
