#include "codec/RGLDatDatei.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/memtext.h>

#include <sstream>

using namespace pelkotest;

namespace
{

const char FaultyHeaderText[] =
    "Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das Dateiformat wird "
    "nicht unterstützt.\n";
const char UnsupportedText[] = "Das Dateiformat wird nicht unterstützt.\n";

std::string BinaryHeader(const DatHeader& header, wxString* errorText = nullptr)
{
    std::string out;
    wxString errors;
    EXPECT_TRUE(header.WriteBinary(out, errors)) << errors;
    if (errorText)
        *errorText = errors;
    return out;
}

// The text lines as they go to the file: CR LF after each line that has one.
std::string Serialise(const wxTextBuffer& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.GetLineCount(); ++i) {
        out += lines[i].ToStdString(wxConvISO8859_1);
        if (lines.GetLineType(i) == wxTextFileType_Dos)
            out += "\r\n";
    }
    return out;
}

void FillLines(wxMemoryText& file, const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        file.AddLine(line);
}

} // namespace

TEST(DatHeader, InitByDevice)
{
    struct Case {
        int32_t device;
        bool ok;
        int32_t format;
        uint32_t size;
        const char* firmware;
        const char* controllerVersion;
    };
    const Case cases[] = {
        {0x00, true, 0, 0, "", ""},
        {0x80, true, 2, 0x8400, "", "A0.00"},
        {0x81, true, 3, 0x400, "E0.00", ""},
        {0x84, true, 3, 0x400, "A0.00", ""},
        {0x87, true, 6, 0xFFF00, "V0.00", ""},
        {0x88, true, 6, 0x14000, "V0.00", ""},
        {0x91, true, 6, 0xFFF00, "V0.00", ""},
        {0x8A, false, 0, 0, "", ""},
        {0x85, false, 0, 0, "", ""},
        {0x92, false, 0, 0, "", ""},
        {-1, false, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        DatHeader header;
        header.SetFirmware("stale");
        EXPECT_EQ(header.Init(c.device, 3, 7), c.ok);
        EXPECT_EQ(header.GetFileFormat(), c.format);
        EXPECT_EQ(header.GetDataSize(), c.size);
        EXPECT_EQ(header.GetFirmware(), c.firmware);
        EXPECT_EQ(header.GetControllerVersion(), c.controllerVersion);
        EXPECT_EQ(header.GetBootsector(), "B0.00");
        EXPECT_EQ(header.GetDevice(), c.ok ? c.device : 0);
        EXPECT_EQ(header.GetModel(), c.ok ? 3 : 0);
    }
}

TEST(DatHeader, EepromSizeOfAnIdThatNamesNoDeviceIsAnInternalError)
{
    EXPECT_EQ(DatHeader::GetEepromSize(DatHeader::DevKein), 0u);
    EXPECT_EQ(DatHeader::GetEepromSize(0x8F), 0xFFF00u);
    ExpectAsserts expect;
    EXPECT_EQ(DatHeader::GetEepromSize(0x86), 0u);
    EXPECT_TRUE(expect.Saw("devId == DevKein"));
}

// Byte-exact headers of the three binary formats; the padding fills the
// header to 256 bytes with "DATA" CR LF at bytes 250..255.
TEST(DatHeader, BinaryHeaderBytes)
{
    struct Case {
        int32_t format;
        int32_t device, model, canNode, compression;
        uint32_t dataSize;
        std::string lines;
        size_t padding;
    };
    const Case cases[] = {
        {4, 0x88, 2, 9, 0, 0x14000,
         "ZORVANT_DAT_FILE\r\nFILE_FORMAT: 4\r\n     DEVICE: 88\r\n   FIRMWARE: V0.00\r\n BOOTSECTOR: "
         "B0.00\r\n"
         "   SOFTWARE: P1.25\r\n ENCRYPTION: 0\r\n  DATA_SIZE: 014000\r\n",
         100},
        {5, 0x8B, 0x1A, 9, 0, 0x14000,
         "ZORVANT_DAT_FILE\r\nFILE_FORMAT: 5\r\n     DEVICE: 8B\r\n      MODEL: 1A\r\n   FIRMWARE: V0.00\r\n"
         " BOOTSECTOR: B0.00\r\n   SOFTWARE: P1.25\r\n ENCRYPTION: 0\r\n  DATA_SIZE: 014000\r\n",
         83},
        {6, 0x87, 0, 12, 1, 0x2A30,
         "ZORVANT_DAT_FILE\r\nFILE_FORMAT: 6\r\n     DEVICE: 87\r\n      MODEL: 0\r\n   CAN_NODE: 12\r\n"
         "   FIRMWARE: V0.00\r\n BOOTSECTOR: B0.00\r\n   SOFTWARE: P1.25\r\n ENCRYPTION: 0\r\nCOMPRESSION: "
         "1\r\n"
         "  DATA_SIZE: 002A30\r\n",
         51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        DatHeader header;
        ASSERT_TRUE(header.Init(c.device, c.model, c.canNode));
        header.SetFileFormat(c.format);
        header.SetCompression(c.compression);
        header.SetDataSize(c.dataSize);
        const std::string bytes = BinaryHeader(header);
        EXPECT_EQ(bytes, c.lines + std::string(c.padding, ' ') + "\r\nDATA\r\n");
        EXPECT_EQ(bytes.size(), 256u);
    }
}

// The binary header's texts have 248 bytes with their line ends; beyond
// that the padding would be negative and shift the image.
TEST(DatHeader, BinaryHeaderRefusesWhatDoesNotFit)
{
    DatHeader header;
    ASSERT_TRUE(header.Init(0x87, 0, 12)); // lines take 197 bytes
    header.SetFirmware("V0.00" + wxString('x', 51));
    std::string exact = BinaryHeader(header);
    EXPECT_EQ(exact.substr(246), "\r\n\r\nDATA\r\n"); // empty padding line
    std::istringstream in(exact);
    DatHeader back;
    wxString errorText;
    EXPECT_TRUE(back.ReadBinary(in, errorText)) << errorText;
    EXPECT_EQ(back.GetFirmware(), header.GetFirmware());

    struct Case {
        const char* name;
        wxString firmware;
        int32_t format;
        const char* message;
    };
    const Case cases[] = {
        {"one byte too long", "V0.00" + wxString('x', 52), 6, "Die Texte des Dateikopfs sind zu lang.\n"},
        {"line break", "V0.00\r\n  DATA_SIZE: 000010", 6,
         "Der Dateikopf enthält Zeichen, die das Dateiformat nicht erlaubt.\n"},
        {"outside ISO-8859-1", U("V0.00\xE2\x82\xAC"), 6,
         "Der Dateikopf enthält Zeichen, die das Dateiformat nicht erlaubt.\n"},
        {"text format", "V0.00", 3, "Interner Fehler\nUngültiges Dateiformat: 3"},
        {"no format", "V0.00", 0, "Interner Fehler\nUngültiges Dateiformat: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        header.SetFirmware(c.firmware);
        header.SetFileFormat(c.format);
        std::string out = "kept";
        wxString errors;
        EXPECT_FALSE(header.WriteBinary(out, errors));
        EXPECT_EQ(errors, U(c.message));
        EXPECT_EQ(out, "kept");
    }
}

// Formats 4 and 5 lack some keys; the lines that follow must still be read
// as what they are.
TEST(DatHeader, BinaryHeaderReadsBackWhatWasWritten)
{
    for (int32_t format : {4, 5, 6}) {
        SCOPED_TRACE(format);
        DatHeader header;
        ASSERT_TRUE(header.Init(0x91, 5, 33));
        header.SetFileFormat(format);
        header.SetFirmware("V1.23");
        header.SetCompression(1);
        header.SetDataSize(0xABCDE0);
        std::istringstream in(BinaryHeader(header) + "image");
        DatHeader back;
        wxString errorText;
        ASSERT_TRUE(back.ReadBinary(in, errorText)) << errorText;
        EXPECT_EQ(back.GetFileFormat(), format);
        EXPECT_EQ(back.GetDevice(), 0x91);
        EXPECT_EQ(back.GetModel(), format > 4 ? 5 : 0);
        EXPECT_EQ(back.GetCanNode(), format > 5 ? 33 : 0);
        EXPECT_EQ(back.GetFirmware(), "V1.23");
        EXPECT_EQ(back.GetBootsector(), "B0.00");
        EXPECT_EQ(back.GetSoftware(), "P1.25");
        EXPECT_EQ(back.GetCompression(), format > 5 ? 1 : 0);
        EXPECT_EQ(back.GetDataSize(), 0xABCDE0u);
        EXPECT_EQ(in.tellg(), 256);
    }
}

TEST(DatHeader, BinaryHeaderFaults)
{
    DatHeader header;
    ASSERT_TRUE(header.Init(0x8D, 0, 1));
    const std::string good = BinaryHeader(header);
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"shorter than 256 bytes", good.substr(0, 255), FaultyHeaderText},
        {"DATA_SIZE not hexadecimal", replaced("DATA_SIZE: 014000", "DATA_SIZE: 01400G"), FaultyHeaderText},
        {"DATA_SIZE negative", replaced("DATA_SIZE: 014000", "DATA_SIZE: -14000"), FaultyHeaderText},
        {"DATA_SIZE beyond 32 bits", replaced("DATA_SIZE: 014000", "DATA_SIZE: 1FFFFFFFF"), FaultyHeaderText},
        {"CAN_NODE empty", replaced("CAN_NODE: 1", "CAN_NODE: "), FaultyHeaderText},
        {"DEVICE cut short", replaced("     DEVICE: 8D", "DEVICE: 8D"), FaultyHeaderText},
        {"no DATA line", replaced("\r\nDATA\r\n", "\r\nDATE\r\n"), FaultyHeaderText},
        {"format 7", replaced("FILE_FORMAT: 6", "FILE_FORMAT: 7"), UnsupportedText},
        {"format 3", replaced("FILE_FORMAT: 6", "FILE_FORMAT: 3"), UnsupportedText},
        {"format not a number", replaced("FILE_FORMAT: 6", "FILE_FORMAT: x"), FaultyHeaderText},
        {"other magic", replaced("ZORVANT_DAT_FILE", "ZORVANT_DAT_FILX"), UnsupportedText},
        {"zero byte in the header", replaced("FIRMWARE", std::string("FIRM\0ARE", 8)), FaultyHeaderText},
        {"empty", "", UnsupportedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        DatHeader back;
        wxString errorText = "before\n";
        EXPECT_FALSE(back.ReadBinary(in, errorText));
        EXPECT_EQ(errorText, "before\n" + U(c.message));
    }
}

TEST(DatHeader, TextHeaderLines)
{
    DatHeader header;
    ASSERT_TRUE(header.Init(0x80, 0, 0));
    wxMemoryText lines;
    wxString errorText;
    ASSERT_TRUE(header.WriteText(lines, errorText));
    EXPECT_EQ(Serialise(lines),
              "ZORVANT_DATA_FILE\r\n       EEPROM_SIZE: 7FFF\r\n     I_EEPROM_SIZE: 03FF\r\n"
              "CONTROLLER_VERSION: A0.00\r\n DATA_FILE_VERSION: D1.00\r\n" +
                  std::string(152, ' ') + "\r\nDATA\r\n");

    ASSERT_TRUE(header.Init(0x82, 0, 0));
    wxMemoryText lines3;
    ASSERT_TRUE(header.WriteText(lines3, errorText));
    const std::string bytes = Serialise(lines3);
    const std::string keys = "ZORVANT_DAT_FILE\r\nFILE_FORMAT: 3\r\n     DEVICE: 82\r\n   FIRMWARE: A0.00\r\n"
                             " BOOTSECTOR: B0.00\r\n  DATA_SIZE: 0400\r\n";
    EXPECT_EQ(bytes, keys + std::string(300 - keys.size() - 8, ' ') + "\r\nDATA\r\n");
    EXPECT_EQ(bytes.size(), 300u);

    header.SetFirmware(wxString('x', 200));
    wxMemoryText tooLong;
    EXPECT_FALSE(header.WriteText(tooLong, errorText));
    EXPECT_EQ(tooLong.GetLineCount(), 0u);
    header.SetFileFormat(6);
    EXPECT_FALSE(header.WriteText(tooLong, errorText));
}

TEST(DatHeader, TextHeaderReading)
{
    const std::vector<std::string> format2 = {"ZORVANT_DATA_FILE",
                                              "       EEPROM_SIZE: 7FFF",
                                              "     I_EEPROM_SIZE: 03FF",
                                              "CONTROLLER_VERSION: A1.07",
                                              " DATA_FILE_VERSION: D1.00",
                                              "    ",
                                              "DATA"};
    const std::vector<std::string> format3 = {"ZORVANT_DAT_FILE",
                                              "FILE_FORMAT: 3",
                                              "     DEVICE: 83",
                                              "   FIRMWARE: A2.00",
                                              " BOOTSECTOR: B0.01",
                                              "  DATA_SIZE: 03e0",
                                              "",
                                              "DATA"};
    auto with = [](std::vector<std::string> lines, size_t n, const std::string& line) {
        lines[n] = line;
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message; // null: good
        int32_t format;
    };
    const Case cases[] = {
        {"format 2", format2, nullptr, 2},
        {"format 3", format3, nullptr, 3},
        {"obsolete format", with(format2, 1, "7FFF"), "Das Dateiformat ist veraltet.\n", 1},
        {"format 2 bad size line", with(format2, 2, "     I_EEPROM_SIZE: 07FF"), FaultyHeaderText, 2},
        {"format 2 no version key", with(format2, 3, "CONTROLLER_VERSION:A1.07"), FaultyHeaderText, 2},
        {"padding not blank", with(format2, 5, "   x"), FaultyHeaderText, 2},
        {"no DATA line", with(format3, 7, "DATA "), FaultyHeaderText, 3},
        {"format 3 says 4", with(format3, 1, "FILE_FORMAT: 4"), UnsupportedText, 0},
        {"device not hexadecimal", with(format3, 2, "     DEVICE: 8X"), FaultyHeaderText, 3},
        {"size not hexadecimal", with(format3, 5, "  DATA_SIZE: 0x400"), FaultyHeaderText, 3},
        {"other magic", with(format3, 0, "ZORVANT"), UnsupportedText, 0},
        {"cut after the keys", std::vector<std::string>(format3.begin(), format3.begin() + 6),
         FaultyHeaderText, 3},
        {"empty", {}, UnsupportedText, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxMemoryText file;
        FillLines(file, c.lines);
        DatHeader header;
        wxString errorText;
        EXPECT_EQ(header.ReadText(file, errorText), c.message == nullptr);
        EXPECT_EQ(errorText, c.message ? U(c.message) : wxString());
        EXPECT_EQ(header.GetFileFormat(), c.format);
        if (!c.message) {
            EXPECT_EQ(file.GetLine(file.GetCurrentLine()), "DATA");
        }
    }

    wxMemoryText file2;
    FillLines(file2, format2);
    DatHeader header;
    wxString errorText;
    ASSERT_TRUE(header.ReadText(file2, errorText));
    EXPECT_EQ(header.GetDevice(), 0x80);
    EXPECT_EQ(header.GetDataSize(), 0x8400u);
    EXPECT_EQ(header.GetControllerVersion(), "A1.07");

    wxMemoryText file3;
    FillLines(file3, format3);
    ASSERT_TRUE(header.ReadText(file3, errorText));
    EXPECT_EQ(header.GetDevice(), 0x83);
    EXPECT_EQ(header.GetDataSize(), 0x3E0u);
    EXPECT_EQ(header.GetFirmware(), "A2.00");
    EXPECT_EQ(header.GetBootsector(), "B0.01");
}
