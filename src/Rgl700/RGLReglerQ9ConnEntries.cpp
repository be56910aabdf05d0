// The entries of the connection graph's rules and the lines that name the
// pins they list.
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "common/ZOTranslation.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

namespace RGLReglerQ9Conn
{

CEBase::CEBase(PinListe quellen, PinListe ziele, bool warnung)
    : m_Quellen(std::move(quellen)), m_Ziele(std::move(ziele)), m_Warnung(warnung)
{
}

CEBase::~CEBase() = default;

bool CEBase::Text(wxString&, const d2aCanvasObject*) const
{
    wxFAIL_MSG("Assert failure");
    return true;
}

bool CEBase::Betrifft(const d2aCanvasObject* focus, bool quellen, bool ziele) const
{
    const auto beim = [focus](const PinListe& pins) {
        for (const d2aSmrtPtr<ZocoPin>& pin : pins)
            if (pin->GetParent() == focus)
                return true;
        return false;
    };
    return (quellen && beim(m_Quellen)) || (ziele && beim(m_Ziele));
}

void CEBase::Schreibe(wxString& out, const wxString& heading) const
{
    wxString text = heading;
    const wxString quelle = ZOTr("Quelle");
    const wxString ziel = ZOTr("Ziel");
    for (const d2aSmrtPtr<ZocoPin>& pin : m_Quellen)
        text << GetPinLine(quelle, pin.Get());
    for (const d2aSmrtPtr<ZocoPin>& pin : m_Ziele)
        text << GetPinLine(ziel, pin.Get());
    out << text;
}

bool CEBase::FehlerText(wxString& out, const d2aCanvasObject* focus, const char* heading, bool nurZiele) const
{
    if (focus && !Betrifft(focus, !nurZiele, true))
        return false;
    Schreibe(out, ZOTr(heading));
    return true;
}

bool CEBase::WarnText(wxString& out, const d2aCanvasObject* focus, const char* heading) const
{
    if (focus)
        return false;
    Schreibe(out, m_Ziele.empty() ? wxString() : ZOTr(heading));
    return true;
}

bool CESourcesTooMany::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      m_Ziele.empty() ? "Quellen dürfen nicht miteinander verbunden werden:\n"
                                      : "Ziele dürfen nicht mehr als eine Quelle haben:\n");
}

bool CESourceRequired::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        "Pflicht-Eingangsvariablen müssen mit genau einer parametrierten Quelle verbunden werden:\n", true);
}

bool CESourceCAN::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        "CAN-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit CAN-Ausgängen "
        "verbunden werden:\n");
}

bool CESourceModb::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      "Modbus-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit "
                      "Modbus-Ausgängen verbunden werden:\n");
}

bool CESourceKnx::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        "KNX-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit KNX-Ausgängen "
        "verbunden werden:\n");
}

bool CESourceMisch::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        "Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit Bus-Ausgängen verbunden werden:\n");
}

bool CESourceOutputs::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      "Eingänge, Bus-Eingänge, Fixwerte, Systemwerte und Ausgänge von Ausgängen dürfen nicht "
                      "direkt mit Ausgängen verbunden werden:\n");
}

bool CEAVNoOutputs::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus, "Ausgangsvariable darf mit gar keinem Ausgang verbunden werden:\n");
}

bool CEAVMixMixers::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      "Ausgangsvariable darf nur mit maximal einem Ausgangspaar verbunden werden:\n");
}

bool CEAVMixNoMix::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus, "Ausgangsvariable darf nur mit einem Ausgangspaar verbunden werden:\n");
}

bool CEAVRPMNoRPM::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      "Ausgangsvariable darf nur mit drehzahlregelungsfähigen Ausgängen verbunden werden:\n");
}

bool CEAVDigNoMix::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus, "Ausgangsvariable darf nicht mit einem Ausgangspaar verbunden werden:\n");
}

bool CWUnusedInputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return WarnText(out, focus, "Quelle ist unbenutzt:\n");
}

bool CWUnusedOutputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return WarnText(out, focus, "Ziel ist unbenutzt:\n");
}

// ------------------------------------------------------------ pin texts

wxString GetPinParentBez(const ZocoPin* pin)
{
    d2aCanvasObject* eltern = pin ? pin->GetParent() : nullptr;
    auto* zoco = wxDynamicCast(eltern, Zoco);
    if (!zoco) {
        wxFAIL_MSG("zoco");
        return wxString();
    }
    if (auto* modul = wxDynamicCast(zoco, r700ZocoModul)) {
        wxString text;
        if (const auto* typ = dynamic_cast<const WertEnum*>(&modul->GetTyp()))
            text = typ->GetText();
        // The designation as the module's element shows it, a blank on
        // either side.
        text << " - " << modul->GetBez() << " - ";
        const ZoConnGraph::Rolle rolle = ZoConnGraph::GetRolle(pin);
        if (rolle == ZoConnGraph::Rolle::FunctionIn) {
            const r700EinVar* ev = modul->FindEinVar(pin);
            wxASSERT_MSG(ev, "ev");
            if (ev)
                text << ev->GetLabel();
        } else if (rolle == ZoConnGraph::Rolle::FunctionOut) {
            const r700AusVar* av = modul->FindAusVar(pin);
            wxASSERT_MSG(av, "av");
            if (av)
                text << av->GetLabel();
        }
        return text;
    }
    if (wxDynamicCast(zoco, ZocoEinAus))
        return zoco->GetZocoLongBez();
    wxFAIL_MSG("Assert failure");
    return wxString();
}

wxString GetPinLine(const wxString& label, const ZocoPin* pin)
{
    return "    " + label + ": " + GetPinParentBez(pin) + "\n";
}

} // namespace RGLReglerQ9Conn
