#include "Rgl700/devices/DataVexaEingang.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/values/DataAusVar.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <algorithm>

const char* const r700VexaEinTyp::Labels[3] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                               PTRNC_("22", "Analog")};

namespace
{

// Image positions inside the record.
constexpr int32_t PosMessgr = 4;
constexpr int32_t PosSkorr = 22;

// The correction is stored in two signed bytes: a wider offset range would
// be cut in the image, so it is narrowed to the storage.
WertRange VexaS16Bereich(WertRange r)
{
    return {std::clamp<int32_t>(r.Min, INT16_MIN, INT16_MAX),
            std::clamp<int32_t>(r.Max, INT16_MIN, INT16_MAX)};
}

} // namespace

r700VexaEingang::r700VexaEingang(ZocoAccess* vexaGe, r700AusVarVexaGe* ausVar, int32_t nr, int32_t typMgl)
    : r700VexaKanal(vexaGe, nr, typMgl), m_AusVar(ausVar), m_Typ(L"typ", 0, U8),
      m_Messgr(L"mgr", Temperatur, U8), m_Prozgr(L"pgr", 0, U8), m_Skorr(L"skorr", S16)
{
    // An input can always be left unused, whatever the model's mask says.
    m_Typ.SetMask(WertEnumMask(uint32_t(typMgl & 7) | 1u));
    m_Prozgr.SetMask(r700Eingang::GetProzgrMaske());
    SetTyp(TypUnbenutzt);
    ClearBez();
}

r700VexaEingang::~r700VexaEingang() = default;

void r700VexaEingang::Assign(const r700VexaEingang& src)
{
    r700AusVarVexaGe* const ausVar = m_AusVar;
    if (KopieVon(*this, src))
        m_AusVar = ausVar;
}

// ---------------------------------------------------------------- setters

void r700VexaEingang::SetTyp(int32_t typ)
{
    if (!m_Typ.ImBereich(typ))
        wxFAIL_MSG("m_Typ.ImBereich( typ )");
    m_Typ = typ;
    int32_t standard = Temperatur;
    switch (m_Typ.GetWert()) {
    case Digital:
        // "Aus / Ein" to "Geschlossen / Offen (invers)".
        m_MessgrMaske = 0xFC000;
        standard = AusEin;
        break;
    case Analog:
        m_MessgrMaske = (1 << Temperatur) | ((m_TypMgl & KannSpannung) ? 1 << Spannung : 0) |
                        ((m_TypMgl & KannStrom) ? 1 << Strom : 0);
        break;
    default:
        m_MessgrMaske = 0;
        break;
    }
    m_Messgr.SetMask(m_MessgrMaske ? WertEnumMask(uint32_t(m_MessgrMaske)) : WertEnumMask());
    SetMessgr(standard);
}

void r700VexaEingang::SetMessgr(int32_t mg)
{
    if (!m_Messgr.ImBereich(mg))
        wxFAIL_MSG("m_Messgr.ImBereich( mg )");
    m_Messgr = mg;
    mg = m_Messgr;
    if (mg == Temperatur) {
        m_Skorr.SetEhRange(7, {-2000, 2000});
        m_Skorr = 0;
    }
    m_HatSkalierung = m_Typ == Analog && (mg == Spannung || mg == Strom);
    // Input value 1 stays below input value 2 through the ranges.
    if (mg == Spannung) {
        m_MgrS1.SetEhRange(13, {0, 999});
        m_MgrS1 = 0;
        m_MgrS2.SetEhRange(13, {1, 1000});
        m_MgrS2 = 1000;
    } else if (mg == Strom) {
        m_MgrS1.SetEhRange(14, {0, 199});
        m_MgrS1 = 40;
        m_MgrS2.SetEhRange(14, {1, 200});
        m_MgrS2 = 200;
    }
    SetProzgr(0);
}

void r700VexaEingang::SetProzgr(int32_t pgr)
{
    m_Prozgr = pgr;
    r700Eingang::SetZielwerte(m_Prozgr, m_MgrS1, m_MgrS2, m_PgrS1, m_PgrS2);
    if (m_HatSkalierung) {
        m_Skorr.SetEhRange(r700GetFktGrOffsetEinh(m_Prozgr),
                           VexaS16Bereich(r700GetFktGrOffsetRange(m_Prozgr)));
        m_Skorr = 0;
    }
}

void r700VexaEingang::UpdateAusVar()
{
    if (!m_AusVar)
        return;
    Wert& timeout = m_AusVar->GetWertTimeout();
    switch (m_Typ.GetWert()) {
    case Analog: {
        m_AusVar->GetBenTyp() = 1;
        static const wxString KeyPgr = "pgr";
        const r700WertFktGr q(KeyPgr, m_HatSkalierung ? m_Prozgr.GetWert() : 4, U8);
        timeout.SetEhRange(r700GetFktGrEinh(q), r700GetFktGrRange(q));
        break;
    }
    case Digital: {
        const int32_t mg = m_Messgr;
        m_AusVar->GetBenTyp() = (mg == 15 || mg == 17) ? 3 : (mg == 18 || mg == 19) ? 4 : 2;
        timeout.SetEhRange(Einheit::dimlos, {0, 1});
        break;
    }
    default:
        // The value counts for nothing while the input is unused, but a new
        // device holds it in the range it was made with, and that value
        // must read back from the image, the project file or a copy.
        m_AusVar->GetBenTyp() = 0;
        timeout.SetEhRange(NeuTimeoutEinheit(), NeuTimeoutBereich());
        break;
    }
}

// ---------------------------------------------------------------- image

// The 24-byte record.
void r700VexaEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    char* p = start;
    SchreibBezEeprom(p);
    m_Typ.WertBase::SchreibEeprom(p);
    if (m_Typ != TypUnbenutzt)
        m_Messgr.WertBase::SchreibEeprom(p, m_Messgr - r700Eingang::GetMessgrOffset(m_Typ));
    if (m_Typ == Analog) {
        if (m_HatSkalierung)
            for (const WertBase* w :
                 std::initializer_list<const WertBase*>{&m_Prozgr, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                w->WertBase::SchreibEeprom(p);
        p = start + PosSkorr;
        m_Skorr.WertBase::SchreibEeprom(p);
    }
    wxASSERT_MSG(p - start <= EingEepromSize, "pos - start <= EingEepromSize");
    pos = start + EingEepromSize;
}

void r700VexaEingang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const char* p = start;
    LiesBezEeprom(p);
    m_Typ.LiesEeprom(ctx, p);
    SetTyp(m_Typ);
    if (m_Typ != TypUnbenutzt) {
        // One key for every record: a key built from a literal costs a
        // conversion and an allocation each time.
        static const wxString KeyMgr = "mgr";
        Wert code(KeyMgr, 0, Einheit::dimlos, r700Eingang::GetMessgrRange(m_Typ), U8);
        const int32_t roh = static_cast<uint8_t>(*p);
        code.LiesEeprom(ctx, p);
        const int32_t mg = code.GetWert() + r700Eingang::GetMessgrOffset(m_Typ);
        // A code the device input does not offer (a controller input's
        // quantity) is a bad value of the image, not a fault of the program;
        // a code out of range was reported by the value already.
        if (m_Messgr.ImBereich(mg))
            SetMessgr(mg);
        else if (code.GetWert() == roh)
            ctx.AddErrorAt(start + PosMessgr,
                           wxString::Format(ZOTr("Parameter hat unzulässigen Wert %s"), code.GetTextZahl()));
    }
    if (m_Typ == Analog) {
        if (m_HatSkalierung) {
            m_Prozgr.LiesEeprom(ctx, p);
            SetProzgr(m_Prozgr);
            for (Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                w->LiesEeprom(ctx, p);
        }
        p = start + PosSkorr;
        m_Skorr.LiesEeprom(ctx, p);
    }
    CheckBezNachLesen();
    wxASSERT_MSG(p - start <= EingEepromSize, "pos - start <= EingEepromSize");
    pos = start + EingEepromSize;
}

// ---------------------------------------------------------------- project file

// One element "ein" for a used input, nothing otherwise.
void r700VexaEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("ein");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    m_Typ.SaveAttr(writer);
    m_Messgr.SaveAttr(writer);
    if (m_Typ == Analog) {
        if (m_HatSkalierung)
            for (const WertBase* w :
                 std::initializer_list<const WertBase*>{&m_Prozgr, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                w->SaveAttr(writer);
        m_Skorr.SaveAttr(writer);
    }
    writer.WriteEndAttributes(true);
}

// Takes the current element only when it is this input's "ein".
void r700VexaEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "ein" ||
        reader.GetAttributeValueNumber<int32_t>("nr", -1) != m_Nr)
        return;
    LoadBez(reader);
    // Each setter runs before the values that depend on it, so that the
    // stored values replace the derived defaults; every value passes its
    // class's rule.
    LoadWertAttr(reader, m_Typ);
    SetTyp(m_Typ);
    LoadWertAttr(reader, m_Messgr);
    SetMessgr(m_Messgr);
    if (m_Typ == Analog) {
        if (m_HatSkalierung) {
            LoadWertAttr(reader, m_Prozgr);
            SetProzgr(m_Prozgr);
            for (Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                LoadWertAttr(reader, *w);
        }
        LoadWertAttr(reader, m_Skorr);
    }
    reader.Next();
    reader.Require(END_TAG, "ein");
    reader.Next();
}

// ---------------------------------------------------------------- texts

void r700VexaEingang::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, wxString::Format(ZOTr("Eingang %d"), m_Nr), true);
    doc.AddValue(1, ZOTr("Typ"), m_Typ.GetText());
    if (IsUnbenutzt())
        return;
    doc.AddValue(1, ZOTr("Messgröße"), m_Messgr.GetText());
    if (m_Typ != Analog) {
        ZuTextBez(doc, 1);
        return;
    }
    if (m_HatSkalierung)
        doc.AddValue(1, ZOTr("Prozessgröße"), m_Prozgr.GetText());
    ZuTextBez(doc, 1);
    doc.AddValue(1, ZOTr("Sensorkorrektur"), m_Skorr.GetTextZahlEh());
    if (m_HatSkalierung) {
        doc.AddValue(1, ZOTr("Skalierung"), m_MgrS1.GetTextZahlEh() + " : " + m_PgrS1.GetTextZahlEh());
        doc.AddValue(1, wxString(), m_MgrS2.GetTextZahlEh() + " : " + m_PgrS2.GetTextZahlEh());
    }
}

// ---------------------------------------------------------------- designation

r700BezStandardListen r700VexaEingang::StandardListen() const
{
    return r700Eingang::GetBezStandardListen(m_Typ, m_Messgr, m_Prozgr, 0);
}

r700Bezeichnung::Teile r700VexaEingang::GetBezTeile() const
{
    // An unused channel's designation is composed of its number.
    return IsUnbenutzt() ? Teile{} : BezTeile();
}

wxString r700VexaEingang::GetBez() const
{
    if (IsUnbenutzt())
        return wxString::Format(wxGetTranslation("Eingang %d", wxString(), "16"), m_Nr);
    return BezText();
}
