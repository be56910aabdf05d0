// The language of the user-defined designations in the device settings
// dialog: set, or changed with the designations translated.
#include "Rgl700/controller/DataGeraetSprache.h"

#include "Rgl700/controller/DataGeraetDlg.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aNoChoiceButton.h>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

r700ChangeBDBLanguageDlg::r700ChangeBDBLanguageDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ZOTr("Benutzerdefinierte Bezeichnungen") + " - " + ZOTr("Sprache"))
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* text = new wxStaticText(
        this, wxID_STATIC,
        ZOTr("Möchten Sie die Sprache der in der Zeichnung enthaltenen, benutzerdefinierten Bezeichnungen "
             "festlegen oder ändern?") +
            "\n" +
            ZOTr("Beim Ändern der Sprache werden die in der Zeichnung enthaltenen, benutzerdefinierten "
                 "Bezeichnungen durch die entsprechenden Übersetzungen ersetzt."));
    text->Wrap(FromDIP(550));
    top->Add(text, 0, wxALL, b);
    auto* wahl = new wxBoxSizer(wxVERTICAL);
    top->Add(wahl, 0, wxALL, b);
    // Neither is chosen at first.
    d2aNoChoiceButton(this);
    m_Aendern = new wxRadioButton(this, wxID_ANY, ZOTr("Sprache ändern"));
    m_Festlegen = new wxRadioButton(this, wxID_ANY, ZOTr("Sprache festlegen"));
    wahl->Add(m_Aendern, 0, wxALL, b);
    wahl->Add(m_Festlegen, 0, wxALL, b);
    top->AddStretchSpacer();
    auto* knoepfe = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, ZOTr("OK"));
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    knoepfe->AddButton(ok);
    knoepfe->AddButton(new wxButton(this, wxID_CANCEL, ZOTr("Abbrechen")));
    knoepfe->Realize();
    top->Add(knoepfe, 0, wxEXPAND | wxALL, b);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

// ---------------------------------------------------------------- the change

wxString r700GeraetDlg::SprachCode(int index) const
{
    const BDBSprachListe sprachen;
    if (index <= 0)
        return "none";
    if (index - 1 < sprachen.GetAnz())
        return sprachen.GetCode(index - 1);
    return m_SpracheBDB; // the record's own language outside the list
}

void r700GeraetDlg::SpracheGeaendert()
{
    const int p = m_SpracheAltIdx;
    const int s = m_Sprache->GetChoiceSelection();
    const wxString alt = m_SpracheBDB == "none" ? SprachCode(p) : m_SpracheBDB;
    const wxString neu = SprachCode(s);
    if (alt == "none" || p == 0 || neu == "none") {
        m_BDBListeTrans.reset();
        return;
    }
    r700ChangeBDBLanguageDlg frage(this);
    if (frage.ShowModal() != wxID_OK) {
        m_Sprache->SetChoiceSelection(p);
        return;
    }
    // Neither choice counts as setting the language: a translation made
    // earlier would otherwise stay beside a language it is not in.
    if (!frage.GetAendern()->GetValue()) {
        m_BDBListeTrans.reset();
        return;
    }
    if (!Uebersetze(alt, neu))
        m_Sprache->SetChoiceSelection(p);
}

bool r700GeraetDlg::Uebersetze(const wxString& alt, const wxString& neu)
{
    if (!m_BDBListe)
        return false;
    Uebersetzungsspeicher speicher;
    // A memory that cannot be loaded has reported why; the language goes
    // back, as without translations.
    if (!speicher.Load(true))
        return false;
    auto kopie = std::make_unique<r700BenDefBezListe>(*m_BDBListe);
    bool ok = true;
    for (int32_t n = 0; n < kopie->GetAnz() && ok; ++n) {
        const wxString text = kopie->GetText(n);
        if (text.empty())
            continue;
        ok = false;
        for (int32_t i = 0; i < speicher.GetCount(); ++i) {
            if (speicher.GetText(i, alt) != text)
                continue;
            const wxString uebersetzt = speicher.GetText(i, neu);
            if (!uebersetzt.empty()) {
                kopie->SetText(n, uebersetzt);
                ok = true;
            }
            break;
        }
    }
    speicher.SaveLastDesignations();
    if (!ok) {
        wxMessageDialog(
            this,
            ZOTr("Ändern der Sprache nicht möglich, da nicht für alle Bezeichnungen Übersetzungen "
                 "vorhanden sind."),
            "Pelko2", wxOK | wxICON_WARNING)
            .ShowModal();
        return false;
    }
    m_BDBListeTrans = std::move(kopie);
    return true;
}
