// The function-block base: construction, factory, designation, definition
// record and documentation head.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/values/EepromBytes.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"

#include <wx/debug.h>
#include <wx/intl.h>

#include <array>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(r700Funktion, r700ZocoModul);

namespace
{

// The blocks' own operations that every block class has; the base only
// reports that it was reached.
void NichtUeberschrieben(const char* operation)
{
    wxFAIL_MSG(wxString::Format("Assert failure in r700Funktion::%s", operation));
}

std::array<r700Funktion::Erzeuger, r700FunkTyp::Anz>& Fabrik()
{
    static std::array<r700Funktion::Erzeuger, r700FunkTyp::Anz> fabrik{};
    return fabrik;
}

r700EinVar Freigabe(ZocoAccess* funk)
{
    return r700EinVar(funk, 0, "Fg", _("Freigabe Funktion"), true, r700EinVarTyp(wxString(), 1, U8), false,
                      r700BenTyp(wxString(), 2, U8), WertAusEin("Fg", 1, S32));
}

} // namespace

// ------------------------------------------------------------ construction

r700Funktion::r700Funktion(int typ)
    : r700ZocoModul(r700ZocoModul::Funktion), m_Fg(Freigabe(this)), m_Typ("typ", typ, S8)
{
    // " name ", made in one text: every block made or read names its type.
    const wxString text = m_Typ.GetText();
    wxString name;
    name.reserve(text.length() + 2);
    name << L' ' << text << L' ';
    SetTypName(std::move(name));
}

r700Funktion::r700Funktion(const r700Funktion& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700ZocoModul(src, options, refs), m_Fg(src.m_Fg, this, nullptr), m_Typ(src.m_Typ)
{
}

r700Funktion::~r700Funktion() = default;

d2aObject* r700Funktion::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    NichtUeberschrieben("DoClone");
    return nullptr;
}

// ----------------------------------------------------------------- factory

void r700Funktion::RegistriereTyp(int typ, Erzeuger erzeuger)
{
    wxCHECK_RET(typ > 0 && typ < r700FunkTyp::Anz, "block type outside the table");
    Fabrik()[size_t(typ)] = erzeuger;
}

bool r700Funktion::IstRegistriert(int typ)
{
    return typ > 0 && typ < r700FunkTyp::Anz && Fabrik()[size_t(typ)] != nullptr;
}

r700Funktion::Erzeuger r700Funktion::GetErzeuger(int typ)
{
    return IstRegistriert(typ) ? Fabrik()[size_t(typ)] : nullptr;
}

r700Funktion* r700Funktion::ErzeugeFunktion(r700FunkTyp typ)
{
    if (!IstRegistriert(typ.GetWert())) {
        wxFAIL_COND_MSG("funk", "funk");
        return nullptr;
    }
    return Fabrik()[size_t(typ.GetWert())]();
}

// ----------------------------------------------------- the block's own parts

wxString r700Funktion::GetZocoLongBez() const
{
    return m_Typ.GetText();
}

void r700Funktion::AssignFunk(const r700Funktion& src)
{
    if (&src == this)
        return;
    Assign(src);
    m_Fg.Assign(src.m_Fg);
}

bool r700Funktion::HatBetFunk(int) const
{
    return false;
}

void r700Funktion::RemoveBetFunk(int)
{
    NichtUeberschrieben("RemoveBetFunk");
}

void r700Funktion::MapBetFunk(int, int)
{
    NichtUeberschrieben("MapBetFunk");
}

void r700Funktion::MapPasteBetFunks(const r700MapIds&, bool, ReglerQ9*) {}

bool r700Funktion::HatBetVexaGe(int) const
{
    return false;
}

void r700Funktion::RemoveBetVexaGe(int)
{
    NichtUeberschrieben("RemoveBetVexaGe");
}

void r700Funktion::MapBetVexaGe(int, int)
{
    NichtUeberschrieben("MapBetVexaGe");
}

void r700Funktion::MapPasteBetVexaGes(const r700MapIds&, bool, ReglerQ9*) {}

bool r700Funktion::GetRam(int&, int&) const
{
    NichtUeberschrieben("GetRam");
    return false;
}

void r700Funktion::SchreibEeprom(char*&) const
{
    NichtUeberschrieben("SchreibEeprom");
}

void r700Funktion::LiesEeprom(DatEeprom&, const char*&)
{
    NichtUeberschrieben("LiesEeprom");
}

void r700Funktion::ZuText(DokuTextFile&) const
{
    NichtUeberschrieben("ZuText");
}

// ------------------------------------------------------------- designation

r700Bezeichnung::Teile r700Funktion::GetBezTeile() const
{
    if (m_BezGrp != 0) {
        const wxString* text = r700GetBenDefText(GetQ9(), m_BezNr);
        return text ? Teile{text, m_BezIdx} : Teile{};
    }
    const wxString* text = r700FunkStdBezGehalten(m_Typ.GetWert(), m_BezNr);
    return text ? Teile{text, m_BezIdx} : Teile{};
}

wxString r700Funktion::GetBez() const
{
    // Without a kept text: a user-defined designation past the list, or a
    // standard one outside a check (or past its list, which is reported).
    return BezAusTeilen(r700Funktion::GetBezTeile(), [this] {
        return m_BezGrp != 0 ? wxString() : r700FunkStdBez(m_Typ.GetWert(), m_BezNr, m_BezIdx);
    });
}

const std::vector<r700BezList>& r700Funktion::GetBezListe()
{
    m_BezListen.clear();
    m_BezListen.emplace_back(r700FunkStdBezListe(m_Typ.GetWert()));
    m_BezListen.emplace_back();
    r700GetBenDefBezList(GetQ9(), m_BezListen.back());
    return m_BezListen;
}

int r700Funktion::GetBezListLaenge(int grp) const
{
    if (grp == 0)
        return int(r700FunkStdBezListe(m_Typ.GetWert()).size());
    if (grp == 1) {
        const ReglerQ9* regler = GetQ9();
        const r700BenDefBezListe* bdb = regler ? regler->GetBenDefBezListe() : nullptr;
        return bdb ? bdb->GetAnz() : 0;
    }
    return -1;
}

// ------------------------------------------------------- definition record

void r700Funktion::SchreibEepromDef(char*& pos) const
{
    if (m_Typ.GetWert() == 0) {
        SchreibEepromLeerDef(pos);
        return;
    }
    char* start = pos;
    m_Typ.SchreibEeprom(pos);
    EepromSchreibS32(pos, GetId());
    SchreibEepromBez(pos);
    *pos++ = 0;
    // Bytes 9 to 15 stay as the image holds them.
    pos = start + FunkDefEepromSize;
}

void r700Funktion::SchreibEepromBez(char*& pos) const
{
    if (FMBezAnz[m_Typ.GetWert()] <= 0)
        wxFAIL_COND_MSG("anz > 0", "anz > 0");
    char* start = pos;
    SchreibBezEeprom(pos);
    if (pos - start != 3)
        wxFAIL_COND_MSG("pos - start == 3", "pos - start == 3");
}

void r700Funktion::SchreibEepromLeerDef(char*& pos)
{
    std::fill(pos, pos + 9, 0);
    // Bytes 9 to 15 stay as the image holds them.
    pos += FunkDefEepromSize;
}

r700FunkTyp r700Funktion::LiesEepromTyp(DatEeprom& ctx, const char*& pos)
{
    return r700LiesEepromFunkTyp(ctx, pos);
}

void r700Funktion::LiesEepromDef(DatEeprom&, const char*& pos)
{
    const char* start = pos;
    if (m_Typ.GetWert() == 0)
        wxFAIL_COND_MSG("m_Typ != r700FunkTyp::Unbenutzt", "m_Typ != r700FunkTyp::Unbenutzt");
    SetId(EepromLiesS32(pos));
    LiesEepromBez(pos);
    pos = start + FunkDefEepromSize - 1;
}

void r700Funktion::LiesEepromBez(const char*& pos)
{
    if (FMBezAnz[m_Typ.GetWert()] <= 0)
        wxFAIL_COND_MSG("anz > 0", "anz > 0");
    const char* start = pos;
    LiesBezEeprom(pos);
    if (pos - start != 3)
        wxFAIL_COND_MSG("pos - start == 3", "pos - start == 3");
}

// ------------------------------------------------------------ documentation

void r700Funktion::ZuTextDef(DokuTextFile& doku) const
{
    doku.AddValue(0, _("Funktionstyp"), m_Typ.GetText());
    if (m_Typ.GetWert() != 0)
        ZuTextBez(doku);
}
