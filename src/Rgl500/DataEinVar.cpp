/*
 * Models one input variable of a function block or of the controller itself: which source feeds
 * it, which item of that source, and a fixed value for when the user is the source. Kind, index
 * and function id together form the reference, and ChkIndex and ItemText resolve it against the
 * lists of the owning controller. The same reference is stored as two image bytes or as one XML
 * element, and turned into text for displays and documentation. Since a reference points into the
 * controller's lists, the functions it names must be known before an image is read. Plain
 * assignment leaves the owner alone, while CopyFrom takes it over.
 */
#include "Rgl500/DataEinVar.h"

#include "Rgl500/DataFunktionen.h"
#include "Rgl500/DataMeldungen.h"
#include "Rgl500/DataNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <algorithm>

// Shared by all variables: when set, ZuText and the document form of ZuTextCanLog leave out unused
// ones.
bool r500EinVar::OhneUnbenutzte = false;

namespace
{

// The position of a text is the value it labels, so the order is fixed, and the count given in
// Labels() must follow a change of the table.
const char* const r500EinVarTypTexte[] = {PTRNC_("22", "Ungültig"), PTRNC_("22", "Digital"),
                                          PTRNC_("22", "Analog")};
const char* const r500BenTypTexte[] = {PTRNC_("22", "Unmöglich"), PTRNC_("22", "unbenutzt"),
                                       PTRNC_("22", "Aus/Ein"), PTRNCCC_("16", "20", "22", "Sollwert")};
// Indexed directly by the source kind in r500QuelleTyp::Text. The order also carries the image
// codes: entry 4 is written as 96 and entry 7 as 99.
const char* const r500QuelleTypTexte[] = {
    PTR_("Benutzer"),  PTRNC_("16", "Eingang"), PTRNCC_("16", "22", "Ausgang"), PTR_("Funktion"),
    PTR_("NW-Status"), PTR_("Sensorst."),       PTRNC_("22", "Meldung"),        PTRNC_("22", "Netzwerk")};

// Image codes of the source kinds beyond the block sources.
constexpr int r500EinVarCodeNetz = 92;
// Kinds 4 to 7 plus 92 give the codes 96 to 99. Seven bits could hold up to 127, so LiesEeprom
// rejects what lies above this limit.
constexpr int r500EinVarCodeMax = 99;

} // namespace

const r500Labels& r500EinVarTyp::Labels()
{
    static const r500Labels labels{r500EinVarTypTexte, 3};
    return labels;
}

r500EinVarTyp::r500EinVarTyp(uint8_t wert) : r500WertEnum(wxString(), wert, Labels()) {}

const r500Labels& r500BenTyp::Labels()
{
    static const r500Labels labels{r500BenTypTexte, 4};
    return labels;
}

r500BenTyp::r500BenTyp(uint8_t wert) : r500WertEnum(wxString(), wert, Labels()) {}

wxString r500QuelleTyp::Text(int32_t kind)
{
    // Kinds without a label, negative ones included, give an empty text instead of reading outside
    // the table.
    if (kind < 0 || kind >= int32_t(std::size(r500QuelleTypTexte)))
        return wxString();
    return ZOTr(r500QuelleTypTexte[kind]);
}

// ---------------------------------------------------------------- construction

const r500Wert& r500EinVar::Egal()
{
    // One shared value, built on first use. The constructor for variables owned by the controller
    // copies it as the starting value.
    static const r500Wert egal("Egal", 0, 5, 0, 0, 255);
    return egal;
}

r500EinVar::r500EinVar(r500Funktion* funktion, int nr, const wxString& xmlName, const wxString& name, uint8_t typ,
                       bool pflicht, uint8_t benTyp, const r500Wert& vorlage)
    : m_XmlName(xmlName), m_Nr(nr), m_Wert(vorlage), m_Name(name), m_Typ(typ), m_Pflicht(pflicht),
      m_BenTyp(benTyp), m_Funktion(funktion)
{
}

// A variable that hangs on the controller directly. It has no function, so GetRGL takes the
// controller from m_Regler.
r500EinVar::r500EinVar(RGL500* regler, const wxString& xmlName, const wxString& name, uint8_t typ, bool ohneModus)
    : m_XmlName(xmlName), m_Wert(Egal()), m_Name(name), m_Typ(typ), m_BenTyp(r500BenTyp::Unbenutzt),
      m_OhneModus(ohneModus), m_Regler(regler)
{
}

// Copies a variable and can move it to a new owner. With neither owner given, the copy keeps the
// owner of the source; with one given, the other pointer is cleared, so that GetRGL finds exactly
// one way to the controller.
r500EinVar::r500EinVar(const r500EinVar& src, r500Funktion* funktion, RGL500* regler)
    : m_XmlName(src.m_XmlName), m_Nr(src.m_Nr), m_Wert(src.m_Wert), m_Name(src.m_Name), m_Typ(src.m_Typ),
      m_Pflicht(src.m_Pflicht), m_BenTyp(src.m_BenTyp), m_Invers(src.m_Invers), m_QuelleTyp(src.m_QuelleTyp),
      m_Index(src.m_Index), m_FunkId(src.m_FunkId), m_OhneModus(src.m_OhneModus), m_Funktion(src.m_Funktion),
      m_Regler(src.m_Regler)
{
    wxASSERT_MSG(!(funktion && regler), "funk == 0");
    if (regler) {
        m_Regler = regler;
        m_Funktion = nullptr;
    } else if (funktion) {
        m_Funktion = funktion;
        m_Regler = nullptr;
    }
}

// Assignment plus the owner. Afterwards the variable resolves its reference against the controller
// of the source, which a detached working copy needs.
void r500EinVar::CopyFrom(const r500EinVar& src)
{
    if (this == &src)
        return;
    r500Funktion* funktion = src.m_Funktion;
    RGL500* regler = src.m_Regler;
    *this = src;
    m_Funktion = funktion;
    m_Regler = regler;
}

// Copies the fields but neither m_Funktion nor m_Regler: a variable inside a block stays with its
// block when it is given new contents. Use CopyFrom where the owner has to go along. A new member
// has to be added here and in the copy constructor by hand.
r500EinVar& r500EinVar::operator=(const r500EinVar& src)
{
    if (this == &src)
        return *this;
    m_XmlName = src.m_XmlName;
    m_Wert = src.m_Wert;
    m_Nr = src.m_Nr;
    m_Name = src.m_Name;
    m_Typ = src.m_Typ;
    m_Pflicht = src.m_Pflicht;
    m_BenTyp = src.m_BenTyp;
    m_Invers = src.m_Invers;
    m_QuelleTyp = src.m_QuelleTyp;
    m_Index = src.m_Index;
    m_FunkId = src.m_FunkId;
    m_OhneModus = src.m_OhneModus;
    return *this;
}

// The function takes precedence over the direct pointer. Without an owner this asserts and returns
// null, so callers still test the result.
RGL500* r500EinVar::GetRGL() const
{
    RGL500* regler = m_Funktion ? m_Funktion->GetRGL() : m_Regler;
    wxASSERT_MSG(regler, "r");
    return regler;
}

// ---------------------------------------------------------------- source

void r500EinVar::SetQuelle(int32_t kind, int32_t index, int32_t funkId)
{
    // The id is stored for other kinds as well, but it is used only when the kind is Funktion. The
    // index is not checked here; ChkIndex does that and relies on kind and id being set first.
    wxASSERT_MSG(funkId >= 0, "qFunkId >= 0");
    m_QuelleTyp = kind;
    m_Index = index;
    m_FunkId = funkId;
}

// Tells whether an index exists in the source already set in m_QuelleTyp and m_FunkId. Indexes
// start at 1, and the lists keep an element 0 that cannot be referred to, hence the comparison
// with size() without adding one.
bool r500EinVar::ChkIndex(int32_t index) const
{
    if (index <= 0)
        return false;
    const RGL500* regler = GetRGL();
    if (!regler)
        return false;
    switch (m_QuelleTyp) {
    case r500QuelleTyp::Eingang:
    case r500QuelleTyp::SensorStatus:
        return size_t(index) < regler->m_EingangListe.size();
    case r500QuelleTyp::Ausgang:
        return size_t(index) < regler->m_AusgangListe.size();
    case r500QuelleTyp::Funktion: {
        // Asks HatFunkId before fetching, so an unknown id makes the index invalid. The upper
        // limit is the number of output variables of that function type.
        const r500Funktion* funk =
            regler->m_Funktionen.HatFunkId(m_FunkId) ? regler->m_Funktionen.GetFunkById(m_FunkId) : nullptr;
        return funk && index <= r500FunkTypen::FMAusVarAnz(funk->GetFunkTyp());
    }
    case r500QuelleTyp::NWStatus:
    case r500QuelleTyp::Netzwerk:
        return size_t(index) < regler->m_Netzwerk.m_Eingaenge.size();
    case r500QuelleTyp::Meldung:
        return index <= regler->m_Meldungen.GetAnz();
    default:
        // The user as source has no index to check, so reaching this point is a mistake of the
        // caller.
        wxFAIL_MSG("Assert failure");
        return true;
    }
}

// Finds the name of the item referred to. The result is false, with an empty text, when the
// reference leads nowhere. The flag decides whether the entry for all inputs is also named for
// kinds that do not offer it: ZuText passes true, the other callers here pass false.
bool r500EinVar::ItemText(bool alleFuerJedeArt, wxString& text) const
{
    text.clear();
    // Takes the owner directly instead of through GetRGL, which would assert; here a variable
    // without a controller is just one without a text.
    const RGL500* regler = m_Funktion ? m_Funktion->GetRGL() : m_Regler;
    if (!regler)
        return false;
    const int idx = m_Index;
    switch (m_QuelleTyp) {
    case r500QuelleTyp::Eingang:
    case r500QuelleTyp::SensorStatus:
        if (idx >= 1 && idx <= RGL500::AnzEingaenge) {
            text = regler->m_EingangListe[size_t(idx)].GetBez();
            return true;
        }
        // The number after the last input stands for all inputs together. Without the flag it
        // counts for the sensor status, but not for a plain input.
        if (idx == RGL500::AnzEingaenge + 1 && (alleFuerJedeArt || m_QuelleTyp == r500QuelleTyp::SensorStatus)) {
            text = wxGetTranslation("Alle Eingänge");
            return true;
        }
        return false;
    case r500QuelleTyp::Ausgang:
        if (idx < 1 || size_t(idx) >= regler->m_AusgangListe.size())
            return false;
        text = regler->m_AusgangListe[size_t(idx)].GetBez();
        return true;
    case r500QuelleTyp::Funktion: {
        if (!regler->m_Funktionen.HatFunkId(m_FunkId))
            return false;
        const r500Funktion* funk = regler->m_Funktionen.GetFunkById(m_FunkId);
        if (idx < 1 || idx > r500FunkTypen::FMAusVarAnz(funk->GetFunkTyp()))
            return false;
        text = funk->GetAusVarBez(idx);
        return true;
    }
    case r500QuelleTyp::NWStatus:
    case r500QuelleTyp::Netzwerk:
        if (idx >= 1 && idx < r500Netzwerk::Alle) {
            text = regler->m_Netzwerk.GetEingangName(idx);
            return true;
        }
        // The same rule for the network: the position Alle follows the single inputs and belongs
        // to the status kind unless the flag widens it.
        if (idx == r500Netzwerk::Alle && (alleFuerJedeArt || m_QuelleTyp == r500QuelleTyp::NWStatus)) {
            text = wxGetTranslation("Alle Eingänge");
            return true;
        }
        return false;
    case r500QuelleTyp::Meldung:
        if (idx < 1 || idx > regler->m_Meldungen.GetAnz())
            return false;
        text = regler->m_Meldungen.GetMeldBez(idx);
        return true;
    default:
        return false;
    }
}

// For a function this is the designation of the block, not the word for the kind; a function that
// cannot be found gives an empty text.
wxString r500EinVar::QuelleName() const
{
    if (m_QuelleTyp != r500QuelleTyp::Funktion)
        return r500QuelleTyp::Text(m_QuelleTyp);
    const RGL500* regler = m_Funktion ? m_Funktion->GetRGL() : m_Regler;
    if (!regler || !regler->m_Funktionen.HatFunkId(m_FunkId))
        return wxString();
    return regler->m_Funktionen.GetFunkById(m_FunkId)->GetBez();
}

wxString r500EinVar::GetQuelleText() const
{
    switch (m_QuelleTyp) {
    case r500QuelleTyp::Benutzer:
        return m_BenTyp.GetWert() == r500BenTyp::Unbenutzt ? wxGetTranslation("unbenutzt") : wxString();
    case r500QuelleTyp::Funktion: {
        // A function needs both parts, block and output variable. If the block is gone, the whole
        // text stays empty rather than starting with a comma.
        const wxString block = QuelleName();
        wxString item;
        ItemText(false, item);
        return block.empty() ? wxString() : block + ", " + item;
    }
    default: {
        wxString item;
        ItemText(false, item);
        return item;
    }
    }
}

// Suffix for a digital pin. With a source it shows the inversion; with the user as source it shows
// a switch that is off, and the inversion flag plays no part.
wxString r500EinVar::GetPinZusatz() const
{
    if (m_Typ.GetWert() != r500EinVarTyp::Digital)
        return wxString();
    if (m_QuelleTyp == r500QuelleTyp::Benutzer)
        return m_BenTyp.GetWert() == r500BenTyp::AusEin && m_Wert.GetWert() == 0 ? wxGetTranslation(" (AUS)")
                                                                                 : wxString();
    return m_Invers ? wxGetTranslation(" (inv.)") : wxString();
}

// ---------------------------------------------------------------- image

void r500EinVar::SchreibEeprom(char*& pos) const
{
    // Packs kind and function id into one seven-bit code: 0 to 2 are the kinds themselves,
    // function ids are shifted by 3, and the remaining kinds by 92. Function 5 becomes 8, the
    // network status (kind 4) becomes 96. Function ids therefore have room up to 92, code 95.
    int code = m_QuelleTyp;
    if (m_QuelleTyp == r500QuelleTyp::Funktion)
        code = m_FunkId + 3;
    else if (m_QuelleTyp >= r500QuelleTyp::NWStatus && m_QuelleTyp <= r500QuelleTyp::Netzwerk)
        code = m_QuelleTyp + r500EinVarCodeNetz;
    else if (m_QuelleTyp != r500QuelleTyp::Eingang && m_QuelleTyp != r500QuelleTyp::Ausgang)
        code = 0; // no source, also for a block reference that was never found
    const bool mitQuelle = code != 0;
    // The top bit carries the inversion. Inverted output variable 2 of function 5 is written as
    // 0x88, 0x02.
    pos[0] = char((code & 0x7F) | (m_Invers ? 0x80 : 0));
    // The second byte has two meanings: the index when there is a source, otherwise the user's own
    // value. LiesEeprom tells them apart by the code in the first byte.
    pos[1] = char(mitQuelle ? uint8_t(m_Index & 0xFF) : m_Wert.GetWert());
    pos += Groesse;
}

// Reverses SchreibEeprom. Bad data is reported at the start of the record and replaced by a usable
// state, and pos ends up behind the record on each way out, so the records that follow stay
// aligned.
void r500EinVar::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_Index = 0;
    m_FunkId = 0;
    const uint8_t b0 = uint8_t(pos[0]);
    m_Invers = (b0 & 0x80) != 0;
    const int code = b0 & 0x7F;
    // Clears an old value first, because a variable with a source does not read one.
    m_Wert.SetWertImBereich(0);
    pos += 1;
    if (code > r500EinVarCodeMax) {
        ctx.AddErrorAt(start, wxString::Format(ZOTr("Eingangsvariable, Quelle %d ungültig"), code));
        m_QuelleTyp = r500QuelleTyp::Benutzer;
        pos = start + Groesse;
        return;
    }
    // Undoes the three code ranges: up to 2 the kind itself, 96 to 99 the kind plus 92, and what
    // lies between is a function id plus 3. Code 8 thus leads back to function 5.
    if (code <= 2) {
        m_QuelleTyp = code;
    } else if (code > r500EinVarCodeNetz + 3) {
        m_QuelleTyp = code - r500EinVarCodeNetz;
    } else {
        m_QuelleTyp = r500QuelleTyp::Funktion;
        m_FunkId = code - 3;
        const RGL500* regler = GetRGL();
        // The function must already be in the controller's list when its id is read; otherwise the
        // reference is reported and dropped.
        if (!regler || !regler->m_Funktionen.HatFunkId(m_FunkId)) {
            ctx.AddErrorAt(start, wxString::Format(ZOTr("Eingangsvariable, Quelle FunkId %d ungültig"), m_FunkId));
            // Marked as unknown, not as set by the user. On writing, this state falls into the
            // branch for code 0.
            m_QuelleTyp = r500QuelleTyp::Unbekannt;
            m_FunkId = 0;
            pos = start + Groesse;
            return;
        }
    }
    if (m_QuelleTyp != r500QuelleTyp::Benutzer) {
        const uint8_t b1 = uint8_t(*pos++);
        // ChkIndex looks at the kind and function id set just above, so the index comes last. An
        // invalid index turns the variable back into one set by the user.
        if (ChkIndex(b1)) {
            m_Index = b1;
        } else {
            ctx.AddErrorAt(start,
                           wxString::Format(ZOTr("Eingangsvariable, Quelle %d, Index %d ungültig"), m_QuelleTyp, int(b1)));
            m_QuelleTyp = r500QuelleTyp::Benutzer;
        }
    } else if (m_BenTyp.GetWert() == r500BenTyp::AusEin) {
        // Reading bits leaves the pointer where it is, so it is moved by hand; LiesEeprom in the
        // other branch moves it itself.
        m_Wert.LiesEepromBits(ctx, pos, 0, 0);
        ++pos;
    } else {
        m_Wert.LiesEeprom(ctx, pos);
    }
    wxASSERT_MSG(pos - start == Groesse, "pos - start == 0x02");
    pos = start + Groesse;
}

// ---------------------------------------------------------------- XML

void r500EinVar::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("ev");
    writer.WriteAttribute("name", m_XmlName);
    writer.WriteAttribute("qu", m_QuelleTyp);
    // Written only when set; Load takes a missing attribute as false.
    if (m_Invers)
        writer.WriteAttribute("inv", wxString("true"));
    writer.WriteAttribute("fid", m_FunkId);
    writer.WriteAttribute("wert", int32_t(m_Wert.GetWert()));
    writer.WriteAttribute("idx", m_Index);
    writer.WriteEndAttributes(true);
}

// Expects the reader on the start tag and leaves it behind the end tag. A different name is
// reported by an assertion, and the values are loaded all the same.
void r500EinVar::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "ev");
    const wxString xml = reader.RequireAttributeValue("name");
    if (xml != m_XmlName)
        wxFAIL_COND_MSG("xml == m_XmlName",
                        wxString::Format("r500EinVar::Load: element '%s' loaded into '%s'", xml, m_XmlName));
    m_QuelleTyp = reader.GetAttributeValueInt("qu", 0);
    m_FunkId = reader.GetAttributeValueInt("fid", 0);
    m_Index = reader.GetAttributeValueInt("idx", 0);
    m_Invers = reader.GetAttributeValueBool("inv", false);
    const int wert = reader.GetAttributeValueInt("wert", 0);
    // Clamped before the cast to a byte: 300 becomes 255 instead of wrapping round to 44. The
    // value's own range is applied after that.
    m_Wert.SetWertImBereich(uint8_t(std::clamp(wert, 0, 255)));
    reader.Next();
    reader.Require(END_TAG, "ev");
    reader.Next();
}

// ---------------------------------------------------------------- documentation

void r500EinVar::ZuText(DokuTextFile& doku) const
{
    // A variable counts as unused only if the user is the source and the kind of user value says
    // so; a switch set to off is still listed.
    if (OhneUnbenutzte && m_QuelleTyp == r500QuelleTyp::Benutzer && m_BenTyp.GetWert() == r500BenTyp::Unbenutzt)
        return;
    doku.AddHeading(1, m_Name, false);
    if (m_QuelleTyp == r500QuelleTyp::Benutzer) {
        doku.AddValue(2, wxGetTranslation("Quelle"), wxGetTranslation("Benutzer"));
        // The mask keeps the position within the two labels, off and on.
        if (m_BenTyp.GetWert() == r500BenTyp::AusEin)
            doku.AddValue(2, wxGetTranslation("Status"), r500LabelTabellen::AusEin().Get(m_Wert.GetWert() & 1));
        else if (m_BenTyp.GetWert() == r500BenTyp::Unbenutzt)
            doku.AddValue(2, wxString(), m_BenTyp.GetText());
        return;
    }
    doku.AddValue(2, wxGetTranslation("Quelle"), QuelleName());
    wxString item;
    // With true, the entry for all inputs gets its name here whatever the kind of input source.
    ItemText(true, item);
    doku.AddValue(2, wxString::Format("%d", m_Index), item);
    if (!m_OhneModus && m_Typ.GetWert() == r500EinVarTyp::Digital)
        doku.AddValue(2, wxGetTranslation("Modus"), r500LabelTabellen::NormInv().Get(m_Invers ? 1 : 0));
}

// One-line form for the log. A function is named by its block, other sources by their kind: "block
// - 2: item" against "kind 2 - item". A reference that leads nowhere gives an empty text.
wxString r500EinVar::ZuTextCanLog() const
{
    if (m_QuelleTyp == r500QuelleTyp::Benutzer)
        return wxGetTranslation("unbenutzt");
    if (m_QuelleTyp < 0 || m_QuelleTyp > r500QuelleTyp::Netzwerk) {
        wxFAIL_MSG("Assert failure");
        return wxString();
    }
    wxString item;
    if (!ItemText(false, item))
        return wxString();
    if (m_QuelleTyp == r500QuelleTyp::Funktion)
        return wxString::Format("%s - %d: %s", QuelleName(), m_Index, item);
    return wxString::Format("%s %d - %s", r500QuelleTyp::Text(m_QuelleTyp), m_Index, item);
}

void r500EinVar::ZuTextCanLog(DokuTextFile& doku) const
{
    if (m_QuelleTyp == r500QuelleTyp::Benutzer) {
        if (OhneUnbenutzte)
            return;
        doku.AddValue(1, m_Name, wxGetTranslation("unbenutzt"));
        doku.AddText(0, wxString());
        return;
    }
    wxString item;
    // An item that cannot be found leaves the second line empty, while the name of the source is
    // still printed.
    const bool gueltig = ItemText(false, item);
    doku.AddValue(1, m_Name, QuelleName());
    doku.AddValue(1, wxString(), gueltig ? wxString::Format("%d: %s", m_Index, item) : wxString());
}
