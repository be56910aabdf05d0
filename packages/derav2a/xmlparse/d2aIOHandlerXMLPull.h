// Reading XML as a sequence of events pulled one at a time: loaders ask for
// the next event, check that it is the element they expect, read its
// attributes with defaults and conversions, read its text and skip what
// they do not know. Every failure is reported under d2aError_XMLparse and
// raised as d2aIOHandlerXMLException, which the file handlers catch.
#pragma once

#include <derav2a/general/d2aNumberText.h>
#include <derav2a/xmlparse/d2aIOHandler.h>
#include <derav2a/xmlparse/d2aXMLTag.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class d2aIOHandlerXMLException
{
public:
    d2aIOHandlerXMLException(const wxString& message, int line, int column);
    // Without a position: line and column are -1.
    explicit d2aIOHandlerXMLException(const wxString& message);

    const wxString& GetMessage() const { return m_message; }
    int GetLine() const { return m_line; }
    int GetColumn() const { return m_column; }

private:
    wxString m_message;
    int m_line;
    int m_column;
};

class d2aIOHandlerXMLPull : public d2aIOHandlerStrIn
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandlerXMLPull);

public:
    d2aIOHandlerXMLPull();
    ~d2aIOHandlerXMLPull() override;

    void InitializeLoad() override;
    void ResetLoad() override;

    // The character data after the current event up to the next tag, as
    // the parser delivers it (line ends as LF, references resolved).
    virtual wxString GetContent() = 0;
    // Position of the current event; -1 when there is none.
    virtual int GetCurrentColumnNumber();
    virtual int GetCurrentLineNumber();
    virtual wxString GetErrorString();
    // Why the last load failed, in words for the user ("the file ends in
    // the middle of line 23"); empty while nothing failed.
    const wxString& GetFailureReason() const { return m_failureReason; }

    // Drops the current event and makes the next one current;
    // END_DOCUMENT once the input is exhausted, and on every call after.
    d2aXMLEventType Next();
    d2aXMLEventType GetEventType() const;
    wxString GetTagName() const;
    d2aXMLTag* GetCurrent() const { return m_current; }
    // Fails (reported and raised) unless the current event is of this kind
    // and has this element name.
    void Require(d2aXMLEventType type, d2aXMLName name);
    // From a start tag on to its matching end tag, which becomes current.
    // Raises the end-of-file failure when the input ends before it.
    void SkipSubTree();

    // Attributes of the current event, which must be a start tag. An empty
    // value counts as absent for the converting forms; numbers are read
    // from the start of the text as far as they go ("12px" is 12) and a
    // text that is no number or does not fit the type gives the default.
    bool HasAttribute(d2aXMLName name) const;
    wxString GetAttributeValue(d2aXMLName name, const wxString& defaultValue = wxString()) const;
    // The attribute's text as the file holds it (UTF-8), empty when absent;
    // valid until the next event. Spares the wide copy for long values that
    // are ASCII anyway, such as Base64 data.
    std::string_view GetAttributeUtf8(d2aXMLName name) const
    {
        const std::string_view* text = StartTag().FindAttribute(name);
        return text ? *text : std::string_view();
    }
    bool GetAttributeValueBool(d2aXMLName name, bool defaultValue = false) const;
    // The boolean forms' rule for an attribute's text, for loaders that go
    // over a tag's attributes once themselves: "true" in any case is true,
    // any other text false, and an empty text (as an absent one) the default.
    static bool BoolFromText(std::string_view text, bool defaultValue)
    {
        return text.empty() ? defaultValue : IsTrueText(text);
    }
    // The numeric forms' rule for a whole number's text: read from its start
    // as far as it goes, the default when that is no number of the type.
    template <typename T> static T IntegerFromText(std::string_view text, T defaultValue)
    {
        static_assert(std::is_integral_v<T>, "whole numbers only");
        T value = defaultValue;
        return d2aTextToNumber(text, value, d2aNumberEnd::Prefix) ? value : defaultValue;
    }
    static bool IsTrueText(std::string_view text)
    {
        return text.size() == 4 && (text[0] | 0x20) == 't' && (text[1] | 0x20) == 'r' &&
               (text[2] | 0x20) == 'u' && (text[3] | 0x20) == 'e';
    }
    int GetAttributeValueInt(d2aXMLName name, int defaultValue = 0) const;
    int64_t GetAttributeValueLongLong(d2aXMLName name, int64_t defaultValue = 0) const;
    double GetAttributeValueDouble(d2aXMLName name, double defaultValue = 0) const;
    // Any of int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, double.
    template <typename T> T GetAttributeValueNumber(d2aXMLName name, T defaultValue) const
    {
        const std::string_view* text = StartTag().FindAttribute(name);
        T value = defaultValue;
        if (!text || !d2aTextToNumber(*text, value, d2aNumberEnd::Prefix)) {
            // "nan", "inf" and values beyond the type are no numbers a
            // writer of ours made: they are not taken silently. A text that
            // is no number at all simply gives the default.
            if constexpr (std::is_floating_point_v<T>)
                if (text && NamesNonFinite(*text))
                    ReportNotFinite(name);
            return defaultValue;
        }
        return value;
    }
    // Reports an attribute whose text is no finite number of its type.
    void ReportNotFinite(d2aXMLName name) const;
    // Whether a text that gave no number begins as C's reader takes a
    // number: digits (then beyond the range), or an infinity or NaN.
    static bool NamesNonFinite(std::string_view text);

    // The same for attributes that must be there: a missing one fails with
    // "No such attribute: " and its name, a number that cannot be read
    // fails with "Not a number in attribute: " and its name.
    wxString RequireAttributeValue(d2aXMLName name) const;
    bool RequireAttributeValueBool(d2aXMLName name) const;
    int RequireAttributeValueInt(d2aXMLName name) const;
    int64_t RequireAttributeValueLongLong(d2aXMLName name) const;
    double RequireAttributeValueDouble(d2aXMLName name) const;
    template <typename T> T RequireAttributeValueNumber(d2aXMLName name) const
    {
        T value{};
        if (!d2aTextToNumber(RequiredText(name), value, d2aNumberEnd::Prefix))
            throw Failure("Not a number in attribute: " + name.ToString());
        return value;
    }

    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    // Deepest element nesting a document may have; deeper input is a parse
    // failure, so that recursive loaders cannot run out of stack.
    static constexpr int MaxDepth = 1000;

protected:
    // Parses on until an event is queued or the input has ended.
    virtual void FillQueue() = 0;

    const d2aXMLTag& StartTag() const;
    std::string_view RequiredText(d2aXMLName name) const;
    // An exception at the current event's position.
    d2aIOHandlerXMLException Failure(const wxString& message) const;
    // The current event's position, looked up when the event has none yet;
    // 0 without an event.
    int CurrentLine() const;
    int CurrentColumn() const;
    // Gives the tag of an event read whole its position.
    virtual void FindPosition(d2aXMLTag& tag) const;
    static void Report(const wxString& text);
    // Keeps the first reason of a load's failure; later ones follow from it.
    void NoteFailure(const wxString& reason);
    void NoteDamage(int line);
    // Appends a tag for a new event: a released one again when there is
    // one, so that reading costs no allocation per event.
    d2aXMLTag& QueueTag(d2aXMLEventType type, std::string_view utf8Name);
    void DropFront();
    void DropQueue();

    std::deque<d2aSmrtPtr<d2aXMLTag>> m_queue;
    double m_scale = 1.0;
    d2aSmrtPtr<d2aXMLTag> m_startdoc;
    d2aSmrtPtr<d2aXMLTag> m_enddoc;
    d2aXMLTag* m_current = nullptr;

private:
    d2aXMLTagPool m_pool;
    wxString m_failureReason;
};

struct XML_ParserStruct;

// Events from the expat parser. A stream that tells its length is parsed
// whole, in one piece, into a log of its events from which the pulling
// takes them: fed in pieces, the parser counts lines and columns over every
// byte it is given, while an event's position is wanted only for a message
// and is then looked up. A document that fails to parse is read again as other
// streams are, in blocks as far as the pulling needs, so that a broken file
// gives the events before its fault, the failure and their positions as it
// always did. Blocks are of 64 KiB: smaller blocks cost more than they save,
// since the parser scans a token that spans blocks again with every block,
// so a long attribute fed in small blocks takes quadratic time.
class d2aIOHandlerXMLPullExpat : public d2aIOHandlerXMLPull
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandlerXMLPullExpat);

public:
    d2aIOHandlerXMLPullExpat();
    ~d2aIOHandlerXMLPullExpat() override;

    void InitializeLoad() override;
    void ResetLoad() override;
    wxString GetContent() override;

    // The parser's present position and error text; 0 and empty without one.
    int GetParserLineNumber() const;
    int GetParserColumnNumber() const;
    wxString GetParserErrorString() const;

    static constexpr size_t BlockSize = 64 * 1024;
    // A tag longer than a block (an embedded image's data) is scanned again
    // from its start with every block added; blocks grow fourfold while no
    // event comes out, so such a tag is scanned about twice, not once a block.
    static constexpr size_t MaxBlockSize = 16 * 1024 * 1024;

protected:
    void FillQueue() override;
    void FindPosition(d2aXMLTag& tag) const override;
    // Reads and parses one block; raises on a parse failure.
    void ParseBlock();
    void NoteParseFailure();

private:
    // An event of a document read whole: its name and then its attributes
    // (each two 32-bit lengths, the name and the value) lie in m_log from
    // `at` on, its character data from `textAt` up to the next event's `at`.
    // Small, as there is one for each tag of the file: the log of a
    // document the parser takes at once stays below 4 GiB. A text that is a
    // line break and the next line's indentation (most of a project file's
    // bytes) is logged as the count of its spaces only (`indented`), and
    // lent from a line of spaces kept for all readings.
    struct LoggedEvent {
        uint32_t at;
        uint32_t textAt;
        uint32_t nameLength;
        // A document the parser takes at once is below 1 GiB and every
        // attribute takes 4 bytes of it at least.
        uint32_t attributeCount : 30;
        uint32_t indented : 1;
        uint32_t isEnd : 1;
    };
    // The text of the last event logged so far: none yet, a line break
    // and so many spaces, or other text already in the log.
    static constexpr int32_t NoText = -1;
    static constexpr int32_t LoggedText = -2;

    XML_ParserStruct* NewParser(bool logged);
    void DropLog();
    // On the first event asked for: reads the document whole when the
    // stream can tell how long it is.
    void StartReading();
    bool ReadWhole();
    // Reads the input's bytes from its start into the parser's buffer.
    char* ReadInput(XML_ParserStruct* parser);
    // Leaves the stream where and as a read to its end leaves it.
    void EndInput() const;
    void TakeLogged();
    static void OnLoggedStart(void* self, const char* name, const char** attributes);
    static void OnLoggedEnd(void* self, const char* name);
    static void OnLoggedText(void* self, const char* text, int length);
    // Ends the text of the last event logged: an indentation goes into the
    // log as its count of spaces, or whole when it is too long for that.
    void EndLoggedText();
    // The last event's text continues with these bytes.
    void LogText(const char* text, size_t length);
    static void OnPosition(void* self, const char* name, const char** attributes);
    static void OnEndPosition(void* self, const char* name);

    static void OnStartElement(void* self, const char* name, const char** attributes);
    static void OnEndElement(void* self, const char* name);
    static void OnCharacterData(void* self, const char* text, int length);
    static void OnIgnored(void* self, const char* text, int length);
    static void OnComment(void* self, const char* text);
    void FreeParser();

    XML_ParserStruct* m_parser = nullptr;
    char* m_buffer = nullptr;
    size_t m_blockSize = BlockSize;
    bool m_done = false;
    int m_depth = 0;
    bool m_tooDeep = false;

    bool m_started = false;
    // Events come from the log of a document read whole.
    bool m_whole = false;
    std::streamoff m_inputStart = 0;
    size_t m_inputSize = 0;
    std::string m_log;
    std::vector<LoggedEvent> m_logged;
    size_t m_nextLogged = 0;
    // The spaces after the line break of the last event's text, or NoText
    // or LoggedText.
    int32_t m_indent = NoText;
    // Line and column of every logged event, found on the first question.
    mutable std::vector<std::pair<int, int>> m_positions;
};
