#include "Rgl700/devices/DataVexaGeAnb.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <cstring>
#include <type_traits>

namespace
{

// Device ids are shown as the device prints them: hexadecimal, no unit.
constexpr Einheit IdEinheit(68);
constexpr int ReserviertBytes = 32;

Wert IdWert(const wchar_t* key)
{
    return Wert(key, 0, IdEinheit, {0, r700VexaGeAnb::MaxId}, U32);
}

} // namespace

r700VexaGeAnb::r700VexaGeAnb(int32_t typ)
    : m_Maske(r700VexaGeAnbMaske(typ)), m_Anb(L"Anb", 0, U8),
      m_FuGeId(IdWert(L"FuGeId")), m_HopId{IdWert(L"HopId1"), IdWert(L"HopId2"), IdWert(L"HopId3")},
      m_AutoVerb(L"AutoVerb", 1, U8)
{
    const WertEnumMask erlaubt(static_cast<uint32_t>(m_Maske));
    m_Anb.SetMask(erlaubt);
    m_Anb = erlaubt.GetSize() > 0 ? erlaubt.GetWert(0) : 0;
}

bool r700VexaGeAnb::SetAnbindungSuitableFor(int rglMaske)
{
    const WertEnumMask& erlaubt = m_Anb.GetMask();
    for (int32_t i = 0; i < erlaubt.GetSize(); ++i) {
        const int32_t v = erlaubt.GetWert(i);
        if ((rglMaske & m_Maske & (1 << v)) != 0) {
            m_Anb = v;
            return true;
        }
    }
    wxFAIL_MSG("Assert failure");
    return false;
}

void r700VexaGeAnb::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Anb.SchreibEeprom(pos);
    m_FuGeId.SchreibEeprom(pos);
    for (const Wert& hop : m_HopId)
        hop.SchreibEeprom(pos);
    m_AutoVerb.SchreibEeprom(pos);
    std::memset(pos, 0, ReserviertBytes);
    pos = start + EepromSize;
}

void r700VexaGeAnb::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Anb.LiesEeprom(ctx, pos);
    m_FuGeId.LiesEeprom(ctx, pos);
    for (Wert& hop : m_HopId)
        hop.LiesEeprom(ctx, pos);
    m_AutoVerb.LiesEeprom(ctx, pos);
    pos = start + EepromSize;
}

template <class Self> auto r700VexaGeAnb::XmlWerte(Self& self)
{
    using W = std::conditional_t<std::is_const_v<Self>, const WertBase, WertBase>;
    std::vector<W*> werte{&self.m_Anb, &self.m_FuGeId};
    if (self.MitFunk())
        werte.insert(werte.end(), {&self.m_HopId[0], &self.m_HopId[1], &self.m_HopId[2], &self.m_AutoVerb});
    return werte;
}

void r700VexaGeAnb::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElement("anb");
    for (const WertBase* w : XmlWerte(*this))
        w->Save(writer);
    writer.WriteEndElement();
}

void r700VexaGeAnb::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "anb");
    reader.Next();
    LoadWertList(reader, XmlWerte(*this));
    reader.Require(END_TAG, "anb");
    reader.Next();
}

void r700VexaGeAnb::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, ZOTr("Anbindung"), true);
    doc.AddValue(0, ZOTr("Anbindung"), m_Anb.GetText());
    doc.AddValue(0, ZOTr("VEXA ID"), m_FuGeId.GetTextZahl());
    if (m_Anb.GetWert() != r700VexaGeAnbindung::Funk)
        return;
    for (int n = 1; n <= 3; ++n)
        doc.AddValue(0, wxString::Format(ZOTr("HOP%d ID"), n), GetHopId(n).GetTextZahl());
    doc.AddValue(0, ZOTr("Automatisch verbinden"), m_AutoVerb.GetText());
}
