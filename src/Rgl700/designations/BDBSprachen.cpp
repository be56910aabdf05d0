#include "Rgl700/designations/BDBSprachen.h"

#include "common/ZOTranslation.h"

#include <wx/debug.h>

bool IsSupportedLanguage(const wxString& code)
{
    for (const BDBSprache& l : BDBSprachen)
        if (code == l.code)
            return true;
    return false;
}

BDBSprachListe::BDBSprachListe()
{
    for (const BDBSprache& l : BDBSprachen) {
        m_codes.Add(l.code);
        m_names.Add(ZOTr(l.name));
    }
}

wxString BDBSprachListe::GetCode(int32_t i) const
{
    wxCHECK_MSG(i >= 0 && size_t(i) < m_codes.GetCount(), wxString(),
                "BDBSprachListe::GetCode: index out of range");
    return m_codes[i];
}

int32_t BDBSprachListe::FindCode(const wxString& code) const
{
    const int index = m_codes.Index(code, true);
    return index == wxNOT_FOUND ? -1 : int32_t(index);
}
