// One device's parameter image in memory, and at the same time the context
// in which the image is read back: readers report values out of range here
// and go on with the value's default.
#pragma once

#include "common/ZOArrayString.h"

#include <wx/string.h>
#include <wx/textbuf.h>

#include <cstdint>
#include <memory>

class DatHeader;

class DatEeprom
{
public:
    // Offsets shared by every image that carries a checksum.
    static constexpr uint32_t UnpackedHeadSize = 16; // never checksummed nor compressed
    static constexpr uint32_t CrcOffset = 16;
    static constexpr uint32_t PayloadOffset = 32; // first checksummed byte
    // The data lines of the text kind carry 32 bytes and a 4-digit address.
    static constexpr uint32_t HexLineBytes = 32;
    static constexpr uint32_t HexMaxDataLength = 0x10000;

    DatEeprom();
    virtual ~DatEeprom();
    DatEeprom(const DatEeprom&) = delete;
    DatEeprom& operator=(const DatEeprom&) = delete;

    // Replaces the buffer by `size` bytes of `fill`; capacity and data length
    // become `size`. False (and an empty image) when memory runs out.
    bool Alloc(uint32_t size, uint8_t fill);

    char* GetData() { return reinterpret_cast<char*>(m_Buffer.get()); }
    const char* GetData() const { return reinterpret_cast<const char*>(m_Buffer.get()); }
    uint32_t GetGroesse() const { return m_Groesse; }
    uint32_t GetDataLength() const { return m_DataLength; }
    // False when the length exceeds the capacity; the image is then unchanged.
    bool SetDataLength(uint32_t length);
    uint8_t GetFillByte() const { return m_FillByte; }
    bool IsCompressed() const { return m_Compressed; }
    void SetCompressed(bool compressed) { m_Compressed = compressed; }
    int32_t GetDataFormatVersion() const { return m_DataFormatVersion; }
    void SetDataFormatVersion(int32_t version) { m_DataFormatVersion = version; }

    // Checksum of bytes 32 .. data length - 1, kept at offset 16.
    bool SetCrc();
    // False, with "Ungültige Daten." in the error list, on a mismatch.
    bool CheckCrc();

    // Deflates bytes 16 .. capacity - 1 (one zlib stream, level 9) behind the
    // unchanged first 16 bytes; the data length becomes 16 + the stream's
    // length rounded up to 16. False and the image unchanged on failure.
    bool Compress();
    // The reverse: the stream at offset 16 (read up to the capacity) inflates
    // behind the unchanged first 16 bytes; what it does not fill keeps the
    // fill byte. False with "Komprimierte Daten fehlerhaft." and the image
    // unchanged when the stream is broken or needs more room.
    bool Decompress();

    void AddError(const wxString& text);
    // Adds "Adresse 0x%04X: %s" with the offset of pos in the buffer.
    void AddErrorAt(const char* pos, const wxString& text);
    // What a reader changed and why, where the image is still taken: told
    // to the user beside the image read, in the same form.
    void AddNoteAt(const char* pos, const wxString& text);

    // Bits first..last (0 = least significant, at most 8) of the byte at pos,
    // shifted down. Out of [min, max]: a message and min.
    uint8_t ReadBits(const char* pos, int first, int last, uint8_t min, uint8_t max);
    // The byte at pos, pos moves on by one. Out of [min, max]: a message and min.
    uint8_t ReadByte(const char*& pos, uint8_t min, uint8_t max);

    // The data lines of the text kind. ReadHexLines starts behind the
    // buffer's current line (the header's "DATA" line).
    bool ReadHexLines(wxTextBuffer& file, wxString& errorText, const DatHeader& header);
    bool WriteHexLines(wxTextBuffer& file, wxString& errorText) const;

    ZOArrayString& GetErrors() { return m_Errors; }
    const ZOArrayString& GetErrors() const { return m_Errors; }
    ZOArrayString& GetNotes() { return m_Notes; }
    const ZOArrayString& GetNotes() const { return m_Notes; }

private:
    uint32_t PayloadCrc() const;
    // Offset of pos in the buffer, or -1 when pos lies outside it.
    int64_t OffsetOf(const char* pos) const;
    // "Adresse 0x%04X: %s"; empty when pos lies outside the buffer.
    wxString AtAddress(const char* pos, const wxString& text) const;
    // A new buffer of the capacity: bytes 0..15 copied, the rest fill bytes.
    std::unique_ptr<uint8_t[]> NewBufferKeepingHead() const;
    // Takes a buffer of the capacity built by Compress or Decompress.
    void ReplaceBuffer(std::unique_ptr<uint8_t[]> buffer, uint32_t dataLength, bool compressed);

    ZOArrayString m_Errors;
    ZOArrayString m_Notes;
    std::unique_ptr<uint8_t[]> m_Buffer;
    uint32_t m_Groesse = 0;
    uint32_t m_DataLength = 0;
    uint8_t m_FillByte = 0;
    bool m_Compressed = false;
    int32_t m_DataFormatVersion = 0;
};
