/*
 * Sorts pins by role and turns findings about connections into one report. Entries hold the source
 * and target pins of a finding and write their own text; TakeEntryTexts gathers these texts and
 * counts errors and warnings. ResultLine puts the counts into words, and ConfirmReport shows the
 * report if there were errors.
 */
#include "model/ZoConnEntry.h"
#include "common/ZOTranslation.h"
#include "model/ZoPin.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/msgdlg.h>

namespace ZoConnGraph
{

void RollenPins::Clear()
{
    for (PinListe* liste : {&sources, &targets, &sensorOuts, &outputOuts, &networkOuts, &funcOuts, &outputIns,
                            &networkIns, &funcIns})
        liste->clear();
}

// Starts from empty lists, so the same object can be filled again for another graph. A pin whose
// role has no list is reported and left out altogether.
void RollenPins::Sortiere(GraphView graph)
{
    Clear();
    for (const PinRef& pin : graph) {
        const Rolle r = GetRolle(pin.Get());
        PinListe* rolle =
            RollenListe(r, sensorOuts, outputOuts, networkOuts, funcOuts, outputIns, networkIns, funcIns);
        if (!rolle) {
            wxFAIL_MSG("Assert failure");
            continue;
        }
        (IsQuelle(r) ? sources : targets).push_back(pin);
        // Each sorted pin stands in two lists: sources or targets, and the one for its role.
        rolle->push_back(pin);
    }
}

// ------------------------------------------------------------------ entries

Entry::Entry(PinListe quellen, PinListe ziele, bool warnung)
    : m_Quellen(std::move(quellen)), m_Ziele(std::move(ziele)), m_Warnung(warnung)
{
}

Entry::~Entry() = default;

// Writes nothing but returns true, so TakeEntryTexts still counts the entry.
bool Entry::Text(wxString&, const d2aCanvasObject*) const
{
    wxFAIL_MSG("Assert failure");
    return true;
}

// An entry concerns the focus if one of its pins is a direct child of it; the flags choose which
// side is looked at.
bool Entry::Betrifft(const d2aCanvasObject* focus, bool quellen, bool ziele) const
{
    const auto beim = [focus](const PinListe& pins) {
        for (const PinRef& pin : pins)
            if (pin->GetParent() == focus)
                return true;
        return false;
    };
    return (quellen && beim(m_Quellen)) || (ziele && beim(m_Ziele));
}

void Entry::Schreibe(wxString& out, const wxString& heading) const
{
    wxString text = heading;
    const wxString quelle = ZOTr("Quelle");
    const wxString ziel = ZOTr("Ziel");
    for (const PinRef& pin : m_Quellen)
        text << PinLine(quelle, PinBez(pin.Get()));
    for (const PinRef& pin : m_Ziele)
        text << PinLine(ziel, PinBez(pin.Get()));
    out << text;
}

bool Entry::FehlerText(wxString& out, const d2aCanvasObject* focus, const char* heading, bool nurZiele) const
{
    // With a focus the entry is reported only if it concerns that element. With nurZiele set, an
    // element that owns just a source pin gets no text.
    if (focus && !Betrifft(focus, !nurZiele, true))
        return false;
    Schreibe(out, ZOTr(heading));
    return true;
}

bool Entry::WarnText(wxString& out, const d2aCanvasObject* focus, const char* heading,
                     bool nurMitZielen) const
{
    // Warnings belong to the whole report only and are dropped when a single element is asked
    // about.
    if (focus)
        return false;
    // Without targets the heading can fall away, but the pin lines are still written.
    Schreibe(out, nurMitZielen && m_Ziele.empty() ? wxString() : ZOTr(heading));
    return true;
}

wxString PinLine(const wxString& label, const wxString& text)
{
    wxString zeile = L"    ";
    zeile << label << L": " << text << L'\n';
    return zeile;
}

// ------------------------------------------------------------------- report

Prefixe::Prefixe() : fehler(ZOTr("Fehler:") + " "), warnung(ZOTr("Warnung:") + " ") {}

// Uses up the entries: each is destroyed once its text is taken, and the list ends empty. Those
// that return false are not counted.
void TakeEntryTexts(EntryListe& entries, const d2aCanvasObject* focus, const Prefixe& prefixe, wxString& text,
                    ConnErgebnis& ergebnis)
{
    for (std::unique_ptr<Entry>& entry : entries) {
        wxString eintrag;
        if (entry->Text(eintrag, focus)) {
            // The prefix is for the whole report; the text for a single element goes without it.
            text << (focus ? wxString() : entry->IsWarnung() ? prefixe.warnung : prefixe.fehler) << eintrag;
            ++(entry->IsWarnung() ? ergebnis.warnungen : ergebnis.fehler);
        }
        entry.reset();
    }
    entries.clear();
}

std::int32_t AppendFindings(wxString& text, const wxArrayString& findings, const wxString& prefix)
{
    // The whole report of designations used twice runs to tens of
    // thousands of characters: room for all of it at once, and for the
    // lines that follow the findings, rather than a copy of what is written
    // each time the text outgrows its room.
    size_t laenge = text.length() + 1024;
    for (const wxString& zeile : findings)
        laenge += prefix.length() + zeile.length();
    text.reserve(laenge);
    for (const wxString& zeile : findings)
        text << prefix << zeile;
    return std::int32_t(findings.size());
}

void AddFinding(wxArrayString& findings, wxString& text)
{
    // An empty string is added first and then swapped with the text, which avoids copying a long
    // one and leaves the caller's string empty, ready for the next finding.
    findings.Add(wxString());
    findings.Last().swap(text);
}

wxString ResultLine(const ConnErgebnis& ergebnis)
{
    // Wide literals: a narrow one goes through the locale's conversion.
    wxString text;
    // The number is used twice, to choose the word form and to fill it in: 1 gives "1 Warnung", 2
    // gives "2 Warnungen".
    text << wxS("\n") << ZOTr("Ergebnis:") << wxS(" ")
         << wxString::Format(ZOTrPlural("%d Fehler", "%d Fehler", unsigned(ergebnis.fehler)), ergebnis.fehler)
         << wxS(", ")
         << wxString::Format(ZOTrPlural("%d Warnung", "%d Warnungen", unsigned(ergebnis.warnungen)),
                             ergebnis.warnungen)
         << wxS("\n");
    return text;
}

bool ConfirmReport(const wxString& report, const ConnErgebnis& ergebnis)
{
    // Warnings alone do not interrupt: the dialog appears only from one error on, and anything but
    // OK returns false.
    if (ergebnis.fehler == 0)
        return true;
    wxMessageDialog box(d2aDialogParent(), report, ZOTr("Fehler"), wxOK | wxCANCEL | wxICON_ERROR);
    return box.ShowModal() == wxID_OK;
}

} // namespace ZoConnGraph
