// The documentation save of the generation dialog and the command that
// runs the dialog; the function-data save is the shared dialog's.
#include "Rgl700/controller/DialogErzeug.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "codec/DokuTextFile.h"

bool r700DialogErzeug::Erzeuge(wxWindow* parent, int modus, ReglerQ9* regler, const wxString& fileName)
{
    r700DialogErzeug dlg(parent, modus);
    dlg.SetRegler(regler, fileName);
    return dlg.ZeigeUndSpeichere();
}

void r700DialogErzeug::UebernimmDokuOpt()
{
    TransferDokuOpt(Q9());
}

bool r700DialogErzeug::SaveAsDoku()
{
    wxCHECK_MSG(m_Regler && m_Opt && IsErzeugenErlaubt(), false, "m_Regler && m_Erlaubt");
    wxString path;
    int32_t format = 0;
    if (!FrageDokuPfad(m_Opt->GetFormat(), path, format))
        return false;
    // The next save offers the type chosen now.
    m_Opt->SetFormat(format);
    if (r700DokuOptBase* opt = Q9()->GetDokuOpt())
        opt->SetFormat(format);
    return SchreibDoku(path, format);
}

bool r700DialogErzeug::SchreibDoku(const wxString& path, int32_t format)
{
    wxCHECK_MSG(m_Regler && m_Opt, false, "m_Regler && m_Opt");
    DokuTextFile doku(path, format);
    GetDokuOpt(*m_Opt);
    return SchreibDokuDatei(Q9()->ZuText(*m_Opt, doku), path, doku);
}
