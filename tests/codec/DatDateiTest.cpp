#include "TestSupport.h"
#include "codec/RGLDatDatei.h"
#include "common/ZODialog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zlib.h>

using namespace pelkotest;

namespace
{

// A fresh folder per test, removed with everything in it afterwards.
class DateiTempDir
{
public:
    DateiTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "datdatei-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~DateiTempDir() { std::filesystem::remove_all(m_path); }
    wxString File(const char* name) const { return wxString((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

std::string ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.fn_str(), std::ios::binary);
    out << bytes;
}

// A recognisable image: small values per record with zero padding. The
// first 16 bytes keep the fill byte, as every writer leaves them.
void Fill(DatEeprom& ee)
{
    auto* p = reinterpret_cast<uint8_t*>(ee.GetData());
    for (uint32_t i = DatEeprom::UnpackedHeadSize; i < ee.GetGroesse(); ++i)
        p[i] = (i % 8 < 3) ? static_cast<uint8_t>(i / 8 * 13) : 0;
}

// The filled image of a kind that compresses, with its checksum, compressed.
void CompressedImageOf(DatDatei& dat)
{
    ASSERT_TRUE(dat.Init(0x87, 0, 4));
    Fill(dat.GetEeprom());
    ASSERT_TRUE(dat.GetEeprom().SetCrc());
    ASSERT_TRUE(dat.GetEeprom().Compress());
}

bool Compressed(int32_t device)
{
    return device == 0x87 || device == 0x8C || device == 0x8F || device == 0x91;
}

// What the error box showed.
struct Box {
    wxString title;
    wxString message;
    wxString details;
};

// Loads path into dat, answering the error box; returns what it showed
// (nothing when no box came).
bool LoadAnsweringBox(DatDatei& dat, const wxString& path, Box& box)
{
    ModalAnswers answers;
    answers.Then([&box](wxDialog* dialog) {
        box.title = dialog->GetTitle();
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* text = wxDynamicCast(child, wxTextCtrl))
                box.details = text->GetValue();
            else if (auto* label = wxDynamicCast(child, wxStaticText))
                box.message = label->GetLabel();
        }
        return wxID_OK;
    });
    bool ok = dat.Load(path);
    EXPECT_EQ(answers.Shown(), ok ? 0u : 1u);
    if (ok)
        answers.Then(wxID_OK); // nothing was asked
    return ok;
}

// A binary file of a 0x14000-byte device written uncompressed.
std::string GoodBinaryFile(const DateiTempDir& dir)
{
    DatDatei dat;
    EXPECT_TRUE(dat.Init(0x88, 0, 1));
    Fill(dat.GetEeprom());
    EXPECT_TRUE(dat.GetEeprom().SetCrc());
    wxString errorText;
    EXPECT_TRUE(dat.Save(dir.File("good.dat"), errorText)) << errorText;
    return ReadFile(dir.File("good.dat"));
}

std::string Replaced(std::string s, const std::string& from, const std::string& to)
{
    s.replace(s.find(from), from.size(), to);
    return s;
}

// The checksum of the format: CRC-32 without its final inversion, the
// complement of zlib's.
uint32_t Jamcrc(const std::string& bytes, size_t from)
{
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data() + from);
    return ~static_cast<uint32_t>(crc32(0, p, static_cast<uInt>(bytes.size() - from)));
}

// An image of `size` bytes as a controller or another writer fills it: its
// first 16 bytes are `head`, the checksum at 16 covers bytes 32 on.
std::string ImageWithHead(uint32_t size, const std::string& head)
{
    std::string image(size, '\0');
    image.replace(0, head.size(), head);
    for (uint32_t i = 32; i < size; ++i)
        image[i] = static_cast<char>(i % 7 == 0 ? i / 7 : 0);
    const uint32_t crc = Jamcrc(image, 32);
    for (int i = 0; i < 4; ++i)
        image[16 + i] = static_cast<char>(crc >> (8 * i));
    return image;
}

// What the file carries of a compressed image: its first 16 bytes, then one
// zlib stream (level 9) of the rest, padded to a multiple of 16.
std::string CompressedOf(const std::string& image)
{
    uLongf length = compressBound(static_cast<uLong>(image.size() - 16));
    std::string packed(length, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                        reinterpret_cast<const Bytef*>(image.data() + 16),
                        static_cast<uLong>(image.size() - 16), 9),
              Z_OK);
    packed.resize((length + 15) / 16 * 16, '\0');
    return image.substr(0, 16) + packed;
}

// A binary function-data file laid out line by line as the format gives it,
// not by our writer: lines 1 to 11 (MODEL from format 5, CAN_NODE and
// COMPRESSION in format 6), a padding line of `padding` characters that
// brings "DATA" to bytes 250..255, then the image unchanged.
std::string BinaryFile(int32_t device, int format, bool compressed, const std::string& data,
                       char padding = ' ')
{
    std::vector<std::string> lines = {"ZORVANT_DAT_FILE", "FILE_FORMAT: " + std::to_string(format),
                                      wxString::Format("     DEVICE: %02X", device).ToStdString()};
    if (format >= 5)
        lines.push_back("      MODEL: 2");
    if (format >= 6)
        lines.push_back("   CAN_NODE: 17");
    lines.insert(lines.end(),
                 {"   FIRMWARE: V2.07", " BOOTSECTOR: B1.02", "   SOFTWARE: P1.25", " ENCRYPTION: 0"});
    if (format >= 6)
        lines.push_back(compressed ? "COMPRESSION: 1" : "COMPRESSION: 0");
    lines.push_back(wxString::Format("  DATA_SIZE: %06X", static_cast<unsigned>(data.size())).ToStdString());
    std::string header;
    for (const auto& line : lines)
        header += line + "\r\n";
    const size_t s = header.size() - 2;
    header += std::string(246 - s, padding) + "\r\nDATA\r\n";
    EXPECT_EQ(header.size(), 256u);
    return header + data;
}

} // namespace

// Every device writes its file and reads it back to the same image.
TEST(DatDatei, RoundTripForEveryDevice)
{
    DateiTempDir dir;
    for (int32_t device : {0x80, 0x81, 0x82, 0x83, 0x84, 0x87, 0x88, 0x89, 0x8B, 0x8C, 0x8D, 0x8F, 0x91}) {
        SCOPED_TRACE(device);
        DatDatei dat;
        ASSERT_TRUE(dat.Init(device, device == 0x87 ? 0 : 2, 17));
        DatEeprom& ee = dat.GetEeprom();
        const bool binary = dat.GetHeader().GetFileFormat() >= 4;
        EXPECT_EQ(ee.GetFillByte(), binary ? 0x00 : 0xFF);
        Fill(ee);
        if (binary) {
            ASSERT_TRUE(ee.SetCrc());
        }
        const std::vector<char> withCrc(ee.GetData(), ee.GetData() + ee.GetGroesse());
        if (Compressed(device)) {
            ASSERT_TRUE(ee.Compress());
        }
        const wxString path = dir.File("roundtrip.dat");
        wxString errorText;
        ASSERT_TRUE(dat.Save(path, errorText)) << errorText;
        EXPECT_EQ(dat.GetFileName(), path);
        EXPECT_EQ(DatDatei::GetKind(path), binary);

        DatDatei back;
        Box box;
        ASSERT_TRUE(LoadAnsweringBox(back, path, box)) << box.details;
        EXPECT_EQ(back.GetDevice(), device);
        EXPECT_EQ(back.GetHeader().GetFileFormat(), dat.GetHeader().GetFileFormat());
        EXPECT_EQ(back.GetHeader().GetFirmware(), dat.GetHeader().GetFirmware());
        EXPECT_EQ(back.GetHeader().GetControllerVersion(), dat.GetHeader().GetControllerVersion());
        if (binary) {
            EXPECT_EQ(back.GetModel(), 2 * (device != 0x87));
            EXPECT_EQ(back.GetHeader().GetCanNode(), 17);
        }
        DatEeprom& in = back.GetEeprom();
        EXPECT_EQ(in.IsCompressed(), Compressed(device));
        if (in.IsCompressed()) {
            ASSERT_TRUE(in.Decompress());
        }
        if (binary) {
            EXPECT_TRUE(in.CheckCrc());
        }
        ASSERT_EQ(in.GetDataLength(), ee.GetGroesse());
        EXPECT_TRUE(std::equal(withCrc.begin(), withCrc.end(), in.GetData()));
    }
}

TEST(DatDatei, CompressedBinaryFileLayout)
{
    DateiTempDir dir;
    DatDatei dat;
    ASSERT_NO_FATAL_FAILURE(CompressedImageOf(dat));
    wxString errorText;
    ASSERT_TRUE(dat.Save(dir.File("rgl.dat"), errorText));
    const std::string bytes = ReadFile(dir.File("rgl.dat"));
    const uint32_t length = dat.GetEeprom().GetDataLength();
    ASSERT_EQ(bytes.size(), 256 + length);
    EXPECT_EQ(bytes.substr(250, 6), "DATA\r\n");
    EXPECT_NE(bytes.find("\r\nCOMPRESSION: 1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(wxString::Format("\r\n  DATA_SIZE: %06X\r\n", length).ToStdString()),
              std::string::npos);
    EXPECT_EQ(std::memcmp(bytes.data() + 256, dat.GetEeprom().GetData(), length), 0);
}

// Format 2 ends with the line for 0x83E0, without a line end.
TEST(DatDatei, Format2DataLines)
{
    DateiTempDir dir;
    DatDatei dat;
    ASSERT_TRUE(dat.Init(0x80, 0, 0));
    dat.GetHeader().SetControllerVersion("A3.10");
    wxString errorText;
    ASSERT_TRUE(dat.Save(dir.File("rgl500.dat"), errorText));
    const std::string bytes = ReadFile(dir.File("rgl500.dat"));
    const size_t lastLine = bytes.rfind("\r\n") + 2;
    EXPECT_EQ(bytes.substr(lastLine), ":2083E0" + std::string(64, 'F'));
    EXPECT_EQ(bytes.size(), 285 + 0x8400 / 32 * 73 - 2);

    DatDatei back;
    Box box;
    ASSERT_TRUE(LoadAnsweringBox(back, dir.File("rgl500.dat"), box));
    EXPECT_EQ(back.GetDevice(), 0x80);
    EXPECT_EQ(back.GetHeader().GetDataSize(), 0x8400u);
    EXPECT_EQ(back.GetHeader().GetControllerVersion(), "A3.10");
}

TEST(DatDatei, KindDetection)
{
    DateiTempDir dir;
    const std::string binary = GoodBinaryFile(dir);
    struct Case {
        const char* name;
        std::string bytes;
        bool binary;
    };
    const Case cases[] = {
        {"format 6", binary, true},
        {"format 4", Replaced(binary, "FILE_FORMAT: 6", "FILE_FORMAT: 4"), true},
        {"format 3 with the same magic", Replaced(binary, "FILE_FORMAT: 6", "FILE_FORMAT: 3"), false},
        {"format not a number", Replaced(binary, "FILE_FORMAT: 6", "FILE_FORMAT: ?"), false},
        {"shorter than 256 bytes", binary.substr(0, 200), false},
        {"format 2 magic", Replaced(binary, "ZORVANT_DAT_FILE", "ZORVANT_DATA_FIL"), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.File("kind.dat"), c.bytes);
        EXPECT_EQ(DatDatei::GetKind(dir.File("kind.dat")), c.binary);
    }
    EXPECT_FALSE(DatDatei::GetKind(dir.File("missing.dat")));
}

TEST(DatDatei, LoadFailuresShowTheirMessages)
{
    DateiTempDir dir;
    const std::string binary = GoodBinaryFile(dir);
    DatDatei rgl500;
    ASSERT_TRUE(rgl500.Init(0x80, 0, 0));
    wxString errorText;
    ASSERT_TRUE(rgl500.Save(dir.File("text.dat"), errorText));
    const std::string text = ReadFile(dir.File("text.dat"));
    std::string badDigit = text;
    badDigit[badDigit.find(":200040") + 20] = 'X';

    struct Case {
        const char* name;
        std::string bytes;
        const char* details;
    };
    const Case cases[] = {
        {"size not hexadecimal", Replaced(binary, "DATA_SIZE: 014000", "DATA_SIZE: 01400G"),
         "Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das Dateiformat wird nicht "
         "unterstützt.\n"},
        {"format 7", Replaced(binary, "FILE_FORMAT: 6", "FILE_FORMAT: 7"),
         "Das Dateiformat wird nicht unterstützt.\n"},
        {"binary header cut short", binary.substr(0, 250), "Das Dateiformat wird nicht unterstützt.\n"},
        {"image cut short", binary.substr(0, binary.size() - 1), "Daten sind unvollständig.\n"},
        {"unknown device", Replaced(binary, "DEVICE: 88", "DEVICE: 85"), "Unbekanntes Gerät 0x85.\n"},
        {"size above the device's", Replaced(binary, "DATA_SIZE: 014000", "DATA_SIZE: 014010"),
         "Die Datenlänge 0x14010 ist größer als der Speicher des Geräts (0x14000).\n"},
        {"size far above as a negative number", Replaced(binary, "DATA_SIZE: 014000", "DATA_SIZE: FFFFFFF0"),
         "Die Datenlänge 0xFFFFFFF0 ist größer als der Speicher des Geräts (0x14000).\n"},
        {"obsolete format", Replaced(text, "       EEPROM_SIZE: 7FFF", "7FFF"),
         "Das Dateiformat ist veraltet.\n"},
        {"last two data lines missing", text.substr(0, text.find(":2083C0") - 2),
         "Zeilen ab Adresse 0x83C0 fehlen.\n"},
        {"one wrong digit", badDigit, "Zeile für Adresse 0x0040 fehlerhaft.\n"},
        {"not a function-data file", "hello\n", "Das Dateiformat wird nicht unterstützt.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.File("bad.dat");
        WriteFile(path, c.bytes);
        DatDatei dat;
        Box box;
        EXPECT_FALSE(LoadAnsweringBox(dat, path, box));
        EXPECT_EQ(box.details, U(c.details));
        EXPECT_EQ(box.title, "Fehler");
        EXPECT_TRUE(box.message.StartsWith("Die Datei " + path + " konnte nicht geladen werden.\n"))
            << box.message;
        EXPECT_EQ(dat.GetFileName(), path);
    }

    // A device the format does not know has no image: only an empty one
    // loads, and the importer refuses it by its device.
    {
        WriteFile(dir.File("empty.dat"), BinaryFile(0x85, 6, false, ""));
        DatDatei dat;
        Box box;
        EXPECT_TRUE(LoadAnsweringBox(dat, dir.File("empty.dat"), box)) << box.details;
        EXPECT_EQ(dat.GetDevice(), 0x85);
        EXPECT_EQ(dat.GetEeprom().GetDataLength(), 0u);
    }

    // A path that is no regular file is refused with the reason, without
    // reading: a FIFO would block the reader.
    std::filesystem::create_directory(dir.File("folder.dat").ToStdString());
    ASSERT_EQ(::mkfifo(dir.File("fifo.dat").fn_str(), 0600), 0);
    const struct {
        const char* name;
        const char* reason;
    } unreadable[] = {{"missing.dat", "No such file or directory"},
                      {"folder.dat", "not a regular file"},
                      {"fifo.dat", "not a regular file"}};
    for (const auto& c : unreadable) {
        DatDatei dat;
        Box box;
        EXPECT_FALSE(LoadAnsweringBox(dat, dir.File(c.name), box));
        EXPECT_EQ(box.details, dir.File(c.name) + ": " + c.reason + "\n");
        EXPECT_EQ(box.title, "Fehler");
    }
}

// Damaged headers of every kind a device writes or the reader takes: one
// bit flipped in the last letter of each key, in the "DATA" line and, in the
// text kind, in the blank line before it. The value of a key is read by its
// column, so each damage would be read as a whole file; each is refused as a
// faulty header. The binary kind's padding line is skipped unread.
TEST(DatDatei, DamagedHeadersAreRefused)
{
    const std::string faulty = "Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das Dateiformat "
                               "wird nicht unterstützt.\n";
    struct Kind {
        const char* name;
        int32_t device;
        int32_t format; // 0: the one the device writes
    } const kinds[] = {{"format 2", 0x80, 0}, {"format 3", 0x82, 0}, {"format 4", 0x88, 4},
                       {"format 5", 0x88, 5}, {"format 6", 0x88, 0}, {"format 6 compressed", 0x87, 0}};
    DateiTempDir dir;
    const wxString path = dir.File("damaged.dat");
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        DatDatei dat;
        ASSERT_TRUE(dat.Init(kind.device, 0, 1));
        if (kind.format)
            dat.GetHeader().SetFileFormat(kind.format);
        Fill(dat.GetEeprom());
        const bool binary = dat.GetHeader().GetFileFormat() >= 4;
        if (binary) {
            ASSERT_TRUE(dat.GetEeprom().SetCrc());
        }
        if (Compressed(kind.device)) {
            ASSERT_TRUE(dat.GetEeprom().Compress());
        }
        wxString errorText;
        ASSERT_TRUE(dat.Save(path, errorText)) << errorText;
        const std::string good = ReadFile(path);
        {
            DatDatei whole;
            Box box;
            ASSERT_TRUE(LoadAnsweringBox(whole, path, box)) << box.details;
        }
        const size_t data = good.find("\r\nDATA\r\n") + 2;

        struct Damage {
            std::string name;
            size_t at;
            uint8_t bit;
        };
        std::vector<Damage> damages;
        for (size_t line = 0, next = 0; line < data; line = next + 2) {
            next = good.find("\r\n", line);
            const size_t colon = good.find(':', line);
            if (colon < next)
                damages.push_back({"key " + good.substr(line, colon - line), colon - 1, 0x01});
            else if (good[line] == ' ' && !binary)
                damages.push_back({"blank line", line + (next - line) / 2, 0x01});
        }
        // The keys of the format, and the blank line of the text kind.
        const size_t lines[] = {0, 0, 4 + 1, 5 + 1, 7, 8, 10};
        ASSERT_EQ(damages.size(), lines[dat.GetHeader().GetFileFormat()]);
        damages.push_back({"DATA", data + 3, 0x01});
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.name);
            std::string bytes = good;
            bytes[damage.at] = char(bytes[damage.at] ^ damage.bit);
            WriteFile(path, bytes);
            DatDatei back;
            Box box;
            EXPECT_FALSE(LoadAnsweringBox(back, path, box));
            EXPECT_EQ(box.details, U(faulty.c_str()));
        }
    }
}

// The first 16 bytes of a binary file's image are the image's own: they are
// outside checksum and compression, and a controller or another writer may
// leave anything there. Every binary device's file of each binary format,
// compressed and not, reads back whole and byte for byte, whatever those
// bytes and the padding line hold.
TEST(DatDatei, BinaryFilesReadWholeWhateverTheImagesFirstBytesHold)
{
    const std::string heads[] = {std::string(16, '\xFF'),
                                 "\x01\x02\x03\x04\x05\x06\x07\x08\x80\x90\xA0\xB0\xC0\xD0\xE0\xF0",
                                 "written by other"};
    const struct {
        int32_t device;
        uint32_t size;
    } devices[] = {{0x87, 0xFFF00}, {0x88, 0x14000}, {0x89, 0x14000}, {0x8B, 0x14000},
                   {0x8C, 0xFFF00}, {0x8D, 0x14000}, {0x8F, 0xFFF00}, {0x91, 0xFFF00}};
    const struct {
        int format;
        bool compressed;
        char padding;
    } kinds[] = {{4, false, ' '}, {5, false, ' '}, {6, false, ' '}, {6, true, ' '}, {6, true, '.'}};
    DateiTempDir dir;
    const wxString path = dir.File("other.dat");
    int n = 0;
    for (const auto& device : devices)
        for (const auto& kind : kinds) {
            const std::string& head = heads[n++ % std::size(heads)];
            SCOPED_TRACE(wxString::Format("device %02X, format %d%s, padding '%c', head %02X", device.device,
                                          kind.format, kind.compressed ? " compressed" : "", kind.padding,
                                          static_cast<uint8_t>(head[0])));
            const std::string image = ImageWithHead(device.size, head);
            const std::string data = kind.compressed ? CompressedOf(image) : image;
            WriteFile(path, BinaryFile(device.device, kind.format, kind.compressed, data, kind.padding));
            DatDatei dat;
            Box box;
            ASSERT_TRUE(LoadAnsweringBox(dat, path, box)) << box.details;
            EXPECT_EQ(dat.GetDevice(), device.device);
            EXPECT_EQ(dat.GetHeader().GetFileFormat(), kind.format);
            EXPECT_EQ(dat.GetHeader().GetFirmware(), "V2.07");
            DatEeprom& ee = dat.GetEeprom();
            ASSERT_EQ(ee.IsCompressed(), kind.compressed);
            ASSERT_EQ(ee.GetDataLength(), data.size());
            EXPECT_EQ(std::memcmp(ee.GetData(), data.data(), data.size()), 0);
            if (kind.compressed) {
                ASSERT_TRUE(ee.Decompress());
            }
            EXPECT_TRUE(ee.CheckCrc());
            ASSERT_EQ(ee.GetDataLength(), image.size());
            EXPECT_EQ(std::memcmp(ee.GetData(), image.data(), image.size()), 0);
        }
}

// An image filled with the older devices' 0xFF and saved in a binary format
// reads back as it was written.
TEST(DatDatei, AnImageOfFillByteFFReadsBackInEveryBinaryFormat)
{
    DateiTempDir dir;
    for (int format : {4, 5, 6}) {
        for (bool compressed : {false, true}) {
            if (compressed && format < 6)
                continue;
            SCOPED_TRACE(wxString::Format("format %d%s", format, compressed ? " compressed" : ""));
            DatDatei dat;
            ASSERT_TRUE(dat.Init(0x88, 0, 1));
            dat.GetHeader().SetFileFormat(format);
            DatEeprom& ee = dat.GetEeprom();
            ASSERT_TRUE(ee.Alloc(0x14000, 0xFF));
            ASSERT_TRUE(ee.SetCrc());
            const std::vector<char> written(ee.GetData(), ee.GetData() + ee.GetGroesse());
            if (compressed) {
                ASSERT_TRUE(ee.Compress());
            }
            wxString errorText;
            ASSERT_TRUE(dat.Save(dir.File("ff.dat"), errorText)) << errorText;
            DatDatei back;
            Box box;
            ASSERT_TRUE(LoadAnsweringBox(back, dir.File("ff.dat"), box)) << box.details;
            if (compressed) {
                ASSERT_TRUE(back.GetEeprom().Decompress());
            }
            EXPECT_TRUE(back.GetEeprom().CheckCrc());
            ASSERT_EQ(back.GetEeprom().GetDataLength(), written.size());
            EXPECT_TRUE(std::equal(written.begin(), written.end(), back.GetEeprom().GetData()));
        }
    }
}

TEST(DatDatei, CompressedImageIsRefusedInFormatsWithoutACompressionLine)
{
    DateiTempDir dir;
    DatDatei dat;
    ASSERT_NO_FATAL_FAILURE(CompressedImageOf(dat));
    for (int format : {2, 3, 4, 5}) {
        dat.GetHeader().SetFileFormat(format);
        wxString errorText;
        EXPECT_FALSE(dat.Save(dir.File("rgl.dat"), errorText)) << format;
        EXPECT_EQ(errorText, U("Komprimierte Funktionsdaten können im Dateiformat ") +
                                 wxString::Format("%d", format) + U(" nicht gespeichert werden.\n"));
        EXPECT_FALSE(wxFileExists(dir.File("rgl.dat")));
    }
}

// Lines behind the data are ignored, however many there are.
TEST(DatDatei, TextKindIgnoresWhatFollowsTheData)
{
    DateiTempDir dir;
    DatDatei dat;
    ASSERT_TRUE(dat.Init(0x83, 0, 0));
    Fill(dat.GetEeprom());
    wxString errorText;
    ASSERT_TRUE(dat.Save(dir.File("small.dat"), errorText));
    std::string bytes = ReadFile(dir.File("small.dat")) + "\r\n";
    for (int i = 0; i < 100000; ++i)
        bytes += "trailing junk line of some length to pass a few megabytes\r\n";
    WriteFile(dir.File("small.dat"), bytes);
    DatDatei back;
    Box box;
    ASSERT_TRUE(LoadAnsweringBox(back, dir.File("small.dat"), box)) << box.details;
    EXPECT_EQ(std::memcmp(back.GetEeprom().GetData(), dat.GetEeprom().GetData(), 0x400), 0);
}

TEST(DatDatei, TextKindHonoursAByteOrderMark)
{
    DateiTempDir dir;
    DatDatei dat;
    ASSERT_TRUE(dat.Init(0x81, 0, 0));
    Fill(dat.GetEeprom());
    wxString errorText;
    ASSERT_TRUE(dat.Save(dir.File("small.dat"), errorText));
    const std::string ascii = ReadFile(dir.File("small.dat"));
    EXPECT_EQ(ascii.find("\r\nDATA\r\n") + 8, 300u);

    std::string utf16 = "\xFF\xFE";
    for (char c : ascii) {
        utf16 += c;
        utf16 += '\0';
    }
    WriteFile(dir.File("utf16.dat"), utf16);
    DatDatei back;
    Box box;
    ASSERT_TRUE(LoadAnsweringBox(back, dir.File("utf16.dat"), box)) << box.details;
    EXPECT_EQ(back.GetDevice(), 0x81);
    EXPECT_EQ(std::memcmp(back.GetEeprom().GetData(), dat.GetEeprom().GetData(), 0x400), 0);
}

TEST(DatDatei, SavingReplacesTheWholeFileOrNothing)
{
    DateiTempDir dir;
    const wxString path = dir.File("target.dat");
    const std::string longer(200000, 'x');
    WriteFile(path, longer);

    DatDatei small;
    ASSERT_TRUE(small.Init(0x82, 0, 0));
    wxString errorText;
    ASSERT_TRUE(small.Save(path, errorText));
    EXPECT_EQ(ReadFile(path).size(), 300 + 0x400 / 32 * 73 - 2);

    // A refused save leaves the previous file as it was.
    const std::string before = ReadFile(path);
    DatDatei big;
    ASSERT_TRUE(big.Init(0x8B, 0, 0));
    big.GetHeader().SetFirmware(wxString('V', 100));
    EXPECT_FALSE(big.Save(path, errorText));
    EXPECT_EQ(errorText, "Die Texte des Dateikopfs sind zu lang.\n");
    EXPECT_EQ(ReadFile(path), before);

    // So does one whose folder cannot be written to.
    errorText.clear();
    big.GetHeader().SetFirmware("V0.00");
    EXPECT_FALSE(big.Save(dir.File("no-such-folder/target.dat"), errorText));
    EXPECT_TRUE(errorText.StartsWith("Fehler beim Schreiben der Daten.\n")) << errorText;
    EXPECT_FALSE(std::filesystem::exists(dir.File("no-such-folder").ToStdString()));
}

// The native file chooser cannot be given a path without being shown, so
// only the question and a cancelled one are checked here.
TEST(DatDatei, OpenAsksForAFunctionDataFile)
{
    wxString message, filter;
    long style = 0;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        if (auto* files = wxDynamicCast(dialog, wxFileDialog)) {
            message = files->GetMessage();
            filter = files->GetWildcard();
            style = files->GetWindowStyle();
        }
        return wxID_CANCEL;
    });
    DatDatei dat;
    EXPECT_FALSE(dat.Open("Funktionsdaten importieren"));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(message, "Funktionsdaten importieren");
    EXPECT_EQ(filter, "Funktionsdaten (*.dat)|*.dat");
    EXPECT_TRUE(style & wxFD_OPEN);
    EXPECT_TRUE(style & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(dat.GetFileName(), "");
}
