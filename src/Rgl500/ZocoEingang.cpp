#include "Rgl500/ZocoEingang.h"

#include "Rgl500/DataEingangDlg.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/app.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoEingang, ZocoEinAus);
wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoSensorStatus, r500ZocoEingang);

namespace
{

void r500ZocoForm(ZocoEinAus& element, double height, double oben, double unten)
{
    element.SetSize(2500, height);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(2500, height);
    element.SetBox(box);
    element.GetOutline().Clear();
    for (const wxPoint2DDouble& p : {wxPoint2DDouble(0, oben), wxPoint2DDouble(2300, oben),
                                     wxPoint2DDouble(2300, unten), wxPoint2DDouble(0, unten)})
        element.GetOutline().AddPoint(p);
}


void r500ZocoTexte(d2aDrawer2D* drawer, const ZocoEinAus& element, double y)
{
    drawer->SetFont(ZoGetFontSmall());
    drawer->SetDrawerStroke(ZoGetStrokeIO());
    drawer->DrawText(element.GetNumText(), 225, y, wxMINX | wxMINY);
    drawer->SetDrawerStroke(ZoGetStrokeDefault());
    drawer->DrawText(wxGetTranslation("S"), 75, y, wxMINX | wxMINY);
    drawer->DrawText(element.GetBez(), 600, y, wxMINX | wxMINY);
}

} // namespace

wxString r500ZocoLangBez(const wxString& art, const wxString& numText, const wxString& bez)
{
    // Wide pieces: the connection check asks every element it reports.
    wxString text = art;
    if (numText != L"0")
        text << L' ' << numText;
    text << L" - " << bez;
    return text;
}

r500ZocoEingang::r500ZocoEingang(bool mitPins)
{
    r500ZocoForm(*this, 300, 30, 270);
    m_bez = wxGetTranslation("unbenutzt");
    if (mitPins)
        r500ZocoEingang::SetPins();
}

r500ZocoEingang::r500ZocoEingang(const r500ZocoEingang& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs)
{
}

d2aObject* r500ZocoEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoEingang(*this, options, refs);
}

r500Eingang* r500ZocoEingang::Eingang(int nr) const
{
    auto* regler = dynamic_cast<RGL500*>(GetRegler());
    return regler && nr > 0 ? regler->GetEingang(nr) : nullptr;
}

RglEinAus* r500ZocoEingang::GetEinAus() const
{
    return Eingang(m_num);
}

bool r500ZocoEingang::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag()) {
        if (m_num == 0)
            changed = SetBez(wxGetTranslation("unbenutzt"));
        else if (const r500Eingang* e = Eingang(m_num))
            changed = SetBez(e->GetBez());
    }
    return Zoco::Update(mode) || changed;
}

wxString r500ZocoEingang::GetZocoLongBez() const
{
    return r500ZocoLangBez(wxGetTranslation(L"Eingang"), m_numText, m_bez);
}

void r500ZocoEingang::SetPins()
{
    AddZocoPin("Out", SensorPinOut, 2500, 150);
}

void r500ZocoEingang::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->DrawLine(2300, 150, 2500, 150);
    r500ZocoTexte(drawer, *this, 40);
}

bool r500ZocoEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r500ZocoEdit<r500ZocoEingang>(
        *this, [this](r500ZocoEingang& quelle, RGL500& regler, d2aCommandProcessor& processor) {
            r500EingangDlg dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
            dlg.Set(&regler, m_num, IsSensorStatus());
            r500EditElement(
                processor, GetClassInfo()->GetClassName() + wxString(" edit"), [&] { return dlg.ShowModal(); },
                [&](int result) -> d2aCommand* {
                    const std::vector<r500Eingang> eingaenge = dlg.TakeEingaenge();
                    const int nr = result == wxID_OK ? dlg.GetIndex() : m_num;
                    SetNumBez(nr, nr > 0 && size_t(nr) < eingaenge.size() ? eingaenge[size_t(nr)].GetBez()
                                                                           : wxGetTranslation("unbenutzt"));
                    return new d2aCommand_r500ZocoEingang(&quelle, this, eingaenge);
                });
        });
}

// ---------------------------------------------------------------- sensor status

r500ZocoSensorStatus::r500ZocoSensorStatus(bool mitPins) : r500ZocoEingang(false)
{
    r500ZocoForm(*this, 600, 70, 530);
    if (mitPins)
        r500ZocoSensorStatus::SetPins();
}

r500ZocoSensorStatus::r500ZocoSensorStatus(const r500ZocoSensorStatus& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : r500ZocoEingang(other, options, refs)
{
}

d2aObject* r500ZocoSensorStatus::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoSensorStatus(*this, options, refs);
}

wxString r500ZocoSensorStatus::GetZocoLongBez() const
{
    return r500ZocoLangBez(wxGetTranslation(L"Sensor-Status"), m_numText, m_bez);
}

void r500ZocoSensorStatus::SetPins()
{
    AddZocoPin("Out", SensorPinOut, 2500, 300);
}

void r500ZocoSensorStatus::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    DrawOutline(ic);
    drawer->DrawLine(2300, 300, 2500, 300);
    drawer->SetFont(ZoGetFontSmall());
    drawer->SetDrawerStroke(ZoGetStrokeDefault());
    drawer->DrawText(wxGetTranslation("Sensor-Status"), 75, 80, wxMINX | wxMINY);
    r500ZocoTexte(drawer, *this, 300);
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r500ZocoEingang::CommandId()
{
    static const d2aCommandId id("r500ZocoEingang");
    return id;
}

d2aCommand_r500ZocoEingang::d2aCommand_r500ZocoEingang(r500ZocoEingang* element, r500ZocoEingang* bearbeitet,
                                                       const std::vector<r500Eingang>& eingaenge)
    : r500ZocoTausch(CommandId(), element, bearbeitet, eingaenge)
{
}

void d2aCommand_r500ZocoEingang::TauscheDaten(RGL500& regler, std::vector<r500Eingang>& daten)
{
    std::swap(regler.m_EingangListe, daten);
    for (r500Eingang& e : regler.m_EingangListe)
        e.SetRegler(&regler);
}
