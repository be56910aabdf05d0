#include "Rgl500/DataFunktion.h"

#include "Rgl500/DataAusVar.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoDrawResources.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(r500Funktion, Zoco);

namespace
{

std::array<r500Funktion::Erzeuger, r500FunkTyp::Anz>& r500FunkFabrik()
{
    static std::array<r500Funktion::Erzeuger, r500FunkTyp::Anz> fabrik{};
    return fabrik;
}

} // namespace

// ---------------------------------------------------------------- factory

void r500Funktion::RegistriereTyp(int typ, Erzeuger erzeuger)
{
    wxCHECK_RET(typ > 0 && typ < r500FunkTyp::Meldung, "block type outside the function list's types");
    r500FunkFabrik()[size_t(typ)] = erzeuger;
}

bool r500Funktion::IstRegistriert(int typ)
{
    return typ > 0 && typ < r500FunkTyp::Meldung && r500FunkFabrik()[size_t(typ)] != nullptr;
}

r500Funktion* r500Funktion::ErzeugeFunktion(const r500FunkTyp& typ, bool mitPins)
{
    if (!IstRegistriert(typ.GetWert())) {
        wxFAIL_COND_MSG("funk", "funk");
        return nullptr;
    }
    return r500FunkFabrik()[typ.GetWert()](mitPins);
}

// ---------------------------------------------------------------- construction

r500Funktion::r500Funktion(uint8_t typ, int rows, bool)
    : m_Fg(this, 0, "Fg", wxGetTranslation("Freigabe Funktion"), r500EinVarTyp::Digital, false,
           r500BenTyp::AusEin, r500WertAusEin(wxString(), 1))
{
    SetTyp(r500FunkTyp(typ), rows);
    Zoco::SetBez(" " + GetBez() + " ");
}

r500Funktion::r500Funktion(const r500Funktion& src, d2aCloneOptions options, d2aRefMap* refs)
    : Zoco(src, options, refs), r500Bezeichnung(src), m_Fg(src.m_Fg, this, nullptr),
      m_TextsFixed(src.m_TextsFixed), m_Typ(src.m_Typ), m_Name(src.m_Name), m_FunkId(src.m_FunkId),
      m_Nr(src.m_Nr), m_Werk(src.m_Werk)
{
}

r500Funktion::~r500Funktion() = default;

d2aObject* r500Funktion::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

void r500Funktion::SetTyp(const r500FunkTyp& typ, int rows)
{
    m_Typ = typ;
    SetSize(Breite, rows * 300 + 800);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(GetWidth(), GetHeight());
    SetBox(box);
    m_Name = " " + m_Typ.GetText() + " ";
    Zoco::SetBez("ERROR");
    SetNum(0);
}

void r500Funktion::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    AssignZoco(src);
    r500Bezeichnung::operator=(src);
    m_Fg = src.m_Fg;
    wxASSERT_MSG(m_Typ.GetWert() == src.m_Typ.GetWert(), "m_Typ == src.m_Typ");
    m_FunkId = src.m_FunkId;
    m_Nr = src.m_Nr;
    m_Werk = src.m_Werk;
}

void r500Funktion::SetFunkId(int id)
{
    if (id == m_FunkId)
        return;
    m_FunkId = id;
    SetModified();
}

void r500Funktion::SetNr(int nr)
{
    if (nr == m_Nr)
        return;
    m_Nr = nr;
    SetModified();
}

RGL500* r500Funktion::GetRGL() const
{
    return dynamic_cast<RGL500*>(GetRegler());
}

// ---------------------------------------------------------------- base answers

r500EinVar* r500Funktion::GetEV(int)
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

r500AusVar* r500Funktion::GetAV(int)
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

void r500Funktion::RemoveBetFunk(int)
{
    wxFAIL_MSG("Assert failure");
}

void r500Funktion::MapBetFunk(int, int)
{
    wxFAIL_MSG("Assert failure");
}

void r500Funktion::MapBetFunks(const std::map<int, int>&, bool, RGL500*) {}

bool r500Funktion::GetRam(int&, int&) const
{
    wxFAIL_MSG("Assert failure");
    return false;
}

void r500Funktion::SchreibEeprom(char*& pos) const
{
    wxFAIL_MSG("Assert failure");
    pos += RecordGroesse;
}

void r500Funktion::LiesEeprom(DatEeprom&, const char*& pos)
{
    wxFAIL_MSG("Assert failure");
    pos += RecordGroesse;
}

void r500Funktion::ZuText(DokuTextFile&) const
{
    wxFAIL_MSG("Assert failure");
}

void r500Funktion::SetPins()
{
    wxFAIL_MSG("Assert failure");
}

// ---------------------------------------------------------------- designation

wxString r500Funktion::GetBez() const
{
    if (m_BezGrp != 0) {
        const RGL500* regler = GetRGL();
        if (!regler)
            return wxString();
        return regler->m_BenDefBez.GetBezText(m_BezNr, m_BezIdx);
    }
    const wxArrayString& liste = r500FunkTypen::StdBezListe(GetFunkTyp());
    if (m_BezNr >= liste.size()) {
        wxFAIL_COND_MSG("m_BezNr <= FMBezAnz[m_Typ]", "m_BezNr <= FMBezAnz[m_Typ]");
        return wxString();
    }
    return r500Bezeichnung::BezText(liste, m_BezNr, m_BezIdx);
}

int r500Funktion::GetBenDefBezNr() const
{
    return m_BezGrp == 1 ? m_BezNr : -1;
}

wxArrayString r500Funktion::GetBezGruppen() const
{
    return r500FunkTypen::BezGruppen();
}

const std::vector<wxArrayString>& r500Funktion::GetBezListen() const
{
    m_BezListen.assign(2, wxArrayString());
    m_BezListen[0] = r500FunkTypen::StdBezListe(GetFunkTyp());
    if (const RGL500* regler = GetRGL())
        m_BezListen[1] = regler->GetBenDefBezTexte(true);
    return m_BezListen;
}

size_t r500Funktion::GetBezListeAnz(size_t grp) const
{
    if (grp == 0)
        return size_t(r500FunkTypen::FMBezAnz(GetFunkTyp())) + 1;
    return grp == 1 ? size_t(RGL500::AnzBenDefBez) + 1 : 0;
}

wxString r500Funktion::GetAusVarBez(int n) const
{
    return r500FunkTypen::AusVarBez(GetFunkTyp(), n);
}

wxString r500Funktion::GetZocoLongBez() const
{
    return m_Typ.GetText();
}

// ---------------------------------------------------------------- canvas

bool r500Funktion::Update(int mode)
{
    bool changed = false;
    const bool flag = GetUpdateFlag();
    if (flag) {
        changed = Zoco::SetBez(" " + GetBez() + " ") || changed;
        if (m_numText != wxString::Format("%d", m_Nr)) {
            SetNum(m_Nr);
            changed = true;
        }
    }
    if (HasChildren())
        for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
            auto* pin = wxDynamicCast(child.Get(), FunkInPin);
            if (!pin || !(flag || pin->GetPending()))
                continue;
            const r500EinVar* ev = GetEV(pin->GetVarIndex());
            const wxString zusatz = ev ? ev->GetPinZusatz() : wxString();
            if (zusatz != pin->GetSourceText()) {
                pin->SetSourceText(zusatz);
                changed = true;
            }
        }
    return Zoco::Update(mode) || changed;
}

void r500Funktion::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->SetDrawerFill(ZoGetFillElement());
    drawer->DrawRoundedRectangle(200, 0, GetWidth() - 400, GetHeight(), 0);
    drawer->SetDrawerFill(ZoGetFillEmpty());
    if (!(ic.GetRenderPass() & OhneTexte)) {
        // The title stands on the white body, not on a black head as a
        // module's does: black, for the yellow of the module title would
        // not read there.
        drawer->SetDrawerStroke(ZoGetStrokeOutline());
        drawer->SetFont(ZoGetFontTitle());
        drawer->DrawText(m_Name, 275, 100, wxMINX | wxMINY, true);
        drawer->DrawText(m_bez, 275, 425, wxMINX | wxMINY, true);
        drawer->SetDrawerStroke(ZoGetStrokeOutline());
        drawer->SetFont(ZoGetFontText());
        drawer->DrawText(m_numText, GetWidth() - 275, 100, wxMAXX | wxMINY, false);
    }
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->SetFont(ZoGetFontText());
    DrawFunkPins(ic);
}

bool r500Funktion::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, 200, 0, GetWidth() - 200,
                                                 GetHeight(), ic.GetTransformedHitMargin());
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

// ---------------------------------------------------------------- XML

void r500Funktion::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                               d2aObjectList* towrite)
{
    Zoco::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    out.WriteAttribute("typ", int32_t(GetFunkTyp()));
    out.WriteAttribute("fid", int32_t(m_FunkId));
    out.WriteAttribute("nr", int32_t(m_Nr));
    out.WriteAttribute("werk", int32_t(m_Werk));
    SaveBez(out);
}

void r500Funktion::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    Zoco::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib) {
        SetPins();
        return;
    }
    const int typ = in.RequireAttributeValueInt("typ");
    wxASSERT_MSG(typ == GetFunkTyp(), "m_Typ == typ");
    m_FunkId = in.GetAttributeValueInt("fid", 0);
    m_Nr = in.GetAttributeValueInt("nr", 0);
    m_Werk = uint8_t(std::clamp(in.GetAttributeValueInt("werk", 0), 0, 255));
    LoadBez(in);
    // A designation beyond its list names nothing.
    BezInBereich();
    SetModified();
}

// ---------------------------------------------------------------- image definition

uint8_t r500Funktion::BezCode() const
{
    const int anz = r500FunkTypen::FMBezAnz(GetFunkTyp());
    wxASSERT_MSG(anz > 0, "anz > 0");
    if (m_BezGrp != 0)
        return uint8_t((anz + m_BezNr) * 10 - 9 + m_BezIdx);
    if (m_BezNr == 0)
        return uint8_t(anz * 10 + 161);
    return uint8_t(m_BezNr * 10 - 9 + m_BezIdx);
}

void r500Funktion::SetBezCode(uint8_t code)
{
    const int anz = r500FunkTypen::FMBezAnz(GetFunkTyp());
    wxASSERT_MSG(anz > 0, "anz > 0");
    wxASSERT_MSG(GetFunkTyp() != r500FunkTyp::Unbenutzt, "m_Typ != r500FunkTyp::Unbenutzt");
    const int k = code;
    if (k > anz * 10 + 160 || k == 0) {
        SetBez(0, 0, 0);
        return;
    }
    const int q = (k - 1) / 10;
    const int i = (k - 1) % 10;
    if (k > anz * 10)
        SetBez(1, uint8_t(q - anz + 1), uint8_t(i));
    else
        SetBez(0, uint8_t(q + 1), uint8_t(i));
}

void r500Funktion::SchreibEepromLeerDef(char*& pos)
{
    for (int i = 0; i < 4; ++i)
        pos[i] = 0;
    pos += DefGroesse;
}

void r500Funktion::SchreibEepromDef(char*& pos) const
{
    if (GetFunkTyp() == r500FunkTyp::Unbenutzt) {
        SchreibEepromLeerDef(pos);
        return;
    }
    pos[0] = char(GetFunkTyp());
    pos[1] = char(BezCode());
    pos[2] = char(m_Werk);
    pos[3] = char(m_FunkId & 0xFF);
    pos += DefGroesse;
}

r500FunkTyp r500Funktion::LiesEepromTyp(DatEeprom& ctx, const char*& pos)
{
    return r500FunkTyp(ctx.ReadByte(pos, 0, 23));
}

void r500Funktion::LiesEepromDef(DatEeprom&, const char*& pos)
{
    // pos stands behind the type byte.
    SetBezCode(uint8_t(pos[0]));
    m_Werk = uint8_t(pos[1]);
    m_FunkId = uint8_t(pos[2]);
    pos += DefGroesse - 1;
}

// ---------------------------------------------------------------- documentation

void r500Funktion::ZuTextKopf(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Funktionstyp"), m_Typ.GetText());
    if (GetFunkTyp() == r500FunkTyp::Unbenutzt)
        return;
    const wxArrayString& gruppen = r500FunkTypen::BezGruppen();
    doku.AddValue(0, wxGetTranslation("Bez.-Gruppe"),
                  m_BezGrp < gruppen.size() ? gruppen[m_BezGrp] : wxString());
    doku.AddValue(0, wxGetTranslation("Bezeichnung"), GetBez());
}
