// The two saves of the generation dialog: each asks for the target file and
// then writes to the chosen path; the writing parts stand on their own.
#include "codec/DokuTextFile.h"
#include "codec/RGLDatDatei.h"
#include "Rgl700/controller/DialogErzeug.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOTranslation.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace
{

// The documentation file types in the order of DokuTextFile::Format.
wxString DokuWildcard()
{
    return ZOTr("Textdatei") + " (*.txt)|*.txt|" + ZOTr("Textdatei Unicode") + " (*.txt)|*.txt|" +
           ZOTr("CSV (Semikolon-getrennt)") + " (*.csv)|*.csv|" + ZOTr("CSV Unicode (Tabulator-getrennt)") +
           " (*.csv)|*.csv";
}

} // namespace

bool r700DialogErzeug::Erzeuge(wxWindow* parent, int modus, ReglerQ9* regler, const wxString& fileName)
{
    r700DialogErzeug dlg(parent, modus);
    dlg.SetRegler(regler, fileName);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    dlg.TransferDokuOpt(regler);
    return modus == ModusDokumentation ? dlg.SaveAsDoku() : dlg.SaveFunktionsdaten();
}

bool r700DialogErzeug::SaveFunktionsdaten()
{
    wxCHECK_MSG(m_Regler && m_Erlaubt, false, "m_Regler && m_Erlaubt");
    wxFileDialog dlg(this, ZOTr("Funktionsdaten speichern unter"), m_DatName.GetPath(),
                     m_DatName.GetFullName(), ZOTr("Funktionsdaten") + " (*.dat)|*.dat",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    return SchreibFunktionsdaten(dlg.GetPath());
}

bool r700DialogErzeug::SchreibFunktionsdaten(const wxString& path)
{
    wxCHECK_MSG(m_Regler, false, "m_Regler");
    DatDatei dat;
    wxString meldung;
    bool ok = m_Regler->WriteDatDatei(dat);
    // The device's failure stops before the file is touched.
    if (!ok)
        meldung = ZOTr("Interner Fehler beim Verarbeiten der Daten.");
    else
        ok = dat.Save(path, meldung);
    if (!ok)
        ZeigeFehler(path, meldung);
    return ok;
}

bool r700DialogErzeug::SaveAsDoku()
{
    wxCHECK_MSG(m_Regler && m_Opt && m_Erlaubt, false, "m_Regler && m_Erlaubt");
    wxFileDialog dlg(this, ZOTr("Parameter-Dokumentation speichern unter"), m_DokuName.GetPath(),
                     m_DokuName.GetFullName(), DokuWildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const int32_t vorher = m_Opt->GetFormat();
    dlg.SetFilterIndex(vorher >= DokuTextFile::FormatText && vorher <= DokuTextFile::FormatCsvUnicode ? vorher
                                                                                                      : 0);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    int32_t format = dlg.GetFilterIndex();
    if (format < DokuTextFile::FormatText || format > DokuTextFile::FormatCsvUnicode) {
        wxFAIL_MSG("Assert failure");
        format = DokuTextFile::FormatText;
    }
    // The next save offers the type chosen now.
    m_Opt->SetFormat(format);
    if (r700DokuOptBase* opt = m_Regler->GetDokuOpt())
        opt->SetFormat(format);
    return SchreibDoku(dlg.GetPath(), format);
}

bool r700DialogErzeug::SchreibDoku(const wxString& path, int32_t format)
{
    wxCHECK_MSG(m_Regler && m_Opt, false, "m_Regler && m_Opt");
    DokuTextFile doku(path, format);
    GetDokuOpt(*m_Opt);
    const bool ok = m_Regler->ZuText(*m_Opt, doku) && doku.Write();
    if (!ok)
        ZeigeFehler(path, wxString());
    return ok;
}

void r700DialogErzeug::ZeigeFehler(const wxString& path, const wxString& meldung)
{
    const wxString text =
        wxString::Format(ZOTr("Die Datei \"%s\" konnte nicht gespeichert werden.\n"), path) +
        ZOTr("Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n") + meldung;
    wxMessageDialog box(this, text, ZOTr("Fehler"), wxOK | wxICON_ERROR);
    box.ShowModal();
}
