// Helpers of the controller-data tests: the image bytes an object writes,
// an image to read back from, and the project XML an object saves and loads.
// Shared by the tests of every controller generation.
#pragma once

#include "../xmlparse/XmlTestHandlers.h"
#include "TempDir.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelkotest
{

// The bytes an object writes (at most max of them).
template <class T> std::vector<uint8_t> Schreib(const T& inhalt, size_t max = 8)
{
    std::vector<char> buffer(max + 64, 0);
    char* pos = buffer.data();
    inhalt.SchreibEeprom(pos);
    return std::vector<uint8_t>(buffer.data(), pos);
}

// The groesse bytes a record writes into an image pre-filled with 0xA5,
// and the one byte beyond; the record ends where its size says.
template <class T> std::vector<uint8_t> SatzUeberA5(const T& satz, int groesse)
{
    std::vector<char> bild(size_t(groesse) + 1, char(0xA5));
    char* pos = bild.data();
    satz.SchreibEeprom(pos);
    EXPECT_EQ(pos - bild.data(), groesse);
    return std::vector<uint8_t>(bild.begin(), bild.end());
}

// An image holding the bytes, to be read back by an object.
struct Image {
    DatEeprom image;
    explicit Image(const std::vector<uint8_t>& bytes)
    {
        image.Alloc(uint32_t(bytes.size()), 0);
        std::copy(bytes.begin(), bytes.end(), image.GetData());
    }
    const char* Start() const { return image.GetData(); }
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const wxString& s : image.GetErrors())
            texts.push_back(s.utf8_string());
        return texts;
    }
};

// The bytes read into a record, which takes groesse of them; the read
// messages.
template <class T>
std::vector<std::string> SatzGelesen(T& satz, const std::vector<uint8_t>& bytes, int groesse)
{
    Image image(bytes);
    const char* pos = image.Start();
    satz.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), groesse);
    return image.Errors();
}

// What save writes inside a root element "r".
inline std::string Gespeichert(const std::function<void(d2aIOHandlerXMLWrite&)>& save)
{
    xmltest::Writer writer;
    writer.Begin();
    writer.WriteStartElement("r");
    save(writer);
    writer.WriteEndElement();
    return writer.End();
}

// A reader standing on the first child of the root element.
struct Leser {
    xmltest::Reader reader;
    explicit Leser(const std::string& kinder)
    {
        reader.Begin("<r>" + kinder + "</r>");
        reader.Next();
        reader.Next();
    }
};

// The texts as UTF-8, in order.
inline std::vector<std::string> Utf8(const wxArrayString& texte)
{
    std::vector<std::string> result;
    for (const wxString& s : texte)
        result.push_back(s.utf8_string());
    return result;
}

// The text documentation that fill writes in the format: the Unicode one as
// UTF-8 whatever the locale, the others as their bytes with line ends "\n".
inline std::string Doku(const std::function<void(DokuTextFile&)>& fill,
                        DokuTextFile::Format format = DokuTextFile::FormatTextUnicode)
{
    TempDir dir;
    {
        DokuTextFile doku(wxString::FromUTF8(dir.Path("doku.txt")), format);
        fill(doku);
        EXPECT_TRUE(doku.Write());
    }
    const std::string bytes = TempDir::Read(dir.Path("doku.txt"));
    if (format == DokuTextFile::FormatTextUnicode) {
        const size_t bom = bytes.size() >= 2 ? 2 : 0;
        return wxString(bytes.data() + bom, wxMBConvUTF16LE(), bytes.size() - bom).utf8_string();
    }
    std::string out;
    for (char c : bytes)
        if (c != '\r')
            out += c;
    return out;
}

} // namespace pelkotest
