#include "codec/DatEeprom.h"

#include "codec/Crc32.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace
{

constexpr int CompressionLevel = 9;

uint32_t GetLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t RoundUp16(uint32_t n)
{
    return (n + 15u) & ~15u;
}

// One data line of the text kind: ':', byte count 20, address, 32 bytes.
wxString FormatHexLine(uint32_t address, const uint8_t* bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    wxString line = wxString::Format(":20%04X", address);
    for (uint32_t j = 0; j < DatEeprom::HexLineBytes; ++j) {
        line += digits[bytes[j] >> 4];
        line += digits[bytes[j] & 0x0F];
    }
    return line;
}

// Parses a data line for `address` into `out` (32 bytes); false when the
// line is not exactly such a line.
bool ParseHexLine(const wxString& line, uint32_t address, uint8_t* out)
{
    constexpr size_t LineLength = 7 + 2 * DatEeprom::HexLineBytes;
    uint32_t value = 0;
    if (line.length() != LineLength || line[0] != ':')
        return false;
    if (!DatParseHex(line, 1, 2, value) || value != DatEeprom::HexLineBytes)
        return false;
    if (!DatParseHex(line, 3, 4, value) || value != address)
        return false;
    for (uint32_t j = 0; j < DatEeprom::HexLineBytes; ++j) {
        if (!DatParseHex(line, 7 + 2 * j, 2, value))
            return false;
        out[j] = static_cast<uint8_t>(value);
    }
    return true;
}

} // namespace

DatEeprom::DatEeprom() = default;

DatEeprom::~DatEeprom() = default;

bool DatEeprom::Alloc(uint32_t size, uint8_t fill)
{
    m_Buffer.reset();
    m_Groesse = 0;
    m_DataLength = 0;
    m_FillByte = fill;
    if (size == 0)
        return true;
    m_Buffer.reset(new (std::nothrow) uint8_t[size]);
    if (!m_Buffer)
        return false;
    std::memset(m_Buffer.get(), fill, size);
    m_Groesse = size;
    m_DataLength = size;
    return true;
}

bool DatEeprom::SetDataLength(uint32_t length)
{
    if (length > m_Groesse)
        return false;
    m_DataLength = length;
    return true;
}

uint32_t DatEeprom::PayloadCrc() const
{
    // Bytes 32 .. data length - 1; an image shorter than that has an empty
    // payload, whose checksum is the initial value.
    const uint32_t length = m_DataLength > PayloadOffset ? m_DataLength - PayloadOffset : 0;
    return length ? Crc32(m_Buffer.get() + PayloadOffset, static_cast<int32_t>(length)) : 0xFFFFFFFFu;
}

bool DatEeprom::SetCrc()
{
    // Only a buffer without room for the checksum itself cannot take it.
    if (m_Groesse < CrcOffset + 4)
        return false;
    PutLe32(m_Buffer.get() + CrcOffset, PayloadCrc());
    return true;
}

bool DatEeprom::CheckCrc()
{
    const bool ok = m_Groesse >= CrcOffset + 4 && PayloadCrc() == GetLe32(m_Buffer.get() + CrcOffset);
    if (!ok)
        AddError(ZOTr("Ungültige Daten."));
    return ok;
}

std::unique_ptr<uint8_t[]> DatEeprom::NewBufferKeepingHead() const
{
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[m_Groesse]);
    if (buffer) {
        std::memcpy(buffer.get(), m_Buffer.get(), UnpackedHeadSize);
        std::memset(buffer.get() + UnpackedHeadSize, m_FillByte, m_Groesse - UnpackedHeadSize);
    }
    return buffer;
}

void DatEeprom::ReplaceBuffer(std::unique_ptr<uint8_t[]> buffer, uint32_t dataLength, bool compressed)
{
    m_Buffer = std::move(buffer);
    m_DataLength = dataLength;
    m_Compressed = compressed;
}

bool DatEeprom::Compress()
{
    if (m_Groesse <= UnpackedHeadSize)
        return false;
    std::unique_ptr<uint8_t[]> packed = NewBufferKeepingHead();
    if (!packed)
        return false;
    uLongf packedLength = m_Groesse - UnpackedHeadSize;
    int rc = compress2(packed.get() + UnpackedHeadSize, &packedLength, m_Buffer.get() + UnpackedHeadSize,
                       m_Groesse - UnpackedHeadSize, CompressionLevel);
    if (rc != Z_OK)
        return false;
    // The stream fits the room given, and that room is a multiple of 16 for
    // every device; the cap only guards odd capacities.
    uint32_t length = std::min(UnpackedHeadSize + RoundUp16(static_cast<uint32_t>(packedLength)), m_Groesse);
    ReplaceBuffer(std::move(packed), length, true);
    return true;
}

bool DatEeprom::Decompress()
{
    if (m_Groesse <= UnpackedHeadSize) {
        AddError(_("Komprimierte Daten fehlerhaft."));
        return false;
    }
    std::unique_ptr<uint8_t[]> unpacked = NewBufferKeepingHead();
    if (!unpacked)
        return false;
    const uint32_t room = m_Groesse - UnpackedHeadSize;
    z_stream zs{};
    bool ok = inflateInit(&zs) == Z_OK;
    if (ok) {
        // The stream may run on behind the bytes the file carried, into the
        // fill bytes (a writer may leave trailing fill bytes out); bytes
        // behind the end of the stream (the rounding to 16) are ignored.
        zs.next_in = m_Buffer.get() + UnpackedHeadSize;
        zs.avail_in = room;
        zs.next_out = unpacked.get() + UnpackedHeadSize;
        zs.avail_out = room;
        // A stream may inflate to less than the room (other writers leave the
        // tail out); what it does not fill keeps the fill byte. One that wants
        // more room than the image has is broken.
        ok = inflate(&zs, Z_FINISH) == Z_STREAM_END;
        inflateEnd(&zs);
    }
    if (!ok) {
        AddError(_("Komprimierte Daten fehlerhaft."));
        return false;
    }
    ReplaceBuffer(std::move(unpacked), UnpackedHeadSize + static_cast<uint32_t>(zs.total_out), false);
    return true;
}

void DatEeprom::AddError(const wxString& text)
{
    m_Errors.Add(text);
}

int64_t DatEeprom::OffsetOf(const char* pos) const
{
    const char* start = GetData();
    if (!start || pos < start || pos >= start + m_Groesse)
        return -1;
    return pos - start;
}

wxString DatEeprom::AtAddress(const char* pos, const wxString& text) const
{
    const int64_t offset = OffsetOf(pos);
    wxCHECK_MSG(offset >= 0, wxString(), "position outside the image");
    return wxString::Format(_("Adresse 0x%04X: %s"), static_cast<unsigned>(offset), text);
}

void DatEeprom::AddErrorAt(const char* pos, const wxString& text)
{
    if (const wxString line = AtAddress(pos, text); !line.empty())
        AddError(line);
}

void DatEeprom::AddNoteAt(const char* pos, const wxString& text)
{
    if (const wxString line = AtAddress(pos, text); !line.empty())
        m_Notes.Add(line);
}

uint8_t DatEeprom::ReadBits(const char* pos, int first, int last, uint8_t min, uint8_t max)
{
    wxCHECK_MSG(first >= 0 && first <= last && last <= 7, min, "bit range outside the byte");
    wxCHECK_MSG(OffsetOf(pos) >= 0, min, "position outside the image");
    uint8_t mask = static_cast<uint8_t>(0xFFu >> (7 - (last - first)));
    uint8_t value = static_cast<uint8_t>(static_cast<uint8_t>(*pos) >> first) & mask;
    if (value < min || value > max) {
        AddErrorAt(pos, wxString::Format(_("Bits %d-%d haben Wert %d, erlaubt %d bis %d"), first, last, value,
                                         min, max));
        return min;
    }
    return value;
}

uint8_t DatEeprom::ReadByte(const char*& pos, uint8_t min, uint8_t max)
{
    const char* at = pos++;
    wxCHECK_MSG(OffsetOf(at) >= 0, min, "position outside the image");
    uint8_t value = static_cast<uint8_t>(*at);
    if (value < min || value > max) {
        AddErrorAt(at, wxString::Format(_("Byte hat Wert %d, erlaubt %d bis %d"), value, min, max));
        return min;
    }
    return value;
}

bool DatEeprom::ReadHexLines(wxTextBuffer& file, wxString& errorText, const DatHeader& header)
{
    if (header.GetDataSize() > m_Groesse)
        return false;
    m_DataLength = header.GetDataSize();
    m_Compressed = header.GetCompression() != 0;
    bool ok = true;
    size_t line = file.GetCurrentLine();
    uint8_t bytes[HexLineBytes];
    for (uint32_t address = 0; address < m_DataLength; address += HexLineBytes) {
        if (++line >= file.GetLineCount()) {
            errorText += wxString::Format(_("Zeilen ab Adresse 0x%04X fehlen.\n"), address);
            return false;
        }
        file.GoToLine(line);
        if (!ParseHexLine(file.GetLine(line), address, bytes)) {
            errorText += wxString::Format(ZOTr("Zeile für Adresse 0x%04X fehlerhaft.\n"), address);
            ok = false;
            continue;
        }
        // A data length that is not a multiple of 32 still ends inside the
        // capacity of every device of this kind; the cap guards the rest.
        std::memcpy(m_Buffer.get() + address, bytes, std::min(HexLineBytes, m_Groesse - address));
    }
    return ok;
}

bool DatEeprom::WriteHexLines(wxTextBuffer& file, wxString& errorText) const
{
    // The format has four address digits and whole lines only.
    if (m_DataLength % HexLineBytes != 0 || m_DataLength > HexMaxDataLength) {
        errorText +=
            wxString::Format(ZOTr("Die Datenlänge 0x%X passt nicht in das Textformat.\n"), m_DataLength);
        return false;
    }
    for (uint32_t address = 0; address < m_DataLength; address += HexLineBytes) {
        bool last = address + HexLineBytes >= m_DataLength;
        file.AddLine(FormatHexLine(address, m_Buffer.get() + address),
                     last ? wxTextFileType_None : wxTextFileType_Dos);
    }
    return true;
}
