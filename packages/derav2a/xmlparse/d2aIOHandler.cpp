#include <derav2a/xmlparse/d2aIOHandler.h>

#include <derav2a/general/d2aNumberText.h>

#include <cstring>
#include <string_view>

wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandler, d2aRefMap);
wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerStrIn, d2aIOHandler);
wxIMPLEMENT_ABSTRACT_CLASS(d2aIOHandlerStrOut, d2aIOHandler);

namespace
{
// A handler is owned by counted pointers or by a scope, never both.
void CheckNotReferenced(const d2aObject& handler)
{
    if (handler.GetRefCount() != 0)
        wxFAIL_COND_MSG("m_refcount == 0", "");
}
} // namespace

d2aIOHandler::~d2aIOHandler()
{
    CheckNotReferenced(*this);
}

wxObject* d2aIOHandler::CreateObject(const wxString& className, const wxClassInfo* expectedBase)
{
    return CreateObjectOf(wxClassInfo::FindClass(GetClassNameReplacement(className)), expectedBase);
}

wxObject* d2aIOHandler::CreateObjectOf(const wxClassInfo* info, const wxClassInfo* expectedBase)
{
    if (!info || !info->IsDynamic())
        return nullptr;
    if (expectedBase && !info->IsKindOf(expectedBase))
        return nullptr;
    return info->CreateObject();
}

d2aObject* d2aIOHandler::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("cannot clone d2aIOHandler");
    return nullptr;
}

d2aIOHandlerStrIn::d2aIOHandlerStrIn(wxMBConv& conv) : m_conv(conv) {}

d2aIOHandlerStrIn::~d2aIOHandlerStrIn()
{
    CheckNotReferenced(*this);
}

void d2aIOHandlerStrIn::InitializeLoad()
{
    Initialize();
}

void d2aIOHandlerStrIn::ResetLoad()
{
    Initialize();
}

int d2aIOHandlerStrIn::GetC()
{
    if (!m_stream)
        return -1;
    const auto c = m_stream->get();
    return c == std::istream::traits_type::eof() ? -1 : int(c);
}

size_t d2aIOHandlerStrIn::Read(void* buffer, size_t size)
{
    if (!m_stream || size == 0)
        return 0;
    m_stream->read(static_cast<char*>(buffer), std::streamsize(size));
    return size_t(m_stream->gcount());
}

void d2aIOHandlerStrIn::SeekI(std::streamoff offset)
{
    if (!m_stream)
        return;
    m_stream->clear();
    m_stream->seekg(offset, std::ios::beg);
}

d2aIOHandlerStrOut::d2aIOHandlerStrOut(wxMBConv& conv) : m_conv(conv) {}

namespace
{
// The bytes go to the stream in pieces of exactly this size, so that a
// file is written in whole runs of pages at offsets of the same size: the
// system then keeps the file's pages in large runs, where pieces that end
// anywhere cost it noticeably more per byte. A few system calls per file,
// and the block still stays in the processor's cache between being filled
// and being copied out.
constexpr size_t PassedSize = 256 * 1024;
// Room past the piece where a piece asked for near its end usually fits;
// what lies past the piece when it is passed on moves to the block's start,
// so this is kept short.
constexpr size_t SpillSize = 4 * 1024;
static_assert((PassedSize & (PassedSize - 1)) == 0, "the pieces passed on are a power of two long");

// A writer's block is kept for the next writer of the same thread, so that
// a save does not ask the system for fresh pages every time.
thread_local std::unique_ptr<char[]> spareBlock;
} // namespace

d2aIOHandlerStrOut::~d2aIOHandlerStrOut()
{
    if (m_block && !spareBlock)
        spareBlock = std::move(m_block);
}

void d2aIOHandlerStrOut::SetStream(std::ostream* stream)
{
    if (m_block)
        StartAnew(0);
    m_failed = false;
    m_stream = stream;
}

void d2aIOHandlerStrOut::InitializeSave()
{
    Initialize();
}

void d2aIOHandlerStrOut::ResetSave()
{
    Flush();
    Initialize();
}

bool d2aIOHandlerStrOut::IsOk()
{
    PassPending();
    return m_stream && !m_failed && !m_stream->fail();
}

void d2aIOHandlerStrOut::Flush()
{
    PassPending();
    if (m_stream && !m_stream->flush())
        m_failed = true;
}

void d2aIOHandlerStrOut::PassPending()
{
    if (!m_block || m_pos == m_block.get())
        return;
    Pass(size_t(m_pos - m_block.get()));
    StartAnew(0);
}

void d2aIOHandlerStrOut::Pass(size_t size)
{
    if (!m_stream || !m_stream->write(m_block.get(), std::streamsize(size)))
        m_failed = true;
    ++m_passes;
}

void d2aIOHandlerStrOut::MakeRoom(size_t count)
{
    wxASSERT_MSG(count <= BlockSize, "more room asked for than a block holds");
    // The block holds a whole piece and the largest room asked for past it;
    // what lies past a piece, at most BlockSize, and a room asked for then
    // fit before the spill room ends.
    constexpr size_t BlockCapacity = PassedSize + BlockSize;
    static_assert(PassedSize + SpillSize >= 2 * BlockSize);
    if (!m_block) {
        m_block = spareBlock ? std::move(spareBlock) : std::make_unique_for_overwrite<char[]>(BlockCapacity);
        StartAnew(0);
        return;
    }
    char* const start = m_block.get();
    const size_t pending = size_t(m_pos - start);
    if (pending >= PassedSize) {
        // One whole piece goes on; the bytes past it start the block anew.
        Pass(PassedSize);
        std::memmove(start, start + PassedSize, pending - PassedSize);
        StartAnew(pending - PassedSize);
    }
    // Room that does not fit before the spill room ends takes the rest of
    // the block.
    if (count > size_t(m_end - m_pos))
        m_end = start + BlockCapacity;
}

void d2aIOHandlerStrOut::StartAnew(size_t kept)
{
    m_pos = m_block.get() + kept;
    m_end = m_block.get() + PassedSize + SpillSize;
}

void d2aIOHandlerStrOut::WriteRawLong(const char* bytes, size_t length)
{
    while (length > 0) {
        char* at = Room(1);
        const size_t part = std::min(length, size_t(m_end - at));
        std::memcpy(at, bytes, part);
        m_pos = at + part;
        bytes += part;
        length -= part;
    }
}

void d2aIOHandlerStrOut::WriteLines(const char* bytes, size_t length)
{
    while (length > 0) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(bytes, '\n', length));
        const size_t run = lineFeed ? size_t(lineFeed - bytes) : length;
        WriteRaw(bytes, run);
        if (!lineFeed)
            return;
        WriteRaw("\r\n", 2);
        bytes += run + 1;
        length -= run + 1;
    }
}

void d2aIOHandlerStrOut::WriteChar(wxUniChar c)
{
    if (c.IsAscii()) {
        WriteAscii(char(c.GetValue()));
        return;
    }
    const wchar_t wide = wchar_t(c.GetValue());
    char bytes[16];
    const size_t length = m_conv.FromWChar(bytes, sizeof bytes, &wide, 1);
    if (length == wxCONV_FAILED || length > sizeof bytes) {
        WriteAscii('?');
        return;
    }
    WriteRaw(bytes, length);
}

void d2aIOHandlerStrOut::WriteString(const wxString& text)
{
    static_assert(wxUSE_UNICODE_WCHAR, "texts are read as wide characters");
    const std::wstring_view wide(text.wx_str(), text.length());
    // ASCII goes straight into the block, each character taking at most
    // two bytes (CR LF); anything else goes through the conversion.
    size_t i = 0;
    while (i < wide.size()) {
        const size_t stop = i + std::min(wide.size() - i, BlockSize / 2);
        char* at = Room((stop - i) * 2);
        for (; i < stop && wxUint32(wide[i]) < 0x80; ++i) {
            if (wide[i] == L'\n')
                *at++ = '\r';
            *at++ = char(wide[i]);
        }
        Advance(at);
        if (i < stop)
            WriteChar(wxUniChar(wxUint32(wide[i++])));
    }
}

void d2aIOHandlerStrOut::WriteDouble(double value)
{
    char text[d2aDoubleTextMax];
    WriteRaw(text, d2aFormatDouble(value, text, sizeof text));
}

void d2aIOHandler::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("cannot Save d2aIOHandler");
}

void d2aIOHandler::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("cannot Load d2aIOHandler");
}
