/*
 * Reads and writes CVG files: XML documents whose root element cvg holds a drawing, a layer table
 * or single objects. Both load methods run through ReadReported, which prepares the handler, links
 * references after reading and turns an XML exception into a false result. The save methods start
 * the stream, initialise, write, reset and only then finish the stream, whose result they return.
 * A caller can also write a document piecewise, with WriteObject calls between
 * WriteCvgStartDocument and WriteCvgEndDocument.
 */
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <cstring>
#include <string_view>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerCVGIn, d2aIOHandlerXmlSerIn);
// The registered class name is also written as the root's classname attribute, so renaming the
// class changes the files.
wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerCVGOut, d2aIOHandlerXmlSerOut);

namespace
{

// Whether the class is the named one or derives from it; a class that is not
// linked into the program has no instances.
bool IsKindOfNamed(const wxClassInfo* info, const wxString& name)
{
    const wxClassInfo* base = wxClassInfo::FindClass(name);
    return info && base && info->IsKindOf(base);
}

} // namespace

d2aIOHandlerCVGIn::d2aIOHandlerCVGIn()
{
    // Null when no such class is registered; CanLoad then skips its test of the document class.
    m_documentClass = wxClassInfo::FindClass("d2aDrawing");
    // Style classes of older files that have no creatable class of their own.
    SetClassNameReplacement("d2aOneColourFill", "d2aFill");
    SetClassNameReplacement("d2aLinearGradientFill", "d2aFill");
    SetClassNameReplacement("d2aRadialGradientFill", "d2aFill");
    SetClassNameReplacement("d2aOneColourStroke", "d2aStroke");
}

bool d2aIOHandlerCVGIn::CanLoad(std::istream& stream, d2aObject* object, const wxClassInfo* documentClass)
{
    // Besides drawings and layer tables, canvas documents are CVG files: the
    // document hands itself in and reads its drawing and layer table.
    if (object && !IsKindOfNamed(object->GetClassInfo(), "d2aDrawing") &&
        !IsKindOfNamed(object->GetClassInfo(), "d2aLayers") &&
        !IsKindOfNamed(object->GetClassInfo(), "d2aDocument"))
        return false;
    if (documentClass && m_documentClass && !documentClass->IsKindOf(m_documentClass))
        return false;
    SetStream(&stream);
    SeekI(0);
    char start[SniffSize];
    const size_t got = Read(start, sizeof start);
    // Going back lets the load that follows start at the first byte. It also clears the
    // end-of-file state that a file shorter than SniffSize leaves behind, which would otherwise
    // fail the stream test below.
    SeekI(0);
    const std::string_view head(start, got);
    // The file must start with the XML declaration itself, without a blank before it, and both
    // other words must occur within the first SniffSize bytes.
    return head.starts_with("<?xml ") && head.find("<cvg") != head.npos &&
           head.find("classname") != head.npos && !stream.fail() && !stream.bad();
}

// Reads from where the stream stands, while LoadDrawing goes back to the start. A cvg element
// without an o element succeeds and leaves the layers as they were.
bool d2aIOHandlerCVGIn::LoadLayers(std::istream& stream, d2aObject* layers)
{
    SetStream(&stream);
    m_objectToLoad = layers;
    return ReadReported([this, layers] {
        Next();
        Require(START_TAG, "cvg");
        Next();
        // Both elements may be missing, but their order is fixed: with desc before title, the
        // title is still there when the end of cvg is required, and the load fails.
        for (const char* optional : {"title", "desc"}) {
            if (!AtStartTag(optional))
                continue;
            SkipSubTree();
            Require(END_TAG, optional);
            Next();
        }
        // Only a layer table is read; anything else fails the end of cvg.
        if (layers && AtStartTag("o") && GetAttributeValue("classname") == "d2aLayers")
            layers->Load(nullptr, *this);
        Require(END_TAG, "cvg");
        Next();
    });
}

bool d2aIOHandlerCVGIn::LoadDrawing(std::istream& stream, d2aObject* drawing, d2aObject*)
{
    wxCHECK_MSG(drawing, false, "no drawing to load");
    SetStream(&stream);
    SeekI(0);
    m_objectToLoad = drawing;
    // Keeps the version found by an earlier load from being taken for this file's.
    m_formatVersion.clear();
    // The drawing reads its own root element.
    return ReadReported([this, drawing] { drawing->Load(nullptr, *this); });
}

bool d2aIOHandlerCVGIn::ReadReported(const std::function<void()>& read)
{
    m_error = d2aError_NoError;
    InitializeLoad();
    bool result = true;
    try {
        read();
        // Links are made after the whole input is read, since a reference may name an object that
        // comes later. When reading throws, this step is skipped.
        LinkReferences(false);
    } catch (const d2aIOHandlerXMLException& e) {
        ReportException(e, _("CVG parsing error: '%s' at line %d column %d"));
        result = false;
    }
    // Reached after success and after a reported error alike, so the handler is ready for another
    // load.
    ResetLoad();
    return result;
}

bool d2aIOHandlerCVGOut::SaveDrawing(std::ostream& stream, d2aObject* drawing, d2aObject* start)
{
    auto* saver = dynamic_cast<d2aContentSaver*>(drawing);
    // A null drawing ends here as well, before the stream is touched.
    wxCHECK_MSG(saver, false, "SaveDrawing needs a drawing");
    m_objectToSave = drawing;
    if (!StartStream(stream))
        return false;
    InitializeSave();
    d2aObjectList towrite;
    saver->SaveContent(nullptr, *this, &towrite, start);
    // The reset passes on the bytes still held back, so it has to come before FinishStream for a
    // late write error to count.
    ResetSave();
    return FinishStream();
}

// Null layers still give a complete file with title and desc only, which LoadLayers accepts.
bool d2aIOHandlerCVGOut::SaveLayers(std::ostream& stream, d2aObject* layers)
{
    m_objectToSave = layers;
    if (!StartStream(stream))
        return false;
    InitializeSave();
    if (layers) {
        d2aWalker_SetCheck clear(false);
        clear.Start(layers);
    }
    WriteStartDocument("1.0", "UTF-8", true);
    WriteStartElementAttributes("cvg");
    WriteAttribute("classname", GetClassInfo()->GetClassName());
    WriteEndAttributes();
    WriteElement("title", "layersettings");
    WriteElement("desc", "description");
    if (layers) {
        d2aObjectList towrite;
        layers->Save(nullptr, *this, &towrite);
    }
    WriteEndElement();
    WriteEndDocument();
    ResetSave();
    return FinishStream();
}

// Leaves the cvg element open for WriteObject. After false nothing has been written, and
// WriteCvgEndDocument must not be called.
bool d2aIOHandlerCVGOut::WriteCvgStartDocument(std::ostream& stream)
{
    if (!StartStream(stream))
        return false;
    InitializeSave();
    WriteStartDocument("1.0", "UTF-8", true);
    WriteStartElementAttributes("cvg");
    WriteAttribute("classname", GetClassInfo()->GetClassName());
    WriteEndAttributes();
    WriteElement("title", wxString());
    WriteElement("desc", wxString());
    return true;
}

bool d2aIOHandlerCVGOut::WriteCvgEndDocument()
{
    WriteEndElement();
    WriteEndDocument();
    ResetSave();
    return FinishStream();
}

// Needs an open document and an object that is not null.
void d2aIOHandlerCVGOut::WriteObject(d2aObject* object)
{
    d2aWalker_SetCheck clear(false);
    clear.Start(object);
    // Plain pointers: the objects live in their tree, and a counted entry
    // would make a save take them for shared ones.
    d2aObjectList towrite{object};
    // Saving an object may add further ones to the list, so the loop runs until it is empty: if
    // saving A appends B, B is written next. The entry is removed only after its save has
    // returned.
    while (!towrite.empty()) {
        towrite.front()->Save(nullptr, *this, &towrite);
        towrite.pop_front();
    }
}
