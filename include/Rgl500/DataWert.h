// The parameter values of the RGL500: every parameter is one byte of the
// controller's image, typed by a scale (raw byte to number and text), a
// unit and up to two allowed ranges of raw bytes. Enumerated values show the
// labels of their table instead of numbers.
#pragma once

#include "codec/EepromInhalt.h"
#include "common/ZOComboBox.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <memory>

// Turns a raw byte into the number it stands for and into its text.
class r500Skala
{
public:
    virtual ~r500Skala() = default;
    virtual wxString GetText(uint8_t raw) const;
    virtual double GetZahl(uint8_t raw) const;
};

class r500SkalaLinear : public r500Skala
{
public:
    r500SkalaLinear(double faktor, const char* format) : m_Faktor(faktor), m_Format(format) {}
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;

protected:
    double m_Faktor;
    const char* m_Format;
};

// The raw byte read as a signed number.
class r500SkalaLinearDiff : public r500SkalaLinear
{
public:
    using r500SkalaLinear::r500SkalaLinear;
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

class r500SkalaHexadecimal : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
};

// Temperatures with tenths up to 10, whole degrees above.
class r500SkalaNonLinTemp : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

// Signed differences, fine around zero and coarse at the ends.
class r500SkalaNonLinDiff : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

// -55..200: bytes above 200 are the negative numbers.
class r500SkalaBereichM50P200 : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

// Durations in seconds: seconds, half minutes, minutes, half hours; the
// text carries its unit.
class r500SkalaNonLinDauer : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

// Time of day in 10-minute steps.
class r500SkalaLinZeit : public r500Skala
{
public:
    wxString GetText(uint8_t raw) const override;
    double GetZahl(uint8_t raw) const override;
};

// The fixed table of scales; the index is part of every value definition.
namespace r500Skalen
{
constexpr int Anzahl = 17;
constexpr int Enum = 0;
constexpr int Dauer = 14;
// The scale of an index 0..16; another index asserts and gives scale 5.
const r500Skala& Get(int index);
} // namespace r500Skalen

// The translated unit texts, index 0 the empty text.
namespace r500Einheiten
{
constexpr int Anzahl = 23;
// Translates the bracketed unit labels anew (a language set-up step).
void Init();
// The unit text of an index; another index asserts and gives the empty text.
wxString Get(int index);
} // namespace r500Einheiten

// One parameter byte with its type and XML name; it supplies the choice
// texts of the dialogs' selection rows.
class r500Wert : public ZOAuswahlProvider, public EepromInhalt, public XmlIO
{
public:
    r500Wert();
    r500Wert(const wxString& name, uint8_t wert, int skala, int einheit, uint8_t min1, uint8_t max1,
             uint8_t min2 = 0, uint8_t max2 = 0);
    // The given name, everything else from the template.
    r500Wert(const wxString& name, const r500Wert& vorlage);
    r500Wert(const r500Wert& other);
    // A named value keeps its name; the cached choices are dropped and the
    // value keeps its own "type set" flag.
    r500Wert& operator=(const r500Wert& other);
    ~r500Wert() override = default;

    // A copy of the same class (enumerated values keep their labels).
    virtual std::unique_ptr<r500Wert> Clone() const;

    bool operator==(const r500Wert& other) const { return m_Wert == other.m_Wert; }
    bool operator!=(const r500Wert& other) const { return m_Wert != other.m_Wert; }

    // ZOAuswahlProvider: choices count the second range first.
    const wxArrayString& GetAuswahl() override;
    wxString GetAuswahlText(int n) override;
    bool GetVeraenderlich() override { return m_Veraenderlich; }
    bool IstVeraenderlich() const { return m_Veraenderlich; }

    // Bits first..last of the byte at pos, range-checked; pos stays.
    virtual void LiesEepromBits(DatEeprom& ctx, const char* pos, int first, int last);
    virtual void SaveAttr(d2aIOHandlerXMLWrite& writer) const;
    virtual void LoadAttr(d2aIOHandlerXMLPull& reader);
    virtual void SetWert(uint8_t raw) { m_Wert = raw; }
    virtual uint8_t GetWert() const { return m_Wert; }
    virtual double GetZahl() const;
    virtual wxString GetText() const { return GetText(m_Wert); }
    virtual wxString GetText(uint8_t raw) const;
    virtual uint8_t IndexToWert(int n) const;
    virtual int WertToIndex() const;
    virtual void SetIndex(int n) { m_Wert = IndexToWert(n); }

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    // Load for records whose bytes share fields: a value outside the allowed
    // ranges is refused with a load warning and the value stays.
    // False when the file's value was out of range and the value kept its own.
    bool LoadImBereich(d2aIOHandlerXMLPull& reader);

    void SetTyp(int skala, int einheit, uint8_t min1, uint8_t max1, uint8_t min2 = 0, uint8_t max2 = 0);
    void SetTyp(const r500Wert& vorlage)
    {
        SetTyp(vorlage.m_Skala, vorlage.m_Einheit, vorlage.m_Min1, vorlage.m_Max1, vorlage.m_Min2,
               vorlage.m_Max2);
    }
    // Stores raw forced into the allowed ranges.
    void SetWertImBereich(uint8_t raw)
    {
        if (IstImBereich(raw))
            m_Wert = raw;
        else
            m_Wert = raw > m_Max1 ? m_Max1 : m_Min1;
    }
    bool IstImBereich(uint8_t raw) const
    {
        return (raw >= m_Min1 && raw <= m_Max1) || (m_Min2 != m_Max2 && raw >= m_Min2 && raw <= m_Max2);
    }
    void SetVeraenderlich(bool on) { m_Veraenderlich = on; }
    void SetNullIstAus(bool on) { m_NullIstAus = on; }

    const wxString& GetXmlName() const { return m_XmlName; }
    int GetSkala() const { return m_Skala; }
    int GetEinheit() const { return m_Einheit; }
    uint8_t GetMin1() const { return m_Min1; }
    uint8_t GetMax1() const { return m_Max1; }
    uint8_t GetMin2() const { return m_Min2; }
    uint8_t GetMax2() const { return m_Max2; }
    bool HatBereich2() const { return m_Min2 < m_Max2; }

protected:
    // Takes a byte read from a project file: values whose raw byte indexes
    // a label table refuse one outside their ranges (see r500WertEnum).
    virtual void SetGeladen(int32_t val);
    bool LoadWert(d2aIOHandlerXMLPull& reader, bool geprueft);
    // "erlaubt a bis b" or "... oder c bis d" for the read messages.
    wxString BereichsMeldung(const char* eins, const char* zwei, int first, int last, uint8_t v) const;
    // The rare paths of reading and typing, kept out of the inline ones.
    void MeldeByte(DatEeprom& ctx, const char* pos, uint8_t b) const;
    void MeldeBits(DatEeprom& ctx, const char* pos, int first, int last, uint8_t v) const;
    static void TypFest();
    void NeuerTyp(int skala, int einheit, uint8_t min1, uint8_t max1, uint8_t min2, uint8_t max2);

    wxString m_XmlName;
    uint8_t m_Wert = 0;
    int m_Skala = 0;
    int m_Einheit = 0;
    uint8_t m_Min1 = 0;
    uint8_t m_Max1 = 255;
    uint8_t m_Min2 = 0;
    uint8_t m_Max2 = 0;
    bool m_Veraenderlich = false;
    wxArrayString m_Auswahl;
    bool m_NullIstAus = false;
    bool m_TypGesetzt = false;
};

// Reading an image runs these for every value of every record, mostly
// with types and values already in place: they stay inline and leave the
// messages and the type change to the out-of-line helpers.
[[gnu::always_inline]] inline void r500Wert::SetTyp(int skala, int einheit, uint8_t min1, uint8_t max1,
                                                    uint8_t min2, uint8_t max2)
{
    if (m_TypGesetzt && !m_Veraenderlich)
        TypFest();
    m_TypGesetzt = true;
    const bool inAltemBereich2 = m_Min2 < m_Max2 && m_Wert >= m_Min2 && m_Wert <= m_Max2;
    if (inAltemBereich2)
        m_Wert = min2 < max2 ? std::max(std::min(m_Wert, max2), min2) : min1;
    else
        m_Wert = std::max(std::min(m_Wert, max1), min1);
    if (skala != m_Skala || einheit != m_Einheit || min1 != m_Min1 || max1 != m_Max1 || min2 != m_Min2 ||
        max2 != m_Max2)
        NeuerTyp(skala, einheit, min1, max1, min2, max2);
}

[[gnu::always_inline]] inline void r500Wert::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const uint8_t b = uint8_t(*pos);
    if (IstImBereich(b))
        m_Wert = b;
    else
        MeldeByte(ctx, pos, b);
    ++pos;
}

[[gnu::always_inline]] inline void r500Wert::LiesEepromBits(DatEeprom& ctx, const char* pos, int first,
                                                            int last)
{
    if (first < 0 || last > 7 || first > last) {
        MeldeBits(ctx, nullptr, first, last, 0);
        return;
    }
    const uint8_t v = uint8_t((uint8_t(*pos) >> first) & ((1u << (last - first + 1)) - 1));
    if (IstImBereich(v))
        m_Wert = v;
    else
        MeldeBits(ctx, pos, first, last, v);
}

// Bits first..last of the byte at pos as DatEeprom::ReadBits reads them
// (out of min..max: reported, min), without a call while the value fits.
uint8_t r500LiesBitsGemeldet(DatEeprom& ctx, const char* pos, int first, int last, uint8_t min, uint8_t max);
inline uint8_t r500LiesBits(DatEeprom& ctx, const char* pos, int first, int last, uint8_t min, uint8_t max)
{
    if (first >= 0 && first <= last && last <= 7) {
        const uint8_t v = uint8_t((uint8_t(*pos) >> first) & (0xFFu >> (7 - (last - first))));
        if (v >= min && v <= max)
            return v;
    }
    return r500LiesBitsGemeldet(ctx, pos, first, last, min, max);
}

// A label table of an enumerated value: German message ids, translated when
// shown.
struct r500Labels {
    const char* const* texte;
    int anzahl;
    // The catalog context of the labels, none for most tables.
    const char* kontext = nullptr;
    // The translated label n; an n outside the table gives the empty text.
    wxString Get(int n) const;
};

// An enumerated value: the raw byte is the choice index and shows the label
// of its table. A project file value outside the ranges is refused with one
// load warning and the value keeps its default.
class r500WertEnum : public r500Wert
{
public:
    // Range 0..count - 1 unless given.
    r500WertEnum(const wxString& name, uint8_t wert, const r500Labels& labels);
    r500WertEnum(const wxString& name, uint8_t wert, const r500Labels& labels, uint8_t min1, uint8_t max1);

    std::unique_ptr<r500Wert> Clone() const override;
    const wxArrayString& GetAuswahl() override;
    wxString GetAuswahlText(int n) override;
    using r500Wert::GetText;
    wxString GetText(uint8_t raw) const override;
    uint8_t IndexToWert(int n) const override { return uint8_t(n); }
    int WertToIndex() const override { return m_Wert; }

    const r500Labels& GetLabels() const { return m_Labels; }

protected:
    void SetGeladen(int32_t val) override;

private:
    r500Labels m_Labels;
};

namespace r500LabelTabellen
{
const r500Labels& AusEin();  // "Aus", "Ein"
const r500Labels& NeinJa();  // "Nein", "Ja"
const r500Labels& NormInv(); // "Normal", "Invers"
} // namespace r500LabelTabellen

// 0 "Aus", 1 "Ein".
class r500WertAusEin : public r500WertEnum
{
public:
    explicit r500WertAusEin(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertAusEin>(*this); }
};

// 0 "Nein", 1 "Ja".
class r500WertNeinJa : public r500WertEnum
{
public:
    explicit r500WertNeinJa(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertNeinJa>(*this); }
};

// 0 "Normal", 1 "Invers".
class r500WertNormInv : public r500WertEnum
{
public:
    explicit r500WertNormInv(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertNormInv>(*this); }
};
