#include "Rgl500/ZocoAusgang.h"

#include "Rgl500/DataAusgangDlg.h"
#include "Rgl500/ZocoEingang.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/app.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoAusSchalt, ZocoEinAus);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoAusAnalog, r500ZocoAusSchalt);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoAusMischer, r500ZocoAusSchalt);

namespace
{

void r500AusForm(ZocoEinAus& element, double width, double height, double oben, double unten)
{
    element.SetSize(width, height);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(width, height);
    element.SetBox(box);
    element.GetOutline().Clear();
    for (const wxPoint2DDouble& p : {wxPoint2DDouble(200, oben), wxPoint2DDouble(2500, oben),
                                     wxPoint2DDouble(2500, unten), wxPoint2DDouble(200, unten)})
        element.GetOutline().AddPoint(p);
}

void r500AusText(d2aDrawer2D* drawer, const d2aStroke& stroke, const wxString& text, double x, double y)
{
    drawer->SetDrawerStroke(stroke);
    drawer->DrawText(text, x, y, wxMINX | wxMINY);
}

} // namespace

// ---------------------------------------------------------------- switch output

r500ZocoAusSchalt::r500ZocoAusSchalt(bool mitPins)
{
    r500AusForm(*this, 2700, 300, 30, 270);
    if (mitPins)
        r500ZocoAusSchalt::SetPins();
}

r500ZocoAusSchalt::r500ZocoAusSchalt(const r500ZocoAusSchalt& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs)
{
}

d2aObject* r500ZocoAusSchalt::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoAusSchalt(*this, options, refs);
}

uint8_t r500ZocoAusSchalt::GetGruppe() const
{
    return r500AusGruppe::Digital;
}

wxString r500ZocoAusSchalt::GetArt() const
{
    return wxGetTranslation("Ausgang");
}

r500Ausgang* r500ZocoAusSchalt::Ausgang() const
{
    auto* regler = dynamic_cast<RGL500*>(GetRegler());
    return regler && m_num > 0 ? regler->GetAusgang(m_num) : nullptr;
}

RglEinAus* r500ZocoAusSchalt::GetEinAus() const
{
    return Ausgang();
}

bool r500ZocoAusSchalt::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag()) {
        if (m_num == 0)
            changed = SetBez(wxGetTranslation("unbenutzt"));
        else if (const r500Ausgang* a = Ausgang())
            changed = SetBez(a->GetBez());
    }
    return Zoco::Update(mode) || changed;
}

wxString r500ZocoAusSchalt::GetZocoLongBez() const
{
    return r500ZocoLangBez(GetArt(), m_numText, m_bez);
}

void r500ZocoAusSchalt::SetPins()
{
    AddZocoPin("In", OutputPinIn, 0, 150, 180);
    AddZocoPin("Out", OutputPinOut, 2700, 150, 0);
}

void r500ZocoAusSchalt::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->DrawLine(0, 150, 200, 150);
    drawer->DrawLine(2500, 150, 2700, 150);
    drawer->SetFont(ZoGetFontSmall());
    r500AusText(drawer, ZoGetStrokeIO(), m_numText, 425, 40);
    r500AusText(drawer, ZoGetStrokeDefault(), wxGetTranslation("A"), 275, 40);
    r500AusText(drawer, ZoGetStrokeDefault(), m_bez, 800, 40);
}

bool r500ZocoAusSchalt::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r500ZocoEdit<r500ZocoAusSchalt>(
        *this, [this](r500ZocoAusSchalt& quelle, RGL500& regler, d2aCommandProcessor& processor) {
            r500AusgangDlg dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
            dlg.Set(&regler, m_num, GetGruppe());
            // The analog output's change is a step without a group of its
            // own.
            const wxString group = wxDynamicCast(this, r500ZocoAusAnalog)
                                       ? wxString()
                                       : GetClassInfo()->GetClassName() + wxString(" edit");
            r500EditElement(
                processor, group, [&] { return dlg.ShowModal(); },
                [&](int result) -> d2aCommand* {
                    r500AusgangDaten daten;
                    int gewaehlt = 0;
                    dlg.Get(daten.ausgaenge, daten.abs, gewaehlt);
                    const int nr = result == wxID_OK ? gewaehlt : m_num;
                    SetNumBez(nr, nr > 0 && size_t(nr) < daten.ausgaenge.size()
                                      ? daten.ausgaenge[size_t(nr)].GetBez()
                                      : wxGetTranslation("unbenutzt"));
                    return new d2aCommand_r500ZocoAusgang(&quelle, this, daten);
                });
        });
}

// ---------------------------------------------------------------- analog output

r500ZocoAusAnalog::r500ZocoAusAnalog(bool mitPins) : r500ZocoAusSchalt(false)
{
    r500AusForm(*this, 2500, 300, 30, 270);
    if (mitPins)
        r500ZocoAusAnalog::SetPins();
}

r500ZocoAusAnalog::r500ZocoAusAnalog(const r500ZocoAusAnalog& other, d2aCloneOptions options, d2aRefMap* refs)
    : r500ZocoAusSchalt(other, options, refs)
{
}

d2aObject* r500ZocoAusAnalog::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoAusAnalog(*this, options, refs);
}

uint8_t r500ZocoAusAnalog::GetGruppe() const
{
    return r500AusGruppe::Analog;
}

wxString r500ZocoAusAnalog::GetArt() const
{
    return wxGetTranslation("Analogausgang");
}

void r500ZocoAusAnalog::SetPins()
{
    AddZocoPin("In", OutputPinIn, 0, 150, 180);
}

void r500ZocoAusAnalog::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->DrawLine(0, 150, 200, 150);
    drawer->SetFont(ZoGetFontSmall());
    r500AusText(drawer, ZoGetStrokeIO(), m_numText, 425, 40);
    r500AusText(drawer, ZoGetStrokeDefault(), wxGetTranslation("A"), 275, 40);
    r500AusText(drawer, ZoGetStrokeDefault(), m_bez, 800, 40);
}

// ---------------------------------------------------------------- mixer

r500ZocoAusMischer::r500ZocoAusMischer(bool mitPins) : r500ZocoAusSchalt(false)
{
    r500AusForm(*this, 2500, 600, 70, 530);
    m_Num2 = m_num;
    m_Num2Text = m_numText;
    if (mitPins)
        r500ZocoAusMischer::SetPins();
}

r500ZocoAusMischer::r500ZocoAusMischer(const r500ZocoAusMischer& other, d2aCloneOptions options, d2aRefMap* refs)
    : r500ZocoAusSchalt(other, options, refs), m_Num2(other.m_Num2), m_Num2Text(other.m_Num2Text)
{
}

d2aObject* r500ZocoAusMischer::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoAusMischer(*this, options, refs);
}

uint8_t r500ZocoAusMischer::GetGruppe() const
{
    return r500AusGruppe::Mischer;
}

wxString r500ZocoAusMischer::GetArt() const
{
    return wxGetTranslation("Mischer");
}

void r500ZocoAusMischer::SetNum(int number)
{
    r500ZocoAusSchalt::SetNum(number);
    m_Num2 = number == 0 ? m_num : number + 1;
    m_Num2Text = number == 0 ? m_numText : wxString::Format("%d", m_Num2);
}

void r500ZocoAusMischer::SetNumBez(const int& number, const wxString& bez)
{
    SetNum(number);
    SetBez(bez);
}

void r500ZocoAusMischer::Assign(const ZocoEinAus& src)
{
    r500ZocoAusSchalt::Assign(src);
    const auto* mischer = wxDynamicCast(&src, r500ZocoAusMischer);
    wxCHECK_RET(mischer, "r500ZocoAusMischer::Assign: mischer");
    m_Num2 = mischer->m_Num2;
    m_Num2Text = mischer->m_Num2Text;
}

void r500ZocoAusMischer::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500ZocoAusSchalt::LoadMembers(parent, in, part);
    // The second number always follows the first, never the file.
    SetNum(m_num);
}

wxString r500ZocoAusMischer::GetZocoLongBez() const
{
    wxString text = GetArt();
    if (m_numText != L"0")
        text << L' ' << m_numText << L'/' << m_Num2Text;
    text << L" - " << m_bez;
    return text;
}

void r500ZocoAusMischer::SetPins()
{
    AddZocoPin("In", OutputPinIn, 0, 300, 180);
}

void r500ZocoAusMischer::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->DrawLine(0, 300, 200, 300);
    drawer->SetFont(ZoGetFontSmall());
    r500AusText(drawer, ZoGetStrokeIO(), m_numText, 425, 80);
    r500AusText(drawer, ZoGetStrokeIO(), m_Num2Text, 950, 80);
    const d2aStroke& text = ZoGetStrokeDefault();
    r500AusText(drawer, text, wxGetTranslation("A"), 275, 80);
    r500AusText(drawer, text, "/", 695, 80);
    r500AusText(drawer, text, wxGetTranslation("A"), 800, 80);
    r500AusText(drawer, text, wxGetTranslation("Auf/Zu"), 1325, 80);
    r500AusText(drawer, text, m_bez, 275, 300);
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r500ZocoAusgang::CommandId()
{
    static const d2aCommandId id("r500ZocoAusgang");
    return id;
}

d2aCommand_r500ZocoAusgang::d2aCommand_r500ZocoAusgang(r500ZocoAusSchalt* element, r500ZocoAusSchalt* bearbeitet,
                                                       const r500AusgangDaten& daten)
    : r500ZocoTausch(CommandId(), element, bearbeitet, daten)
{
}

void d2aCommand_r500ZocoAusgang::TauscheDaten(RGL500& regler, r500AusgangDaten& daten)
{
    std::swap(regler.m_AusgangListe, daten.ausgaenge);
    for (r500Ausgang& a : regler.m_AusgangListe)
        a.SetRegler(&regler);
    regler.m_AntiBlockierSchutz.Swap(daten.abs);
}
