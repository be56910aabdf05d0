#include "codec/RGLDatDatei.h"

#include "common/Version.h"
#include "common/ZODialog.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aRegularFile.h>

#include <wx/convauto.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/memtext.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{

const char MagicText2[] = "ZORVANT_DATA_FILE";
const char MagicDat[] = "ZORVANT_DAT_FILE";
const char DataLine[] = "DATA";
const char CrLf[] = "\r\n";
// Key lines have the value from this index on (key right-aligned in 11).
constexpr size_t ValueIndex = 13;
// Lines 1 to 11 of the binary header with their line ends.
constexpr size_t BinaryLinesMax = 248;
constexpr size_t Format2Padding = 152;

struct DeviceInfo {
    int32_t id;
    uint32_t eepromSize;
    int32_t fileFormat;
    const char* firmware;          // FIRMWARE, or null
    const char* controllerVersion; // CONTROLLER_VERSION, or null
};

const DeviceInfo Devices[] = {
    {0x80, 0x8400, 2, nullptr, "A0.00"},  {0x81, 0x400, 3, "E0.00", nullptr},
    {0x82, 0x400, 3, "A0.00", nullptr},   {0x83, 0x400, 3, "A0.00", nullptr},
    {0x84, 0x400, 3, "A0.00", nullptr},   {0x87, 0xFFF00, 6, "V0.00", nullptr},
    {0x88, 0x14000, 6, "V0.00", nullptr}, {0x89, 0x14000, 6, "V0.00", nullptr},
    {0x8B, 0x14000, 6, "V0.00", nullptr}, {0x8C, 0xFFF00, 6, "V0.00", nullptr},
    {0x8D, 0x14000, 6, "V0.00", nullptr}, {0x8F, 0xFFF00, 6, "V0.00", nullptr},
    {0x91, 0xFFF00, 6, "V0.00", nullptr},
};

const DeviceInfo* FindDevice(int32_t device)
{
    for (const auto& info : Devices)
        if (info.id == device)
            return &info;
    return nullptr;
}

wxString UnsupportedFormat()
{
    return ZOTr("Das Dateiformat wird nicht unterstützt.") + "\n";
}

wxString FaultyHeader()
{
    return ZOTr("Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das Dateiformat wird nicht "
                "unterstützt.\n");
}

wxString InvalidFormat(int32_t format)
{
    return ZOTr("Interner Fehler\nUngültiges Dateiformat:") + wxString::Format(" %d", format);
}

// Cuts the first line off the binary header's text: the text up to the first
// CR, then the CR LF behind it.
wxString CutLine(wxString& rest)
{
    size_t cr = rest.find('\r');
    wxString line = rest.substr(0, cr);
    rest = cr == wxString::npos ? wxString() : rest.substr(std::min(cr + 2, rest.length()));
    return line;
}

wxString ValueOf(const wxString& line)
{
    return line.length() > ValueIndex ? line.substr(ValueIndex) : wxString();
}

bool ParseHexValue(const wxString& line, uint32_t& value)
{
    wxString text = ValueOf(line);
    return DatParseHex(text, 0, text.length(), value);
}

// Signed fields written with %X read back bit for bit.
bool ParseHexValue(const wxString& line, int32_t& value)
{
    uint32_t v = 0;
    if (!ParseHexValue(line, v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool ParseDecValue(const wxString& line, int32_t& value)
{
    return d2aTextToNumber(ValueOf(line), value);
}

// A key line holds the key the format puts there, right-aligned in 11
// characters, then a colon and a blank. The value is read by its column, so
// a damaged key ("FILE_FORLAT") would otherwise go unnoticed.
bool HasKey(const wxString& line, const char* key)
{
    return line.StartsWith(wxString::Format("%11s: ", key));
}

bool ParseHexValue(const wxString& line, const char* key, uint32_t& value)
{
    return HasKey(line, key) && ParseHexValue(line, value);
}

bool ParseHexValue(const wxString& line, const char* key, int32_t& value)
{
    return HasKey(line, key) && ParseHexValue(line, value);
}

bool ParseDecValue(const wxString& line, const char* key, int32_t& value)
{
    return HasKey(line, key) && ParseDecValue(line, value);
}

// The text of a key line; a line without its key makes the header faulty.
wxString TextValue(const wxString& line, const char* key, bool& faulty)
{
    faulty |= !HasKey(line, key);
    return ValueOf(line);
}

// Header lines are ISO-8859-1 text; a text field with a line break or a
// character outside that set would change the lines the reader finds.
bool AppendLatin1Line(std::string& out, const wxString& line)
{
    for (wxUniChar ch : line) {
        uint32_t c = ch.GetValue();
        if (c < 0x20 || c == 0x7F || c > 0xFF)
            return false;
        out += static_cast<char>(c);
    }
    out += CrLf;
    return true;
}

wxString BadHeaderText()
{
    return ZOTr("Der Dateikopf enthält Zeichen, die das Dateiformat nicht erlaubt.\n");
}

// The start of a text-kind file. The largest such file has some 150 KB (in
// UTF-32 four times that); whatever lies beyond the cap would come after the
// last data line and be ignored anyway, and a huge file chosen by mistake
// must not exhaust the memory.
bool ReadTextFileHead(const wxString& path, std::string& bytes)
{
    constexpr size_t MaxTextFileBytes = 4 << 20;
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return false;
    bytes.resize(MaxTextFileBytes);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

// Writes head and data to a temporary file beside path and only then
// replaces path, so that a failed save leaves the previous file intact.
bool WriteReplacing(const wxString& path, const std::string& head, const char* data, size_t length,
                    wxString& errorText)
{
    d2aAtomicFile file(path);
    bool ok =
        file.Write(head.data(), head.size()) && (length == 0 || file.Write(data, length)) && file.Commit();
    if (!ok) {
        errorText += _("Fehler beim Schreiben der Daten.\n");
        if (!file.GetSystemReason().empty())
            errorText += file.GetSystemReason() + "\n";
    }
    return ok;
}

// Line n of the buffer; empty behind its end, which the callers' checks
// then report.
wxString LineAt(const wxTextBuffer& file, size_t n)
{
    return n < file.GetLineCount() ? file.GetLine(n) : wxString();
}

// Reads up to 256 bytes as the binary header's ISO-8859-1 text, which ends
// at the first zero byte; `got` tells how many bytes there were.
wxString ReadHeaderText(std::istream& in, size_t& got)
{
    char raw[DatHeader::BinaryHeaderSize];
    in.read(raw, sizeof raw);
    got = static_cast<size_t>(in.gcount());
    const size_t textLength = std::find(raw, raw + got, '\0') - raw;
    return wxString(raw, wxConvISO8859_1, textLength);
}

// Splits text into lines at CR LF, LF or CR, as a text file reads them.
void SplitLines(const wxString& text, wxTextBuffer& file)
{
    size_t start = 0;
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
        wxUniChar c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        file.AddLine(text.substr(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        file.AddLine(text.substr(start));
}

} // namespace

bool DatParseHex(const wxString& text, size_t from, size_t count, uint32_t& value)
{
    if (count == 0 || from + count > text.length())
        return false;
    uint32_t v = 0;
    for (size_t i = from; i < from + count; ++i) {
        const uint32_t c = wxUniChar(text[i]).GetValue();
        uint32_t digit = 16;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit > 15 || v > 0x0FFFFFFFu)
            return false;
        v = (v << 4) | digit;
    }
    value = v;
    return true;
}

// ---------------------------------------------------------------------------
// DatHeader

DatHeader::DatHeader()
{
    Reset();
}

DatHeader::~DatHeader() = default;

void DatHeader::Reset()
{
    m_FileFormat = 0;
    m_Device = DevKein;
    m_Model = 0;
    m_CanNode = 0;
    m_Firmware.clear();
    m_Bootsector = "B0.00";
    m_Software.clear();
    m_Encryption = 0;
    m_Compression = 0;
    m_DataSize = 0;
    m_ControllerVersion.clear();
}

bool DatHeader::IsDevice(int32_t device)
{
    return device == DevKein || FindDevice(device);
}

uint32_t DatHeader::GetEepromSize(int32_t device)
{
    if (const DeviceInfo* info = FindDevice(device))
        return info->eepromSize;
    if (device != DevKein)
        wxFAIL_MSG("devId == DevKein");
    return 0;
}

bool DatHeader::Init(int32_t device, int32_t model, int32_t canNode)
{
    Reset();
    if (!IsDevice(device))
        return false;
    m_Device = device;
    m_Model = model;
    m_CanNode = canNode;
    m_DataSize = GetEepromSize(device);
    if (const DeviceInfo* info = FindDevice(device)) {
        m_FileFormat = info->fileFormat;
        if (info->firmware)
            m_Firmware = info->firmware;
        if (info->controllerVersion)
            m_ControllerVersion = info->controllerVersion;
    }
    return true;
}

bool DatHeader::ReadBinary(std::istream& in, wxString& errorText)
{
    Reset();
    size_t got = 0;
    wxString rest = ReadHeaderText(in, got);
    bool faulty = got < BinaryHeaderSize;

    if (CutLine(rest) != MagicDat) {
        errorText += UnsupportedFormat();
        return false;
    }
    int32_t format = 0;
    if (ParseDecValue(CutLine(rest), "FILE_FORMAT", format)) {
        if (format < 4 || format > 6) {
            errorText += UnsupportedFormat();
            return false;
        }
        m_FileFormat = format;
    } else {
        faulty = true;
    }
    faulty |= !ParseHexValue(CutLine(rest), "DEVICE", m_Device);
    if (m_FileFormat > 4)
        faulty |= !ParseHexValue(CutLine(rest), "MODEL", m_Model);
    if (m_FileFormat > 5)
        faulty |= !ParseDecValue(CutLine(rest), "CAN_NODE", m_CanNode);
    m_Firmware = TextValue(CutLine(rest), "FIRMWARE", faulty);
    m_Bootsector = TextValue(CutLine(rest), "BOOTSECTOR", faulty);
    m_Software = TextValue(CutLine(rest), "SOFTWARE", faulty);
    faulty |= !ParseHexValue(CutLine(rest), "ENCRYPTION", m_Encryption);
    if (m_FileFormat > 5)
        faulty |= !ParseHexValue(CutLine(rest), "COMPRESSION", m_Compression);
    faulty |= !ParseHexValue(CutLine(rest), "DATA_SIZE", m_DataSize);
    // The padding line is skipped unread, and nothing behind "DATA" counts:
    // the image begins at byte 256 whatever another writer put before it.
    CutLine(rest);
    if (faulty || CutLine(rest) != DataLine) {
        errorText += FaultyHeader();
        return false;
    }
    return true;
}

bool DatHeader::ReadFormat2(wxTextBuffer& file, bool& faulty, wxString& errorText)
{
    auto line = [&file](size_t n) { return LineAt(file, n); };
    if (line(1) == "7FFF") {
        m_FileFormat = 1;
        errorText += _("Das Dateiformat ist veraltet.\n");
        return false;
    }
    m_FileFormat = 2;
    const wxString versionKey = "CONTROLLER_VERSION: ";
    faulty |= line(1) != "       EEPROM_SIZE: 7FFF";
    faulty |= line(2) != "     I_EEPROM_SIZE: 03FF";
    faulty |= !line(3).StartsWith(versionKey, &m_ControllerVersion);
    faulty |= line(4) != " DATA_FILE_VERSION: D1.00";
    m_Device = 0x80;
    m_DataSize = 0x8400;
    return true;
}

bool DatHeader::ReadFormat3(wxTextBuffer& file, bool& faulty, wxString& errorText)
{
    auto line = [&file](size_t n) { return LineAt(file, n); };
    int32_t format = 0;
    if (ParseDecValue(line(1), "FILE_FORMAT", format)) {
        if (format != 3) {
            errorText += UnsupportedFormat();
            return false;
        }
        m_FileFormat = format;
    } else {
        faulty = true;
    }
    uint32_t device = 0;
    faulty |= !HasKey(line(2), "DEVICE") || !DatParseHex(line(2), ValueIndex, 2, device);
    m_Device = static_cast<int32_t>(device);
    m_Firmware = TextValue(line(3), "FIRMWARE", faulty);
    m_Bootsector = TextValue(line(4), "BOOTSECTOR", faulty);
    faulty |= !ParseHexValue(line(5), "DATA_SIZE", m_DataSize);
    return true;
}

bool DatHeader::ReadText(wxTextBuffer& file, wxString& errorText)
{
    Reset();
    const wxString first = LineAt(file, 0);
    bool faulty = false;
    size_t blankLine = 0;
    if (first == MagicText2) {
        if (!ReadFormat2(file, faulty, errorText))
            return false;
        blankLine = 5;
    } else if (first == MagicDat) {
        if (!ReadFormat3(file, faulty, errorText))
            return false;
        blankLine = 6;
    } else {
        errorText += UnsupportedFormat();
        return false;
    }
    const size_t dataLine = blankLine + 1;
    wxString blank = LineAt(file, blankLine);
    faulty |=
        dataLine >= file.GetLineCount() || !blank.Trim(true).empty() || LineAt(file, dataLine) != DataLine;
    if (faulty) {
        errorText += FaultyHeader();
        return false;
    }
    file.GoToLine(dataLine);
    return true;
}

bool DatHeader::WriteBinary(std::string& out, wxString& errorText) const
{
    if (m_FileFormat < 4 || m_FileFormat > 6) {
        errorText += InvalidFormat(m_FileFormat);
        return false;
    }
    std::vector<wxString> lines = {
        MagicDat,
        wxString::Format("FILE_FORMAT: %d", m_FileFormat),
        wxString::Format("     DEVICE: %02X", static_cast<uint32_t>(m_Device)),
    };
    if (m_FileFormat > 4)
        lines.push_back(wxString::Format("      MODEL: %X", static_cast<uint32_t>(m_Model)));
    if (m_FileFormat > 5)
        lines.push_back(wxString::Format("   CAN_NODE: %d", m_CanNode));
    lines.push_back("   FIRMWARE: " + m_Firmware);
    lines.push_back(" BOOTSECTOR: " + m_Bootsector);
    lines.push_back(wxString::Format("   SOFTWARE: P%d.%02d", PELKO_VERSION_MAJOR, PELKO_VERSION_MINOR));
    lines.push_back(wxString::Format(" ENCRYPTION: %X", static_cast<uint32_t>(m_Encryption)));
    if (m_FileFormat > 5)
        lines.push_back(wxString::Format("COMPRESSION: %X", static_cast<uint32_t>(m_Compression)));
    lines.push_back(wxString::Format("  DATA_SIZE: %06X", m_DataSize));

    std::string header;
    for (const auto& line : lines) {
        if (!AppendLatin1Line(header, line)) {
            errorText += BadHeaderText();
            return false;
        }
    }
    // The padding line brings "DATA" to bytes 250..255; the format has no
    // room for longer texts, and a negative padding would shift the image.
    if (header.size() > BinaryLinesMax) {
        errorText += _("Die Texte des Dateikopfs sind zu lang.\n");
        return false;
    }
    header.append(BinaryLinesMax - header.size(), ' ');
    header += CrLf;
    header += DataLine;
    header += CrLf;
    out += header;
    return true;
}

bool DatHeader::WriteText(wxTextBuffer& file, wxString& errorText) const
{
    std::vector<wxString> lines;
    size_t padding = 0;
    if (m_FileFormat == 2) {
        lines = {MagicText2, "       EEPROM_SIZE: 7FFF", "     I_EEPROM_SIZE: 03FF",
                 wxString::Format("CONTROLLER_VERSION: %5s", m_ControllerVersion),
                 " DATA_FILE_VERSION: D1.00"};
        padding = Format2Padding;
    } else if (m_FileFormat == 3) {
        lines = {MagicDat,
                 wxString::Format("FILE_FORMAT: %d", m_FileFormat),
                 wxString::Format("     DEVICE: %02X", static_cast<uint32_t>(m_Device)),
                 "   FIRMWARE: " + m_Firmware,
                 " BOOTSECTOR: " + m_Bootsector,
                 wxString::Format("  DATA_SIZE: %04X", m_DataSize)};
    } else {
        errorText += InvalidFormat(m_FileFormat);
        return false;
    }
    std::string bytes;
    for (const auto& line : lines) {
        if (!AppendLatin1Line(bytes, line)) {
            errorText += BadHeaderText();
            return false;
        }
    }
    if (m_FileFormat == 3) {
        // Blank line and "DATA" with their line ends close the 300 bytes.
        const size_t rest = 2 + std::size(DataLine) - 1 + 2;
        if (bytes.size() + rest > Format3HeaderSize) {
            errorText += _("Die Texte des Dateikopfs sind zu lang.\n");
            return false;
        }
        padding = Format3HeaderSize - bytes.size() - rest;
    }
    for (const auto& line : lines)
        file.AddLine(line, wxTextFileType_Dos);
    file.AddLine(wxString(' ', padding), wxTextFileType_Dos);
    file.AddLine(DataLine, wxTextFileType_Dos);
    return true;
}

// ---------------------------------------------------------------------------
// DatDatei

DatDatei::DatDatei() = default;

DatDatei::~DatDatei() = default;

bool DatDatei::Init(int32_t device, int32_t model, int32_t canNode)
{
    if (!m_Header.Init(device, model, canNode))
        return false;
    const uint8_t fill = m_Header.GetFileFormat() < 4 ? 0xFF : 0x00;
    return m_Eeprom.Alloc(DatHeader::GetEepromSize(device), fill);
}

bool DatDatei::GetKind(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return false;
    size_t got = 0;
    wxString rest = ReadHeaderText(in, got);
    if (CutLine(rest) != MagicDat)
        return false;
    wxString second = CutLine(rest);
    int32_t format = 0;
    return got == DatHeader::BinaryHeaderSize && ParseDecValue(second, format) && format >= 4;
}

bool DatDatei::Open(const wxString& title)
{
    wxString path;
    return AskOpenPath(title, path) && Load(path);
}

bool DatDatei::AskOpenPath(const wxString& title, wxString& path)
{
    // No folder of its own: the project's, not the program's working
    // folder, which the dialog would show.
    d2aFileChoice choice;
    choice.title = title;
    choice.folder = d2aProjectFolder();
    choice.wildcard = _("Funktionsdaten (*.dat)|*.dat");
    path = d2aChooseFileToOpen(choice);
    return !path.empty();
}

bool DatDatei::AllocForDevice(uint8_t fill, wxString& errorText)
{
    // The device id comes from the file: one that names no device has no
    // image (not an internal error), so only an empty one loads, and the
    // caller, who compares the device with its own, refuses it.
    const bool known = DatHeader::IsDevice(m_Header.GetDevice());
    if (!m_Eeprom.Alloc(known ? DatHeader::GetEepromSize(m_Header.GetDevice()) : 0, fill))
        return false;
    if (!known && m_Header.GetDataSize() > 0) {
        errorText += wxString::Format(ZOTr("Unbekanntes Gerät 0x%02X.\n"),
                                      static_cast<uint32_t>(m_Header.GetDevice()));
        return false;
    }
    if (m_Header.GetDataSize() > m_Eeprom.GetGroesse()) {
        errorText +=
            wxString::Format(ZOTr("Die Datenlänge 0x%X ist größer als der Speicher des Geräts (0x%X).\n"),
                             m_Header.GetDataSize(), m_Eeprom.GetGroesse());
        return false;
    }
    return true;
}

bool DatDatei::LoadBinary(const wxString& path, wxString& errorText)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in || !m_Header.ReadBinary(in, errorText) || !AllocForDevice(0x00, errorText))
        return false;
    m_Eeprom.SetDataLength(m_Header.GetDataSize());
    m_Eeprom.SetCompressed(m_Header.GetCompression() != 0);
    // The image follows the header unchanged; its first 16 bytes are the
    // image's own (outside checksum and compression) and are taken as they
    // stand.
    if (m_Header.GetDataSize() == 0)
        return !in.bad();
    in.read(m_Eeprom.GetData(), m_Header.GetDataSize());
    if (static_cast<uint32_t>(in.gcount()) != m_Header.GetDataSize()) {
        errorText += ZOTr("Daten sind unvollständig.\n");
        return false;
    }
    return !in.bad();
}

bool DatDatei::LoadText(const wxString& path, wxString& errorText)
{
    std::string bytes;
    if (!ReadTextFileHead(path, bytes))
        return false;
    // A byte-order mark is honoured; without one the text is UTF-8 when it
    // is valid UTF-8, else ISO-8859-1. The format itself is pure ASCII.
    wxString text(bytes.data(), wxConvAuto(wxFONTENCODING_ISO8859_1), bytes.size());
    wxMemoryText file;
    SplitLines(text, file);
    return m_Header.ReadText(file, errorText) && AllocForDevice(0xFF, errorText) &&
           m_Eeprom.ReadHexLines(file, errorText, m_Header);
}

bool DatDatei::Load(const wxString& path)
{
    m_FileName = path;
    wxString errorText;
    // A FIFO or a device would block the reader or never end.
    wxString why;
    bool ok = d2aIsRegularFile(path, &why);
    if (!ok)
        errorText << path << ": " << why << '\n';
    else
        ok = GetKind(path) ? LoadBinary(path, errorText) : LoadText(path, errorText);
    if (!ok) {
        wxString message = wxString::Format(
            ZOTr("Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft oder wird nicht "
                 "unterstützt.\nMöglicherweise ist eine neuere Version von Pelko2 erforderlich.\nStellen Sie "
                 "bitte "
                 "sicher, dass Sie die aktuelle Version von Pelko2 verwenden."),
            path);
        ZOMessageDlg box(d2aDialogParent(), _("Fehler"), message, errorText, wxCENTRE | wxOK | wxICON_ERROR,
                         500);
        box.ShowModal();
    }
    return ok;
}

bool DatDatei::Save(const wxString& path, wxString& errorText)
{
    m_FileName = path;
    // Only format 6 has a compression line: a compressed image in an older
    // format would be read back as uncompressed data.
    if (m_Eeprom.IsCompressed() && m_Header.GetFileFormat() < 6) {
        errorText += wxString::Format(
            ZOTr("Komprimierte Funktionsdaten können im Dateiformat %d nicht gespeichert werden.\n"),
            m_Header.GetFileFormat());
        return false;
    }
    return m_Header.GetFileFormat() < 4 ? SaveText(path, errorText) : SaveBinary(path, errorText);
}

bool DatDatei::SaveBinary(const wxString& path, wxString& errorText)
{
    m_Header.SetEncryption(0);
    m_Header.SetCompression(m_Eeprom.IsCompressed() ? 1 : 0);
    m_Header.SetDataSize(m_Eeprom.GetDataLength());
    std::string header;
    return m_Header.WriteBinary(header, errorText) &&
           WriteReplacing(path, header, m_Eeprom.GetData(), m_Eeprom.GetDataLength(), errorText);
}

bool DatDatei::SaveText(const wxString& path, wxString& errorText)
{
    wxMemoryText lines;
    if (!m_Header.WriteText(lines, errorText) || !m_Eeprom.WriteHexLines(lines, errorText))
        return false;
    std::string bytes;
    for (size_t i = 0; i < lines.GetLineCount(); ++i) {
        // The header's texts were checked to be ISO-8859-1; the rest is ASCII.
        bytes += lines.GetLine(i).ToStdString(wxConvISO8859_1);
        if (lines.GetLineType(i) == wxTextFileType_Dos)
            bytes += CrLf;
    }
    return WriteReplacing(path, bytes, nullptr, 0, errorText);
}
