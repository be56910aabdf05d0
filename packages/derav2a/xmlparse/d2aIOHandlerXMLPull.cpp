#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aHugePages.h>

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include <expat.h>

wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerXMLPull, d2aIOHandlerStrIn);
wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerXMLPullExpat, d2aIOHandlerXMLPull);

namespace
{
void AppendLength(std::string& log, size_t length)
{
    const uint32_t value = uint32_t(length);
    log.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A line break and the spaces that indent the next line, as far as logged
// indentations reach; longer ones are logged as they read. Made by the
// compiler: the reading looks at it for every line of a file.
constexpr size_t MostIndent = 1023;
struct IndentChars {
    char text[1 + MostIndent];
};
constexpr IndentChars MakeIndentChars()
{
    IndentChars line{};
    line.text[0] = '\n';
    for (size_t i = 1; i <= MostIndent; ++i)
        line.text[i] = ' ';
    return line;
}
constexpr IndentChars indentChars = MakeIndentChars();
std::string_view IndentLine()
{
    return std::string_view(indentChars.text, sizeof indentChars.text);
}

// For at most MostIndent bytes: compared with the line's spaces at once.
bool AllSpaces(const char* text, size_t length)
{
    return std::memcmp(text, IndentLine().data() + 1, length) == 0;
}
} // namespace

d2aIOHandlerXMLException::d2aIOHandlerXMLException(const wxString& message, int line, int column)
    : m_message(message), m_line(line), m_column(column)
{
}

d2aIOHandlerXMLException::d2aIOHandlerXMLException(const wxString& message)
    : d2aIOHandlerXMLException(message, -1, -1)
{
}

d2aIOHandlerXMLPull::d2aIOHandlerXMLPull()
    : d2aIOHandlerStrIn(wxConvUTF8),
      m_startdoc(new d2aXMLTag(START_DOCUMENT, std::string_view("startdocument"))),
      m_enddoc(new d2aXMLTag(END_DOCUMENT, std::string_view("enddocument")))
{
}

d2aIOHandlerXMLPull::~d2aIOHandlerXMLPull() = default;

void d2aIOHandlerXMLPull::InitializeLoad()
{
    m_failureReason.clear();
    d2aIOHandlerStrIn::InitializeLoad();
    DropQueue();
    m_current = m_startdoc.Get();
}

void d2aIOHandlerXMLPull::ResetLoad()
{
    DropQueue();
    m_current = nullptr;
    d2aIOHandlerStrIn::ResetLoad();
}

int d2aIOHandlerXMLPull::GetCurrentColumnNumber()
{
    return m_current ? CurrentColumn() : -1;
}

int d2aIOHandlerXMLPull::GetCurrentLineNumber()
{
    return m_current ? CurrentLine() : -1;
}

int d2aIOHandlerXMLPull::CurrentLine() const
{
    if (!m_current)
        return 0;
    if (!m_current->HasPosition())
        FindPosition(*m_current);
    return m_current->GetLine();
}

int d2aIOHandlerXMLPull::CurrentColumn() const
{
    if (!m_current)
        return 0;
    if (!m_current->HasPosition())
        FindPosition(*m_current);
    return m_current->GetColumn();
}

void d2aIOHandlerXMLPull::FindPosition(d2aXMLTag&) const {}

wxString d2aIOHandlerXMLPull::GetErrorString()
{
    return wxString();
}

d2aXMLEventType d2aIOHandlerXMLPull::Next()
{
    // Only the event the caller worked on is dropped: text asked for before
    // the first Next may already have queued events that are still to come.
    if (!m_queue.empty() && m_current == m_queue.front().Get())
        DropFront();
    if (m_queue.empty())
        FillQueue();
    m_current = m_queue.empty() ? m_enddoc.Get() : m_queue.front().Get();
    return m_current->GetType();
}

void d2aIOHandlerXMLPull::DropFront()
{
    m_pool.Give(std::move(m_queue.front()));
    m_queue.pop_front();
}

void d2aIOHandlerXMLPull::DropQueue()
{
    // Through the pool: a tag someone still holds keeps its texts.
    while (!m_queue.empty())
        DropFront();
}

d2aXMLTag& d2aIOHandlerXMLPull::QueueTag(d2aXMLEventType type, std::string_view utf8Name)
{
    m_queue.push_back(m_pool.Take(type, utf8Name));
    return *m_queue.back();
}

d2aXMLEventType d2aIOHandlerXMLPull::GetEventType() const
{
    return m_current ? m_current->GetType() : NO_EVENT;
}

wxString d2aIOHandlerXMLPull::GetTagName() const
{
    return m_current ? m_current->GetName() : wxString();
}

void d2aIOHandlerXMLPull::Report(const wxString& text)
{
    TheGeneralGlobal->ReportError(d2aError_XMLparse, text);
}

void d2aIOHandlerXMLPull::NoteFailure(const wxString& reason)
{
    if (m_failureReason.empty())
        m_failureReason = reason;
}

void d2aIOHandlerXMLPull::NoteDamage(int line)
{
    NoteFailure(line > 0 ? wxString::Format(_("the file is damaged in line %d"), line)
                         : wxString(_("the file is damaged")));
}

d2aIOHandlerXMLException d2aIOHandlerXMLPull::Failure(const wxString& message) const
{
    return m_current ? d2aIOHandlerXMLException(message, CurrentLine(), CurrentColumn())
                     : d2aIOHandlerXMLException(message);
}

void d2aIOHandlerXMLPull::Require(d2aXMLEventType type, d2aXMLName name)
{
    if (m_queue.empty() || m_current != m_queue.front().Get()) {
        const int line = CurrentLine();
        Report(wxString::Format(_("XML end of file reached  at line %d"), line));
        NoteFailure(wxString::Format(_("the file ends in the middle of line %d"), line));
        throw Failure("XML end of file reached");
    }
    if (m_current->GetType() == type && m_current->HasName(name))
        return;
    Report(wxString::Format(_("expected: %s '%s'\ngot %s '%s' at line %d"), d2aXMLEventName(type),
                            name.ToString(), d2aXMLEventName(m_current->GetType()), m_current->GetName(),
                            CurrentLine()));
    NoteDamage(CurrentLine());
    throw Failure("expected:" + name.ToString());
}

void d2aIOHandlerXMLPull::SkipSubTree()
{
    int level = 1;
    while (level > 0) {
        switch (Next()) {
        case START_TAG:
            ++level;
            break;
        case END_TAG:
            --level;
            break;
        case END_DOCUMENT:
            // The matching end tag never comes; report it as the end of
            // the input instead of waiting for it forever.
            Require(END_TAG, "");
            return;
        default:
            break;
        }
    }
}

const d2aXMLTag& d2aIOHandlerXMLPull::StartTag() const
{
    if (!m_current || m_current->GetType() != START_TAG)
        throw Failure("GetAttributeValue on non starttag");
    return *m_current;
}

std::string_view d2aIOHandlerXMLPull::RequiredText(d2aXMLName name) const
{
    const std::string_view* text = StartTag().FindAttribute(name);
    if (!text)
        throw Failure("No such attribute: " + name.ToString());
    return *text;
}

bool d2aIOHandlerXMLPull::HasAttribute(d2aXMLName name) const
{
    return m_current && m_current->GetType() == START_TAG && m_current->FindAttribute(name);
}

wxString d2aIOHandlerXMLPull::GetAttributeValue(d2aXMLName name, const wxString& defaultValue) const
{
    const std::string_view* text = StartTag().FindAttribute(name);
    return text ? d2aXMLFromUTF8(*text) : defaultValue;
}

bool d2aIOHandlerXMLPull::GetAttributeValueBool(d2aXMLName name, bool defaultValue) const
{
    const std::string_view* text = StartTag().FindAttribute(name);
    return text ? BoolFromText(*text, defaultValue) : defaultValue;
}

int d2aIOHandlerXMLPull::GetAttributeValueInt(d2aXMLName name, int defaultValue) const
{
    return GetAttributeValueNumber<int32_t>(name, defaultValue);
}

int64_t d2aIOHandlerXMLPull::GetAttributeValueLongLong(d2aXMLName name, int64_t defaultValue) const
{
    return GetAttributeValueNumber<int64_t>(name, defaultValue);
}

double d2aIOHandlerXMLPull::GetAttributeValueDouble(d2aXMLName name, double defaultValue) const
{
    return GetAttributeValueNumber<double>(name, defaultValue);
}

void d2aIOHandlerXMLPull::ReportNotFinite(d2aXMLName name) const
{
    TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("Not a finite number in attribute %s at line %d"),
                                   name.ToString(), CurrentLine());
}

bool d2aIOHandlerXMLPull::NamesNonFinite(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r'))
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    if (text.front() >= '0' && text.front() <= '9')
        return true;
    if (text.size() >= 2 && text[0] == '.' && text[1] >= '0' && text[1] <= '9')
        return true;
    const auto startsWith = [&text](std::string_view word) {
        if (text.size() < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != word[i])
                return false;
        return true;
    };
    return startsWith("inf") || startsWith("nan");
}

wxString d2aIOHandlerXMLPull::RequireAttributeValue(d2aXMLName name) const
{
    return d2aXMLFromUTF8(RequiredText(name));
}

bool d2aIOHandlerXMLPull::RequireAttributeValueBool(d2aXMLName name) const
{
    return IsTrueText(RequiredText(name));
}

int d2aIOHandlerXMLPull::RequireAttributeValueInt(d2aXMLName name) const
{
    return RequireAttributeValueNumber<int32_t>(name);
}

int64_t d2aIOHandlerXMLPull::RequireAttributeValueLongLong(d2aXMLName name) const
{
    return RequireAttributeValueNumber<int64_t>(name);
}

double d2aIOHandlerXMLPull::RequireAttributeValueDouble(d2aXMLName name) const
{
    return RequireAttributeValueNumber<double>(name);
}

// ---------------------------------------------------------------------------

d2aIOHandlerXMLPullExpat::d2aIOHandlerXMLPullExpat() = default;

d2aIOHandlerXMLPullExpat::~d2aIOHandlerXMLPullExpat()
{
    FreeParser();
}

void d2aIOHandlerXMLPullExpat::FreeParser()
{
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = nullptr;
}

XML_ParserStruct* d2aIOHandlerXMLPullExpat::NewParser(bool logged)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return nullptr;
    XML_SetUserData(parser, this);
    if (logged) {
        XML_SetElementHandler(parser, &OnLoggedStart, &OnLoggedEnd);
        XML_SetCharacterDataHandler(parser, &OnLoggedText);
    } else {
        XML_SetElementHandler(parser, &OnStartElement, &OnEndElement);
        XML_SetCharacterDataHandler(parser, &OnCharacterData);
    }
    XML_SetCommentHandler(parser, &OnComment);
    // With a default handler, references to entities that a document type
    // declaration defines are passed to it and not expanded.
    XML_SetDefaultHandler(parser, &OnIgnored);
    return parser;
}

void d2aIOHandlerXMLPullExpat::InitializeLoad()
{
    d2aIOHandlerXMLPull::InitializeLoad();
    FreeParser();
    m_buffer = nullptr;
    m_blockSize = BlockSize;
    m_done = false;
    m_depth = 0;
    m_tooDeep = false;
    m_started = false;
    m_whole = false;
    DropLog();
    // Without a parser the first block reports the failure.
    m_parser = NewParser(false);
}

void d2aIOHandlerXMLPullExpat::ResetLoad()
{
    m_buffer = nullptr;
    m_done = false;
    m_whole = false;
    DropLog();
    d2aIOHandlerXMLPull::ResetLoad();
    FreeParser();
}

void d2aIOHandlerXMLPullExpat::DropLog()
{
    // The tags still queued keep copies of the texts the log lent them;
    // those dropped before did as they went to someone who holds them.
    for (const d2aSmrtPtr<d2aXMLTag>& tag : m_queue)
        tag->KeepTexts();
    // The log is about as large as the document: it goes with the load.
    std::string().swap(m_log);
    std::vector<LoggedEvent>().swap(m_logged);
    std::vector<std::pair<int, int>>().swap(m_positions);
    m_nextLogged = 0;
    m_indent = NoText;
}

int d2aIOHandlerXMLPullExpat::GetParserLineNumber() const
{
    return m_parser ? int(XML_GetCurrentLineNumber(m_parser)) : 0;
}

int d2aIOHandlerXMLPullExpat::GetParserColumnNumber() const
{
    return m_parser ? int(XML_GetCurrentColumnNumber(m_parser)) : 0;
}

wxString d2aIOHandlerXMLPullExpat::GetParserErrorString() const
{
    if (!m_parser)
        return wxString();
    if (m_tooDeep)
        return _("elements nested too deeply");
    // In the user's words: the parser's own texts are English only.
    switch (XML_GetErrorCode(m_parser)) {
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return _("the file ends too early");
    case XML_ERROR_INVALID_TOKEN:
        return _("a character that is not allowed there");
    case XML_ERROR_TAG_MISMATCH:
        return _("an end tag that does not match its start tag");
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return _("text after the end of the document");
    default:
        return _("the text is no well-formed XML");
    }
}

void d2aIOHandlerXMLPullExpat::StartReading()
{
    if (m_started)
        return;
    m_started = true;
    m_whole = ReadWhole();
}

bool d2aIOHandlerXMLPullExpat::ReadWhole()
{
    if (!m_stream || !m_parser)
        return false;
    const std::streamoff start = m_stream->tellg();
    if (start < 0)
        return false;
    m_stream->seekg(0, std::ios::end);
    const std::streamoff end = m_stream->tellg();
    m_stream->seekg(start, std::ios::beg);
    // The parser takes at most an int's worth at once; an empty input gets
    // its message from the block reading.
    if (end <= start || end - start > std::numeric_limits<int>::max() / 2 || !m_stream->good())
        return false;
    m_inputStart = start;
    m_inputSize = size_t(end - start);
    // Projects hold an object with an id for every 500 bytes or so.
    ReserveIds(std::min(m_inputSize / 512, size_t(1) << 22));

    FreeParser();
    m_parser = NewParser(true);
    char* bytes = m_parser ? ReadInput(m_parser) : nullptr;
    // The log takes about the document's size, a little more where tags
    // have many short attributes; room that is never written costs nothing.
    m_log.reserve(m_inputSize + m_inputSize / 4);
    m_logged.reserve(m_inputSize / 64);
    d2aAskHugePages(m_log.data(), m_log.capacity());
    d2aAskHugePages(m_logged.data(), m_logged.capacity() * sizeof(LoggedEvent));
    bool parsed = bytes && XML_ParseBuffer(m_parser, int(m_inputSize), XML_TRUE) == XML_STATUS_OK;
    if (parsed)
        EndLoggedText();
    parsed = parsed && m_log.size() <= std::numeric_limits<uint32_t>::max();
    // Its buffer holds the whole document.
    FreeParser();
    m_depth = 0;
    if (parsed) {
        EndInput();
        return true;
    }
    // Read again block by block, which gives a broken document's events
    // and failure as they always came.
    m_tooDeep = false;
    DropLog();
    SeekI(m_inputStart);
    m_parser = NewParser(false);
    return false;
}

char* d2aIOHandlerXMLPullExpat::ReadInput(XML_ParserStruct* parser)
{
    char* bytes = static_cast<char*>(XML_GetBuffer(parser, int(m_inputSize)));
    if (!bytes)
        return nullptr;
    d2aAskHugePages(bytes, m_inputSize);
    SeekI(m_inputStart);
    return Read(bytes, m_inputSize) == m_inputSize ? bytes : nullptr;
}

void d2aIOHandlerXMLPullExpat::EndInput() const
{
    // A read that stops short at the end sets the stream's end and fail
    // flags, as reading in blocks leaves it.
    m_stream->clear();
    m_stream->seekg(m_inputStart + std::streamoff(m_inputSize), std::ios::beg);
    char past;
    m_stream->read(&past, 1);
}

void d2aIOHandlerXMLPullExpat::TakeLogged()
{
    if (m_nextLogged == m_logged.size()) {
        m_done = true;
        return;
    }
    const size_t number = m_nextLogged++;
    const LoggedEvent& event = m_logged[number];
    const char* at = m_log.data() + event.at;
    d2aXMLTag& tag = QueueTag(event.isEnd ? END_TAG : START_TAG, std::string_view(at, event.nameLength));
    tag.SetEventNumber(number);
    at += event.nameLength;
    // The log stays as it is until the load ends: the tag points into it.
    for (uint32_t i = 0; i < event.attributeCount; ++i) {
        uint32_t lengths[2];
        std::memcpy(lengths, at, sizeof lengths);
        at += sizeof lengths;
        tag.LendAttribute(std::string_view(at, lengths[0]), std::string_view(at + lengths[0], lengths[1]));
        at += lengths[0] + lengths[1];
    }
    if (event.indented) {
        uint32_t spaces;
        std::memcpy(&spaces, m_log.data() + event.textAt, sizeof spaces);
        tag.LendText(std::string_view(IndentLine().data(), 1 + size_t(spaces)));
        return;
    }
    const size_t textEnd = number + 1 < m_logged.size() ? m_logged[number + 1].at : m_log.size();
    if (textEnd > event.textAt)
        tag.LendText(std::string_view(m_log.data() + event.textAt, textEnd - event.textAt));
}

void d2aIOHandlerXMLPullExpat::FindPosition(d2aXMLTag& tag) const
{
    const size_t number = tag.GetEventNumber();
    if (m_positions.empty() && m_whole && m_stream) {
        // The document is parsed once more, now asking for every event's
        // position as the block reading does.
        auto* self = const_cast<d2aIOHandlerXMLPullExpat*>(this);
        XML_Parser parser = self->NewParser(true);
        if (parser) {
            XML_SetElementHandler(parser, &OnPosition, &OnEndPosition);
            XML_SetCharacterDataHandler(parser, &OnIgnored);
            XML_UseParserAsHandlerArg(parser);
            m_positions.reserve(m_logged.size());
            if (self->ReadInput(parser))
                XML_ParseBuffer(parser, int(m_inputSize), XML_TRUE);
            XML_ParserFree(parser);
            EndInput();
        }
    }
    if (number < m_positions.size())
        tag.SetPosition(m_positions[number].first, m_positions[number].second);
    else
        tag.SetPosition(0, 0);
}

void d2aIOHandlerXMLPullExpat::ParseBlock()
{
    m_buffer = m_parser ? static_cast<char*>(XML_GetBuffer(m_parser, int(m_blockSize))) : nullptr;
    if (!m_buffer) {
        m_done = true;
        Report(_("XML couldnot allocate buffer"));
        throw d2aIOHandlerXMLException(GetParserErrorString());
    }
    const size_t length = Read(m_buffer, m_blockSize);
    m_done = length < m_blockSize;
    const size_t queued = m_queue.size();
    const bool parsed = XML_ParseBuffer(m_parser, int(length), m_done) != XML_STATUS_ERROR;
    m_blockSize = m_queue.size() == queued ? std::min(m_blockSize * 4, MaxBlockSize) : BlockSize;
    if (!parsed) {
        // Nothing more is parsed or handed out after a failure: a loader
        // that goes on anyway sees the end of the document.
        m_done = true;
        DropQueue();
        m_current = m_enddoc.Get();
        const wxString error = GetParserErrorString();
        Report(wxString::Format(_("XML parsing error: '%s' at line %d"), error, GetParserLineNumber()));
        NoteParseFailure();
        throw d2aIOHandlerXMLException(error, GetParserLineNumber(), GetParserColumnNumber());
    }
}

void d2aIOHandlerXMLPullExpat::NoteParseFailure()
{
    const int line = GetParserLineNumber();
    // These are what a file cut short gives: the parser still waits for the
    // rest of a token or of the document when the input ends.
    const XML_Error code = m_tooDeep ? XML_ERROR_NONE : XML_GetErrorCode(m_parser);
    const bool cut = m_done && (code == XML_ERROR_UNCLOSED_TOKEN || code == XML_ERROR_NO_ELEMENTS ||
                                code == XML_ERROR_PARTIAL_CHAR || code == XML_ERROR_UNCLOSED_CDATA_SECTION);
    if (cut)
        NoteFailure(wxString::Format(_("the file ends in the middle of line %d"), line));
    else
        NoteDamage(line);
}

void d2aIOHandlerXMLPullExpat::FillQueue()
{
    StartReading();
    if (m_whole) {
        if (m_queue.empty())
            TakeLogged();
        return;
    }
    while (m_queue.empty() && !m_done)
        ParseBlock();
}

wxString d2aIOHandlerXMLPullExpat::GetContent()
{
    StartReading();
    // The text after an event is complete once another event stands behind
    // it in the queue, however many blocks the text spans; a logged event
    // has its whole text.
    while (!m_whole && m_queue.size() < 2 && !m_done)
        ParseBlock();
    return m_current ? m_current->GetText() : wxString();
}

void d2aIOHandlerXMLPullExpat::OnStartElement(void* self, const char* name, const char** attributes)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    if (++reader->m_depth > MaxDepth) {
        reader->m_tooDeep = true;
        XML_StopParser(reader->m_parser, XML_FALSE);
        return;
    }
    d2aXMLTag& tag = reader->QueueTag(START_TAG, std::string_view(name));
    tag.SetPosition(int(XML_GetCurrentLineNumber(reader->m_parser)),
                    int(XML_GetCurrentColumnNumber(reader->m_parser)));
    for (const char** pair = attributes; pair[0]; pair += 2)
        tag.AddAttribute(pair[0], pair[1]);
}

void d2aIOHandlerXMLPullExpat::OnEndElement(void* self, const char* name)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    --reader->m_depth;
    d2aXMLTag& tag = reader->QueueTag(END_TAG, std::string_view(name));
    tag.SetPosition(int(XML_GetCurrentLineNumber(reader->m_parser)),
                    int(XML_GetCurrentColumnNumber(reader->m_parser)));
}

void d2aIOHandlerXMLPullExpat::OnCharacterData(void* self, const char* text, int length)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    if (!reader->m_queue.empty())
        reader->m_queue.back()->AppendText(std::string_view(text, size_t(length)));
}

void d2aIOHandlerXMLPullExpat::OnLoggedStart(void* self, const char* name, const char** attributes)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    if (++reader->m_depth > MaxDepth) {
        // The block reading meets the same depth and reports it.
        reader->m_tooDeep = true;
        XML_StopParser(reader->m_parser, XML_FALSE);
        return;
    }
    reader->EndLoggedText();
    std::string& log = reader->m_log;
    LoggedEvent& event = reader->m_logged.emplace_back();
    event.isEnd = 0;
    event.at = uint32_t(log.size());
    const size_t nameLength = std::strlen(name);
    event.nameLength = uint32_t(nameLength);
    // Measured first, so that the log grows once for the whole tag: grown
    // piece by piece, every name, value and length is an append that
    // checks and moves on its own, four or five for each attribute.
    constexpr uint32_t Measured = 32;
    uint32_t lengths[2 * Measured];
    size_t total = nameLength;
    uint32_t count = 0;
    for (const char** pair = attributes; pair[0]; pair += 2, ++count) {
        const uint32_t keyLength = uint32_t(std::strlen(pair[0]));
        const uint32_t valueLength = uint32_t(std::strlen(pair[1]));
        if (count < Measured) {
            lengths[2 * count] = keyLength;
            lengths[2 * count + 1] = valueLength;
        }
        total += sizeof lengths[0] * 2 + keyLength + valueLength;
    }
    const size_t start = log.size();
    log.resize(start + total);
    char* out = log.data() + start;
    std::memcpy(out, name, nameLength);
    out += nameLength;
    for (uint32_t i = 0; i < count; ++i) {
        const char* key = attributes[2 * i];
        const char* value = attributes[2 * i + 1];
        const uint32_t pair[2] = {i < Measured ? lengths[2 * i] : uint32_t(std::strlen(key)),
                                  i < Measured ? lengths[2 * i + 1] : uint32_t(std::strlen(value))};
        std::memcpy(out, pair, sizeof pair);
        out += sizeof pair;
        std::memcpy(out, key, pair[0]);
        out += pair[0];
        std::memcpy(out, value, pair[1]);
        out += pair[1];
    }
    event.attributeCount = count;
    event.textAt = uint32_t(log.size());
}

void d2aIOHandlerXMLPullExpat::OnLoggedEnd(void* self, const char* name)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    --reader->m_depth;
    reader->EndLoggedText();
    std::string& log = reader->m_log;
    LoggedEvent& event = reader->m_logged.emplace_back();
    event.isEnd = 1;
    event.at = uint32_t(log.size());
    const size_t nameLength = std::strlen(name);
    event.nameLength = uint32_t(nameLength);
    event.attributeCount = 0;
    log.append(name, nameLength);
    event.textAt = uint32_t(log.size());
}

void d2aIOHandlerXMLPullExpat::OnLoggedText(void* self, const char* text, int length)
{
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(self);
    if (!reader->m_logged.empty())
        reader->LogText(text, size_t(length));
}

void d2aIOHandlerXMLPullExpat::LogText(const char* text, size_t length)
{
    // The parser hands a text over in pieces: a line break alone, then the
    // spaces after it, so the count goes on over the pieces.
    if (m_indent == NoText && length > 0 && text[0] == '\n') {
        if (length - 1 <= MostIndent && AllSpaces(text + 1, length - 1)) {
            m_indent = int32_t(length - 1);
            return;
        }
    } else if (m_indent >= 0) {
        if (size_t(m_indent) + length <= MostIndent && AllSpaces(text, length)) {
            m_indent += int32_t(length);
            return;
        }
        m_log.append(IndentLine().data(), 1 + size_t(m_indent));
    }
    m_indent = LoggedText;
    m_log.append(text, length);
}

void d2aIOHandlerXMLPullExpat::EndLoggedText()
{
    if (m_indent >= 0) {
        AppendLength(m_log, size_t(m_indent));
        m_logged.back().indented = 1;
    }
    m_indent = NoText;
}

void d2aIOHandlerXMLPullExpat::OnPosition(void* parserArg, const char*, const char**)
{
    auto* parser = static_cast<XML_Parser>(parserArg);
    auto* reader = static_cast<d2aIOHandlerXMLPullExpat*>(XML_GetUserData(parser));
    reader->m_positions.emplace_back(int(XML_GetCurrentLineNumber(parser)),
                                     int(XML_GetCurrentColumnNumber(parser)));
}

void d2aIOHandlerXMLPullExpat::OnEndPosition(void* self, const char* name)
{
    OnPosition(self, name, nullptr);
}

void d2aIOHandlerXMLPullExpat::OnIgnored(void*, const char*, int) {}

void d2aIOHandlerXMLPullExpat::OnComment(void*, const char*) {}
