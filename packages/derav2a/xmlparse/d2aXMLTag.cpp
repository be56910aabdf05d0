#include <derav2a/xmlparse/d2aXMLTag.h>

#include <iterator>

wxIMPLEMENT_ABSTRACT_CLASS(d2aXMLTag, d2aObject);

const char* d2aXMLEventName(d2aXMLEventType type)
{
    switch (type) {
    case START_DOCUMENT:
        return "START_DOCUMENT";
    case END_DOCUMENT:
        return "END_DOCUMENT";
    case START_TAG:
        return "START_TAG";
    case END_TAG:
        return "END_TAG";
    case CONTENT:
        return "CONTENT";
    default:
        return "";
    }
}

bool d2aXMLSameText(const wxString& text, std::string_view utf8)
{
    // Names are nearly always ASCII: compare in place as long as they are.
    size_t i = 0;
    for (const wxUniChar c : text) {
        if (!c.IsAscii())
            break;
        if (i == utf8.size() || c.GetValue() != static_cast<unsigned char>(utf8[i]))
            return false;
        ++i;
    }
    if (i == text.length())
        return i == utf8.size();
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string_view(bytes.data(), bytes.length()) == utf8;
}

wxString d2aXMLFromUTF8(std::string_view utf8)
{
    // Names, numbers and most values are short ASCII: widened in place they
    // skip the general conversion and its intermediate buffers.
    wchar_t wide[128];
    if (utf8.size() > std::size(wide))
        return wxString::FromUTF8(utf8.data(), utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80)
            return wxString::FromUTF8(utf8.data(), utf8.size());
        wide[i] = wchar_t(c);
    }
    return wxString(wide, utf8.size());
}

namespace
{
std::string ToUTF8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}
} // namespace

d2aXMLTag::d2aXMLTag(d2aXMLEventType type, std::string_view utf8Name) : m_name(utf8Name), m_type(type) {}

d2aXMLTag::d2aXMLTag(d2aXMLEventType type, const wxString& name) : m_name(ToUTF8(name)), m_type(type) {}

d2aXMLTag::d2aXMLTag(const d2aXMLTag& other) : d2aObject(), m_name(other.m_name), m_type(other.m_type)
{
    // The copy keeps texts of its own, lent or not.
    size_t size = 0;
    for (const Attribute& attribute : other.m_attributes)
        size += attribute.first.size() + attribute.second.size();
    m_attributeText.reserve(size);
    m_attributes.reserve(other.m_attributes.size());
    for (const Attribute& attribute : other.m_attributes)
        AddAttribute(attribute.first, attribute.second);
}

d2aXMLTag* d2aXMLTag::Copy() const
{
    return new d2aXMLTag(*this);
}

const std::string_view* d2aXMLTag::FindAttribute(d2aXMLName name) const
{
    // Loaders ask whether an attribute is there and then read it, and they
    // mostly read the attributes in the order the writer wrote them: the
    // search starts at the one found last and goes round once, so that
    // reading an element's many attributes does not scan them from the
    // front each time. Names are unique, so the one found is the one a
    // search from the front finds.
    const Attribute* const begin = m_attributes.data();
    const Attribute* const end = begin + m_attributes.size();
    const Attribute* const start = begin + (m_lastFound < m_attributes.size() ? m_lastFound : 0);
    for (const Attribute* attribute = start; attribute != end; ++attribute)
        if (name.Matches(attribute->first))
            return Found(attribute);
    for (const Attribute* attribute = begin; attribute != start; ++attribute)
        if (name.Matches(attribute->first))
            return Found(attribute);
    return nullptr;
}

const std::string_view* d2aXMLTag::Found(const Attribute* attribute) const
{
    m_lastFound = size_t(attribute - m_attributes.data());
    return &attribute->second;
}

void d2aXMLTag::AddAttribute(std::string_view utf8Name, std::string_view utf8Value)
{
    KeepTexts();
    const char* const before = m_attributeText.data();
    const size_t at = m_attributeText.size();
    m_attributeText.append(utf8Name).append(utf8Value);
    m_attributes.emplace_back(
        std::string_view(m_attributeText.data() + at, utf8Name.size()),
        std::string_view(m_attributeText.data() + at + utf8Name.size(), utf8Value.size()));
    if (m_attributeText.data() != before)
        PlaceAttributes();
}

void d2aXMLTag::AppendText(std::string_view utf8)
{
    KeepTexts();
    m_text.append(utf8);
}

void d2aXMLTag::LendText(std::string_view utf8)
{
    if (!m_textLent && m_text.empty()) {
        m_lentText = utf8;
        m_textLent = true;
    } else {
        AppendText(utf8);
    }
}

void d2aXMLTag::KeepTexts()
{
    if (m_textLent) {
        m_text.assign(m_lentText);
        m_lentText = {};
        m_textLent = false;
    }
    if (!m_attributesLent)
        return;
    m_attributesLent = false;
    // The lent texts lie elsewhere: copying them moves nothing they are in.
    m_attributeText.clear();
    for (const Attribute& attribute : m_attributes)
        m_attributeText.append(attribute.first).append(attribute.second);
    PlaceAttributes();
}

void d2aXMLTag::PlaceAttributes()
{
    // The texts lie one after the other in attribute order: their lengths
    // alone say where.
    const char* at = m_attributeText.data();
    for (Attribute& attribute : m_attributes) {
        attribute.first = std::string_view(at, attribute.first.size());
        at += attribute.first.size();
        attribute.second = std::string_view(at, attribute.second.size());
        at += attribute.second.size();
    }
}

namespace
{
// Storage a reused tag keeps for a text; a larger one (an embedded image)
// is given back rather than held while the tag waits in a pool.
constexpr size_t KeptTextCapacity = 1024;

void ClearKeepingSmall(std::string& text)
{
    if (text.capacity() > KeptTextCapacity)
        std::string().swap(text);
    else
        text.clear();
}
} // namespace

void d2aXMLTag::Reset(d2aXMLEventType type, std::string_view utf8Name)
{
    m_name.assign(utf8Name);
    ClearKeepingSmall(m_text);
    m_type = type;
    m_line = 0;
    m_column = 0;
    m_event = NoEventNumber;
    m_hasattributes = false;
    ClearKeepingSmall(m_attributeText);
    m_attributes.clear();
    m_lastFound = 0;
    m_attributesLent = false;
    m_textLent = false;
    m_lentText = {};
}

void d2aXMLTag::Reset(d2aXMLEventType type, d2aXMLName name)
{
    if (name.UTF8())
        Reset(type, *name.UTF8());
    else
        Reset(type, std::string_view(ToUTF8(*name.Text())));
}

d2aSmrtPtr<d2aXMLTag> d2aXMLTagPool::Take(d2aXMLEventType type, d2aXMLName name)
{
    if (m_spare.empty())
        return name.UTF8() ? new d2aXMLTag(type, *name.UTF8()) : new d2aXMLTag(type, *name.Text());
    d2aSmrtPtr<d2aXMLTag> tag = std::move(m_spare.back());
    m_spare.pop_back();
    tag->Reset(type, name);
    return tag;
}

void d2aXMLTagPool::Give(d2aSmrtPtr<d2aXMLTag>&& tag)
{
    if (tag && tag->GetRefCount() == 1 && m_spare.size() < MaxKept)
        m_spare.push_back(std::move(tag));
    else if (tag && tag->GetRefCount() > 1)
        tag->KeepTexts();
    tag = nullptr;
}

d2aObject* d2aXMLTag::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // Tags are copied with Copy; an object clone of one makes nothing.
    return nullptr;
}

void d2aXMLTag::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("cannot Save d2aXMLTag");
}

void d2aXMLTag::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("cannot Load d2aXMLTag");
}
