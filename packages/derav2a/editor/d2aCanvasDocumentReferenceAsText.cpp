#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/filesys.h>
#include <wx/uri.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentReferenceAsText, d2aText);

d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText()
    : d2aText("not specified", 0, 0, d2aStockFontDefault ? *d2aStockFontDefault : d2aFont(), 0, false, 9)
{
}

d2aCanvasDocumentReferenceAsText::d2aCanvasDocumentReferenceAsText(const wxFileName& file, double x, double y,
                                                                   const d2aFont& font, double, bool up,
                                                                   int alignment)
    : d2aText(file.GetFullPath(), x, y, font, 0, up, alignment), m_file(file)
{
    ShowFile(true);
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

void d2aCanvasDocumentReferenceAsText::ShowFile(bool withText)
{
    if (withText)
        SetText(!m_nameOnly          ? m_file.GetFullPath()
                : m_withoutExtension ? m_file.GetName()
                                     : m_file.GetFullName());
    if (m_file.GetFullName().empty())
        return;
    SetURI(wxURI(wxFileSystem::FileNameToURL(m_file)));
    SetObjectTip(LinkText(m_file), 100, 0, 100, 0, d2aStockFontDefault ? *d2aStockFontDefault : d2aFont());
}

void d2aCanvasDocumentReferenceAsText::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out,
                                              d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    d2aText::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("filename", m_file.GetFullPath());
}

void d2aCanvasDocumentReferenceAsText::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in,
                                              d2aXmlSerIOMode part)
{
    d2aText::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_file = wxFileName(in.GetAttributeValue("filename", ""));
    // The stored text stays what is shown.
    ShowFile(false);
}
