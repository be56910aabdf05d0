// The device settings of a current-generation device: display, status LED,
// currency, electrical measurement and S0 output, access codes (kept only as
// digests), menu access, time and place, and the language of the drawing's
// user-defined designations. Choices store the index into their label table.
#pragma once

#include "Rgl700/values/DataWert.h"
#include "common/Whirlpool.h"

#include <array>
#include <optional>

R700_WERT_ENUM(r700StatusLedModus, 2);
R700_WERT_ENUM(r700WertWaehrung, 3);
R700_WERT_ENUM(r700StromwTyp, 3);
R700_WERT_ENUM(r700S0Ausgabe, 3);
R700_WERT_ENUM(r700S0ImpkWh, 5);
R700_WERT_ENUM(r700ZugangMenu, 3);

class ConfigPelko;

class r700GeraeteEinst : public EepromInhalt
{
public:
    using Digest = std::array<uint8_t, WhirlpoolDigestSize>;

    // The record always takes this many image bytes; the expert digest sits
    // at ExpCodeOffset of it.
    static constexpr int32_t EepromSize = 1024;
    static constexpr int32_t FachCodeOffset = 5;
    static constexpr int32_t ExpCodeOffset = 69;
    // Display kinds: none, with brightness, with contrast.
    enum DisplayTyp : int32_t { OhneDisplay = 0, DisplayHelligkeit = 1, DisplayKontrast = 2 };

    // Defaults of every value; the codes are those of the program settings
    // (empty without settings), the designation language is the program's
    // when designations are translated, else "none".
    explicit r700GeraeteEinst(int32_t displayTyp = OhneDisplay, bool elMessung = false);
    r700GeraeteEinst(const r700GeraeteEinst&) = default;
    r700GeraeteEinst& operator=(const r700GeraeteEinst&) = default;

    void SchreibEeprom(char*& pos) const override;
    // Gated by the image's data-format version; values out of range are
    // reported and keep what they held. pos moves on by EepromSize.
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    ~r700GeraeteEinst() override;
    // One element "rgl" with block "GeraeteEinst"; nothing in an element
    // library.
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    // Takes the children by position, gated by the file's version; a child
    // of another name is an internal check and is read in its place.
    virtual void Load(d2aIOHandlerXMLPull& reader);

    // Pulses per kWh of the older one-byte code; 1000 for an unknown code
    // (an internal check).
    static int32_t ConvertS0ImpkWh_v15(int32_t code);
    static bool IsS0ImpCode(int32_t code) { return code >= 0 && code <= 4; }
    // Whether the 64 bytes at pos, which must lie within the image, are the
    // expert digest of this record. pos is not moved.
    bool IsSameExpCode(const DatEeprom& image, const char* pos) const;

    // A code entered in the settings dialog: its digest replaces the stored
    // one and is marked as entered for SetConfigCodes (the code itself is
    // not kept).
    void SetFachCode(const wxString& code);
    void SetExpCode(const wxString& code);
    // Stores the digests of the codes entered into this record (only those)
    // as the program settings' codes of new devices.
    void SetConfigCodes(ConfigPelko& settings) const;
    // The digests of the specialist and the expert code of another record
    // (an image carries only the expert digest, so a controller read from
    // one takes both from the drawing's controller).
    void UebernimmCodes(const r700GeraeteEinst& von)
    {
        m_FachCode = von.m_FachCode;
        m_ExpCode = von.m_ExpCode;
    }
    bool HatNeueCodes() const { return m_NeuFachCode || m_NeuExpCode; }

    const Digest& GetFachCode() const { return m_FachCode; }
    const Digest& GetExpCode() const { return m_ExpCode; }
    const wxString& GetSpracheBDB() const { return m_SpracheBDB; }
    void SetSpracheBDB(const wxString& sprache) { m_SpracheBDB = sprache; }
    int32_t GetDisplayTyp() const { return m_DisplayTyp; }
    bool HatElMessung() const { return m_ElMessung; }

    // A digest as 128 upper-case hexadecimal digits.
    static wxString DigestText(const Digest& digest);
    // A project-file code text: exactly 128 hexadecimal digits are a digest,
    // any other text is a code of the older form, whose digest it gives.
    static Digest DigestAusText(const wxString& text);

    Wert m_Kontr;
    Wert m_Hell;
    Wert m_DisTO;
    r700StatusLedModus m_SLed;
    WertNeinJa m_DrAuto;
    Wert m_DrZt;
    r700WertWaehrung m_Waehr;
    r700StromwTyp m_Stromw;
    WertNeinJa m_PhNb;
    r700S0Ausgabe m_S0Ausg;
    r700S0ImpkWh m_S0ImpCode;
    Wert m_S0Imp;
    r700ZugangMenu m_Menu;
    WertNeinJa m_AutoZU;
    Wert m_Zeitz;
    Wert m_GPSB;
    Wert m_GPSL;

private:
    Digest m_FachCode;
    Digest m_ExpCode;
    wxString m_SpracheBDB;
    int32_t m_DisplayTyp;
    bool m_ElMessung;
    // Codes entered since the record was copied.
    bool m_NeuFachCode = false;
    bool m_NeuExpCode = false;
};
