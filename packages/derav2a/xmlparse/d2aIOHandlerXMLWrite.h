// Writes XML in one fixed layout: an element per line, four spaces of
// indentation per open element, CR LF line ends, UTF-8. The writer keeps
// the open elements, so end tags need no name and misuse is asserted.
#pragma once

#include <derav2a/general/d2aNumberText.h>
#include <derav2a/xmlparse/d2aIOHandler.h>
#include <derav2a/xmlparse/d2aXMLPlainText.h>
#include <derav2a/xmlparse/d2aXMLTag.h>

#include <wx/longlong.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Markup fixed when the program is built, put into the output as it is: the
// blank, name and opening quotation mark of an attribute (" qu=\""). Checked
// when compiled to be plain ASCII without line feeds, so nothing in it needs
// escaping or a line-end conversion.
class d2aXMLPiece
{
public:
    template <size_t N> consteval d2aXMLPiece(const char (&text)[N]) : m_text(text), m_size(N - 1)
    {
        for (size_t i = 0; i + 1 < N; ++i)
            if (text[i] == '\n' || static_cast<unsigned char>(text[i]) >= 0x80)
                throw "a piece of markup is plain ASCII without line feeds";
    }
    const char* Data() const { return m_text; }
    size_t Size() const { return m_size; }

private:
    const char* m_text;
    size_t m_size;
};

class d2aIOHandlerXMLWrite : public d2aIOHandlerStrOut
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandlerXMLWrite);

public:
    d2aIOHandlerXMLWrite();
    ~d2aIOHandlerXMLWrite() override;

    // The writer keeps no positions: both are 0.
    virtual int GetCurrentColumnNumber();
    virtual int GetCurrentLineNumber();

    void InitializeSave() override;
    void ResetSave() override;

    void WriteStartDocument(const wxString& version, const wxString& encoding, bool standalone);
    void WriteNewLine();
    void WriteStartElement(d2aXMLName name, bool newLine = true);
    // Leaves the start tag open for attributes; WriteEndAttributes closes it.
    void WriteStartElementAttributes(d2aXMLName name, bool newLine = true);
    // The same on a new line for a name that is a prepared piece ("ev"), for
    // the elements a save writes by the thousand: the name is not copied.
    void WritePreparedStart(d2aXMLPiece name);

    // Attribute values are always escaped (quotation marks, ampersands,
    // angle brackets, and line ends and tabs as character references so
    // that they read back as they were written).
    void WriteAttribute(d2aXMLName name, const wxString& value);
    void WriteAttribute(d2aXMLName name, const char* value);
    void WriteAttribute(d2aXMLName name, const wchar_t* value);
    void WriteAttribute(d2aXMLName name, bool value, bool onlyIfTrue = false);
    void WriteAttribute(d2aXMLName name, int16_t value);
    void WriteAttribute(d2aXMLName name, uint16_t value);
    void WriteAttribute(d2aXMLName name, int32_t value);
    void WriteAttribute(d2aXMLName name, uint32_t value);
    void WriteAttribute(d2aXMLName name, long value);
    void WriteAttribute(d2aXMLName name, unsigned long value);
    void WriteAttribute(d2aXMLName name, long long value);
    void WriteAttribute(d2aXMLName name, unsigned long long value);
    void WriteAttribute(d2aXMLName name, const wxLongLong& value);
    void WriteAttribute(d2aXMLName name, float value);
    void WriteAttribute(d2aXMLName name, double value);
    void WriteAttributeEnt(d2aXMLName name, const wxString& text);
    // A value of two texts joined by a character that escaping leaves as it
    // is ("from:to"), put part by part: the bytes of the joined text,
    // without making it.
    void WriteAttributeJoined(d2aXMLName name, const wxString& first, char between, const wxString& second);
    // Attributes whose name is a prepared piece (" qu=\""), for the elements
    // a save writes by the thousand: the same bytes as WriteAttribute, with
    // the name put in one go and the value straight after it.
    template <std::integral T> void WritePreparedAttribute(d2aXMLPiece piece, T value)
    {
        CheckTakesAttributes();
        char* at = PutInteger(PutPiece(Room(piece.Size() + IntegerRoom), piece), value);
        *at++ = '"';
        Advance(at);
    }
    void WritePreparedAttribute(d2aXMLPiece piece, const wxString& value)
    {
        CheckTakesAttributes();
        char* at = PutPiece(Room(piece.Size() + ShortText + 1), piece);
        if (value.length() <= ShortText)
            if (char* end = PutPlainText(at, value)) {
                *end = '"';
                Advance(end + 1);
                return;
            }
        Advance(at);
        WriteEscaped(std::wstring_view(value.wx_str(), value.length()), Escape::Attribute);
        EndAttribute();
    }
    // The text, put from its plain form where it has one: the same bytes.
    [[gnu::always_inline]] void WritePreparedAttribute(d2aXMLPiece piece, const d2aXMLPlainText& plain,
                                                       const wxString& text)
    {
        if (plain.empty()) {
            WritePreparedAttribute(piece, text);
            return;
        }
        CheckTakesAttributes();
        char* at = PutPiece(Room(piece.Size() + d2aXMLPlainText::Room + 1), piece);
        std::memcpy(at, plain.bytes.data(), d2aXMLPlainText::Room);
        at[plain.length] = '"';
        Advance(at + plain.length + 1);
    }
    // Text the program makes of letters, digits, blanks and signs that
    // escaping leaves as they are (an object's flags, its transform), put
    // in one go without looking for what to escape: never a text from
    // elsewhere, which WritePreparedUtf8 escapes.
    void WritePreparedPlain(d2aXMLPiece piece, std::string_view plain)
    {
        CheckTakesAttributes();
        char* at = PutPiece(Room(piece.Size() + plain.size() + 1), piece);
        std::memcpy(at, plain.data(), plain.size());
        at[plain.size()] = '"';
        Advance(at + plain.size() + 1);
    }
    // Text already in UTF-8, escaped as any attribute value.
    void WritePreparedUtf8(d2aXMLPiece piece, std::string_view utf8)
    {
        CheckTakesAttributes();
        Advance(PutPiece(Room(piece.Size()), piece));
        WriteEscaped(utf8, Escape::Attribute);
        EndAttribute();
    }
    // Always written, as "true" or "false".
    void WritePreparedBool(d2aXMLPiece piece, bool value)
    {
        CheckTakesAttributes();
        char* at = PutPiece(Room(piece.Size() + 6), piece);
        if (value)
            std::memcpy(at, "true\"", 5);
        else
            std::memcpy(at, "false\"", 6);
        Advance(at + (value ? 5 : 6));
    }
    // A flag goes through WritePreparedFlag, not as a number.
    void WritePreparedAttribute(d2aXMLPiece piece, bool value) = delete;
    // Written only when true, as "true".
    void WritePreparedFlag(d2aXMLPiece piece, bool value)
    {
        if (!value)
            return;
        CheckTakesAttributes();
        char* at = PutPiece(Room(piece.Size() + 5), piece);
        std::memcpy(at, "true\"", 5);
        Advance(at + 5);
    }
    // The classname attribute of an object element; the bytes of each
    // class's name are made once per writer.
    void WriteClassName(const wxClassInfo* info);

    // An element without children, as a save writes them by the thousand
    // (a pin, a variable): it never enters the stack of open elements.
    // Put in place at each call, where the name's size is known: a call of
    // its own would copy the name through the library.
    // BeginLeaf starts it on a new line; only attributes follow, then
    // EndLeaf closes it as an empty-element tag ("/>"), or EndLeafOnNextLine
    // ends the start tag and puts the end tag on a line of its own.
    [[gnu::always_inline]] void BeginLeaf(d2aXMLPiece name)
    {
        wxASSERT_MSG(!m_leaf, "an element without children holds no other element");
        const size_t indentation = Indentation();
        if (indentation + name.Size() + 3 + NewLineSlack > BlockSize) [[unlikely]] {
            WriteNewLine();
            WriteAscii('<');
            WriteRaw(name.Data(), name.Size());
        } else {
            char* at = PutNewLine(Room(indentation + name.Size() + 3 + NewLineSlack), indentation);
            *at = '<';
            Advance(PutPiece(at + 1, name));
        }
        m_leaf = true;
    }
    [[gnu::always_inline]] void EndLeaf()
    {
        CheckTakesAttributes();
        char* at = Room(2);
        at[0] = '/';
        at[1] = '>';
        Advance(at + 2);
        LeafEnded();
    }
    [[gnu::always_inline]] void EndLeafOnNextLine(d2aXMLPiece name)
    {
        CheckTakesAttributes();
        const size_t indentation = Indentation();
        if (indentation + name.Size() + 6 + NewLineSlack > BlockSize) [[unlikely]] {
            WriteAscii('>');
            WriteNewLine();
            WriteRaw("</", 2);
            WriteRaw(name.Data(), name.Size());
            WriteAscii('>');
        } else {
            char* at = Room(indentation + name.Size() + 6 + NewLineSlack);
            *at = '>';
            at = PutNewLine(at + 1, indentation);
            at[0] = '<';
            at[1] = '/';
            at = PutPiece(at + 2, name);
            *at = '>';
            Advance(at + 1);
        }
        LeafEnded();
    }

    // An element without children put together in one run of bytes, for
    // those a save writes by the thousand (the pins, variables and values
    // of every block): room for the whole element is made once and every
    // piece goes in without a check or a call of its own. The same bytes as
    // BeginLeaf, the attributes as prepared ones and EndLeaf or
    // EndLeafOnNextLine.
    class LeafRun
    {
    public:
        template <std::integral T> void Attribute(d2aXMLPiece piece, T value)
        {
            m_at = PutInteger(PutPiece(m_at, piece), value);
            *m_at++ = '"';
        }
        // A flag goes through Flag, not as a number.
        void Attribute(d2aXMLPiece piece, bool value) = delete;
        // Written only when true, as "true".
        void Flag(d2aXMLPiece piece, bool value)
        {
            if (!value)
                return;
            m_at = PutPiece(m_at, piece);
            std::memcpy(m_at, "true\"", 5);
            m_at += 5;
        }
        // A text that has a plain form (not empty).
        void Attribute(d2aXMLPiece piece, const d2aXMLPlainText& plain)
        {
            m_at = PutPiece(m_at, piece);
            std::memcpy(m_at, plain.bytes.data(), d2aXMLPlainText::Room);
            m_at[plain.length] = '"';
            m_at += plain.length + 1;
        }

    private:
        friend class d2aIOHandlerXMLWrite;
        char* m_at = nullptr;
        // Where the room made for the run ends.
        const char* m_end = nullptr;
    };
    // The most room the attributes of a run may take: pieces of up to 24
    // bytes with their values, a plain text's room.
    static constexpr size_t LeafRunRoom = 256;
    // Starts a run on a new line with the element's name; none when the
    // line lies too deep for one block, and then nothing is written.
    // attributes is the most room the caller's attributes take (at most
    // LeafRunRoom).
    [[gnu::always_inline]] LeafRun* BeginLeafRun(d2aXMLPiece name, size_t attributes)
    {
        char* at = BeginRun(name.Size(), attributes);
        if (!at) [[unlikely]]
            return nullptr;
        m_leafRun.m_at = PutPiece(at, name);
        return &m_leafRun;
    }
    // The same for an object element ("o") with its class and id; none also
    // for a class whose name needs escaping.
    [[gnu::always_inline]] LeafRun* BeginObjectRun(const wxClassInfo* info, std::int64_t id, size_t attributes)
    {
        const ClassNameBytes* known = KnownClassName(info);
        if (!known) [[unlikely]]
            return nullptr;
        char* at = BeginRun(1 + known->bytes.size() + 5 + IntegerRoom, attributes);
        if (!at) [[unlikely]]
            return nullptr;
        *at++ = 'o';
        for (size_t i = 0; i < known->bytes.size(); i += 16)
            std::memcpy(at + i, known->bytes.data() + i, 16);
        at += known->length;
        std::memcpy(at, " id=\"", 5);
        m_leafRun.m_at = PutInteger(at + 5, id);
        *m_leafRun.m_at++ = '"';
        return &m_leafRun;
    }
    // Ends the run with the start tag still open, as after BeginLeaf and the
    // run's attributes: more go in piece by piece, and EndLeaf or
    // EndLeafOnNextLine closes it.
    [[gnu::always_inline]] void LeaveRunOpen()
    {
        wxASSERT_MSG(m_leafRun.m_end && m_leafRun.m_at <= m_leafRun.m_end, "a run stays inside its room");
        m_leafRun.m_end = nullptr;
        Advance(m_leafRun.m_at);
        m_leaf = true;
    }
    // Closes the run as an empty-element tag ("/>").
    [[gnu::always_inline]] void EndLeafRun()
    {
        char* at = m_leafRun.m_at;
        at[0] = '/';
        at[1] = '>';
        EndRun(at + 2);
    }
    // Closes the start tag and puts the end tag on the next line.
    [[gnu::always_inline]] void EndLeafRunOnNextLine(d2aXMLPiece name)
    {
        char* at = m_leafRun.m_at;
        *at = '>';
        at = PutNewLine(at + 1, Indentation());
        at[0] = '<';
        at[1] = '/';
        at = PutPiece(at + 2, name);
        *at = '>';
        EndRun(at + 1);
    }

    // Elements a save writes over and over with the same bytes, as the fill
    // and the stroke of every layer of every drawing. The caller puts into
    // a key everything the element's bytes are made from; an element met
    // again with an equal key at the same depth is put as the bytes kept
    // from its first time. What is kept lasts for one save.
    struct KeptKey {
        // What the words mean, told apart by address (a class's info).
        const void* kind = nullptr;
        std::array<std::uint64_t, 4> words{};
        bool operator==(const KeptKey&) const = default;
    };
    // Puts the kept bytes and returns true, or returns false when none are
    // kept for the key here: the caller then writes the element between
    // BeginKept and EndKept, which keeps its bytes.
    bool WriteKept(const KeptKey& key);
    struct KeptStart {
        const char* at;
        std::uint64_t passes;
    };
    KeptStart BeginKept() const { return {Position(), Passes()}; }
    void EndKept(const KeptKey& key, KeptStart start);

    void WriteEndAttributes(bool close = false);
    void WriteEndElement(bool newLine = true);
    // A whole element with escaped text; an empty text gives a start and an
    // end tag, never an empty-element tag.
    void WriteElement(d2aXMLName name, const wxString& content, bool newLine = true);
    // Text as it is, without escaping: for callers that write markup.
    void WriteContent(const wxString& text);
    void WriteStringOnNewLine(const wxString& text);
    // Text escaped for element content.
    void WriteStringEnt(const wxString& text);
    // Checks that the document is balanced; writes nothing.
    void WriteEndDocument();

    d2aIOHandlerXMLWrite& operator<<(const wxString& text);
    d2aIOHandlerXMLWrite& operator<<(const char* text);
    d2aIOHandlerXMLWrite& operator<<(int16_t value);
    d2aIOHandlerXMLWrite& operator<<(uint16_t value);
    d2aIOHandlerXMLWrite& operator<<(int32_t value);
    d2aIOHandlerXMLWrite& operator<<(uint32_t value);
    d2aIOHandlerXMLWrite& operator<<(long value);
    d2aIOHandlerXMLWrite& operator<<(unsigned long value);
    d2aIOHandlerXMLWrite& operator<<(long long value);
    d2aIOHandlerXMLWrite& operator<<(unsigned long long value);
    d2aIOHandlerXMLWrite& operator<<(const wxLongLong& value);
    d2aIOHandlerXMLWrite& operator<<(float value);
    d2aIOHandlerXMLWrite& operator<<(double value);

    int GetDepth() const { return m_depth; }
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    // The innermost open element, the start-document tag before the first
    // element, the end-document tag after the last; none after a save.
    d2aXMLTag* GetCurrent() const;

protected:
    enum class Escape { Content, Attribute };
    // Most texts are short names of plain ASCII, which are put as they are.
    void WriteEscaped(const wxString& text, Escape where)
    {
        if (text.length() <= ShortText)
            if (char* end = PutPlainText(Room(ShortText), text)) {
                Advance(end);
                return;
            }
        WriteEscaped(std::wstring_view(text.wx_str(), text.length()), where);
    }
    void WriteEscaped(std::wstring_view text, Escape where);
    void WriteEscaped(std::string_view utf8, Escape where);
    void WriteName(d2aXMLName name);
    // Reports a non-finite number, which is then not written.
    bool CheckFinite(d2aXMLName name, double value);
    // Reports, once per save, that characters XML cannot hold were dropped.
    void NoteDropped();
    void WriteFloat(float value);
    void WriteInteger(long long value);
    void WriteUnsigned(unsigned long long value);
    // " name=" and the opening quotation mark, after the attribute check.
    void BeginAttribute(d2aXMLName name);
    void EndAttribute() { WriteAscii('"'); }
    void CheckTakesAttributes()
    {
        if (!m_leaf && (m_open.empty() || !m_open.back().takesAttributes)) [[unlikely]]
            ReportWrongStartTag();
    }
    void ReportWrongStartTag();
    static char* PutPiece(char* at, d2aXMLPiece piece)
    {
        std::memcpy(at, piece.Data(), piece.Size());
        return at + piece.Size();
    }
    // The most digits and sign an integer of up to 64 bits takes, and more.
    static constexpr size_t IntegerRoom = 24;
    template <std::integral T> static char* PutInteger(char* at, T value)
    {
        if (std::make_unsigned_t<T>(value) < 10u) {
            *at = char('0' + value);
            return at + 1;
        }
        if constexpr (std::is_signed_v<T>)
            return d2aPutDecimal(at, std::int64_t(value));
        else
            return d2aPutDecimal(at, std::uint64_t(value));
    }
    size_t Indentation() const { return m_depth > 0 ? size_t(m_depth) * size_t(m_indentation) : 0; }
    // The longest text that is first tried as plain ASCII.
    static constexpr size_t ShortText = 32;
    // Puts a text of at most ShortText characters at at and returns its end
    // when every character is plain ASCII; null otherwise, and then what was
    // put there does not count.
    static char* PutPlainText(char* at, const wxString& text)
    {
        static_assert(wxUSE_UNICODE_WCHAR, "texts are scanned as wide characters");
        const auto* chars = text.wx_str();
        const size_t length = text.length();
        for (size_t i = 0; i < length; ++i) {
            const auto c = static_cast<std::make_unsigned_t<wchar_t>>(chars[i]);
            if (c >= 0x80 || !d2aXMLPlainAscii[c])
                return nullptr;
            at[i] = char(c);
        }
        return at + length;
    }
    // CR LF and the indentation. Every line starts with one, so the blanks
    // go without a call, NewLineSlack at a time, which covers the depths of
    // nearly every line (a pin in a block of a controller is indented by 80)
    // in one run of fixed-size copies: up to NewLineSlack bytes after the
    // indentation are overwritten, for which the room must be made.
    static constexpr size_t NewLineSlack = 96;
    static char* PutNewLine(char* at, size_t indentation)
    {
        at[0] = '\r';
        at[1] = '\n';
        char* blanks = at + 2;
        size_t i = 0;
        do {
            PutBlanks(blanks + i);
            i += NewLineSlack;
        } while (i < indentation);
        return blanks + indentation;
    }
    static void PutBlanks(char* at)
    {
        static constexpr char Sixteen[] = "                ";
        static_assert(NewLineSlack == 6 * 16);
        std::memcpy(at, Sixteen, 16);
        std::memcpy(at + 16, Sixteen, 16);
        std::memcpy(at + 32, Sixteen, 16);
        std::memcpy(at + 48, Sixteen, 16);
        std::memcpy(at + 64, Sixteen, 16);
        std::memcpy(at + 80, Sixteen, 16);
    }
    // After the last element, the document is done.
    void LeafEnded()
    {
        m_leaf = false;
        if (m_open.empty())
            m_place = Place::AfterLast;
    }
    // The name of the current element or document event, for reports.
    std::string_view CurrentName() const;
    void PushElement(d2aXMLName name, bool newLine, bool takesAttributes);
    // start ("<" or "</"), the name, and ">" when close is set.
    void WriteTagName(std::string_view start, std::string_view name, bool close);
    void PopElement();

    int m_indentation = 4;
    int m_depth = 0;
    double m_scale = 1.0;
    bool m_droppedReported = false;
    // Between BeginLeaf and its end.
    bool m_leaf = false;

private:
    // Where the writer stands in the document.
    enum class Place { NoSave, BeforeFirst, InElement, AfterLast };
    // An open element: its name's bytes (a prepared piece, or else at offset
    // in m_openNames), and whether its start tag still takes attributes.
    struct OpenElement {
        const char* piece;
        std::uint32_t offset;
        std::uint32_t length;
        bool takesAttributes;
    };
    std::string_view NameOf(const OpenElement& open) const
    {
        return open.piece ? std::string_view(open.piece, open.length)
                          : std::string_view(m_openNames).substr(open.offset, open.length);
    }
    std::vector<OpenElement> m_open;
    std::string m_openNames;
    Place m_place = Place::NoSave;
    d2aSmrtPtr<d2aXMLTag> m_startdoc;
    d2aSmrtPtr<d2aXMLTag> m_enddoc;
    // The tag GetCurrent hands out for the innermost open element; made
    // only when asked for, and dropped when that element changes.
    mutable d2aSmrtPtr<d2aXMLTag> m_currentTag;
    // The classname attributes written so far, by class.
    struct ClassNameBytes {
        const wxClassInfo* info = nullptr;
        std::string bytes;
        // Of the bytes, the rest is padding.
        size_t length = 0;
    };
    std::array<ClassNameBytes, 64> m_classNames;
    // The bytes of the class's classname attribute, made the first time;
    // none for a class whose name needs escaping (or none given).
    const ClassNameBytes* KnownClassName(const wxClassInfo* info)
    {
        ClassNameBytes& known = m_classNames[(reinterpret_cast<std::uintptr_t>(info) >> 4) % m_classNames.size()];
        if (info && known.info == info) [[likely]]
            return known.bytes.size() > BlockSize / 2 ? nullptr : &known;
        return MakeClassName(info);
    }
    const ClassNameBytes* MakeClassName(const wxClassInfo* info);
    // Room for a run of a start tag's name of nameRoom bytes and attributes
    // of that many more, with both its lines; the run starts after "<".
    [[gnu::always_inline]] char* BeginRun(size_t nameRoom, size_t attributes)
    {
        wxASSERT_MSG(!m_leaf && !m_leafRun.m_end, "an element without children holds no other element");
        wxASSERT_MSG(attributes <= LeafRunRoom, "a run's attributes take at most LeafRunRoom");
        const size_t indentation = Indentation();
        const size_t room = 2 * (2 + indentation + NewLineSlack) + 8 + 2 * nameRoom + attributes;
        if (room > BlockSize) [[unlikely]]
            return nullptr;
        char* at = Room(room);
        m_leafRun.m_end = at + room;
        at = PutNewLine(at, indentation);
        *at = '<';
        return at + 1;
    }
    [[gnu::always_inline]] void EndRun(char* end)
    {
        wxASSERT_MSG(m_leafRun.m_end && end <= m_leafRun.m_end, "a run stays inside the room made for it");
        m_leafRun.m_end = nullptr;
        Advance(end);
        LeafEnded();
    }
    // The run between its begin and its end.
    LeafRun m_leafRun;
    struct KeptElement {
        KeptKey key;
        int depth;
        std::string bytes;
    };
    // A few: the fills and strokes a drawing's layers differ in.
    std::vector<KeptElement> m_kept;
};
