// The entries of the connection graph's rules and the lines that name the
// pins they list.
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "common/ZOTranslation.h"
#include "model/ZoKindCast.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

namespace RGLReglerQ9Conn
{

// Lets the entries name a pin by the same rules as GetPinLine.
wxString CEBase::PinBez(const ZocoPin* pin) const
{
    return GetPinParentBez(pin);
}

bool CESourcesTooMany::Text(wxString& out, const d2aCanvasObject* focus) const
{
    // ConnCheckGraph makes this entry for two or more sources whether or not a target hangs on
    // them. Two sources wired to each other alone get the first heading; as soon as a target is
    // listed, the complaint is about the target.
    return FehlerText(out, focus,
                      m_Ziele.empty() ? PTR_("Quellen dürfen nicht miteinander verbunden werden:\n")
                                      : PTR_("Ziele dürfen nicht mehr als eine Quelle haben:\n"));
}

bool CESourceRequired::Text(wxString& out, const d2aCanvasObject* focus) const
{
    // The entry's source list is empty when nothing is wired, or holds the one source whose
    // element has number 0, which does not count as a source.
    return FehlerText(
        out, focus,
        PTR_("Pflicht-Eingangsvariablen müssen mit genau einer parametrierten Quelle verbunden werden:\n"),
        true);
}

bool CESourceCAN::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        PTR_("CAN-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit CAN-Ausgängen "
        "verbunden werden:\n"));
}

bool CESourceModb::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      PTR_("Modbus-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit "
                      "Modbus-Ausgängen verbunden werden:\n"));
}

bool CESourceKnx::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        PTR_("KNX-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit KNX-Ausgängen "
        "verbunden werden:\n"));
}

bool CESourceMisch::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        PTR_("Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit Bus-Ausgängen verbunden werden:\n"));
}

bool CESourceOutputs::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      PTR_("Eingänge, Bus-Eingänge, Fixwerte, Systemwerte und Ausgänge von Ausgängen dürfen nicht "
                      "direkt mit Ausgängen verbunden werden:\n"));
}

bool CEAVNoOutputs::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus, PTR_("Ausgangsvariable darf mit gar keinem Ausgang verbunden werden:\n"));
}

bool CEAVMixMixers::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      PTR_("Ausgangsvariable darf nur mit maximal einem Ausgangspaar verbunden werden:\n"));
}

bool CEAVMixNoMix::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus,
                      PTR_("Ausgangsvariable darf nur mit einem Ausgangspaar verbunden werden:\n"));
}

bool CEAVRPMNoRPM::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(
        out, focus,
        PTR_("Ausgangsvariable darf nur mit drehzahlregelungsfähigen Ausgängen verbunden werden:\n"));
}

bool CEAVDigNoMix::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return FehlerText(out, focus, PTR_("Ausgangsvariable darf nicht mit einem Ausgangspaar verbunden werden:\n"));
}

bool CWUnusedInputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    // A warning, not an error: ConnCheckGraph adds it only when its rules found nothing wrong, and
    // it does not change the graph's result.
    return WarnText(out, focus, PTR_("Quelle ist unbenutzt:\n"), true);
}

bool CWUnusedOutputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    // Made only if the same graph yielded no warning about an unused source.
    return WarnText(out, focus, PTR_("Ziel ist unbenutzt:\n"), true);
}

// ------------------------------------------------------------ pin texts

wxString GetPinParentBez(const ZocoPin* pin)
{
    d2aCanvasObject* eltern = pin ? pin->GetParent() : nullptr;
    auto* zoco = ZoKindCast<Zoco>(eltern);
    // An element that is no Zoco has no designation; debug builds report it, and the caller gets
    // an empty text to go on with.
    if (!zoco) {
        wxFAIL_MSG("zoco");
        return wxString();
    }
    if (auto* modul = ZoKindCast<r700ZocoModul>(zoco)) {
        wxString text;
        // A type that is no enumerated value leaves the text empty, so the result then begins with
        // the dash.
        if (const auto* typ = dynamic_cast<const WertEnum*>(&modul->GetTyp()))
            text = typ->GetText();
        // The designation as the module's element shows it, a blank on
        // either side.
        text << " - " << modul->GetBez() << " - ";
        // The role decides in which of the module's variable lists the pin is looked up. The full
        // text reads type - designation - label; with any other role it ends after the second
        // dash.
        const ZoConnGraph::Rolle rolle = ZoConnGraph::GetRolle(pin);
        if (rolle == ZoConnGraph::Rolle::FunctionIn) {
            const r700EinVar* ev = modul->FindEinVar(pin);
            wxASSERT_MSG(ev, "ev");
            // The assertion only reports; this test keeps a pin without variable from being
            // dereferenced when assertions are compiled out.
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
    // Input and output elements are named as a whole, so it does not matter which of their pins
    // was passed.
    if (ZoKindCast<ZocoEinAus>(zoco))
        return zoco->GetZocoLongBez();
    wxFAIL_MSG("Assert failure");
    return wxString();
}

wxString GetPinLine(const wxString& label, const ZocoPin* pin)
{
    // Caption and pin name are joined by the general graph code; only the naming is specific to
    // this controller.
    return ZoConnGraph::PinLine(label, GetPinParentBez(pin));
}

} // namespace RGLReglerQ9Conn
