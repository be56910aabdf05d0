// The languages in which user-defined designations can be kept, and the list
// through which dialogs offer them by name.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "common/ZOTranslation.h"
#include <array>
#include <cstdint>

struct BDBSprache {
    const char* code; // ISO 639
    const char* name; // German message id (UTF-8)
};

// Fixed order: it is the order of the choices and of the language columns of
// a new translation memory. Not the program's own user-interface languages:
// Portuguese is missing, Swedish and Polish are extra.
inline constexpr std::array<BDBSprache, 12> BDBSprachen = {{
    {"de", PTR_("Deutsch")},
    {"en", PTR_("Englisch")},
    {"fr", PTR_("Französisch")},
    {"it", PTR_("Italienisch")},
    {"es", PTR_("Spanisch")},
    {"nl", PTR_("Niederländisch")},
    {"cs", PTR_("Tschechisch")},
    {"hu", PTR_("Ungarisch")},
    {"ro", PTR_("Rumänisch")},
    {"da", PTR_("Dänisch")},
    {"sv", PTR_("Schwedisch")},
    {"pl", PTR_("Polnisch")},
}};

// True when the code is one of the twelve (exact, case-sensitive).
bool IsSupportedLanguage(const wxString& code);

// Codes and names of the table, the names translated when the list is made.
class BDBSprachListe
{
public:
    BDBSprachListe();

    wxString GetCode(int32_t i) const;
    int32_t GetAnz() const { return int32_t(m_names.GetCount()); }
    const wxArrayString& GetNamen() const { return m_names; }
    const wxArrayString& GetCodes() const { return m_codes; }
    // Index of the code, -1 when it is no designation language.
    int32_t FindCode(const wxString& code) const;

    // The language a dialog returns; 0 after construction.
    int32_t m_selected = 0;

private:
    wxArrayString m_codes;
    wxArrayString m_names;
};
