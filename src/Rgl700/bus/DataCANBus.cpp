// The CAN bus: its channels, its block of the image, its project element and
// its documentation.
#include "Rgl700/bus/DataCAN.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/controller/ZahlText.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

namespace
{

// One text shared by all bus objects. As a static inside the function it is built at the first
// call, so it does not depend on the order in which globals are initialised.
wxString& CANBusText()
{
    static wxString text;
    return text;
}

// Element 0, never in use, then the channels 1 to n of the signal kind.
template <class Kanal>
void BaueKanaele(std::vector<Kanal>& kanaele, ReglerQ9Access* regler, int32_t anz, int32_t nwTyp)
{
    // Room for element 0 as well, so the vector does not reallocate and copy channels while it is
    // filled. With element 0 in place the index equals the channel number; 32 channels make 33
    // elements.
    kanaele.reserve(anz + 1);
    kanaele.emplace_back(regler, r700NWTyp(wxString(), r700NWEinAus::Unbenutzt), 0);
    for (int32_t nr = 1; nr <= anz; ++nr)
        kanaele.emplace_back(regler, r700NWTyp(wxString(), nwTyp), nr);
}

// Starts at 1 because element 0 has no record in the image. An empty vector writes nothing.
template <class Kanal> void Schreib(const std::vector<Kanal>& kanaele, char*& pos)
{
    for (size_t nr = 1; nr < kanaele.size(); ++nr)
        kanaele[nr].SchreibEeprom(pos);
}

// Reads channels 1 to n; returns n.
template <class Kanal> size_t Lies(std::vector<Kanal>& kanaele, size_t n, DatEeprom& image, const char*& pos)
{
    // Caps the wish at the channels present: n = 32 reads 32 of 40 channels but 16 of 16, and
    // SIZE_MAX reads all of them. Channels beyond n keep their values.
    n = std::min(n, kanaele.empty() ? 0 : kanaele.size() - 1);
    for (size_t nr = 1; nr <= n; ++nr)
        kanaele[nr].LiesEeprom(image, pos);
    return n;
}

// The check for empty is needed because size() is unsigned: 0 - 1 would wrap to a huge count.
template <class Kanal> size_t CANAnz(const std::vector<Kanal>& kanaele)
{
    return kanaele.empty() ? 0 : kanaele.size() - 1;
}

// Data versions before 17 knew 32 outputs of each kind.
constexpr int32_t AusgaengeAlt = 32;

} // namespace

// Without a controller the bus has its settings but no channels, and the vectors lack even element
// 0. Code that wants element 0 has to test for empty first, as the dialog does.
r700CANBus::r700CANBus(ReglerQ9Access* regler, int32_t knoten, const wxString& name)
    : m_Settings(knoten, name)
{
    CANBusText() = _("CAN");
    if (!regler)
        return;
    BaueKanaele(m_CanAnaEs, regler, regler->GetAnzCANEinAnalog(), r700NWEinAus::Analog);
    BaueKanaele(m_CanDigEs, regler, regler->GetAnzCANEinDigital(), r700NWEinAus::Digital);
    BaueKanaele(m_CanAnaAs, regler, regler->GetAnzCANAusAnalog(), r700NWEinAus::Analog);
    BaueKanaele(m_CanDigAs, regler, regler->GetAnzCANAusDigital(), r700NWEinAus::Digital);
}

r700CANBus::~r700CANBus() = default;

// The number is added only for a channel in use, so element 0 carries the bare text of its kind.
wxString r700CANKanalName(const wxString& typText, int32_t nwTyp, int32_t nr)
{
    wxString name = typText;
    if (nwTyp != r700NWEinAus::Unbenutzt)
        name << ' ' << r700ZahlText(nr);
    return name;
}

namespace
{

// The texts of the signal kinds come first in the bus's channel texts.
constexpr size_t AnzTypTexte = 3;

// Takes the text by using the kind as an index into typen. A kind outside 0 to 2 would reach past
// the kind texts, so it is looked up through r700NWTyp instead.
template <class Kanal> void KanalNamen(std::vector<Kanal>& kanaele, const std::vector<wxString>& typen)
{
    for (Kanal& k : kanaele) {
        const int32_t typ = k.GetNWTyp();
        const bool bekannt = typ >= 0 && typ < int32_t(AnzTypTexte);
        k.m_Name = r700CANKanalName(bekannt ? typen[size_t(typ)] : r700NWTyp::GetText(typ), typ, k.GetNr());
    }
}

} // namespace

// The order is fixed by the users of the list: KanalNamen indexes it by kind, so unused, digital
// and analog must stand at their own values, and the label of the input variable follows at
// AnzTypTexte.
std::vector<wxString> r700CANBus::KanalTexte()
{
    return {r700NWTyp::GetText(r700NWEinAus::Unbenutzt), r700NWTyp::GetText(r700NWEinAus::Digital),
            r700NWTyp::GetText(r700NWEinAus::Analog), _("Eingangsvariable")};
}

// Needs the full list of KanalTexte, four entries, since the last one is accessed without a check.
// Having the texts passed in saves a lookup for each channel.
void r700CANBus::NeueTexte(const std::vector<wxString>& texte)
{
    KanalNamen(m_CanAnaEs, texte);
    KanalNamen(m_CanDigEs, texte);
    for (auto* v : {&m_CanAnaAs, &m_CanDigAs}) {
        KanalNamen(*v, texte);
        for (r700CANAusgang& k : *v)
            k.m_EinVar.SetLabel(texte[AnzTypTexte]);
    }
}

// The text is kept in translated form, so it stays in the old language until it is fetched again
// here.
void r700CANBus::NeuerBusText()
{
    CANBusText() = _("CAN");
}

const wxString& r700CANBus::GetBusText()
{
    return CANBusText();
}

void r700CANBus::SetRegler(ReglerQ9Access* regler)
{
    // Runs over whole vectors, so element 0 gets the new controller too, unlike in the loops that
    // store or load channels.
    for (auto* v : {&m_CanAnaEs, &m_CanDigEs})
        for (r700CANEingang& k : *v)
            k.SetRegler(regler);
    for (auto* v : {&m_CanAnaAs, &m_CanDigAs})
        for (r700CANAusgang& k : *v)
            k.SetRegler(regler);
}

// Element 0 does not count. Two channels in each of the four vectors give 0x100 + 2 * 0x40 + 2 *
// 0x30 + 2 * 0x20 + 2 * 0x30 = 0x280 bytes.
int32_t r700CANBus::GetBlockGroesse() const
{
    return int32_t(SettingsGroesse + CANAnz(m_CanAnaEs) * r700CANEingang::RecordAna +
                   CANAnz(m_CanAnaAs) * r700CANAusgang::Record +
                   CANAnz(m_CanDigEs) * r700CANEingang::RecordDig +
                   CANAnz(m_CanDigAs) * r700CANAusgang::Record);
}

// The size the block has in an image of the given version. With 40 analog outputs, version 16
// counts 32 * 0x30 = 0x600 bytes for them and version 17 counts 40 * 0x30 = 0x780. SIZE_MAX leaves
// the count unlimited.
int32_t r700CANBus::GetBlockGroesse(int32_t version) const
{
    const size_t ausgaenge = version < 17 ? AusgaengeAlt : SIZE_MAX;
    return int32_t(SettingsGroesse + CANAnz(m_CanAnaEs) * r700CANEingang::RecordAna +
                   std::min(CANAnz(m_CanAnaAs), ausgaenge) * r700CANAusgang::Record +
                   CANAnz(m_CanDigEs) * r700CANEingang::RecordDig +
                   std::min(CANAnz(m_CanDigAs), ausgaenge) * r700CANAusgang::Record);
}

void r700CANBus::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Settings.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= SettingsGroesse, "r700CANBus::SchreibEeprom: pos - start <= 0x100");
    // The settings are shorter than their area or just fill it, so pos jumps to its end; the first
    // channel starts there.
    pos = start + SettingsGroesse;
    // In the image the kinds alternate: analog inputs, analog outputs, digital inputs, digital
    // outputs. LiesEeprom depends on this order, which is not that of the project file.
    Schreib(m_CanAnaEs, pos);
    Schreib(m_CanAnaAs, pos);
    Schreib(m_CanDigEs, pos);
    Schreib(m_CanDigAs, pos);
    wxASSERT_MSG(
        pos - start == GetBlockGroesse(),
        "r700CANBus::SchreibEeprom: pos - start == 0x100 + AnzCanEingAna * 0x40 + AnzCanAusgAna * 0x30 + "
        "AnzCanEingDig * 0x20 + AnzCanAusgDig * 0x30");
}

void r700CANBus::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_Settings.LiesEeprom(image, pos);
    wxASSERT_MSG(pos - start <= SettingsGroesse, "r700CANBus::LiesEeprom: pos - start <= 0x100");
    pos = start + SettingsGroesse;
    const bool alt = image.GetDataFormatVersion() < 17;
    // An older image holds at most 32 outputs of each kind. Reading more would take the bytes of
    // the next group for outputs and shift everything behind them.
    const size_t ausgaenge = alt ? AusgaengeAlt : SIZE_MAX;
    const size_t anaEs = Lies(m_CanAnaEs, SIZE_MAX, image, pos);
    const size_t anaAs = Lies(m_CanAnaAs, ausgaenge, image, pos);
    const size_t digEs = Lies(m_CanDigEs, SIZE_MAX, image, pos);
    const size_t digAs = Lies(m_CanDigAs, ausgaenge, image, pos);
    // Checks against the numbers actually read, because GetBlockGroesse() without a version would
    // also count outputs that an older image does not contain.
    wxASSERT_MSG(
        size_t(pos - start) == SettingsGroesse + anaEs * r700CANEingang::RecordAna +
                                   anaAs * r700CANAusgang::Record + digEs * r700CANEingang::RecordDig +
                                   digAs * r700CANAusgang::Record,
        "r700CANBus::LiesEeprom: pos - start == 0x100 + AnzCanEingAna * 0x40 + AnzCanAusgAna * 0x30 + "
        "AnzCanEingDig * 0x20 + AnzCanAusgDig * 0x30");
}

// Inputs of both kinds come first, then the outputs. The start call decides only about the
// settings; the channels and the closing call follow in either case.
void r700CANBus::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (r700NWBlockSaveStart(writer, "CAN"))
        m_Settings.Save(writer);
    for (const auto* v : {&m_CanAnaEs, &m_CanDigEs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].Save(writer);
    for (const auto* v : {&m_CanAnaAs, &m_CanDigAs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].Save(writer);
    r700NWBlockSaveEnde(writer);
}

// Must visit the channels in the order of Save: an output checks only the element the reader
// stands on, so one that comes out of turn would not be picked up by its channel.
void r700CANBus::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, "CAN", "r700CANBus::Load"))
        m_Settings.Load(reader);
    for (auto* v : {&m_CanAnaEs, &m_CanDigEs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].Load(reader);
    for (auto* v : {&m_CanAnaAs, &m_CanDigAs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].Load(reader);
    r700NWBlockLoadEnde(reader);
}

void r700CANBus::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    m_Settings.ZuText(doku);
    // The titles are kept untranslated and are translated when the heading is written, so they
    // follow the current language.
    const std::pair<const char*, const std::vector<r700CANEingang>*> eing[] = {
        {PTR_("Analoge Eingangsvariable"), &m_CanAnaEs}, {PTR_("Digitale Eingangsvariable"), &m_CanDigEs}};
    for (const auto& [titel, v] : eing) {
        // The heading is written even if no channel below it has anything to document.
        doku.AddHeading(0, wxGetTranslation(titel).Upper(), true);
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].ZuText(doku, ohneUnbenutzte);
    }
    const std::pair<const char*, const std::vector<r700CANAusgang>*> ausg[] = {
        {PTR_("Analoge Ausgangsvariable"), &m_CanAnaAs}, {PTR_("Digitale Ausgangsvariable"), &m_CanDigAs}};
    for (const auto& [titel, v] : ausg) {
        doku.AddHeading(0, wxGetTranslation(titel).Upper(), true);
        for (size_t nr = 1; nr < v->size(); ++nr) {
            // The variable is documented under the output's number; the copy
            // keeps the project unchanged.
            r700CANAusgang kopie((*v)[nr]);
            kopie.m_EinVar.SetLabel(wxString::Format("%s %d", _("Ausgang"), int(nr)));
            kopie.ZuText(doku, ohneUnbenutzte);
        }
    }
}
