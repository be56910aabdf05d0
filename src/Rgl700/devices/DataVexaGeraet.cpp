/*
 * Holds what the peripheral devices have in common: type, link, timeout and designation, together
 * with a registry of factories that create a device by its type. Several methods here only raise
 * an assert, so a model has to override those that are called on it. A designation comes either
 * from the standard list of the type (group 0) or from the controller's user-defined list, and the
 * methods that read, list and count designations must agree on this split and on the numbering.
 */
#include "Rgl700/devices/DataVexaGeraet.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/EepromBytes.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>
#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeraet, r700ZocoModul);

namespace
{

// Standard designations of the type; none for a type outside the table.
int32_t BezAnz(int32_t typ)
{
    return typ >= 0 && typ < r700VexaGeTyp::Anz ? GMBezAnz[typ] : 0;
}

std::map<int32_t, r700VexaGeraet::Erzeuger>& Modelle()
{
    // A local static is built at the first call, so models can register during static
    // initialisation, whatever the order of the source files.
    static std::map<int32_t, r700VexaGeraet::Erzeuger> modelle;
    return modelle;
}

} // namespace

r700VexaGeraet::r700VexaGeraet(int32_t typ)
    : r700ZocoModul(VexaGeraet), m_Anb(typ), m_To(this, 0, r700AusVarTyp::KeinAusgang, L"To", ZOTr("Timeout"),
                                                  true, r700VexaGeBenTyp(wxString(), 0), r700WertEgal()),
      m_Typ(L"typ", typ, S16)
{
    SetTypName(L" " + r700VexaGeTyp::GetText(typ) + L" ");
}

// The timeout is rebuilt with this device as its owner. m_Univ is not taken over here, so a model
// that uses it has to set it up in its own copy.
r700VexaGeraet::r700VexaGeraet(const r700VexaGeraet& other, d2aCloneOptions options, d2aRefMap* refs)
    : r700ZocoModul(other, options, refs), m_Anb(other.m_Anb), m_To(other.m_To, this), m_Typ(other.m_Typ)
{
}

r700VexaGeraet::~r700VexaGeraet() = default;

d2aObject* r700VexaGeraet::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

// ---------------------------------------------------------------- models

void r700VexaGeraet::RegisterVexaGeraet(int32_t typ, Erzeuger erzeuger)
{
    // Registering a type a second time replaces its earlier factory.
    Modelle()[typ] = std::move(erzeuger);
}

void r700VexaGeraet::UnregisterVexaGeraet(int32_t typ)
{
    Modelle().erase(typ);
}

r700VexaGeraet* r700VexaGeraet::ErzeugeVexaGeraet(int32_t typ)
{
    const auto modell = Modelle().find(typ);
    // The iterator is used only after all three tests have passed. Type 0 is refused even if a
    // factory is registered for it.
    if (typ < 1 || typ >= r700VexaGeTyp::Anz || modell == Modelle().end()) {
        wxFAIL_MSG("Assert failure");
        return nullptr;
    }
    return modell->second();
}

// ---------------------------------------------------------------- link

void r700VexaGeraet::SetAnbindungSuitableFor(const ReglerQ9& regler)
{
    m_Anb.SetAnbindungSuitableFor(regler.GetVexaAnbindungen());
}

void r700VexaGeraet::AssignGeraet(const r700VexaGeraet& other)
{
    if (&other == this)
        return;
    Assign(other);
    m_Anb = other.m_Anb;
    m_To.Assign(other.m_To);
    if (m_Univ) {
        wxCHECK_RET(other.m_Univ, "both devices must be of the same model");
        // The contents go into the existing m_Univ, so the two devices do not come to share one. A
        // source without m_Univ ends the call above, after the link and the timeout have been
        // taken over.
        m_Univ->Assign(*other.m_Univ);
    }
}

void r700VexaGeraet::RemoveBetFunk(int32_t)
{
    wxFAIL_MSG("Assert failure");
}

void r700VexaGeraet::MapBetFunk(int32_t, int32_t)
{
    wxFAIL_MSG("Assert failure");
}

// ------------------------------------------------- what every model has

void r700VexaGeraet::SchreibEeprom(char*&) const
{
    wxFAIL_MSG("Assert failure");
}

void r700VexaGeraet::LiesEeprom(DatEeprom&, const char*&)
{
    wxFAIL_MSG("Assert failure");
}

void r700VexaGeraet::ZuText(DokuTextFile&) const
{
    wxFAIL_MSG("Assert failure");
}

bool r700VexaGeraet::GetRam(int&, int&) const
{
    wxFAIL_MSG("Assert failure");
    return false;
}

int32_t r700VexaGeraet::GetTypMglMaskeEingang(int32_t) const
{
    wxFAIL_MSG("Assert failure");
    return 0;
}

int32_t r700VexaGeraet::GetTypMglMaskeAusgang(int32_t) const
{
    wxFAIL_MSG("Assert failure");
    return 0;
}

wxString r700VexaGeraet::GetZocoLongBez() const
{
    return m_Typ.GetText();
}

// ---------------------------------------------------------------- image

void r700VexaGeraet::SchreibEepromDef(char*& pos) const
{
    char* const start = pos;
    m_Typ.SchreibEeprom(pos);
    EepromSchreibS32(pos, GetId());
    SchreibBezEeprom(pos);
    *pos++ = 0;
    // The position is set from the start of the entry, so each entry has the same length however
    // far the writes above got.
    pos = start + VexaGeDefEepromSize;
}

void r700VexaGeraet::SchreibEepromDefLeer(char*& pos)
{
    char* const start = pos;
    // The type is the first field of an entry, so the zeros make it read back as type 0, the
    // unused one.
    std::fill(pos, pos + 10, char(0));
    pos = start + VexaGeDefEepromSize;
}

// ---------------------------------------------------------------- designation

r700Bezeichnung::Teile r700VexaGeraet::GetBezTeile() const
{
    // An empty result means that no kept text is available; GetBez then composes the text itself.
    // A filled one only points to the text and does not own it.
    if (m_BezGrp != 0) {
        const ReglerQ9Access* regler = GetReglerQ9();
        const wxString* text = regler ? r700GetBenDefText(regler, m_BezNr) : nullptr;
        return text ? Teile{text, m_BezIdx} : Teile{};
    }
    const wxString* text = r700VexaGeStdBezGehalten(m_Typ.GetWert(), m_BezNr);
    return text ? Teile{text, m_BezIdx} : Teile{};
}

wxString r700VexaGeraet::GetBez() const
{
    const int32_t typ = m_Typ.GetWert();
    // The count itself is a valid number because 0 is the separator: type 3 has 4 texts and allows
    // 0 to 4.
    if (m_BezGrp == 0)
        wxASSERT_MSG(m_BezNr <= BezAnz(typ), "m_BezNr <= GMBezAnz[m_Typ]");
    // Without a kept text: outside a check, a user-defined designation past
    // the list or without a controller, a number past the standard list
    // (which shows as an error rather than reading past it).
    return BezAusTeilen(r700VexaGeraet::GetBezTeile(), [this, typ] {
        if (m_BezGrp != 0) {
            const ReglerQ9Access* regler = GetReglerQ9();
            if (!regler)
                return wxString();
            const wxString* text = r700GetBenDefText(regler, m_BezNr);
            return text ? ComposeBez(*text, m_BezIdx) : ComposeBez(wxArrayString(), m_BezNr, m_BezIdx);
        }
        wxString text;
        return r700VexaGeStdBez(typ, m_BezNr, text) ? ComposeBez(text, m_BezIdx)
                                                    : ComposeBez(wxArrayString(), m_BezNr, m_BezIdx);
    });
}

const std::vector<r700BezList>& r700VexaGeraet::GetBezListe()
{
    // Group 0 must come before group 1, as in GetBezListLaenge. The lists are rebuilt on each
    // call, so references to their elements from an earlier call become invalid.
    m_BezListen.assign(1, r700VexaGeStdBezListe(m_Typ.GetWert()));
    m_BezListen.emplace_back();
    r700GetBenDefBezList(GetReglerQ9(), m_BezListen.back());
    return m_BezListen;
}

int r700VexaGeraet::GetBezListLaenge(int grp) const
{
    // One more than the table count, for the separator: type 2 has 6 texts and gives 7.
    if (grp == 0)
        return BezAnz(m_Typ.GetWert()) + 1;
    if (grp == 1) {
        const ReglerQ9Access* regler = GetReglerQ9();
        const r700BenDefBezListe* bdb = regler ? regler->GetBenDefBezListe() : nullptr;
        return bdb ? bdb->GetAnz() : 0;
    }
    // A group that does not exist gives -1, while a user-defined list that is empty or absent
    // gives 0.
    return -1;
}

// Appends the device first, then its inputs and outputs. The pointers are borrowed and hold only
// while the device lives and its channel lists are not resized.
void r700VexaGeraet::GetBezHalter(std::vector<const r700Bezeichnung*>& halter) const
{
    halter.push_back(this);
    if (!m_Univ)
        return;
    for (const r700VexaEingang& ein : m_Univ->m_Eingaenge)
        halter.push_back(&ein);
    for (const r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
        halter.push_back(&aus);
}

void r700VexaGeraet::ZuTextDef(DokuTextFile& doc) const
{
    doc.AddValue(0, ZOTr("Gerätetyp"), m_Typ.GetText());
    // For the unused type only the type row is written, without a designation.
    if (m_Typ.GetWert() != r700VexaGeTyp::Unbenutzt)
        ZuTextBez(doc);
}
