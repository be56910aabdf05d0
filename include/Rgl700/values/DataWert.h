// The value model of the current controller generation: every parameter is
// a small value object that knows its XML key, its integer value, the width
// in which the controller image stores it and, for numbers, its unit and
// allowed range. Owners write their values into the image one after the
// other over a moving byte position and read them back the same way.
#pragma once

#include "Rgl700/values/WertKey.h"
#include "codec/EepromInhalt.h"

#include <wx/arrstr.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class DatEeprom;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class wxObject;
class wxValidator;

// Width and signedness of a value in the image; multi-byte values are
// little-endian.
enum EepromTyp : int32_t { S8 = 0, U8 = 1, S16 = 2, U16 = 3, S32 = 4, U32 = 5 };

// An inclusive range of held values.
struct WertRange {
    int32_t Min;
    int32_t Max;
};

// One part of a value that packs several parts into its 32 bits.
struct WertBitRange {
    int32_t m_First;
    int32_t m_Last;
    bool m_Signed;

    // The part, sign-extended from its top bit for a signed range.
    int32_t GetWert(int32_t packed) const;
    // Puts the part into bits first to last; a part that does not fit the
    // bits is refused (internal check) and packed stays as it was.
    bool SetWert(int32_t& packed, int32_t part) const;
    int32_t GetMin() const;
    int32_t GetMax() const;
};

// The room-sensor value (unit 46): temperature in tenths of a degree in the
// low 16 bits, the sensor's mode in bits 16 and 17.
inline constexpr WertBitRange WertRmfTemperaturBits{0, 15, true};
inline constexpr WertBitRange WertRmfModusBits{16, 17, false};

// Days of a month (1 to 12) in the Gregorian calendar.
int WertTageImMonat(uint32_t jahr, int monat);

// A unit number of the unit table, with its text, decimals and text form.
class Einheit
{
public:
    enum : int32_t { dimlos = 0, Uhr = 60, TagMonat = 61, Datum = 62, ANZ_Eh = 80 };

    constexpr Einheit(int32_t eh = dimlos) : m_Eh(eh) {}
    constexpr operator int32_t() const { return m_Eh; }

    // A unit number taken from outside data: 0 to 79 kept, anything else
    // becomes dimlos.
    static Einheit FromInt(int32_t eh);
    // Translates the unit texts once; language set-up calls it after the
    // catalogs are loaded. Before that the texts are built on first use.
    static void InitTexts();
    static wxString GetText(Einheit eh);
    static int GetKommastellen(Einheit eh);
    static bool IsDigital(Einheit eh);
    // Number text of v in the unit, without unit text.
    static wxString GetTextZahl(Einheit eh, int32_t v);
    // Number and unit text of a duration (units 4, 5 and 57 only).
    static wxString GetTextDauerZahl(Einheit eh, int32_t v, int32_t max);
    static wxString GetTextDauerEh(Einheit eh, int32_t max);

    // The untranslated unit texts in unit order.
    static const char* const Texte[ANZ_Eh];

private:
    int32_t m_Eh;
};

// The common base of every stored value: key, value and storage type.
class WertBase : public EepromInhalt, public XmlIO
{
public:
    explicit WertBase(WertKey key = WertKey(), int32_t wert = 0, EepromTyp typ = S32);

    // Writes the value in the storage type.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override = 0;
    ~WertBase() override;
    // The value as attribute of the owner's open start tag.
    virtual void SaveAttr(d2aIOHandlerXMLWrite& writer) const;
    // Takes the attribute; a missing one keeps the current value.
    virtual void LoadAttr(d2aIOHandlerXMLPull& reader);
    // The same for an attribute that must be there.
    virtual void LoadAttrReq(d2aIOHandlerXMLPull& reader);
    // An empty "wert" element with "name" and "val".
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    // One raw value in the storage type's width and signedness; pos moves on
    // by the width. An unknown storage type reads 0 and does not move.
    // Inline: every value of an image passes here.
    int32_t LiesEeprom(const char*& pos) const
    {
        const auto* p = reinterpret_cast<const uint8_t*>(pos);
        switch (m_Typ) {
        case S8:
        case U8:
            pos += 1;
            return m_Typ == S8 ? static_cast<int8_t>(p[0]) : p[0];
        case S16:
        case U16: {
            pos += 2;
            const auto bits = static_cast<uint16_t>(p[0] | (p[1] << 8));
            return m_Typ == S16 ? static_cast<int16_t>(bits) : bits;
        }
        case S32:
        case U32:
            pos += 4;
            return static_cast<int32_t>(p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                        (uint32_t(p[3]) << 24));
        }
        wxFAIL_MSG("unknown storage type");
        return 0;
    }
    // The low bytes of value in the storage type's width, little-endian; pos
    // moves on. Inline: every value of an image passes here.
    void SchreibEeprom(char*& pos, int32_t value) const
    {
        const auto bits = static_cast<uint32_t>(value);
        switch (m_Typ) {
        case S8:
        case U8:
            *pos++ = static_cast<char>(bits);
            return;
        case S16:
        case U16:
            pos[0] = static_cast<char>(bits);
            pos[1] = static_cast<char>(bits >> 8);
            pos += 2;
            return;
        case S32:
        case U32:
            pos[0] = static_cast<char>(bits);
            pos[1] = static_cast<char>(bits >> 8);
            pos[2] = static_cast<char>(bits >> 16);
            pos[3] = static_cast<char>(bits >> 24);
            pos += 4;
            return;
        }
        wxFAIL_MSG("unknown storage type");
    }
    // Bytes of a storage type, 0 for an unknown one.
    static int GetBreite(EepromTyp typ);

    void SetXmlName(WertKey key, EepromTyp typ);
    const wxString& GetXmlName() const { return m_XmlName.Get(); }
    // The same as a project file holds it (UTF-8).
    std::string_view GetXmlNameUtf8() const { return m_XmlName.Utf8(); }
    WertKey GetKey() const { return m_XmlName; }
    EepromTyp GetTyp() const { return m_Typ; }
    int32_t GetWert() const { return m_Wert; }
    operator int32_t() const { return m_Wert; }

protected:
    // The value as a file gave it, before the class's rule is applied.
    virtual void SetGeladen(int32_t v) { m_Wert = v; }

    WertKey m_XmlName;
    int32_t m_Wert;
    EepromTyp m_Typ;
};

// Loads a run of "wert" elements in any order into the values whose keys
// they name; the run ends at the first event that is not a "wert" start tag.
// An element that names no value (or one already loaded) is reported and
// skipped.
void LoadWertList(d2aIOHandlerXMLPull& reader, std::span<WertBase* const> list);
inline void LoadWertList(d2aIOHandlerXMLPull& reader, std::initializer_list<WertBase*> list)
{
    LoadWertList(reader, std::span<WertBase* const>(list.begin(), list.size()));
}

// Takes the value's attribute when present and applies the value's class
// rule: enumerations refuse a value they do not allow, numbers are clamped
// into their range.
void LoadWertAttr(d2aIOHandlerXMLPull& reader, WertBase& wert);

// A numeric parameter with unit and range.
class Wert : public WertBase
{
public:
    Wert();
    Wert(WertKey key, EepromTyp typ);
    Wert(WertKey key, int32_t wert, Einheit eh, const WertRange& range, EepromTyp typ);

    using WertBase::LiesEeprom;
    using WertBase::SchreibEeprom;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    virtual bool ImBereich(int32_t v) const;
    virtual bool ImBereich() const;

    // Sets the value, clamped into the range when it fails the range test.
    Wert& operator=(int32_t v);
    // Takes unit and range (of another value), then clamps the value.
    void SetEhRange(const Wert& other);
    void SetEhRange(Einheit eh, const WertRange& range);

    Einheit GetEinheit() const { return m_Eh; }
    int32_t GetMin() const { return m_Min; }
    int32_t GetMax() const { return m_Max; }
    WertRange GetRange() const { return {m_Min, m_Max}; }

    // 2 for the room-sensor unit 46, else 1.
    int GetCompositePartsCount() const;
    // One part of a unit-46 value as a value of its own; none (and an
    // internal check) for another unit or part.
    std::unique_ptr<Wert> CreateCompositePartWert(int part) const;

    // Texts in the unit's form.
    bool IsDauer() const;
    wxString GetTextZahl(int32_t v) const;
    wxString GetTextZahl() const { return GetTextZahl(m_Wert); }
    wxString GetTextEh() const;
    wxString GetTextZahlEh(int32_t v) const;
    wxString GetTextZahlEh() const { return GetTextZahlEh(m_Wert); }
    wxString GetTextCompositeZahl(int32_t v, bool withUnits) const;

    // Parses a typed text in the value's form; v is written on success only.
    // No range test.
    bool GetWertFromString(const wxString& text, int32_t& v) const;
    // Whether the value is typed as a plain whole number (no decimals, no
    // time, date or hexadecimal form).
    bool IstGanzzahl() const;
    // What the user is told of a text the value does not take: the range,
    // in the value's form, and that it is whole where it is.
    wxString GetEingabeRegel() const;
    // Parses and tests the range; the value changes on success only.
    bool SetWertFromString(const wxString& text);
    bool GetWertDauerFromString(const wxString& text, int32_t& v) const;
    static bool GetWertUhrzeitFromString(const wxString& text, int32_t& v);
    static bool GetWertTagMonatFromString(const wxString& text, int32_t& v);
    static bool GetWertDatumFromString(const wxString& text, int32_t& v);

    // The input validator of the value's unit and range, for a property-grid
    // row or a window.
    void SetValidator(wxObject* target) const;
    // Gives a copy of the validator to a property-grid row or a window; any
    // other target is an internal error.
    static void SetValidatorTo(wxObject* target, const wxValidator& validator);

protected:
    Einheit m_Eh;
    int32_t m_Min;
    int32_t m_Max;
};

// Puts the number a file gave through the value's range rule, as an edit
// would; a number the rule changes is noted for the file being read.
void WertNachLaden(Wert& wert);

// The allowed values of an enumeration, in the order editors list them; an
// empty list allows every value of the enumeration.
class WertEnumMask
{
public:
    WertEnumMask() = default;
    WertEnumMask(std::initializer_list<int32_t> values) { Set(values); }
    WertEnumMask(const int32_t* values, int32_t count);
    // Value i for every set bit i, from bit 0 upwards.
    explicit WertEnumMask(uint32_t bits);

    int32_t GetSize() const { return m_Werte ? static_cast<int32_t>(m_Werte->size()) : 0; }
    int32_t GetWert(int32_t index) const;
    // Position of the first entry equal to value; 0 (and an internal check)
    // when it is not in the list.
    int32_t GetIndex(int32_t value) const;
    bool HasWert(int32_t value) const;
    void Set(const int32_t* values, int32_t count);
    void Set(std::initializer_list<int32_t> values) { Set(values.begin(), int32_t(values.size())); }
    void Clear() { m_Werte.reset(); }

private:
    // Copies share the list: a mask is copied with every copy of its value,
    // and no mask changes a list in place (Set makes a new one). None for
    // an empty list.
    std::shared_ptr<const std::vector<int32_t>> m_Werte;
};

// A choice from N values, optionally restricted to a list of allowed values.
class WertEnum : public Wert
{
public:
    WertEnum(WertKey key, int32_t wert, int32_t anz, EepromTyp typ);

    using Wert::ImBereich;
    using WertBase::LiesEeprom;
    using WertBase::SchreibEeprom;
    // Written unpacked, whatever the unit.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    bool ImBereich(int32_t v) const override;

    // The value when allowed, else the first allowed value (or 0).
    WertEnum& operator=(int32_t v);
    // The number as its caller stored it, also where the mask does not
    // offer it (a selection taken from stored data).
    void SetOhneMaske(int32_t v) { m_Wert = v; }
    void SetMask(const WertEnumMask& mask);
    const WertEnumMask& GetMask() const { return m_Mask; }

    // Number of selectable values, label of the value, selectable labels.
    virtual int32_t GetAnz() const = 0;
    virtual wxString GetText() const = 0;
    virtual wxArrayString GetTexte() const = 0;

protected:
    // A file's value that the enumeration does not allow is never taken: it
    // would index past the label table.
    void SetGeladen(int32_t v) override;

    WertEnumMask m_Mask;
};

// Label lookups shared by all enumeration classes. A value outside the table
// gives the empty text; with check set, a value of N or more also fails the
// internal check "wert < Anz", reported in "<klasse>::GetText". A label is
// looked up in the catalogs' context kontext when one is given.
wxString WertEnumLabel(const char* klasse, const char* const* labels, int32_t anz, int32_t wert, bool check,
                       const char* kontext = nullptr);
wxArrayString WertEnumLabels(const char* klasse, const char* const* labels, int32_t anz,
                             const WertEnumMask& mask, const char* kontext = nullptr);

// An enumeration class with its label table: T supplies `Labels`, N texts
// indexed by value (German message ids, translated on every lookup), and
// `KlassenName` for its internal checks.
template <class T, int32_t N> class WertEnumTabelle : public WertEnum
{
public:
    static constexpr int32_t Anz = N;

    explicit WertEnumTabelle(WertKey key = WertKey(), int32_t wert = 0, EepromTyp typ = U8)
        : WertEnum(key, wert, N, typ)
    {
    }

    static int32_t GetEnumCount() { return N; }
    static wxString GetText(int32_t wert)
    {
        return WertEnumLabel(T::KlassenName, T::Labels, N, wert, true, LabelKontext());
    }
    int32_t GetAnz() const override { return m_Mask.GetSize() > 0 ? m_Mask.GetSize() : N; }
    wxString GetText() const override
    {
        return WertEnumLabel(T::KlassenName, T::Labels, N, m_Wert, false, LabelKontext());
    }
    wxArrayString GetTexte() const override
    {
        return WertEnumLabels(T::KlassenName, T::Labels, N, m_Mask, LabelKontext());
    }

private:
    // The catalogs' context of the labels: T's `Kontext` where it names
    // one, else none.
    static constexpr const char* LabelKontext()
    {
        if constexpr (requires { T::Kontext; })
            return T::Kontext;
        else
            return nullptr;
    }
};

// Declares an enumeration class of N values whose labels are translated in
// the catalogs' context K (none for nullptr); its label table is defined
// with the class's data.
#define R700_WERT_ENUM_KONTEXT(Name, N, K)                                                                   \
    class Name : public WertEnumTabelle<Name, N>                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        using WertEnumTabelle<Name, N>::WertEnumTabelle;                                                     \
        using WertEnum::operator=;                                                                           \
        static const char* const Labels[N];                                                                  \
        static constexpr const char* KlassenName = #Name;                                                    \
        static constexpr const char* Kontext = K;                                                            \
    }
#define R700_WERT_ENUM(Name, N) R700_WERT_ENUM_KONTEXT(Name, N, nullptr)

// An enumeration of class E with key, value, storage type and allowed values
// of another enumeration, whatever that one's class.
template <class E> E WertEnumKopie(const WertEnum& vorlage)
{
    E e(vorlage.GetKey(), vorlage.GetWert(), vorlage.GetTyp());
    e.SetMask(vorlage.GetMask());
    e = vorlage.GetWert();
    return e;
}

R700_WERT_ENUM(WertAusEin, 2);
R700_WERT_ENUM(WertNeinJa, 2);
R700_WERT_ENUM(WertGeschlOffen, 2);
// Whether a digital input is taken as it is or inverted.
R700_WERT_ENUM(WertNormInv, 2);
R700_WERT_ENUM(WertRmfModus, 4);
R700_WERT_ENUM(r700VlsTyp, 6);
R700_WERT_ENUM(r700WertFktGr, 52);
R700_WERT_ENUM(r700FktGrDigital, 6);

// A set of n switches; bit i of the value is switch i.
class WertBitfeld : public WertBase
{
public:
    WertBitfeld(WertKey key, int32_t wert, int32_t anz, EepromTyp typ);

    using WertBase::LiesEeprom;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    virtual std::unique_ptr<WertBitfeld> Clone() const = 0;
    // Labels of the set bits in bit order, joined with ", ".
    virtual wxString GetText() const = 0;
    virtual wxString GetLabel(int32_t i) const = 0;
    virtual wxArrayString GetLabels() const = 0;

    // Keeps the low n bits of v.
    WertBitfeld& operator=(int32_t v);
    bool GetBit(int32_t i) const;
    int32_t GetAnz() const { return m_Anz; }
    // The bits that the set may hold (all 32 for n = 32).
    uint32_t GetMaske() const;

protected:
    void SetGeladen(int32_t v) override;
    // Texts of the set bits joined with ", ".
    wxString JoinSetBits(const std::function<wxString(int32_t)>& text) const;

    int32_t m_Anz;
};

// Switched outputs: bit i is output i + 1.
class WertAusgaenge : public WertBitfeld
{
public:
    WertAusgaenge(WertKey key = WertKey(), int32_t wert = 0, int32_t anz = 32, EepromTyp typ = U32);
    using WertBitfeld::operator=;
    std::unique_ptr<WertBitfeld> Clone() const override;
    wxString GetText() const override;
    wxString GetLabel(int32_t i) const override;
    wxArrayString GetLabels() const override;
};

// Weekdays, bit 0 Monday to bit 6 Sunday.
class WertWochentage : public WertBitfeld
{
public:
    static constexpr int32_t Anz = 7;
    explicit WertWochentage(WertKey key = WertKey(), int32_t wert = 0, EepromTyp typ = U8);
    using WertBitfeld::operator=;
    std::unique_ptr<WertBitfeld> Clone() const override;
    wxString GetText() const override;
    wxString GetLabel(int32_t i) const override;
    wxArrayString GetLabels() const override;

    static const char* const Labels[Anz];
};

// A digital quantity with the digital value whose class it selects. The
// quantity itself is not stored here: owners keep their stored quantity and
// hand it over with AssignFktGr.
class WertDigitalAny
{
public:
    WertDigitalAny(WertKey key, EepromTyp typ);
    WertDigitalAny(const WertDigitalAny& other);
    WertDigitalAny& operator=(const WertDigitalAny& other);
    ~WertDigitalAny();

    static std::unique_ptr<WertEnum> CreateWertDigital(const r700FktGrDigital& fktGr, WertKey key,
                                                       int32_t wert, EepromTyp typ);
    // Re-creates the digital value for the quantity, keeping key, value and
    // storage type.
    void AssignFktGr(const r700FktGrDigital& fktGr);

    const r700FktGrDigital& GetFktGr() const { return m_FktGr; }
    WertEnum& GetWertDigital() { return *m_Wert; }
    const WertEnum& GetWertDigital() const { return *m_Wert; }

private:
    r700FktGrDigital m_FktGr;
    std::unique_ptr<WertEnum> m_Wert;
};

// Unit, range and offset of a function quantity.
Einheit r700GetFktGrEinh(const r700WertFktGr& fktGr);
WertRange r700GetFktGrRange(const r700WertFktGr& fktGr);
Einheit r700GetFktGrOffsetEinh(const r700WertFktGr& fktGr);
WertRange r700GetFktGrOffsetRange(const r700WertFktGr& fktGr);
Einheit r700GetFktGrDigitalEinh(const r700FktGrDigital& fktGr);
