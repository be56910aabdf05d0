#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"

#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/translation.h>

wxIMPLEMENT_ABSTRACT_CLASS(r500ZocoNW, ZocoEinAus);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoNWEingang, r500ZocoNW);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoNWStatus, r500ZocoNW);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoNWAusgang, r500ZocoNW);

namespace
{

constexpr double r500NWBreite = 2500;
constexpr double r500NWHoehe = 600;
constexpr double r500NWMitte = 300;

wxWindow* r500NWParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxString r500NWLangBez(const char* art, const wxString& bez)
{
    return wxGetTranslation(art) + "- " + bez;
}

} // namespace

// ---------------------------------------------------------------- common

r500ZocoNW::r500ZocoNW()
{
    m_bez = wxGetTranslation("unbenutzt");
}

r500ZocoNW::r500ZocoNW(const r500ZocoNW& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs), m_NWInfo(other.m_NWInfo)
{
}

void r500ZocoNW::SetForm(bool ausgang)
{
    SetSize(r500NWBreite, r500NWHoehe);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(r500NWBreite, r500NWHoehe);
    SetBox(box);
    m_outline.Clear();
    const std::initializer_list<wxPoint2DDouble> aus{
        {200, 70}, {2270, 70}, {2500, 300}, {2270, 530}, {200, 530}};
    const std::initializer_list<wxPoint2DDouble> ein{{0, 70}, {2300, 70}, {2300, 530}, {0, 530}, {230, 300}};
    for (const wxPoint2DDouble& p : ausgang ? aus : ein)
        m_outline.AddPoint(p);
}

void r500ZocoNW::Assign(const ZocoEinAus& src)
{
    ZocoEinAus::Assign(src);
    const auto* other = dynamic_cast<const r500ZocoNW*>(&src);
    wxCHECK_RET(other && other->GetClassInfo() == GetClassInfo(), "wxStaticCast() used incorrectly");
    m_NWInfo = other->m_NWInfo;
}

void r500ZocoNW::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    ZocoEinAus::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib && (m_num < 0 || m_num > GetMaxNum())) {
        wxLogWarning(ZOTr("%s: Nummer %d ungültig, das Element wird \"unbenutzt\"."),
                     GetClassInfo()->GetClassName(), int(m_num));
        SetNum(0);
    }
}

const r500Netzwerk* r500ZocoNW::Netzwerk() const
{
    const auto* regler = dynamic_cast<const RGL500*>(GetRegler());
    return regler ? &regler->m_Netzwerk : nullptr;
}

bool r500ZocoNW::SetzeTexte(int n, bool zugewiesen, const wxString& bez, const wxString& info)
{
    bool changed = false;
    if (n != m_num) {
        SetNum(n);
        changed = true;
    }
    if (SetBez(zugewiesen ? bez : wxGetTranslation("unbenutzt")))
        changed = true;
    const wxString neu = zugewiesen ? info : wxString();
    if (neu != m_NWInfo) {
        m_NWInfo = neu;
        changed = true;
    }
    return changed;
}

void r500ZocoNW::DrawTexte(d2aIterC& ic, const wxString& label, double bezX, double bezY, bool mitInfo)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetFont(ZoGetFontSmall());
    drawer->SetDrawerStroke(ZoGetStrokeNetwork());
    drawer->DrawText(m_bez, bezX, bezY, wxMINX | wxMINY);
    if (mitInfo) {
        drawer->SetDrawerStroke(ZoGetStrokeIO());
        drawer->DrawText(m_NWInfo, 275, r500NWMitte, wxMINX | wxMINY);
    }
    drawer->SetDrawerStroke(ZoGetStrokeDefault());
    drawer->DrawText(label, 275, 80, wxMINX | wxMINY);
}

bool r500ZocoNW::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag())
        if (const r500Netzwerk* netz = Netzwerk())
            changed = UpdateFromNetzwerk(*netz, m_num);
    return Zoco::Update(mode) || changed;
}

bool r500ZocoNW::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r500ZocoEdit<r500ZocoNW>(*this, [this](r500ZocoNW& quelle, RGL500& regler,
                                                  d2aCommandProcessor& processor) {
        const std::unique_ptr<r500NWDlg> dlg = NeuerDialog(regler);
        r500EditElement(
            processor, GetClassInfo()->GetClassName() + wxString(" edit"), [&] { return dlg->ShowModal(); },
            [&](int result) -> d2aCommand* {
                dlg->Get();
                // "OK, ohne Zuweisen" stores every edit but keeps the number.
                UpdateFromNetzwerk(dlg->GetNetz(), result == wxID_OK ? dlg->GetAktuell() : m_num);
                return new d2aCommand_r500ZocoNW(&quelle, this, dlg->GetNetz());
            });
    });
}

// ---------------------------------------------------------------- network input

r500ZocoNWEingang::r500ZocoNWEingang(bool mitPins)
{
    SetForm(false);
    if (mitPins)
        r500ZocoNWEingang::SetPins();
}

r500ZocoNWEingang::r500ZocoNWEingang(const r500ZocoNWEingang& other, d2aCloneOptions options, d2aRefMap* refs)
    : r500ZocoNW(other, options, refs)
{
}

d2aObject* r500ZocoNWEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoNWEingang(*this, options, refs);
}

RglEinAus* r500ZocoNWEingang::GetEinAus() const
{
    auto* regler = dynamic_cast<RGL500*>(GetRegler());
    return regler && m_num > 0 && m_num <= GetMaxNum() ? regler->m_Netzwerk.GetEingang(m_num) : nullptr;
}

bool r500ZocoNWEingang::UpdateFromNetzwerk(const r500Netzwerk& netz, int n)
{
    const r500NWEingang* e = n <= GetMaxNum() ? netz.GetEingang(n) : nullptr;
    const bool zugewiesen = e && e->GetTyp() != r500NWTyp::Unbenutzt;
    return SetzeTexte(n, zugewiesen, e ? e->GetName() : wxString(), e ? e->GetQuelleText() : wxString());
}

std::unique_ptr<r500NWDlg> r500ZocoNWEingang::NeuerDialog(RGL500& regler) const
{
    auto dlg = std::make_unique<r500NWEinDlg>(r500NWParent());
    dlg->Set(&regler, m_num, false);
    return dlg;
}

void r500ZocoNWEingang::DoRender(d2aIterC& ic, int)
{
    DrawOutline(ic);
    ic.GetDrawer2D()->DrawLine(2300, r500NWMitte, r500NWBreite, r500NWMitte);
    DrawTexte(ic, wxGetTranslation("NWE"), 800, 80, true);
}

wxString r500ZocoNWEingang::GetZocoLongBez() const
{
    return r500NWLangBez(PTR_("NW-Eingangsvar. "), m_bez);
}

void r500ZocoNWEingang::SetPins()
{
    AddZocoPin("Out", NetworkPinOut, r500NWBreite, r500NWMitte);
}

// ---------------------------------------------------------------- network status

r500ZocoNWStatus::r500ZocoNWStatus(bool mitPins)
{
    SetForm(false);
    if (mitPins)
        r500ZocoNWStatus::SetPins();
}

r500ZocoNWStatus::r500ZocoNWStatus(const r500ZocoNWStatus& other, d2aCloneOptions options, d2aRefMap* refs)
    : r500ZocoNW(other, options, refs)
{
}

d2aObject* r500ZocoNWStatus::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoNWStatus(*this, options, refs);
}

bool r500ZocoNWStatus::UpdateFromNetzwerk(const r500Netzwerk& netz, int n)
{
    bool changed = false;
    if (n != m_num) {
        SetNum(n);
        changed = true;
    }
    const r500NWEingang* e = n <= GetMaxNum() ? netz.GetEingang(n) : nullptr;
    return SetBez(e ? e->GetName() : wxGetTranslation("unbenutzt")) || changed;
}

std::unique_ptr<r500NWDlg> r500ZocoNWStatus::NeuerDialog(RGL500& regler) const
{
    auto dlg = std::make_unique<r500NWEinDlg>(r500NWParent());
    dlg->Set(&regler, m_num, true);
    return dlg;
}

void r500ZocoNWStatus::DoRender(d2aIterC& ic, int)
{
    DrawOutline(ic);
    ic.GetDrawer2D()->DrawLine(2300, r500NWMitte, r500NWBreite, r500NWMitte);
    DrawTexte(ic, wxGetTranslation("Netzwerk-Status"), 275, r500NWMitte, false);
}

wxString r500ZocoNWStatus::GetZocoLongBez() const
{
    return r500NWLangBez(PTR_("Netzwerk-Status "), m_bez);
}

void r500ZocoNWStatus::SetPins()
{
    AddZocoPin("Out", NetworkPinOut, r500NWBreite, r500NWMitte);
}

// ---------------------------------------------------------------- network output

r500ZocoNWAusgang::r500ZocoNWAusgang(bool mitPins)
{
    SetForm(true);
    if (mitPins)
        r500ZocoNWAusgang::SetPins();
}

r500ZocoNWAusgang::r500ZocoNWAusgang(const r500ZocoNWAusgang& other, d2aCloneOptions options, d2aRefMap* refs)
    : r500ZocoNW(other, options, refs)
{
}

d2aObject* r500ZocoNWAusgang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoNWAusgang(*this, options, refs);
}

bool r500ZocoNWAusgang::UpdateFromNetzwerk(const r500Netzwerk& netz, int n)
{
    const r500NWAusgang* a = n >= 0 && n <= GetMaxNum() ? &netz.m_Ausgaenge[size_t(n)] : nullptr;
    const bool zugewiesen = a && a->GetTyp() != r500NWTyp::Unbenutzt;
    wxString info;
    if (zugewiesen)
        info = r500NWBus::Labels().Get(1) + " / " + netz.m_Knoten.GetText() + " / " +
               wxString::Format("%d", a->GetNummer());
    return SetzeTexte(n, zugewiesen, a ? a->GetName() : wxString(), info);
}

std::unique_ptr<r500NWDlg> r500ZocoNWAusgang::NeuerDialog(RGL500& regler) const
{
    auto dlg = std::make_unique<r500NWAusDlg>(r500NWParent());
    dlg->Set(&regler, m_num);
    return dlg;
}

void r500ZocoNWAusgang::DoRender(d2aIterC& ic, int)
{
    DrawOutline(ic);
    ic.GetDrawer2D()->DrawLine(0, r500NWMitte, 200, r500NWMitte);
    DrawTexte(ic, wxGetTranslation("NWA"), 800, 80, true);
}

wxString r500ZocoNWAusgang::GetZocoLongBez() const
{
    return r500NWLangBez(PTR_("NW-Ausgangsvar. "), m_bez);
}

void r500ZocoNWAusgang::SetPins()
{
    AddZocoPin("In", NetworkPinIn, 0, r500NWMitte);
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r500ZocoNW::CommandId()
{
    static const d2aCommandId id("r500ZocoNW");
    return id;
}

d2aCommand_r500ZocoNW::d2aCommand_r500ZocoNW(r500ZocoNW* element, r500ZocoNW* bearbeitet,
                                             const r500Netzwerk& netz)
    : r500ZocoTausch(CommandId(), element, bearbeitet, netz)
{
}

void d2aCommand_r500ZocoNW::TauscheDaten(RGL500& regler, r500Netzwerk& daten)
{
    // Through a copy, so that the controller's outputs keep their owner.
    const r500Netzwerk vorher = regler.m_Netzwerk;
    regler.m_Netzwerk = daten;
    daten = vorher;
}
