// One element or event of an XML document, as the writer keeps its open
// elements and as the pull reader hands out what it parsed.
#pragma once

#include <derav2a/general/d2aObject.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum d2aXMLEventType : int {
    NO_EVENT = 0,
    START_DOCUMENT = 1,
    END_DOCUMENT = 2,
    START_TAG = 3,
    END_TAG = 4,
    // Character data travels with the tag events; no event of this kind is made.
    CONTENT = 5
};

// "START_TAG" and so on; empty for NO_EVENT and unknown values.
const char* d2aXMLEventName(d2aXMLEventType type);

// True when the toolkit text equals the UTF-8 bytes.
bool d2aXMLSameText(const wxString& text, std::string_view utf8);
wxString d2aXMLFromUTF8(std::string_view utf8);

// An element or attribute name as callers pass it: a C text (UTF-8, as
// every source file is) or a toolkit text, used as it comes, so that the
// literal names of savers and loaders cost no conversion.
class d2aXMLName
{
public:
    d2aXMLName(const char* utf8) : m_utf8(utf8 ? utf8 : "") {}
    d2aXMLName(const std::string& utf8) : m_utf8(utf8) {}
    d2aXMLName(std::string_view utf8) : m_utf8(utf8) {}
    d2aXMLName(const wxString& text) : m_text(&text) {}

    // Null when the name is a toolkit text.
    const std::string_view* UTF8() const { return m_text ? nullptr : &m_utf8; }
    const wxString* Text() const { return m_text; }
    bool Matches(std::string_view utf8) const
    {
        return m_text ? d2aXMLSameText(*m_text, utf8) : m_utf8 == utf8;
    }
    wxString ToString() const { return m_text ? *m_text : wxString::FromUTF8(m_utf8.data(), m_utf8.size()); }

private:
    std::string_view m_utf8;
    const wxString* m_text = nullptr;
};

class d2aXMLTag : public d2aObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aXMLTag);

public:
    // Names and values are kept as the UTF-8 bytes of the document; they are
    // turned into toolkit texts only when asked for, so that reading numbers
    // and comparing names costs no conversion. They point into one text of
    // the tag's, which a reused tag keeps for the next event's.
    using Attribute = std::pair<std::string_view, std::string_view>;

    d2aXMLTag(d2aXMLEventType type, std::string_view utf8Name);
    d2aXMLTag(d2aXMLEventType type, const wxString& name);
    // Name, kind and attributes; no text, no position, takes no attributes.
    d2aXMLTag(const d2aXMLTag& other);

    // A new tag made by the copy constructor.
    virtual d2aXMLTag* Copy() const;

    wxString GetName() const override { return d2aXMLFromUTF8(m_name); }
    bool KeepsNameOfItsOwn() const override { return true; }
    const std::string& GetNameUTF8() const { return m_name; }
    bool HasName(d2aXMLName name) const { return name.Matches(m_name); }

    d2aXMLEventType GetType() const { return m_type; }
    // The position is 0 while the tag waits for the reader to find it (see
    // HasPosition): ask the reader for the current event's position.
    int GetLine() const { return m_line; }
    int GetColumn() const { return m_column; }
    void SetPosition(int line, int column)
    {
        m_line = line;
        m_column = column;
        m_event = NoEventNumber;
    }
    // A document read whole looks an event's position up only when it is
    // asked for: until then its tag keeps the event's number in the reading.
    void SetEventNumber(size_t number)
    {
        m_line = 0;
        m_column = 0;
        m_event = number;
    }
    bool HasPosition() const { return m_event == NoEventNumber; }
    size_t GetEventNumber() const { return m_event; }

    wxString GetText() const { return d2aXMLFromUTF8(GetTextUTF8()); }
    std::string_view GetTextUTF8() const { return m_textLent ? m_lentText : std::string_view(m_text); }
    void AppendText(std::string_view utf8);

    bool GetHasAttributes() const { return m_hasattributes; }
    void SetHasAttributes(bool takes) { m_hasattributes = takes; }

    // Attributes in document order; names are unique (the parser rejects a
    // start tag that repeats one, and only the parser's events take any).
    std::span<const Attribute> GetAttributes() const { return m_attributes; }
    void AddAttribute(std::string_view utf8Name, std::string_view utf8Value);

    // Texts lent by a reader that keeps them, unchanged, for as long as it
    // hands out the tag: the tag points at them instead of copying them.
    // The reader has the tag keep its own copies (KeepTexts) before it lets
    // the tag go to someone who still holds it, and before the texts go.
    void LendAttribute(std::string_view utf8Name, std::string_view utf8Value)
    {
        m_attributes.emplace_back(utf8Name, utf8Value);
        m_attributesLent = true;
    }
    void LendText(std::string_view utf8);
    void KeepTexts();
    // The value's bytes, or none when the tag has no such attribute; valid
    // until the tag takes another attribute or is reset.
    const std::string_view* FindAttribute(d2aXMLName name) const;

    // A reused record starts afresh as a new event. It keeps the storage of
    // its texts, unless they grew large, for the next event's.
    void Reset(d2aXMLEventType type, std::string_view utf8Name);
    void Reset(d2aXMLEventType type, d2aXMLName name);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

private:
    std::string m_name;
    std::string m_text;
    d2aXMLEventType m_type;
    int m_line = 0;
    int m_column = 0;
    static constexpr size_t NoEventNumber = size_t(-1);
    size_t m_event = NoEventNumber;
    bool m_hasattributes = false;
    bool m_attributesLent = false;
    bool m_textLent = false;
    std::string_view m_lentText;
    // The names and values one after the other, in the order of
    // m_attributes, whose texts lie in it.
    std::string m_attributeText;
    std::vector<Attribute> m_attributes;
    // Where FindAttribute starts its next search: the attribute it found last.
    mutable size_t m_lastFound = 0;

    // Points the attributes into m_attributeText again after it moved.
    void PlaceAttributes();
    const std::string_view* Found(const Attribute* attribute) const;
};

// Released tags kept for the next element or event, so that writing and
// reading cost no object construction per element. A tag that someone
// still holds is left to them.
class d2aXMLTagPool
{
public:
    d2aSmrtPtr<d2aXMLTag> Take(d2aXMLEventType type, d2aXMLName name);
    void Give(d2aSmrtPtr<d2aXMLTag>&& tag);

    // The reader queues every event of a parsed block before they are
    // pulled, about a thousand for a block of 64 KiB: all of them are kept
    // for the next block.
    static constexpr size_t MaxKept = 4096;

private:
    std::vector<d2aSmrtPtr<d2aXMLTag>> m_spare;
};
