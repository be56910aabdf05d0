#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/intl.h>

#include <cmath>

#include <charconv>

wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerXMLWrite, d2aIOHandlerStrOut);

d2aIOHandlerXMLWrite::d2aIOHandlerXMLWrite()
    : d2aIOHandlerStrOut(wxConvUTF8),
      m_startdoc(new d2aXMLTag(START_DOCUMENT, std::string_view("startdocument"))),
      m_enddoc(new d2aXMLTag(END_DOCUMENT, std::string_view("enddocument")))
{
}

d2aIOHandlerXMLWrite::~d2aIOHandlerXMLWrite() = default;

int d2aIOHandlerXMLWrite::GetCurrentColumnNumber()
{
    return m_current ? m_current->GetColumn() : 0;
}

int d2aIOHandlerXMLWrite::GetCurrentLineNumber()
{
    return m_current ? m_current->GetLine() : 0;
}

void d2aIOHandlerXMLWrite::InitializeSave()
{
    d2aIOHandlerStrOut::InitializeSave();
    // A save that broke off (a saver that failed half-way) must not leave
    // its open elements to the next one.
    m_elements.clear();
    m_depth = 0;
    m_current = m_startdoc.Get();
    m_droppedReported = false;
}

void d2aIOHandlerXMLWrite::ResetSave()
{
    d2aIOHandlerStrOut::ResetSave();
    m_current = nullptr;
}

void d2aIOHandlerXMLWrite::WriteStartDocument(const wxString& version, const wxString& encoding,
                                              bool standalone)
{
    WriteBytes("<?xml version=\"", 15);
    WriteEscaped(version, Escape::Attribute);
    WriteBytes("\" encoding=\"", 12);
    WriteEscaped(encoding, Escape::Attribute);
    if (standalone)
        WriteBytes("\" standalone=\"yes\"?>\n", 21);
    else
        WriteBytes("\" standalone=\"no\"?>\n", 20);
    m_depth = 0;
}

void d2aIOHandlerXMLWrite::WriteNewLine()
{
    WriteRaw("\r\n", 2);
    if (m_depth > 0)
        WriteRepeated(size_t(m_depth) * size_t(m_indentation), ' ');
}

void d2aIOHandlerXMLWrite::PushElement(d2aXMLName name, bool newLine, bool takesAttributes)
{
    if (newLine)
        WriteNewLine();
    m_elements.push_back(m_pool.Take(START_TAG, name));
    d2aXMLTag* tag = m_elements.back().Get();
    tag->SetHasAttributes(takesAttributes);
    m_current = tag;
    ++m_depth;
    WriteAscii('<');
    WriteBytes(tag->GetNameUTF8().data(), tag->GetNameUTF8().size());
    if (!takesAttributes)
        WriteAscii('>');
}

void d2aIOHandlerXMLWrite::PopElement()
{
    --m_depth;
    m_pool.Give(std::move(m_elements.back()));
    m_elements.pop_back();
    m_current = m_elements.empty() ? m_enddoc.Get() : m_elements.back().Get();
}

void d2aIOHandlerXMLWrite::WriteStartElement(d2aXMLName name, bool newLine)
{
    PushElement(name, newLine, false);
}

void d2aIOHandlerXMLWrite::WriteStartElementAttributes(d2aXMLName name, bool newLine)
{
    PushElement(name, newLine, true);
}

void d2aIOHandlerXMLWrite::CheckTakesAttributes()
{
    wxASSERT_MSG(m_current && m_current->GetHasAttributes(),
                 "Wrong start tag" + (m_current ? m_current->GetName() : wxString()));
}

void d2aIOHandlerXMLWrite::BeginAttribute(d2aXMLName name)
{
    CheckTakesAttributes();
    WriteAscii(' ');
    WriteName(name);
    WriteRaw("=\"", 2);
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, const wxString& value)
{
    BeginAttribute(name);
    WriteEscaped(value, Escape::Attribute);
    EndAttribute();
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, const char* value)
{
    BeginAttribute(name);
    WriteEscaped(std::string_view(value ? value : ""), Escape::Attribute);
    EndAttribute();
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, const wchar_t* value)
{
    BeginAttribute(name);
    WriteEscaped(std::wstring_view(value ? value : L""), Escape::Attribute);
    EndAttribute();
}

void d2aIOHandlerXMLWrite::WriteAttributeEnt(d2aXMLName name, const wxString& text)
{
    WriteAttribute(name, text);
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, bool value, bool onlyIfTrue)
{
    if (onlyIfTrue && !value)
        return;
    BeginAttribute(name);
    if (value)
        WriteRaw("true", 4);
    else
        WriteRaw("false", 5);
    EndAttribute();
}

#define D2A_INTEGER_ATTRIBUTE(Type, Writer)                                                                  \
    void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, Type value)                                   \
    {                                                                                                        \
        BeginAttribute(name);                                                                                \
        Writer(value);                                                                                       \
        EndAttribute();                                                                                      \
    }                                                                                                        \
    d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(Type value)                                       \
    {                                                                                                        \
        Writer(value);                                                                                       \
        return *this;                                                                                        \
    }

D2A_INTEGER_ATTRIBUTE(int16_t, WriteInteger)
D2A_INTEGER_ATTRIBUTE(uint16_t, WriteUnsigned)
D2A_INTEGER_ATTRIBUTE(int32_t, WriteInteger)
D2A_INTEGER_ATTRIBUTE(uint32_t, WriteUnsigned)
D2A_INTEGER_ATTRIBUTE(long, WriteInteger)
D2A_INTEGER_ATTRIBUTE(unsigned long, WriteUnsigned)
D2A_INTEGER_ATTRIBUTE(long long, WriteInteger)
D2A_INTEGER_ATTRIBUTE(unsigned long long, WriteUnsigned)
#undef D2A_INTEGER_ATTRIBUTE

// A non-finite number has no text that reads back: the attribute is left out
// (a reader takes its default) and the save says so.
void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, float value)
{
    if (!CheckFinite(name, value))
        return;
    BeginAttribute(name);
    WriteFloat(value);
    EndAttribute();
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, double value)
{
    if (!CheckFinite(name, value))
        return;
    BeginAttribute(name);
    WriteDouble(value);
    EndAttribute();
}

d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(float value)
{
    if (CheckFinite("", value))
        WriteFloat(value);
    return *this;
}

d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(double value)
{
    if (CheckFinite("", value))
        WriteDouble(value);
    return *this;
}

bool d2aIOHandlerXMLWrite::CheckFinite(d2aXMLName name, double value)
{
    if (std::isfinite(value))
        return true;
    TheGeneralGlobal->ReportWarningF(
        d2aError_SaveFile, _("Not a finite number in attribute %s: left out of the file"), name.ToString());
    return false;
}

void d2aIOHandlerXMLWrite::NoteDropped()
{
    if (m_droppedReported)
        return;
    m_droppedReported = true;
    TheGeneralGlobal->ReportWarning(d2aError_SaveFile,
                                    _("Control characters that XML cannot hold were left out of the file"));
}

void d2aIOHandlerXMLWrite::WriteAttribute(d2aXMLName name, const wxLongLong& value)
{
    WriteAttribute(name, static_cast<long long>(value.GetValue()));
}

d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(const wxLongLong& value)
{
    WriteInteger(value.GetValue());
    return *this;
}

d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(const wxString& text)
{
    WriteString(text);
    return *this;
}

d2aIOHandlerXMLWrite& d2aIOHandlerXMLWrite::operator<<(const char* text)
{
    WriteString(wxString(text ? text : ""));
    return *this;
}

void d2aIOHandlerXMLWrite::WriteFloat(float value)
{
    char text[d2aDoubleTextMax];
    WriteRaw(text, d2aFormatFloat(value, text, sizeof text));
}

void d2aIOHandlerXMLWrite::WriteInteger(long long value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    WriteRaw(text, size_t(end - text));
}

void d2aIOHandlerXMLWrite::WriteUnsigned(unsigned long long value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    WriteRaw(text, size_t(end - text));
}

void d2aIOHandlerXMLWrite::WriteEndAttributes(bool close)
{
    CheckTakesAttributes();
    if (m_current)
        m_current->SetHasAttributes(false);
    if (!close) {
        WriteAscii('>');
        return;
    }
    WriteRaw("/>", 2);
    if (!m_elements.empty())
        PopElement();
}

void d2aIOHandlerXMLWrite::WriteEndElement(bool newLine)
{
    wxASSERT_MSG(m_current && !m_current->GetHasAttributes(), "Wrong start tag or attributes not written");
    if (m_elements.empty()) {
        wxFAIL_MSG("unBalanced");
        return;
    }
    const d2aXMLTag* tag = m_elements.back().Get();
    --m_depth;
    if (newLine)
        WriteNewLine();
    ++m_depth;
    WriteRaw("</", 2);
    WriteBytes(tag->GetNameUTF8().data(), tag->GetNameUTF8().size());
    WriteAscii('>');
    PopElement();
}

void d2aIOHandlerXMLWrite::WriteElement(d2aXMLName name, const wxString& content, bool newLine)
{
    if (newLine)
        WriteNewLine();
    WriteAscii('<');
    WriteName(name);
    WriteAscii('>');
    WriteEscaped(content, Escape::Content);
    WriteRaw("</", 2);
    WriteName(name);
    WriteAscii('>');
}

void d2aIOHandlerXMLWrite::WriteContent(const wxString& text)
{
    WriteString(text);
}

void d2aIOHandlerXMLWrite::WriteStringOnNewLine(const wxString& text)
{
    WriteNewLine();
    WriteString(text);
}

void d2aIOHandlerXMLWrite::WriteStringEnt(const wxString& text)
{
    WriteEscaped(text, Escape::Content);
}

void d2aIOHandlerXMLWrite::WriteEndDocument()
{
    wxASSERT_MSG(m_elements.empty(), "not end of document, still elements open");
    wxASSERT_MSG(m_current == m_enddoc.Get(), "unBalanced");
}

void d2aIOHandlerXMLWrite::WriteName(d2aXMLName name)
{
    if (name.UTF8())
        WriteBytes(name.UTF8()->data(), name.UTF8()->size());
    else
        WriteString(*name.Text());
}

bool d2aIOHandlerXMLWrite::WriteEscapedAscii(char c, Escape where)
{
    const bool attribute = where == Escape::Attribute;
    switch (c) {
    case '"':
        WriteRaw("&quot;", 6);
        return true;
    // Every ampersand is escaped, also one that starts "&amp;": the text
    // reads back exactly as it was given.
    case '&':
        WriteRaw("&amp;", 5);
        return true;
    case '<':
        WriteRaw("&lt;", 4);
        return true;
    case '>':
        WriteRaw("&gt;", 4);
        return true;
    // A parser turns line ends and tabs inside attribute values into
    // blanks, and a lone CR anywhere into LF; references keep them.
    case '\n':
        if (!attribute)
            return false;
        WriteRaw("&#10;", 5);
        return true;
    case '\r':
        WriteRaw("&#13;", 5);
        return true;
    case '\t':
        if (!attribute)
            return false;
        WriteRaw("&#9;", 4);
        return true;
    default:
        // Other control characters cannot stand in XML 1.0 at all, not even
        // as references; the parser would refuse the whole file.
        if (static_cast<unsigned char>(c) >= 0x20)
            return false;
        NoteDropped();
        return true;
    }
}

namespace
{
// Code points that XML 1.0 cannot carry at all, not even as references.
bool IsForbiddenInXml(wxUint32 c)
{
    return (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF;
}
} // namespace

void d2aIOHandlerXMLWrite::WriteEscaped(const wxString& text, Escape where)
{
    static_assert(wxUSE_UNICODE_WCHAR, "texts are scanned as wide characters");
    WriteEscaped(std::wstring_view(text.wx_str(), text.length()), where);
}

namespace
{
// Printable ASCII that no escaping touches.
bool IsPlainAscii(wchar_t c)
{
    return c >= 0x20 && c < 0x80 && c != '"' && c != '&' && c != '<' && c != '>';
}
} // namespace

void d2aIOHandlerXMLWrite::WriteEscaped(std::wstring_view text, Escape where)
{
    // Runs of plain ASCII go out in blocks; only the rest is looked at one
    // character at a time.
    char run[256];
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 0;
        while (i < text.size() && length < sizeof run && IsPlainAscii(text[i]))
            run[length++] = char(text[i++]);
        if (length > 0) {
            WriteRaw(run, length);
            continue;
        }
        const wxUint32 code = wxUint32(text[i++]);
        if (code < 0x80) {
            if (!WriteEscapedAscii(char(code), where))
                WriteAscii(char(code));
        } else if (!IsForbiddenInXml(code)) {
            WriteChar(wxUniChar(code));
        } else {
            NoteDropped();
        }
    }
}

void d2aIOHandlerXMLWrite::WriteEscaped(std::string_view utf8, Escape where)
{
    size_t start = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80 || IsPlainAscii(c))
            continue;
        WriteRaw(utf8.data() + start, i - start);
        if (!WriteEscapedAscii(char(c), where))
            WriteAscii(char(c));
        start = i + 1;
    }
    WriteRaw(utf8.data() + start, utf8.size() - start);
}
