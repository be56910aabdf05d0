// The rules of one connection graph of an RGL500 and the entries they leave.
#include "Rgl500/RGL500Conn.h"
#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "common/ZOTranslation.h"
#include "model/ZoKindCast.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

namespace RGL500Conn
{

using ZoConnGraph::Rolle;

namespace
{

// IsKindOf also accepts derived classes, so the first match decides. Wherever one of these classes
// derives from another, the derived one has to be tested before its base, or it would be sorted
// under the base's kind.
ElementArt ArtDerKlasse(const wxClassInfo* klasse)
{
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoSensorStatus)))
        return ElementArt::SensorStatus;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoEingang)))
        return ElementArt::Eingang;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoAusAnalog)))
        return ElementArt::Analog;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoAusMischer)))
        return ElementArt::Mischer;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoAusSchalt)))
        return ElementArt::Schalt;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoNWEingang)))
        return ElementArt::NWEingang;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoNWStatus)))
        return ElementArt::NWStatus;
    if (klasse->IsKindOf(wxCLASSINFO(r500ZocoNWAusgang)))
        return ElementArt::NWAusgang;
    return ElementArt::Keine;
}

} // namespace

// A null object and a class outside the list both give Keine, so callers can pass the result of
// GetParent() without testing it first.
ElementArt GetElementArt(const d2aCanvasObject* objekt)
{
    if (!objekt)
        return ElementArt::Keine;
    // The kind follows the class alone, and the checks ask it of every
    // object many times: each class is sorted once per thread.
    thread_local zokind::NachKlasse<ElementArt> arten;
    // The class info is the key of the cache, so the kind must never depend on the state of a
    // single object. ArtDerKlasse takes only the class for that reason.
    return arten.Wert(objekt->GetClassInfo(), ArtDerKlasse);
}

// Only the kinds listed here can stand as the source of an input variable. Analog, Mischer,
// NWAusgang and Keine all fall through to Benutzer, which ConnectSourceEV takes as "no valid
// source" and does not store.
int32_t GetQuelleTyp(ElementArt art)
{
    switch (art) {
    case ElementArt::Eingang:
        return r500QuelleTyp::Eingang;
    case ElementArt::Schalt:
        return r500QuelleTyp::Ausgang;
    case ElementArt::NWStatus:
        return r500QuelleTyp::NWStatus;
    case ElementArt::SensorStatus:
        return r500QuelleTyp::SensorStatus;
    case ElementArt::NWEingang:
        return r500QuelleTyp::Netzwerk;
    default:
        return r500QuelleTyp::Benutzer;
    }
}

namespace
{

using Art = ElementArt;

// Gives null for the pin of a function block, which callers use to tell block pins from element
// pins. The pin itself must not be null.
ZocoEinAus* EinAusVon(const ZocoPin* pin)
{
    return wxDynamicCast(pin->GetParent(), ZocoEinAus);
}

r500Funktion* FunkVon(const ZocoPin* pin)
{
    return wxDynamicCast(pin->GetParent(), r500Funktion);
}

// The index of the variable within its block, or -1 for a pin that is not a FunkPin.
int VarIndex(const ZocoPin* pin)
{
    const auto* funkPin = wxDynamicCast(pin, FunkPin);
    return funkPin ? funkPin->GetVarIndex() : -1;
}

// The input variable behind a block input pin.
r500EinVar* GetPinEV(const ZocoPin* pin)
{
    // Both the parent and the class of the pin have to fit. Without the FunkInPin test an output
    // pin would yield the input variable that happens to have the same index.
    r500Funktion* funk = FunkVon(pin);
    return funk && wxDynamicCast(pin, FunkInPin) ? funk->GetEV(VarIndex(pin)) : nullptr;
}

// Whether the number an input/output element carries is 0, which makes it
// a source that does not count.
bool IsOhneNummer(const ZocoPin* pin)
{
    // A block pin has no such number and gives false, so it always counts as a source.
    const ZocoEinAus* einAus = EinAusVon(pin);
    return einAus && einAus->GetNum() == 0;
}

bool ErlaubtDrehzahl(const RGL500* regler, int nr)
{
    // GetMoeglich is a bit mask in which the value of a mode is its bit position: a mode of value
    // 3 would be tested with the bit worth 8. A null controller or a number without an output
    // gives false.
    const r500Ausgang* a = regler ? regler->GetAusgang(nr) : nullptr;
    return a && ((a->GetMoeglich() >> r500AusDigTyp::Drehzahl) & 1u) != 0;
}

// Whether the record an element of the controller shows is in use; false
// (reported) for a kind without a record.
bool InUse(const RGL500& rgl, const ZocoEinAus& element, bool& bekannt)
{
    // bekannt starts as true and falls to false only after the switch, for Keine. The caller can
    // so tell an unused record from an element that has no record at all.
    const int n = element.GetNum();
    bekannt = true;
    switch (GetElementArt(&element)) {
    case Art::Eingang:
    case Art::SensorStatus: {
        const r500Eingang* e = n != 0 ? rgl.GetEingang(n) : nullptr;
        return e && !e->Unbenutzt();
    }
    // A network input has no separate mark for being in use: a bus other than 0 means that it is.
    // Inputs and their status elements look at the same record.
    case Art::NWEingang:
    case Art::NWStatus: {
        const r500NWEingang* e = n != 0 ? rgl.m_Netzwerk.GetEingang(n) : nullptr;
        return e && e->m_Bus.GetWert() != 0;
    }
    case Art::Schalt: {
        const r500Ausgang* a = n != 0 ? rgl.GetAusgang(n) : nullptr;
        // A switching output whose own mode is Unbenutzt still counts as used while it is the
        // partner of a mixer.
        return a && (a->m_DigTyp.GetWert() != r500AusDigTyp::Unbenutzt || a->IsMischPartner());
    }
    case Art::Mischer: {
        const r500Ausgang* a = n != 0 ? rgl.GetAusgang(n) : nullptr;
        return a && a->m_DigTyp.GetWert() != r500AusDigTyp::Unbenutzt;
    }
    // No record is looked up for these two kinds; a number other than 0 is enough.
    case Art::Analog:
    case Art::NWAusgang:
        return n != 0;
    case Art::Keine:
        break;
    }
    bekannt = false;
    return false;
}

// The pins among pins whose element's record is not in use; block pins and
// elements of another controller pass.
PinListe Unbenutzte(const PinListe& pins)
{
    PinListe unbenutzt;
    for (const ZoConnGraph::PinRef& pin : pins) {
        const ZocoEinAus* element = EinAusVon(pin.Get());
        const auto* rgl = element ? wxDynamicCast(element->GetRegler(), RGL500) : nullptr;
        if (!rgl)
            continue;
        bool bekannt = false;
        // An element of unknown kind is only reported by the assertion. It is not listed, so it
        // causes no warning for the user.
        const bool benutzt = InUse(*rgl, *element, bekannt);
        if (!bekannt)
            wxFAIL_MSG("Assert failure");
        else if (!benutzt)
            unbenutzt.push_back(pin);
    }
    return unbenutzt;
}

} // namespace

// ------------------------------------------------------------------ entries

wxString CEBase::PinBez(const ZocoPin* pin) const
{
    return GetPinParentBez(pin);
}

bool CESourcesTooMany::Text(wxString& out, const d2aCanvasObject* focus) const
{
    // The same entry serves two situations. Two sensors joined with no target get the first
    // heading; two sensors on one block input have a target in m_Ziele and get the second.
    return FehlerText(out, focus,
                      m_Ziele.empty() ? PTR_("Quellen dürfen nicht miteinander verbunden werden:\n")
                                      : PTR_("Ziele dürfen nicht mehr als eine Quelle haben:\n"));
}

bool CWUnusedInputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return WarnText(out, focus, PTR_("Quelle ist unbenutzt:\n"));
}

bool CWUnusedOutputZoco::Text(wxString& out, const d2aCanvasObject* focus) const
{
    return WarnText(out, focus, PTR_("Ziel ist unbenutzt:\n"));
}

// ---------------------------------------------------------------- pin texts

r500AusVar* GetPinAV(const ZocoPin* pin)
{
    // Accepts a null pin, unlike GetPinEV. Null also comes back for an input pin and for a pin
    // whose parent is no block.
    r500Funktion* funk = pin ? FunkVon(pin) : nullptr;
    return funk && wxDynamicCast(pin, FunkOutPin) ? funk->GetAV(VarIndex(pin)) : nullptr;
}

wxString GetPinParentBez(const ZocoPin* pin)
{
    // A null pin and a parent that is no Zoco end in the same assertion and an empty text.
    d2aCanvasObject* eltern = pin ? pin->GetParent() : nullptr;
    if (!wxDynamicCast(eltern, Zoco)) {
        wxFAIL_MSG("zoco");
        return wxString();
    }
    if (auto* funk = wxDynamicCast(eltern, r500Funktion)) {
        // The designation as the block shows it, a blank on either side.
        wxString text = funk->GetTyp().GetText();
        // The qualified call takes Zoco's own GetBez without virtual dispatch. For a type text
        // "Timer", designation "Pumpe" and variable "Start" the result is "Timer -Pumpe- Start".
        text << L" -" << funk->Zoco::GetBez() << L"- ";
        if (wxDynamicCast(pin, FunkInPin)) {
            const r500EinVar* ev = GetPinEV(pin);
            wxASSERT_MSG(ev, "ev");
            if (ev)
                text << ev->GetName();
        } else if (wxDynamicCast(pin, FunkOutPin)) {
            const r500AusVar* av = GetPinAV(pin);
            wxASSERT_MSG(av, "av");
            if (av)
                text << av->GetName();
        }
        // If the variable is missing, the part naming the block is still returned, so a report
        // line can at least show where the pin belongs.
        return text;
    }
    if (auto* einAus = wxDynamicCast(eltern, ZocoEinAus))
        return einAus->GetZocoLongBez();
    wxFAIL_MSG("Assert failure");
    return wxString();
}

wxString FormatPinLine(const wxString& label, const ZocoPin* pin)
{
    return ZoConnGraph::PinLine(label, GetPinParentBez(pin));
}

// ------------------------------------------------------------------ sorting

void ConnUpdatePreparePins(ZoConnGraph::GraphView graph, ZoConnGraph::RollenPins& pins)
{
    // Sorting comes first because the two loops work on the sorted lists. They wipe what an
    // earlier check stored in the blocks, so that a line removed from the drawing leaves no old
    // connection behind. Network outputs are not reset here; RGL500::ConnUpdate does that before
    // it walks the graphs.
    pins.Sortiere(graph);
    for (const ZoConnGraph::PinRef& pin : pins.funcIns) {
        if (r500EinVar* ev = GetPinEV(pin.Get()))
            ev->ResetQuelle();
        else
            wxFAIL_MSG("ev");
    }
    for (const ZoConnGraph::PinRef& pin : pins.funcOuts) {
        // Clears the output numbers of the variable; ConnectAVOutputs then sets them again one by
        // one.
        if (r500AusVar* av = GetPinAV(pin.Get()))
            av->SetAlle(0);
        else
            wxFAIL_MSG("av");
    }
}

// ---------------------------------------------------------------- the graph

bool ConnCheckGraph(EntryListe& entries, ZoConnGraph::GraphView graph)
{
    // One sorting per thread serves every graph: the lists keep their room
    // and are emptied before the graph is done, so that no pin stays held.
    thread_local ZoConnGraph::RollenPins pins;
    ConnUpdatePreparePins(graph, pins);
    // The number of sources steers the rest: none, exactly one, or too many. With more than one,
    // an error is entered, but the rules for the outputs are still checked so that the user sees
    // all findings at once.
    const size_t n = pins.sources.size();
    if (n > 1)
        entries.push_back(std::make_unique<CESourcesTooMany>(pins.sources, pins.targets));
    // True for a single source that counts, meaning a block pin or an element with a number other
    // than 0. The test n == 1 also protects front() from an empty list.
    const bool eineQuelle = n == 1 && !IsOhneNummer(pins.sources.front().Get());

    bool quelleOk = eineQuelle;
    // Reached with no source or with one of number 0. Both leave the inputs unfed, which is an
    // error only where an input is mandatory. With two or more sources quelleOk stays false
    // without this call.
    if (n <= 1 && !eineQuelle)
        quelleOk = ConnCheckSourceRequired(entries, pins.sources, pins.funcIns);
    // Without a source the remaining rules have nothing to compare. The graph is in order here if
    // no mandatory input hangs on it. The lists must be cleared on this way out as well.
    if (pins.sources.empty()) {
        pins.Clear();
        return quelleOk;
    }

    const bool nwOk = ConnCheckSourceNWA(entries, pins.networkOuts, pins.funcOuts, pins.networkIns);
    const bool ausgOk =
        ConnCheckSourceOutputs(entries, pins.sensorOuts, pins.outputOuts, pins.networkOuts, pins.outputIns);
    bool avOk = true;
    // The call stands to the left of && so that it runs for each block output, even after an
    // earlier one has failed. Turned round, the later outputs would be neither checked nor
    // connected.
    if (!pins.outputIns.empty())
        for (const ZoConnGraph::PinRef& funcOut : pins.funcOuts)
            avOk = ConnectAVOutputs(entries, funcOut.Get(), pins.outputIns) && avOk;

    // Inputs are filled only if the source is unambiguous. With several sources the block inputs
    // keep the reset state from ConnUpdatePreparePins. A broken output rule does not stop this
    // step.
    if (eineQuelle) {
        ZocoPin* quelle = pins.sources.front().Get();
        for (const ZoConnGraph::PinRef& ziel : pins.funcIns)
            ConnectSourceEV(entries, quelle, ziel.Get());
        for (const ZoConnGraph::PinRef& ziel : pins.networkIns)
            ConnectSourceEV(entries, quelle, ziel.Get());
    }

    const bool regelnOk = quelleOk && nwOk && ausgOk && avOk;
    // Warnings about unused records are held back while the graph has errors.
    if (regelnOk)
        ConnCheckUnusedZocos(entries, pins.sources, pins.targets);
    pins.Clear();
    // A single source of number 0 gives false here even if no entry was made, because eineQuelle
    // is false for it.
    return eineQuelle && regelnOk;
}

// --------------------------------------------------------- sources, targets

bool ConnectSourceEV(EntryListe&, ZocoPin* source, ZocoPin* target)
{
    // Stores the source in the input variable of the target. No rule is judged here, so no entry
    // is added and every path returns true, including those that leave the target unset.
    auto* s = wxDynamicCast(source->GetParent(), Zoco);
    if (!s) {
        wxFAIL_MSG("zoco");
        return true;
    }
    auto* einAus = wxDynamicCast(s, ZocoEinAus);
    if (einAus && einAus->GetNum() == 0)
        return true;

    r500EinVar* ev = nullptr;
    // Two kinds of target have an input variable: a block input and a network output, whose
    // variable is the entry of m_Ausgaenge at its number. Any other target leaves ev null and is
    // passed over.
    if (ZoConnGraph::GetRolle(target) == Rolle::FunctionIn) {
        ev = GetPinEV(target);
        wxCHECK_MSG(ev, true, "ev");
    } else if (auto* nwa = wxDynamicCast(target->GetParent(), r500ZocoNWAusgang)) {
        auto* rgl = wxDynamicCast(nwa->GetRegler(), RGL500);
        // Entry 0 is not used as a target, so with 33 entries the numbers 1 to 32 are accepted.
        const int nr = nwa->GetNum();
        // A number past the network outputs (a file can hold one) sets
        // nothing.
        if (rgl && nr > 0 && nr < int(rgl->m_Netzwerk.m_Ausgaenge.size()))
            ev = &rgl->m_Netzwerk.m_Ausgaenge[size_t(nr)];
    }
    if (!ev)
        return true;

    // Messages are tested ahead of r500Funktion so that a message which passes both casts is
    // stored as Meldung with its own number.
    if (auto* meld = wxDynamicCast(s, r500FunkMeldung)) {
        ev->SetQuelle(r500QuelleTyp::Meldung, meld->GetNr(), 0);
        return true;
    }
    if (auto* funk = wxDynamicCast(s, r500Funktion)) {
        // For a block the second value is the index of the output variable, and the block itself
        // is named by its id in the third. The other sources pass their number and 0.
        ev->SetQuelle(r500QuelleTyp::Funktion, VarIndex(source), funk->GetFunkId());
        return true;
    }
    if (!einAus) {
        wxFAIL_MSG("Assert failure");
        return true;
    }
    const int32_t typ = GetQuelleTyp(GetElementArt(einAus));
    // Kinds that cannot feed an input, such as a mixer, end here. The variable then stays as the
    // reset left it.
    if (typ == r500QuelleTyp::Benutzer) {
        wxFAIL_MSG("Assert failure");
        return true;
    }
    ev->SetQuelle(typ, einAus->GetNum(), 0);
    return true;
}

// -------------------------------------------------------------------- rules

bool ConnCheckSourceRequired(EntryListe& entries, const PinListe& sources, const PinListe& funcIns)
{
    // Each mandatory input gets an entry of its own, so three unfed inputs make three errors.
    bool ok = true;
    for (const ZoConnGraph::PinRef& pin : funcIns) {
        if (!wxDynamicCast(pin.Get(), FunkInPin)) {
            wxFAIL_MSG("Assert failure");
            continue;
        }
        const r500EinVar* ev = GetPinEV(pin.Get());
        if (ev && ev->IsPflicht()) {
            // ConnCheckGraph calls this with an empty source list or with the one source of number
            // 0, which the entry can then name.
            entries.push_back(std::make_unique<CESourceRequired>(sources, PinListe{pin}));
            ok = false;
        }
    }
    return ok;
}

bool ConnCheckSourceNWA(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                        const PinListe& networkIns)
{
    // A network output may be fed neither by a network input nor by the mixer variable of a block.
    if (networkIns.empty())
        return true;
    PinListe falsch;
    // The list is filtered by kind, so a network status element in it is not refused.
    for (const ZoConnGraph::PinRef& pin : networkOuts)
        if (GetElementArt(pin->GetParent()) == Art::NWEingang)
            falsch.push_back(pin);
    for (const ZoConnGraph::PinRef& pin : funcOuts) {
        const r500AusVar* av = GetPinAV(pin.Get());
        wxASSERT_MSG(av, "av");
        if (av && av->GetTyp() == r500AusVarTyp::Mischer)
            falsch.push_back(pin);
    }
    if (falsch.empty())
        return true;
    // All wrong sources go into one entry, whatever their number.
    entries.push_back(std::make_unique<CESourceNWA>(falsch, networkIns));
    return false;
}

bool ConnCheckSourceOutputs(EntryListe& entries, const PinListe& sensorOuts, const PinListe& outputOuts,
                            const PinListe& networkOuts, const PinListe& outputIns)
{
    // Sensor, output and network sources must not drive an output of the controller directly.
    // Whatever stands in these three lists is wrong as soon as the graph has an output as target.
    if (outputIns.empty())
        return true;
    PinListe falsch = sensorOuts;
    falsch.insert(falsch.end(), outputOuts.begin(), outputOuts.end());
    falsch.insert(falsch.end(), networkOuts.begin(), networkOuts.end());
    if (falsch.empty())
        return true;
    entries.push_back(std::make_unique<CESourceOutputs>(falsch, outputIns));
    return false;
}

bool ConnectAVOutputs(EntryListe& entries, ZocoPin* funcOut, const PinListe& outputIns)
{
    // The caller has to skip graphs without outputs, and a variable of type Unbenutzt must not
    // have a pin that reaches this point. Both cases are asserted and pass as no error.
    wxCHECK_MSG(!outputIns.empty(), true, "outputs.size() > 0");
    r500AusVar* av = GetPinAV(funcOut);
    wxCHECK_MSG(av, true, "av");
    const r500AusVarTyp t = av->GetTyp();
    wxCHECK_MSG(t != r500AusVarTyp::Unbenutzt, true, "avt != r500AusVarTyp::Unbenutzt");
    // The result is found by comparison: the function succeeds if the list of entries has not
    // grown by the end.
    const size_t vorher = entries.size();
    const PinListe quelle{funcOut};
    if (t == r500AusVarTyp::KeinAusgang) {
        entries.push_back(std::make_unique<CEAVNoOutputs>(quelle, outputIns));
        return false;
    }
    // The targets are sorted by kind first, because each variable type accepts a different mix.
    // verbinden collects the pins that will really be driven.
    PinListe schalt, analog, mischer, verbinden;
    for (const ZoConnGraph::PinRef& pin : outputIns) {
        switch (GetElementArt(pin->GetParent())) {
        case Art::Schalt:
            schalt.push_back(pin);
            break;
        case Art::Analog:
            analog.push_back(pin);
            break;
        case Art::Mischer:
            mischer.push_back(pin);
            break;
        default:
            wxFAIL_MSG("Assert failure");
        }
    }
    switch (t) {
    case r500AusVarTyp::Mischer:
        // A mixer variable drives exactly one mixer. With two or more, none is connected, as there
        // is no ground for choosing one.
        if (mischer.size() == 1)
            verbinden = mischer;
        else if (mischer.size() > 1)
            entries.push_back(std::make_unique<CEAVMixMixers>(quelle, mischer));
        // Other outputs on the same line are an error of their own. A single correct mixer next to
        // them is still connected.
        if (!schalt.empty() || !analog.empty()) {
            PinListe falsch = schalt;
            falsch.insert(falsch.end(), analog.begin(), analog.end());
            entries.push_back(std::make_unique<CEAVMixNoMix>(quelle, falsch));
        }
        break;
    case r500AusVarTyp::Drehzahl: {
        // If the controller is not found, rgl stays null and ErlaubtDrehzahl refuses every
        // switching output.
        const RGL500* rgl = FunkVon(funcOut) ? FunkVon(funcOut)->GetRGL() : nullptr;
        PinListe falsch;
        for (const ZoConnGraph::PinRef& pin : outputIns) {
            const Art art = GetElementArt(pin->GetParent());
            const int nr = EinAusVon(pin.Get()) ? EinAusVon(pin.Get())->GetNum() : 0;
            // Elements without a number are neither driven nor reported. A mixer does not fall
            // under this and is wrong with any number.
            if ((art == Art::Schalt || art == Art::Analog) && nr == 0)
                continue;
            // An analog output is accepted as it stands, whereas a switching output must offer
            // speed control among its possible modes.
            if ((art == Art::Schalt && ErlaubtDrehzahl(rgl, nr)) || art == Art::Analog)
                verbinden.push_back(pin);
            else
                falsch.push_back(pin);
        }
        if (!falsch.empty())
            entries.push_back(std::make_unique<CEAVRPMNoRPM>(quelle, falsch));
        break;
    }
    default: // the switching types
        if (!mischer.empty())
            entries.push_back(std::make_unique<CEAVDigNoMix>(quelle, mischer));
        for (const ZoConnGraph::PinRef& pin : analog) {
            // Schalt15 cannot drive analog output 16. With analog outputs 3 and 16 on the line, 3
            // is connected and 16 gets an entry; the other switching types accept both.
            if (t == r500AusVarTyp::Schalt15 && EinAusVon(pin.Get())->GetNum() == 16)
                entries.push_back(std::make_unique<CEAVDigNoA16>(quelle, PinListe{pin}));
            else
                verbinden.push_back(pin);
        }
        verbinden.insert(verbinden.end(), schalt.begin(), schalt.end());
        break;
    }
    // The accepted pins are set even if others on the line caused an error.
    for (const ZoConnGraph::PinRef& pin : verbinden) {
        const int nr = EinAusVon(pin.Get())->GetNum();
        // A number past the outputs or outside the variable's own (a file
        // can hold either) drives nothing.
        if (nr > 0 && nr <= RGL500::AnzAusgaenge && av->Erlaubt(nr))
            av->SetAusgang(nr, true);
    }
    return entries.size() == vorher;
}

bool ConnCheckUnusedZocos(EntryListe& entries, const PinListe& sources, const PinListe& targets)
{
    // A warning names both ends of a connection, so a line with only one side is passed over.
    if (sources.empty() || targets.empty())
        return true;
    PinListe unbenutzt = Unbenutzte(sources);
    // One graph gives at most one warning: an unused source hides unused targets until it is put
    // right. The result is true in any case, because warnings do not make a graph wrong.
    if (!unbenutzt.empty()) {
        entries.push_back(std::make_unique<CWUnusedInputZoco>(std::move(unbenutzt), targets, true));
        return true;
    }
    unbenutzt = Unbenutzte(targets);
    if (!unbenutzt.empty())
        entries.push_back(std::make_unique<CWUnusedOutputZoco>(sources, std::move(unbenutzt), true));
    return true;
}

} // namespace RGL500Conn
