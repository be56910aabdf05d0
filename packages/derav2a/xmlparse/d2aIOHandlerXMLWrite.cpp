#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <charconv>

wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerXMLWrite, d2aIOHandlerStrOut);

namespace
{
// The longest name that is put into the block in one go.
constexpr size_t ShortName = 32;

// Copies a short name to at, as nearly every name is copied: the bytes as
// they are. Null when the name holds a line feed, which has to become CR LF
// (the room written so far is then simply not taken). Copied here, as the
// calls of a copy and a search cost more than the few bytes of a name.
char* PutShortName(char* at, std::string_view name)
{
    bool lineFeed = false;
    for (const char c : name) {
        lineFeed |= c == '\n';
        *at++ = c;
    }
    return lineFeed ? nullptr : at;
}
} // namespace

d2aIOHandlerXMLWrite::d2aIOHandlerXMLWrite()
    : d2aIOHandlerStrOut(wxConvUTF8),
      m_startdoc(new d2aXMLTag(START_DOCUMENT, std::string_view("startdocument"))),
      m_enddoc(new d2aXMLTag(END_DOCUMENT, std::string_view("enddocument")))
{
}

d2aIOHandlerXMLWrite::~d2aIOHandlerXMLWrite() = default;

int d2aIOHandlerXMLWrite::GetCurrentColumnNumber()
{
    return 0;
}

int d2aIOHandlerXMLWrite::GetCurrentLineNumber()
{
    return 0;
}

d2aXMLTag* d2aIOHandlerXMLWrite::GetCurrent() const
{
    switch (m_place) {
    case Place::NoSave:
        return nullptr;
    case Place::BeforeFirst:
        return m_startdoc.Get();
    case Place::AfterLast:
        return m_enddoc.Get();
    case Place::InElement:
        break;
    }
    if (!m_currentTag) {
        m_currentTag = new d2aXMLTag(START_TAG, CurrentName());
        m_currentTag->SetHasAttributes(m_open.back().takesAttributes);
    }
    return m_currentTag.Get();
}

std::string_view d2aIOHandlerXMLWrite::CurrentName() const
{
    switch (m_place) {
    case Place::NoSave:
        return {};
    case Place::BeforeFirst:
        return m_startdoc->GetNameUTF8();
    case Place::AfterLast:
        return m_enddoc->GetNameUTF8();
    case Place::InElement:
        break;
    }
    return NameOf(m_open.back());
}

void d2aIOHandlerXMLWrite::InitializeSave()
{
    d2aIOHandlerStrOut::InitializeSave();
    // A save that broke off (a saver that failed half-way) must not leave
    // its open elements to the next one.
    m_open.clear();
    m_openNames.clear();
    m_currentTag = nullptr;
    m_depth = 0;
    m_place = Place::BeforeFirst;
    m_droppedReported = false;
    m_leaf = false;
    m_leafRun = LeafRun();
    m_kept.clear();
}

void d2aIOHandlerXMLWrite::ResetSave()
{
    d2aIOHandlerStrOut::ResetSave();
    m_currentTag = nullptr;
    m_place = Place::NoSave;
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
    const size_t indentation = Indentation();
    if (indentation + 2 + NewLineSlack > BlockSize) {
        WriteRaw("\r\n", 2);
        WriteRepeated(indentation, ' ');
        return;
    }
    Advance(PutNewLine(Room(indentation + 2 + NewLineSlack), indentation));
}

void d2aIOHandlerXMLWrite::PushElement(d2aXMLName name, bool newLine, bool takesAttributes)
{
    wxASSERT_MSG(!m_leaf, "an element without children holds no other element");
    if (newLine)
        WriteNewLine();
    const size_t offset = m_openNames.size();
    if (name.UTF8())
        m_openNames.append(*name.UTF8());
    else
        m_openNames.append(name.Text()->utf8_str());
    const size_t length = m_openNames.size() - offset;
    m_open.push_back({nullptr, std::uint32_t(offset), std::uint32_t(length), takesAttributes});
    m_place = Place::InElement;
    m_currentTag = nullptr;
    ++m_depth;
    WriteTagName("<", std::string_view(m_openNames).substr(offset, length), !takesAttributes);
}

void d2aIOHandlerXMLWrite::WritePreparedStart(d2aXMLPiece name)
{
    wxASSERT_MSG(!m_leaf, "an element without children holds no other element");
    WriteNewLine();
    m_open.push_back({name.Data(), std::uint32_t(m_openNames.size()), std::uint32_t(name.Size()), true});
    m_place = Place::InElement;
    m_currentTag = nullptr;
    ++m_depth;
    char* at = Room(name.Size() + 1);
    *at = '<';
    Advance(PutPiece(at + 1, name));
}

void d2aIOHandlerXMLWrite::WriteTagName(std::string_view start, std::string_view name, bool close)
{
    if (name.size() <= ShortName) {
        char* at = Room(start.size() + name.size() + 1);
        at[0] = start[0];
        if (start.size() > 1)
            at[1] = start[1];
        if ((at = PutShortName(at + start.size(), name))) {
            if (close)
                *at++ = '>';
            Advance(at);
            return;
        }
    }
    WriteRaw(start.data(), start.size());
    WriteBytes(name.data(), name.size());
    if (close)
        WriteAscii('>');
}

void d2aIOHandlerXMLWrite::PopElement()
{
    --m_depth;
    m_openNames.resize(m_open.back().offset);
    m_open.pop_back();
    m_currentTag = nullptr;
    if (m_open.empty())
        m_place = Place::AfterLast;
}

void d2aIOHandlerXMLWrite::WriteStartElement(d2aXMLName name, bool newLine)
{
    PushElement(name, newLine, false);
}

void d2aIOHandlerXMLWrite::WriteStartElementAttributes(d2aXMLName name, bool newLine)
{
    PushElement(name, newLine, true);
}

void d2aIOHandlerXMLWrite::ReportWrongStartTag()
{
    const std::string_view name = CurrentName();
    wxFAIL_MSG("Wrong start tag" + wxString::FromUTF8(name.data(), name.size()));
}

void d2aIOHandlerXMLWrite::BeginAttribute(d2aXMLName name)
{
    CheckTakesAttributes();
    const std::string_view* utf8 = name.UTF8();
    // A name as it mostly comes, short and without a line feed: the blank,
    // the name and the opening of the value in one go.
    if (utf8 && utf8->size() <= ShortName) {
        char* at = Room(utf8->size() + 3);
        *at = ' ';
        if ((at = PutShortName(at + 1, *utf8))) {
            at[0] = '=';
            at[1] = '"';
            Advance(at + 2);
            return;
        }
    }
    if (const wxString* text = name.Text(); text && text->length() <= 32) {
        const std::wstring_view wide(text->wx_str(), text->length());
        if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x80 && c != L'\n'; })) {
            char* at = Room(wide.size() + 3);
            *at++ = ' ';
            for (const wchar_t c : wide)
                *at++ = char(c);
            *at++ = '=';
            *at++ = '"';
            Advance(at);
            return;
        }
    }
    WriteAscii(' ');
    WriteName(name);
    WriteRaw("=\"", 2);
}

const d2aIOHandlerXMLWrite::ClassNameBytes* d2aIOHandlerXMLWrite::MakeClassName(const wxClassInfo* info)
{
    const wxChar* name = info ? info->GetClassName() : nullptr;
    const std::wstring_view text(name ? name : L"");
    const bool plain = std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return c >= 0x20 && c < 0x80 && c != '"' && c != '&' && c != '<' && c != '>';
    });
    if (!info || !plain)
        return nullptr;
    ClassNameBytes& known = m_classNames[(reinterpret_cast<std::uintptr_t>(info) >> 4) % m_classNames.size()];
    known.info = info;
    known.bytes.assign(" classname=\"");
    known.bytes.append(text.begin(), text.end());
    known.bytes.push_back('"');
    known.length = known.bytes.size();
    // Padded to whole runs of sixteen, which are copied without a call.
    known.bytes.resize((known.length + 15) / 16 * 16, ' ');
    return known.bytes.size() > BlockSize / 2 ? nullptr : &known;
}

void d2aIOHandlerXMLWrite::WriteClassName(const wxClassInfo* info)
{
    const ClassNameBytes* known = KnownClassName(info);
    if (!known) [[unlikely]] {
        // A name that needs escaping, or one too long to put in one piece.
        WriteAttribute("classname", info ? info->GetClassName() : nullptr);
        return;
    }
    CheckTakesAttributes();
    char* at = Room(known->bytes.size());
    for (size_t i = 0; i < known->bytes.size(); i += 16)
        std::memcpy(at + i, known->bytes.data() + i, 16);
    Advance(at + known->length);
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

void d2aIOHandlerXMLWrite::WriteAttributeJoined(d2aXMLName name, const wxString& first, char between,
                                                const wxString& second)
{
    wxASSERT_MSG(between >= 0 && d2aXMLPlainAscii[size_t(between)], "the joining character needs no escape");
    BeginAttribute(name);
    WriteEscaped(first, Escape::Attribute);
    WriteAscii(between);
    WriteEscaped(second, Escape::Attribute);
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

// The digits go straight into the block: no integer has more than 20.
void d2aIOHandlerXMLWrite::WriteInteger(long long value)
{
    Advance(d2aPutDecimal(Room(24), std::int64_t(value)));
}

void d2aIOHandlerXMLWrite::WriteUnsigned(unsigned long long value)
{
    Advance(d2aPutDecimal(Room(24), std::uint64_t(value)));
}

namespace
{
// More kinds of elements than this are not kept: looking through them would
// cost what writing one does.
constexpr size_t MaxKeptElements = 16;
} // namespace

bool d2aIOHandlerXMLWrite::WriteKept(const KeptKey& key)
{
    wxASSERT_MSG(!m_leaf, "an element without children holds no other element");
    // Inside an element whose start tag is closed, where the kept bytes were
    // made: they open and end the element, so the open ones stay as they are.
    if (m_open.empty() || m_open.back().takesAttributes)
        return false;
    for (const KeptElement& kept : m_kept)
        if (kept.depth == m_depth && kept.key == key) {
            WriteRaw(kept.bytes.data(), kept.bytes.size());
            m_currentTag = nullptr;
            return true;
        }
    return false;
}

void d2aIOHandlerXMLWrite::EndKept(const KeptKey& key, KeptStart start)
{
    // Bytes passed on to the stream meanwhile are not there to be read back;
    // an element written elsewhere than WriteKept looks is not kept either.
    if (start.passes != Passes() || m_kept.size() >= MaxKeptElements || m_open.empty() ||
        m_open.back().takesAttributes)
        return;
    m_kept.push_back({key, m_depth, std::string(start.at, Position())});
}

void d2aIOHandlerXMLWrite::WriteEndAttributes(bool close)
{
    wxASSERT_MSG(!m_leaf, "an element without children ends with EndLeaf");
    CheckTakesAttributes();
    if (!m_open.empty()) {
        m_open.back().takesAttributes = false;
        m_currentTag = nullptr;
    }
    if (!close) {
        WriteAscii('>');
        return;
    }
    WriteRaw("/>", 2);
    if (!m_open.empty())
        PopElement();
}

void d2aIOHandlerXMLWrite::WriteEndElement(bool newLine)
{
    wxASSERT_MSG(!m_leaf, "an element without children ends with EndLeaf");
    wxASSERT_MSG(m_place != Place::NoSave && (m_open.empty() || !m_open.back().takesAttributes),
                 "Wrong start tag or attributes not written");
    if (m_open.empty()) {
        wxFAIL_MSG("unBalanced");
        return;
    }
    --m_depth;
    if (newLine)
        WriteNewLine();
    ++m_depth;
    const OpenElement& open = m_open.back();
    WriteTagName("</", NameOf(open), true);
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
    wxASSERT_MSG(m_open.empty(), "not end of document, still elements open");
    wxASSERT_MSG(m_place == Place::AfterLast, "unBalanced");
}

namespace
{
// Code points that XML 1.0 cannot carry at all, not even as references.
bool IsForbiddenInXml(wxUint32 c)
{
    return (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF;
}

bool IsPlainAscii(wxUint32 c)
{
    return c < 0x80 && d2aXMLPlainAscii[c];
}

template <size_t N> char* Put(char* at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

// The longest text one character becomes: "&quot;".
constexpr size_t MaxEscapedLength = 6;

// Puts an ASCII character that is not plain: a reference, a CR LF for a
// line feed in content, the character itself, or nothing for a control
// character that XML 1.0 cannot hold at all (dropped is then set).
char* PutEscapedAscii(char* at, char c, bool attribute, bool& dropped)
{
    switch (c) {
    case '"':
        return Put(at, "&quot;");
    // Every ampersand is escaped, also one that starts "&amp;": the text
    // reads back exactly as it was given.
    case '&':
        return Put(at, "&amp;");
    case '<':
        return Put(at, "&lt;");
    case '>':
        return Put(at, "&gt;");
    // A parser turns line ends and tabs inside attribute values into
    // blanks, and a lone CR anywhere into LF; references keep them.
    case '\n':
        return attribute ? Put(at, "&#10;") : Put(at, "\r\n");
    case '\r':
        return Put(at, "&#13;");
    case '\t':
        if (attribute)
            return Put(at, "&#9;");
        *at = c;
        return at + 1;
    default:
        // Other control characters cannot stand in XML 1.0 at all, not even
        // as references; the parser would refuse the whole file.
        if (static_cast<unsigned char>(c) < 0x20) {
            dropped = true;
            return at;
        }
        *at = c;
        return at + 1;
    }
}

// The UTF-8 bytes of a code point that XML can hold.
char* PutUtf8(char* at, wxUint32 c)
{
    if (c < 0x800) {
        at[0] = char(0xC0 | (c >> 6));
        at[1] = char(0x80 | (c & 0x3F));
        return at + 2;
    }
    if (c < 0x10000) {
        at[0] = char(0xE0 | (c >> 12));
        at[1] = char(0x80 | ((c >> 6) & 0x3F));
        at[2] = char(0x80 | (c & 0x3F));
        return at + 3;
    }
    at[0] = char(0xF0 | (c >> 18));
    at[1] = char(0x80 | ((c >> 12) & 0x3F));
    at[2] = char(0x80 | ((c >> 6) & 0x3F));
    at[3] = char(0x80 | (c & 0x3F));
    return at + 4;
}
} // namespace

void d2aIOHandlerXMLWrite::WriteName(d2aXMLName name)
{
    if (name.UTF8())
        WriteBytes(name.UTF8()->data(), name.UTF8()->size());
    else
        WriteString(*name.Text());
}

// The text goes straight into the output block, in pieces for which room
// for the longest escape of every character is made at once; the writer's
// encoding is UTF-8, so the wide characters are encoded here.
void d2aIOHandlerXMLWrite::WriteEscaped(std::wstring_view text, Escape where)
{
    const bool attribute = where == Escape::Attribute;
    bool dropped = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t stop = i + std::min(text.size() - i, BlockSize / MaxEscapedLength);
        char* at = Room((stop - i) * MaxEscapedLength);
        for (; i < stop; ++i) {
            const wxUint32 c = wxUint32(text[i]);
            if (IsPlainAscii(c))
                *at++ = char(c);
            else if (c < 0x80)
                at = PutEscapedAscii(at, char(c), attribute, dropped);
            else if (!IsForbiddenInXml(c))
                at = PutUtf8(at, c);
            else
                dropped = true;
        }
        Advance(at);
    }
    if (dropped)
        NoteDropped();
}

namespace
{
// Whether any of the eight bytes of word needs escaping: a control character
// or one of the four that markup uses. Bytes from 0x80 on, the parts of UTF-8
// sequences, need none. A byte below n makes (x - n * ones) & ~x set the high
// bit of the lowest such byte, and no byte sets one without.
bool NeedsEscaping(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto below = [](std::uint64_t x, std::uint64_t n) { return (x - n * ones) & ~x & highs; };
    return (below(word, 0x20) | below(word ^ ('"' * ones), 1) | below(word ^ ('&' * ones), 1) |
            below(word ^ ('<' * ones), 1) | below(word ^ ('>' * ones), 1)) != 0;
}
} // namespace

void d2aIOHandlerXMLWrite::WriteEscaped(std::string_view utf8, Escape where)
{
    const bool attribute = where == Escape::Attribute;
    bool dropped = false;
    size_t start = 0;
    // Plain runs are passed over eight bytes at a time.
    size_t plain = 0;
    for (std::uint64_t word; plain + 8 <= utf8.size(); plain += 8) {
        std::memcpy(&word, utf8.data() + plain, 8);
        if (NeedsEscaping(word))
            break;
    }
    for (size_t i = plain; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80 || IsPlainAscii(c))
            continue;
        WriteRaw(utf8.data() + start, i - start);
        char* at = Room(MaxEscapedLength);
        Advance(PutEscapedAscii(at, char(c), attribute, dropped));
        start = i + 1;
    }
    WriteRaw(utf8.data() + start, utf8.size() - start);
    if (dropped)
        NoteDropped();
}
