#include "Rgl700/controller/DataGeraet.h"

#include "codec/DatEeprom.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <cstring>
#include <initializer_list>

const char* const r700StatusLedModus::Labels[2] = {PTR_("Immer aktiv"), PTR_("Autom. ausschalten")};
const char* const r700WertWaehrung::Labels[3] = {PTR_("Dimensionslos"), PTR_("Euro"), PTR_("Dollar")};
const char* const r700StromwTyp::Labels[3] = {PTR_("50 A"), PTR_("100 A"), PTR_("400 A")};
const char* const r700S0Ausgabe::Labels[3] = {PTRNC_("22", "unbenutzt"), PTRNC_("20", "Netzbezug"),
                                              PTR_("Netzeinspeisung")};
const char* const r700S0ImpkWh::Labels[5] = {"", "", "", "", ""};
const char* const r700ZugangMenu::Labels[3] = {PTR_("Anwender"), PTR_("Fachmann"), PTR_("Experte")};

namespace
{

// Units of the unit table.
constexpr int32_t GeraetEhSek = 4;
constexpr int32_t EhMin = 5;
constexpr int32_t GeraetEhProzent = 8; // one decimal
constexpr int32_t EhImp = 17;
constexpr int32_t EhGrad = 56; // six decimals

// A place within the ranges for devices never set up: the maker's town.
constexpr int32_t StandardGPSB = 48137154;
constexpr int32_t StandardGPSL = 11576124;

constexpr const char* KeinSprache = "none";

// Image data-format versions from which the fields are there.
constexpr int32_t VersionMenu = 5;
constexpr int32_t VersionKontr = 10;
constexpr int32_t VersionS0 = 14;
constexpr int32_t VersionSLed = 15;
constexpr int32_t VersionS0Imp = 16;

bool IstHexText(const wxString& text)
{
    if (text.length() != 2 * WhirlpoolDigestSize)
        return false;
    for (wxUniChar c : text)
        if (!wxIsxdigit(c))
            return false;
    return true;
}

int HexWert(wxUniChar c)
{
    const int v = int(c.GetValue());
    if (v >= '0' && v <= '9')
        return v - '0';
    return (v | 0x20) - 'a' + 10;
}

// What an older image or file with an unknown pulse code gets.
constexpr int32_t S0ImpStandard = 1000;

wxString S0ImpCodeMeldung(int32_t code)
{
    return wxString::Format(ZOTr("Parameter hat unzulässigen Wert %s"), wxString::Format("%d", code));
}

// The start tag "wert" of key: children are taken by position, so a
// different name is only an internal check.
void RequireWert(d2aIOHandlerXMLPull& reader, const char* key)
{
    reader.Require(START_TAG, "wert");
    const wxString name = reader.RequireAttributeValue("name");
    wxASSERT_MSG(name == key, "name == key");
}

// A value element in its place; the value's class rule applies to what the
// file holds.
void LadeWert(d2aIOHandlerXMLPull& reader, Wert& wert)
{
    wert.Load(reader);
    WertNachLaden(wert);
}

// A text element in its place; a missing text is empty.
wxString LadeText(d2aIOHandlerXMLPull& reader, const char* key)
{
    RequireWert(reader, key);
    const wxString text = reader.GetAttributeValue("text");
    reader.Next();
    reader.Require(END_TAG, "wert");
    reader.Next();
    return text;
}

void SchreibText(d2aIOHandlerXMLWrite& writer, const char* key, const wxString& text)
{
    writer.WriteStartElementAttributes("wert");
    writer.WriteAttribute("name", key);
    writer.WriteAttribute("text", text);
    writer.WriteEndAttributes(true);
}

} // namespace

r700GeraeteEinst::r700GeraeteEinst(int32_t displayTyp, bool elMessung)
    : m_Kontr("Kontr", 500, GeraetEhProzent, {450, 750}, U16),
      m_Hell("Hell", 1000, GeraetEhProzent, {50, 1000}, U16),
      m_DisTO("DisTO", 30, GeraetEhSek, {5, 1859}, U16), m_SLed("SLed", 0, U8), m_DrAuto("DrAuto", 0, U8),
      m_DrZt("DrZt", 3600, GeraetEhSek, {60, 86399}, U32), m_Waehr("Waehr", 1, U8), m_Stromw("Stromw", 0, U8),
      m_PhNb("PhNb", 0, U8), m_S0Ausg("S0Ausg", 0, U8), m_S0ImpCode("S0Imp", 3, U8),
      m_S0Imp("S0Imp", 1000, EhImp, {1, 5000}, U16), m_Menu("Menu", 0, U8), m_AutoZU("AutoZU", 1, U8),
      m_Zeitz("Zeitz", 60, EhMin, {-720, 780}, S16),
      m_GPSB("GPSB", StandardGPSB, EhGrad, {-90000000, 90000000}, S32),
      m_GPSL("GPSL", StandardGPSL, EhGrad, {-180000000, 180000000}, S32), m_SpracheBDB(KeinSprache),
      m_DisplayTyp(displayTyp), m_ElMessung(elMessung)
{
    const ConfigPelko* cfg = ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
    // The settings keep the default codes as digests already.
    m_FachCode = cfg ? cfg->m_rgl700FachCode : AccessCodeDigest(wxString());
    m_ExpCode = cfg ? cfg->m_rgl700ExpCode : AccessCodeDigest(wxString());
    if (cfg && cfg->m_translateBDB)
        m_SpracheBDB = cfg->GetLanguageIso639();
}

r700GeraeteEinst::~r700GeraeteEinst() = default;

void r700GeraeteEinst::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Hell.SchreibEeprom(pos);
    m_DisTO.SchreibEeprom(pos);
    m_Waehr.SchreibEeprom(pos);
    for (const Digest* d : {&m_FachCode, &m_ExpCode}) {
        std::memcpy(pos, d->data(), d->size());
        pos += d->size();
    }
    for (const Wert* w : std::initializer_list<const Wert*>{&m_AutoZU, &m_Zeitz, &m_GPSB, &m_GPSL, &m_Menu,
                                                            &m_Kontr, &m_Stromw, &m_PhNb, &m_S0Ausg, &m_S0Imp,
                                                            &m_SLed, &m_DrAuto, &m_DrZt})
        w->SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= EepromSize, "r700GeraeteEinst::SchreibEeprom: pos - start <= 1024");
    pos = start + EepromSize;
}

void r700GeraeteEinst::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const int32_t v = ctx.GetDataFormatVersion();
    m_Hell.LiesEeprom(ctx, pos);
    m_DisTO.LiesEeprom(ctx, pos);
    m_Waehr.LiesEeprom(ctx, pos);
    // The drawing keeps its own digests.
    pos += 2 * WhirlpoolDigestSize;
    for (Wert* w : std::initializer_list<Wert*>{&m_AutoZU, &m_Zeitz, &m_GPSB, &m_GPSL})
        w->LiesEeprom(ctx, pos);
    if (v >= VersionMenu)
        m_Menu.LiesEeprom(ctx, pos);
    if (v >= VersionKontr)
        for (Wert* w : std::initializer_list<Wert*>{&m_Kontr, &m_Stromw, &m_PhNb})
            w->LiesEeprom(ctx, pos);
    if (v >= VersionS0) {
        m_S0Ausg.LiesEeprom(ctx, pos);
        if (v >= VersionS0Imp) {
            m_S0Imp.LiesEeprom(ctx, pos);
        } else {
            const char* const codePos = pos;
            const int32_t code = m_S0ImpCode.LiesEeprom(pos);
            // A broken byte of the image is told to the user with the other
            // read messages, not only as an internal check.
            if (!IsS0ImpCode(code))
                ctx.AddErrorAt(codePos, S0ImpCodeMeldung(code));
            m_S0Imp = IsS0ImpCode(code) ? ConvertS0ImpkWh_v15(code) : S0ImpStandard;
        }
    }
    if (v >= VersionSLed)
        for (Wert* w : std::initializer_list<Wert*>{&m_SLed, &m_DrAuto, &m_DrZt})
            w->LiesEeprom(ctx, pos);
    wxASSERT_MSG(pos - start <= EepromSize, "r700GeraeteEinst::LiesEeprom: pos - start <= 1024");
    pos = start + EepromSize;
}

void r700GeraeteEinst::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", "GeraeteEinst");
    writer.WriteEndAttributes();
    for (const Wert* w :
         std::initializer_list<const Wert*>{&m_Kontr, &m_Hell, &m_DisTO, &m_SLed, &m_DrAuto, &m_DrZt,
                                            &m_Waehr, &m_Stromw, &m_PhNb, &m_S0Ausg, &m_S0Imp})
        w->Save(writer);
    SchreibText(writer, "FachCode", DigestText(m_FachCode));
    SchreibText(writer, "ExpCode", DigestText(m_ExpCode));
    for (const Wert* w : std::initializer_list<const Wert*>{&m_Menu, &m_AutoZU, &m_Zeitz, &m_GPSB, &m_GPSL})
        w->Save(writer);
    SchreibText(writer, "SpracheBDB", m_SpracheBDB);
    writer.WriteEndElement();
}

void r700GeraeteEinst::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    const d2aVersion p = ZoProjektDatei::GetDateiVersion(reader);
    auto ab = [&p](int build) { return p >= d2aVersion(1, 0, build); };
    reader.Require(START_TAG, "rgl");
    if (reader.RequireAttributeValue("block") != "GeraeteEinst")
        wxFAIL_COND_MSG("xml == \"GeraeteEinst\"", "r700GeraeteEinst::Load");
    reader.Next();
    if (ab(10))
        LadeWert(reader, m_Kontr);
    LadeWert(reader, m_Hell);
    LadeWert(reader, m_DisTO);
    if (ab(14))
        for (Wert* w : std::initializer_list<Wert*>{&m_SLed, &m_DrAuto, &m_DrZt})
            LadeWert(reader, *w);
    LadeWert(reader, m_Waehr);
    if (ab(10)) {
        LadeWert(reader, m_Stromw);
        LadeWert(reader, m_PhNb);
    }
    if (ab(13)) {
        LadeWert(reader, m_S0Ausg);
        if (ab(15)) {
            LadeWert(reader, m_S0Imp);
        } else {
            RequireWert(reader, "S0Imp");
            const int32_t code = reader.GetAttributeValueNumber<int32_t>("val", 3);
            if (!IsS0ImpCode(code))
                TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("S0Imp: %s (line %d)"),
                                               S0ImpCodeMeldung(code), reader.GetCurrentLineNumber());
            m_S0Imp = IsS0ImpCode(code) ? ConvertS0ImpkWh_v15(code) : S0ImpStandard;
            reader.Next();
            reader.Require(END_TAG, "wert");
            reader.Next();
        }
    }
    m_FachCode = DigestAusText(LadeText(reader, "FachCode"));
    m_ExpCode = DigestAusText(LadeText(reader, "ExpCode"));
    if (ab(5))
        LadeWert(reader, m_Menu);
    for (Wert* w : std::initializer_list<Wert*>{&m_AutoZU, &m_Zeitz, &m_GPSB, &m_GPSL})
        LadeWert(reader, *w);
    m_SpracheBDB = ab(8) ? LadeText(reader, "SpracheBDB") : wxString(KeinSprache);
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

int32_t r700GeraeteEinst::ConvertS0ImpkWh_v15(int32_t code)
{
    static const int32_t Impulse[] = {100, 200, 500, 1000, 2000};
    wxCHECK_MSG(IsS0ImpCode(code), S0ImpStandard, "code >= 0 && code <= 4");
    return Impulse[code];
}

bool r700GeraeteEinst::IsSameExpCode(const DatEeprom& image, const char* pos) const
{
    const char* const data = image.GetData();
    if (!data || pos < data || size_t(pos - data) + WhirlpoolDigestSize > image.GetGroesse())
        return false;
    return std::memcmp(pos, m_ExpCode.data(), m_ExpCode.size()) == 0;
}

void r700GeraeteEinst::SetFachCode(const wxString& code)
{
    m_FachCode = AccessCodeDigest(code);
    m_NeuFachCode = true;
}

void r700GeraeteEinst::SetExpCode(const wxString& code)
{
    m_ExpCode = AccessCodeDigest(code);
    m_NeuExpCode = true;
}

void r700GeraeteEinst::SetConfigCodes(ConfigPelko& settings) const
{
    if (m_NeuExpCode)
        settings.m_rgl700ExpCode = m_ExpCode;
    if (m_NeuFachCode)
        settings.m_rgl700FachCode = m_FachCode;
}

wxString r700GeraeteEinst::DigestText(const Digest& digest)
{
    static const char Ziffern[] = "0123456789ABCDEF";
    wxString text;
    text.reserve(2 * digest.size());
    for (uint8_t b : digest) {
        text += Ziffern[b >> 4];
        text += Ziffern[b & 0xF];
    }
    return text;
}

r700GeraeteEinst::Digest r700GeraeteEinst::DigestAusText(const wxString& text)
{
    if (!IstHexText(text))
        return AccessCodeDigest(text);
    Digest d{};
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = uint8_t(HexWert(text[2 * i]) << 4 | HexWert(text[2 * i + 1]));
    return d;
}
