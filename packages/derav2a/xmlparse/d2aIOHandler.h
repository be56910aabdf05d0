// The bases of every reader and writer: an I/O handler is a reference map
// (ids and pending links of one load or save) that can create objects by
// class name; the stream bases add the byte stream, the text conversion and
// the name of the file being read or written.
#pragma once

#include <derav2a/general/d2aRefMap.h>

#include <wx/filename.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

class d2aIOHandler : public d2aRefMap
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandler);

public:
    d2aIOHandler() = default;
    ~d2aIOHandler() override;

    // Creates an object of the class registered under the name (or under
    // its replacement from the class-name table); none when no such class
    // is registered or when it is not derived from the expected base, so a
    // file cannot make the loader build objects of unrelated classes.
    virtual wxObject* CreateObject(const wxString& className, const wxClassInfo* expectedBase = nullptr);
    // The same for a class already looked up; none for none.
    static wxObject* CreateObjectOf(const wxClassInfo* info, const wxClassInfo* expectedBase);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
};

class d2aIOHandlerStrIn : public d2aIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandlerStrIn);

public:
    explicit d2aIOHandlerStrIn(wxMBConv& conv = wxConvUTF8);
    ~d2aIOHandlerStrIn() override;

    virtual void InitializeLoad();
    virtual void ResetLoad();
    virtual bool CanLoad(std::istream& stream, d2aObject* object = nullptr,
                         const wxClassInfo* documentClass = nullptr) = 0;
    virtual bool Load(std::istream& stream, d2aObject* object) = 0;

    // Next byte of the input, -1 at its end (or when no stream is set).
    int GetC();
    // Up to size bytes; fewer at the end of the input or on a read error.
    size_t Read(void* buffer, size_t size);
    // Clears the stream's error state and moves to offset from the start.
    void SeekI(std::streamoff offset);

    void SetStream(std::istream* stream) { m_stream = stream; }
    std::istream* GetStream() const { return m_stream; }
    void SetFileName(const wxFileName& name) { m_fileName = name; }
    const wxFileName& GetFileName() const { return m_fileName; }
    wxMBConv& GetConv() const { return m_conv; }
    const wxClassInfo* GetDocumentClassInfo() const { return m_documentClass; }

protected:
    wxFileName m_fileName;
    wxMBConv& m_conv;
    std::istream* m_stream = nullptr;
    const wxClassInfo* m_documentClass = nullptr;
};

class d2aIOHandlerStrOut : public d2aIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(d2aIOHandlerStrOut);

public:
    explicit d2aIOHandlerStrOut(wxMBConv& conv = wxConvUTF8);
    ~d2aIOHandlerStrOut() override;

    virtual void InitializeSave();
    // Ends a save: writes out what is still held back and empties the id
    // table. The stream stays known, so IsOk tells afterwards whether every
    // byte reached it.
    virtual void ResetSave();
    virtual bool CanSave(d2aObject* object) = 0;
    // A writer checks IsOk before it writes and again after ResetSave: only
    // then does a stream that failed half-way (a full disk) count as a
    // failed save instead of a successful one.
    virtual bool Save(std::ostream& stream, d2aObject* object) = 0;

    // Text reaches the output here (or, already encoded, through
    // WriteBytes): line feeds become CR LF, the text is converted with the
    // handler's conversion.
    virtual void WriteString(const wxString& text);
    // The number in the C notation, as precise as needed to read it back.
    virtual void WriteDouble(double value);

    // True when a stream is set and neither it nor any write so far failed.
    // Pending bytes are passed to the stream first, so a save that ends with
    // IsOk learns whether the file was written in full (a full disk).
    bool IsOk();
    // Passes the bytes held back to the stream and flushes it.
    void Flush();

    void SetStream(std::ostream* stream);
    std::ostream* GetStream() const { return m_stream; }
    void SetFileName(const wxFileName& name) { m_fileName = name; }
    const wxFileName& GetFileName() const { return m_fileName; }
    wxMBConv& GetConv() const { return m_conv; }

protected:
    // Text already in the output encoding, passed on as it is except that
    // each line feed becomes CR LF. Most pieces are short names without a
    // line feed, which are looked at here rather than through a search call.
    void WriteBytes(const char* bytes, size_t length)
    {
        if (length <= 32 && std::find(bytes, bytes + length, '\n') == bytes + length)
            WriteRaw(bytes, length);
        else
            WriteLines(bytes, length);
    }
    // One character of text through the conversion.
    void WriteChar(wxUniChar c);
    void WriteAscii(char c)
    {
        char* at = Room(2);
        if (c == '\n')
            *at++ = '\r';
        *at++ = c;
        m_pos = at;
    }
    // Bytes appended as they are, with no line-end conversion.
    void WriteRaw(const char* bytes, size_t length)
    {
        if (length < size_t(m_end - m_pos)) {
            std::memcpy(m_pos, bytes, length);
            m_pos += length;
        } else {
            WriteRawLong(bytes, length);
        }
    }
    void WriteRepeated(size_t count, char c)
    {
        while (count > 0) {
            const size_t part = std::min(count, BlockSize);
            char* at = Room(part);
            std::memset(at, c, part);
            m_pos = at + part;
            count -= part;
        }
    }
    // Where the next count bytes (at most BlockSize) are to be put: the
    // caller writes them there and moves the end on with Advance.
    char* Room(size_t count)
    {
        if (count > size_t(m_end - m_pos))
            MakeRoom(count);
        return m_pos;
    }
    void Advance(char* end) { m_pos = end; }
    // Where the next byte goes, and how often the block was passed on to
    // the stream: bytes put since a position are there to be read back as
    // long as the count is the same.
    const char* Position() const { return m_pos; }
    std::uint64_t Passes() const { return m_passes; }
    void PassPending();
    void WriteLines(const char* bytes, size_t length);

    // Writing in large blocks keeps the stream's per-call cost out of the
    // many small pieces a document is made of. A piece asks for at most
    // this much room at once; the block it goes into is larger.
    static constexpr size_t BlockSize = 64 * 1024;

    wxFileName m_fileName;
    wxMBConv& m_conv;
    std::ostream* m_stream = nullptr;

private:
    void MakeRoom(size_t count);
    // Hands the first size bytes of the block to the stream.
    void Pass(size_t size);
    // The block holds the kept bytes at its start and the next piece is to
    // be filled.
    void StartAnew(size_t kept);
    void WriteRawLong(const char* bytes, size_t length);

    // The bytes held back, from the start of the block to m_pos; the block
    // is made (or taken over from an earlier writer) on the first write.
    std::unique_ptr<char[]> m_block;
    char* m_pos = nullptr;
    char* m_end = nullptr;
    std::uint64_t m_passes = 0;
    bool m_failed = false;
};
