/*
 * Runs the dialog that checks a controller and then writes either its function data or its
 * documentation, depending on the mode given at construction. ErzeugeSeiten must build the pages
 * first, then Binde attaches a controller, fills the logs and decides whether generating is
 * allowed, and ZeigeUndSpeichere shows the dialog and saves after OK. Page positions are shared
 * knowledge: whatever the mode, the mode's own page is at 0, the error log at 1 and the
 * requirements at 2. The saving methods ask for a path, write, and report failures in a message
 * box, returning false for a cancelled choice as for a failed write.
 */
#include "model/ZoDialogErzeug.h"

#include "codec/DokuTextFile.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ZoDialogErzeug, wxDialog)
    EVT_INIT_DIALOG(ZoDialogErzeug::OnInitDialog)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

wxString ZoErzeugTitel(int modus)
{
    return modus == ZoDialogErzeug::ModusDokumentation ? ZOTr("Dokumentation erzeugen")
                                                       : ZOTr("Funktionsdaten erzeugen");
}

// The vertical sizer is set at once because ZoErzeugProtokoll adds its log to the page's sizer.
wxPanel* ZoErzeugSeite(wxNotebook* notebook)
{
    auto* seite = new wxPanel(notebook);
    seite->SetSizer(new wxBoxSizer(wxVERTICAL));
    return seite;
}

// A read-only log that grows with its page. It starts high enough for its
// two scroll bars: the toolkit cannot draw them in the default size of a
// text field of several lines, before the page gives the log its room.
wxTextCtrl* ZoErzeugProtokoll(wxWindow* seite)
{
    auto* text = new wxTextCtrl(seite, wxID_ANY, wxString(), wxDefaultPosition,
                                seite->FromDIP(wxSize(120, 80)), wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    seite->GetSizer()->Add(text, 1, wxEXPAND | wxALL, 5);
    return text;
}

// The width of the widest line of a log, in its font.
int ZoErzeugBreitesteZeile(wxTextCtrl* text)
{
    int breitest = 0;
    // A null log counts as width 0, since m_AnfText may be gone. The '\0' switches off the escape
    // character of wxSplit; with the default, a backslash before a line break would join two lines
    // and give too large a width.
    if (text)
        for (const wxString& zeile : wxSplit(text->GetValue(), '\n', '\0'))
            breitest = std::max(breitest, text->GetTextExtent(zeile).x);
    return breitest;
}

// The documentation file types in the order of DokuTextFile::Format.
wxString ZoErzeugDokuWildcard()
{
    // The position in this list is used directly as the format number in FrageDokuPfad, so the
    // entries and the enum must change together. The extension cannot replace it: *.txt and *.csv
    // each appear twice.
    return ZOTr("Textdatei") + " (*.txt)|*.txt|" + ZOTr("Textdatei Unicode") + " (*.txt)|*.txt|" +
           ZOTr("CSV (Semikolon-getrennt)") + " (*.csv)|*.csv|" + ZOTr("CSV Unicode (Tabulator-getrennt)") +
           " (*.csv)|*.csv";
}

// Checks only the two ends, so new formats must lie between them or the upper bound must move.
bool ZoErzeugFormatGueltig(int32_t format)
{
    return format >= DokuTextFile::FormatText && format <= DokuTextFile::FormatCsvUnicode;
}

} // namespace

ZoDialogErzeug::ZoDialogErzeug(wxWindow* parent, int modus)
    : wxDialog(parent, wxID_ANY, ZoErzeugTitel(modus), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_Modus(modus)
{
}

ZoDialogErzeug::~ZoDialogErzeug() = default;

// Builds all four pages in both modes and then takes out the one that belongs to the other mode.
// dokuSeite is therefore called in both modes and must not be empty; with Entfernte::Loeschen in
// the function data mode, the controls it put on the page are destroyed with it.
void ZoDialogErzeug::ErzeugeSeiten(wxSizer* kopf, const std::function<void(wxPanel*)>& dokuSeite,
                                   Entfernte entfernte)
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    if (kopf)
        haupt->Add(kopf, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The size is in dialog units, so the notebook follows the dialog's font.
    m_Notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(297, 160)));
    haupt->Add(m_Notebook, 1, wxEXPAND | wxALL, 5);

    wxPanel* funktionsdaten = ZoErzeugSeite(m_Notebook);
    funktionsdaten->GetSizer()->Add(new wxStaticText(funktionsdaten, wxID_ANY, ZOTr("Anforderungen:")), 0,
                                    wxALL, 5);
    m_AnfText = ZoErzeugProtokoll(funktionsdaten);
    m_Notebook->AddPage(funktionsdaten, ZOTr("Funktionsdaten"));

    wxPanel* dokumentation = ZoErzeugSeite(m_Notebook);
    dokuSeite(dokumentation);
    m_Notebook->AddPage(dokumentation, ZOTr("Dokumentation"));

    wxPanel* fehler = ZoErzeugSeite(m_Notebook);
    m_FehlerText = ZoErzeugProtokoll(fehler);
    m_Notebook->AddPage(fehler, ZOTr("Fehlerprotokoll"));

    wxPanel* anforderungen = ZoErzeugSeite(m_Notebook);
    m_AnfLangText = ZoErzeugProtokoll(anforderungen);
    m_Notebook->AddPage(anforderungen, ZOTr("Anforderungen"));

    auto* knoepfe = new wxStdDialogButtonSizer;
    m_OK = new wxButton(this, wxID_OK, ZOTr("OK"));
    // Enter generates, wherever the focus is, as long as OK is enabled.
    m_OK->SetDefault();
    knoepfe->AddButton(m_OK);
    knoepfe->AddButton(new wxButton(this, wxID_CANCEL, ZOTr("Abbrechen")));
    knoepfe->Realize();
    haupt->Add(knoepfe, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(haupt);
    Centre();

    // Each mode keeps its own page at index 0.
    const size_t weg = m_Modus == ModusDokumentation ? 0 : 1;
    // The pages stand at 0 function data, 1 documentation, 2 errors, 3 requirements. For
    // documentation, page 0 goes and the rest move up to 0, 1, 2; for function data, page 1 goes
    // and the errors and requirements again land on 1 and 2. m_AnfText lies on page 0, so it is
    // cleared when that page is destroyed.
    if (entfernte == Entfernte::Loeschen) {
        m_Notebook->DeletePage(weg);
        if (weg == 0)
            m_AnfText = nullptr;
    } else {
        // Out of the notebook's layout: the dialog keeps it hidden.
        wxWindow* seite = m_Notebook->GetPage(weg);
        // RemovePage does not destroy the page, so its controls, m_AnfText among them, stay valid;
        // as a child of the dialog it is destroyed along with it.
        m_Notebook->RemovePage(weg);
        seite->Hide();
        seite->Reparent(this);
    }
}

// Needs the pages from ErzeugeSeiten. The controller is kept as a plain pointer and used again
// when saving, so it must live until then.
void ZoDialogErzeug::Binde(Regler* regler, const wxString& fileName)
{
    wxCHECK_RET(regler, "regler");
    m_Regler = regler;
    int ramBytes = 0, parBytes = 0;
    m_FehlerLog.clear();
    const ConnErgebnis ergebnis = regler->ConnUpdateReport(m_FehlerLog, ramBytes, parBytes);
    // Only errors forbid generating. With 0 errors and 2 warnings, OK stays enabled, but the
    // dialog opens on the error log so that the warnings are seen first.
    m_Erlaubt = ergebnis.fehler == 0;

    const bool zeigeProtokoll = !m_Erlaubt || ergebnis.warnungen > 0;
    if (m_Erlaubt) {
        ZeigeAnforderungen(ergebnis, ramBytes, parBytes);
    } else {
        const wxString hinweis = ZOTr("Bitte erst Fehler beseitigen!");
        SetAnfTexte(hinweis, hinweis);
    }
    // No page-change event: nothing listens for one while binding.
    m_Notebook->ChangeSelection(zeigeProtokoll ? 1 : 0);

    // Page 1 is left enabled, so the error log can still be read and scrolled when generating is
    // forbidden.
    m_Notebook->GetPage(0)->Enable(m_Erlaubt);
    m_Notebook->GetPage(2)->Enable(m_Erlaubt);
    m_OK->Enable(m_Erlaubt);
    m_FehlerText->SetValue(m_FehlerLog);

    // Both suggested names keep the folder and base name and swap the extension: haus.abc gives
    // haus.dat and haus.txt.
    m_DatName = wxFileName(fileName);
    m_DatName.SetExt("dat");
    m_DokuName = wxFileName(fileName);
    m_DokuName.SetExt("txt");

    // Has to follow the filling of the logs, because it measures the text they hold.
    PasseBreiteAn();
    BindeOptionen();
    if (zeigeProtokoll)
        m_Notebook->GetCurrentPage()->SetFocus();
    else
        m_OK->SetFocus();
}

// Only ever widens: binding a controller with shorter lines leaves the notebook at its earlier
// width.
void ZoDialogErzeug::PasseBreiteAn()
{
    // A line wider than its log shows cut, and the toolkit's scroll bars
    // appear only under the pointer: the notebook grows, within the screen,
    // until the widest line of the logs fits. The frame and the margins of
    // the text are allowed for.
    int zeile = 0;
    // The hidden pages count too, so switching pages does not bring up a line that is cut.
    for (wxTextCtrl* text : {m_AnfText, m_FehlerText, m_AnfLangText})
        zeile = std::max(zeile, ZoErzeugBreitesteZeile(text));
    // The 2 * 5 is the margin of 5 that ZoErzeugProtokoll puts on both sides of the log. At 100 %
    // scaling a widest line of 600 pixels asks for a page of 600 + 24 + 10 = 634.
    const int seite = zeile + FromDIP(24) + 2 * 5;
    // Adds the notebook's own borders to the page width; the height of 0 does not matter, as only
    // x is used.
    const int buch = m_Notebook->CalcSizeFromPage(wxSize(seite, 0)).x;
    const wxSize min = m_Notebook->GetMinSize();
    if (buch <= min.x)
        return;
    // What the dialog needs beside the notebook. With a dialog 520 wide, a notebook of 500 and a
    // screen area of 1920, the notebook may grow to 1900 at most.
    const int rand = GetSize().x - m_Notebook->GetSize().x;
    const int platz = wxDisplay(this).GetClientArea().width - rand;
    m_Notebook->SetMinSize(wxSize(std::min(buch, platz), min.y));
    // Fit takes the new minimum size into account, so the minimum must be set before. The dialog
    // has grown to one side by then and is centred again.
    GetSizer()->Fit(this);
    Centre();
}

void ZoDialogErzeug::SetAnfTexte(const wxString& kurz, const wxString& lang)
{
    // Null when the function data page was deleted; the page of m_AnfLangText is kept in both
    // modes and needs no test.
    if (m_AnfText)
        m_AnfText->SetValue(kurz);
    m_AnfLangText->SetValue(lang);
}

// ------------------------------------------------------------------- saves

bool ZoDialogErzeug::ZeigeUndSpeichere()
{
    if (ShowModal() != wxID_OK)
        return false;
    // Done in both modes, and before saving, so that the options are taken over even if the file
    // choice is then cancelled.
    UebernimmDokuOpt();
    return m_Modus == ModusDokumentation ? SaveAsDoku() : SaveFunktionsdaten();
}

bool ZoDialogErzeug::SaveFunktionsdaten()
{
    wxCHECK_MSG(m_Regler && m_Erlaubt, false, "m_Regler && m_Erlaubt");
    d2aFileChoice choice;
    choice.parent = this;
    choice.title = ZOTr("Funktionsdaten speichern unter");
    choice.folder = m_DatName.GetPath();
    choice.name = m_DatName.GetFullName();
    choice.wildcard = ZOTr("Funktionsdaten") + " (*.dat)|*.dat";
    const wxString path = d2aChooseFileToSave(choice);
    // An empty path means that the user cancelled: the result is false, without an error message.
    return !path.empty() && SchreibFunktionsdaten(path);
}

bool ZoDialogErzeug::SchreibFunktionsdaten(const wxString& path)
{
    wxCHECK_MSG(m_Regler, false, "m_Regler");
    DatDatei dat;
    wxString meldung;
    // Everything is first collected in dat and goes to disk only through Save, so a controller
    // that fails halfway leaves an existing file as it was. The reason shown is the fixed text in
    // that case, else the one Save puts into meldung.
    bool ok = m_Regler->WriteDatDatei(dat);
    // The controller's failure stops before the file is touched.
    if (!ok)
        meldung = ZOTr("Interner Fehler beim Verarbeiten der Daten.");
    else
        ok = dat.Save(path, meldung);
    if (!ok)
        ZeigeFehler(path, meldung);
    return ok;
}

// On cancel the result is false, path is empty and gewaehlt keeps its old value. On success
// gewaehlt is always a valid format.
bool ZoDialogErzeug::FrageDokuPfad(int32_t format, wxString& path, int32_t& gewaehlt)
{
    d2aFileChoice choice;
    choice.parent = this;
    choice.title = ZOTr("Parameter-Dokumentation speichern unter");
    choice.folder = m_DokuName.GetPath();
    choice.name = m_DokuName.GetFullName();
    choice.wildcard = ZoErzeugDokuWildcard();
    choice.filter = ZoErzeugFormatGueltig(format) ? format : DokuTextFile::FormatText;
    path = d2aChooseFileToSave(choice);
    if (path.empty())
        return false;
    // Read back after the call, since the user may have picked another file type than the one
    // preset.
    gewaehlt = choice.filter;
    if (!ZoErzeugFormatGueltig(gewaehlt)) {
        wxFAIL_MSG("Assert failure");
        gewaehlt = DokuTextFile::FormatText;
    }
    return true;
}

// With gefuellt false nothing is written, and the failure is reported like a failed write.
// Replaced characters are no failure: the user is told of them, and the result is still true.
bool ZoDialogErzeug::SchreibDokuDatei(bool gefuellt, const wxString& path, DokuTextFile& doku)
{
    const bool ok = gefuellt && doku.Write();
    if (!ok) {
        ZeigeFehler(path, doku.GetSaveReason());
        return false;
    }
    if (doku.GetReplaced().empty())
        return true;
    wxString ersetzt;
    // One line for each replaced character: a pair of € and EUR gives "€" durch "EUR".
    for (const auto& [zeichen, statt] : doku.GetReplaced())
        ersetzt += wxString::Format(ZOTr("\"%s\" durch \"%s\""), wxString(zeichen), statt) + "\n";
    const wxString text =
        wxString::Format(
            ZOTr("Die Datei \"%s\" wurde gespeichert. Die Zeichenkodierung des Systems kann nicht "
                 "jedes Zeichen der Dokumentation darstellen; ersetzt wurden:\n"),
            path) +
        ersetzt + ZOTr("Die Unicode-Formate enthalten jedes Zeichen.");
    wxMessageDialog box(this, text, ZOTr("Hinweis"), wxOK | wxICON_INFORMATION | wxCENTRE);
    box.ShowModal();
    return true;
}

// The reason comes last, so an empty meldung still leaves a complete message.
void ZoDialogErzeug::ZeigeFehler(const wxString& path, const wxString& meldung)
{
    const wxString text =
        wxString::Format(ZOTr("Die Datei \"%s\" konnte nicht gespeichert werden.\n"), path) +
        ZOTr("Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n") + meldung;
    wxMessageDialog box(this, text, ZOTr("Fehler"), wxOK | wxICON_ERROR | wxCENTRE);
    box.ShowModal();
}

// ------------------------------------------------------------------ events

void ZoDialogErzeug::OnInitDialog(wxInitDialogEvent& event)
{
    // The event comes when the dialog is shown, after Binde has filled the log. The log is
    // scrolled to its end, so a long one opens at its last lines.
    if (!m_FehlerText->IsEmpty()) {
        m_FehlerText->SetInsertionPointEnd();
        m_FehlerText->ShowPosition(m_FehlerText->GetLastPosition());
    }
    // Lets the default handling of wxWidgets run as well, which transfers data to the controls.
    event.Skip();
}
