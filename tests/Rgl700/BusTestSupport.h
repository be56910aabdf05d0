// Helpers of the bus tests: images pre-filled with 0xA5 so that every byte
// a writer leaves alone shows, project-file writers and readers that carry
// the file's version and library flag, and hex dumps of image bytes.
#pragma once

#include "../xmlparse/XmlTestHandlers.h"
#include "FakeReglerQ9.h"
#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "codec/DatEeprom.h"
#include "model/ZoProjektDatei.h"

#include <gtest/gtest.h>

class DokuTextFile;

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bustest
{

// The bus tests live in this namespace and take these without naming them.
using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;

constexpr uint8_t Fill = 0xA5;

// A channel's signal kinds.
constexpr int32_t SigU = r700NWEinAus::Unbenutzt, SigD = r700NWEinAus::Digital, SigA = r700NWEinAus::Analog;

// An image of n fill bytes.
struct FilledImage {
    DatEeprom image;
    explicit FilledImage(uint32_t n) { image.Alloc(n, Fill); }
    char* Data() { return image.GetData(); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(image.GetData()); }
    uint8_t operator[](size_t i) const { return Bytes()[i]; }
    // The bytes [from, to) as "61 00 62".
    std::string Hex(size_t from, size_t to) const;
    // True when every byte of [from, to) still holds the fill value.
    bool Untouched(size_t from, size_t to) const;
    std::vector<std::string> Errors() const;
};

// The fixture of the channel tests: a controller with a list of three
// user-defined designations, the first one's text given (or none).
class KanalTest : public ::testing::Test
{
protected:
    explicit KanalTest(const char* eigenerText = nullptr)
    {
        if (eigenerText)
            benDef.SetText(1, eigenerText);
        regler.benDefListe = &benDef;
    }

    pelkotest::FakeReglerQ9 regler;
    r700BenDefBezListe benDef{&regler, 3};
};

class Writer : public xmltest::Writer, public ZoProjektDatei
{
};

class Reader : public xmltest::Reader, public ZoProjektDatei
{
public:
    // A reader standing on the first child of a root element around xml.
    void Start(const std::string& xml, const char* version = "1.0.20");
};

// What save writes inside a root element <r>, without the root and with
// line ends dropped.
std::string Saved(const std::function<void(d2aIOHandlerXMLWrite&)>& save, bool library = false);

// back read from xml followed by another element: the reader stops before
// that one, and back saves xml again.
template <class T> void ZurueckGelesen(T& back, const std::string& xml)
{
    Reader r;
    r.Start(xml + "<end/>");
    back.Load(r);
    EXPECT_EQ(r.GetTagName(), "end");
    EXPECT_EQ(Saved([&](d2aIOHandlerXMLWrite& w) { back.Save(w); }), xml);
}

// The element xml (named tag) read into fremd, a channel of another
// number: fremd stays unused and the element unread.
template <class T> void FremdUngelesen(T& fremd, const std::string& xml, const char* tag)
{
    Reader other;
    other.Start(xml);
    fremd.Load(other);
    EXPECT_TRUE(fremd.IsUnbenutzt());
    EXPECT_EQ(other.GetTagName(), tag);
}

// The element of channel a as golden holds it: read into back it gives a
// channel equal to a and is saved the same again; fremd, a channel of
// another number, leaves it unread. The element, for more checks.
template <class K>
std::string ElementWie(const K& a, K& back, K& fremd, const std::string& golden, const char* tag)
{
    const std::string xml = Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); });
    EXPECT_EQ(xml, golden);
    ZurueckGelesen(back, xml);
    EXPECT_TRUE(back.IsGleich(a));
    FremdUngelesen(fremd, xml, tag);
    return xml;
}

// Channel k's record written at the start of img: it takes n bytes, a
// channel's K::Record unless its signal kind says otherwise.
template <class K> void Schreib(const K& k, FilledImage& img, int32_t n = K::Record)
{
    char* pos = img.Data();
    k.SchreibEeprom(pos);
    EXPECT_EQ(pos - img.Data(), n);
}

// The same read back at data-format version version.
template <class K> void Lies(K& k, FilledImage& img, int32_t version = 21, int32_t n = K::Record)
{
    img.image.SetDataFormatVersion(version);
    const char* pos = img.Data();
    k.LiesEeprom(img.image, pos);
    EXPECT_EQ(pos - img.Data(), n);
}

// Channel k after reading the element xml of a file of version version.
template <class K> K Geladen(K k, const std::string& xml, const char* version)
{
    Reader r;
    r.Start(xml, version);
    k.Load(r);
    return k;
}

// k after reading xml as a library of a file of version version: a
// library holds a bus's channels, and its settings only from some version
// on.
template <class K> void AusBibliothek(K& k, const std::string& xml, const char* version = "1.0.20")
{
    Reader r;
    r.SetBibliothek(true);
    r.Start(xml, version);
    k.Load(r);
}

// An older form of a channel's element: the file version, the attributes
// that differ, and two values the reader makes of them.
struct AlteForm {
    const char* version;
    const char* attribute;
    int32_t a, b;
};

// Channel k's record as it should be: written over the fill it begins with
// bytes, holds each of mehr's bytes at its offset and leaves the rest of
// K::Record untouched; read into back (a fresh channel) it gives a channel
// equal to k without a message. back, for more checks.
template <class K>
K RecordWie(const K& k, K back, const std::string& bytes,
            const std::vector<std::pair<size_t, std::string>>& mehr, const char* name)
{
    FilledImage img(K::Record);
    Schreib(k, img);
    const size_t n = (bytes.size() + 1) / 3;
    EXPECT_EQ(img.Hex(0, n), bytes) << name;
    size_t ab = n;
    for (const auto& [at, mehrBytes] : mehr) {
        EXPECT_TRUE(img.Untouched(ab, at)) << name;
        EXPECT_EQ(img.Hex(at, at + 1), mehrBytes) << name;
        ab = at + 1;
    }
    EXPECT_TRUE(img.Untouched(ab, K::Record)) << name;
    Lies(back, img);
    EXPECT_TRUE(img.Errors().empty()) << name;
    EXPECT_TRUE(back.IsGleich(k)) << name;
    return back;
}

// Designation group grp of an input of signal kind typ, read from an image
// of data version version: the group the reader makes of it.
struct GruppeFall {
    int32_t version, typ, grp, erwartet;
};
template <class K>
void ErwarteGruppen(const std::function<K()>& neu, std::initializer_list<GruppeFall> faelle)
{
    for (const GruppeFall& c : faelle) {
        K e = neu();
        e.SetNWTyp(c.typ);
        e.SetBez(c.grp, 0, 0);
        FilledImage img(K::Record);
        Schreib(e, img);
        K back = neu();
        Lies(back, img, c.version);
        EXPECT_EQ(back.GetBezGrp(), c.erwartet) << c.version << "/" << c.grp;
    }
}

// An analog input's short-circuit threshold kss and break threshold ubs
// (each 4 bytes at its offset) and whether the short-circuit threshold is
// user-defined (the byte at nkss): only a user-defined threshold not below
// the break threshold is reported.
struct SchkFall {
    int32_t kss, ubs, nkss;
    bool meldung;
};
constexpr SchkFall SchkFaelle[] = {{50, 50, 1, true}, {49, 50, 1, false}, {50, 50, 0, false}};
struct SchkStellen {
    size_t kss, ubs, nkss;
};
// k's record with the values of c at the offsets an, read into back: the
// reader's messages.
template <class K>
std::vector<std::string> SchkGelesen(const K& k, K& back, SchkStellen an, const SchkFall& c)
{
    FilledImage img(K::Record);
    Schreib(k, img);
    std::memcpy(img.Data() + an.kss, &c.kss, 4);
    std::memcpy(img.Data() + an.ubs, &c.ubs, 4);
    img.Data()[an.nkss] = char(c.nkss);
    Lies(back, img);
    return img.Errors();
}

// A field of a channel (a pointer to member) and the value a test gives it.
template <class P> struct Feld {
    P glied;
    int32_t wert;
};
// Each field of k set to its value, in the order given.
template <class K, class... P> void Setze(K& k, Feld<P>... felder)
{
    ((k.*(felder.glied) = felder.wert), ...);
}
// k with its fields so set.
template <class K, class... P> K Gesetzt(K k, Feld<P>... felder)
{
    Setze(k, felder...);
    return k;
}

// An input's sensor values all away from their defaults: sensor check and
// every limit in use, quantity 4 with its start or time-out value -5, short
// circuit below -100 (value 7), break above 900 (value 8), correction -3.
inline void SensorWerteGesetzt(r700NWEinAus& e, r700NWEingWerte& w)
{
    w.m_SensorCheck = 1;
    for (r700KsUbNutzung* n : {&w.m_NutzKsSchwelle, &w.m_NutzKsWert, &w.m_NutzUbSchwelle, &w.m_NutzUbWert})
        *n = 1;
    e.SetFktGr(r700WertFktGr(wxString(), 4));
    w.m_WertTimeoutAna = -5;
    w.m_KsSchwelle = -100;
    w.m_KsWert = 7;
    w.m_UbSchwelle = 900;
    w.m_UbWert = 8;
    w.m_SensorKorr = -3;
}

// The text documentation that zuText writes, with line ends as "\n".
inline std::string DokuText(const std::function<void(DokuTextFile&)>& zuText)
{
    return pelkotest::Doku(zuText, DokuTextFile::FormatText);
}

} // namespace bustest
