// Loads the program's catalogs from the folder the build writes them to
// (<folder>/<language>/LC_MESSAGES/<domain>.mo), for tests that read what a
// user of that language sees.
#pragma once

#include <wx/translation.h>

namespace pelkotest
{

class BuiltCatalogLoader : public wxTranslationsLoader
{
public:
    explicit BuiltCatalogLoader(const wxString& folder) : m_folder(folder) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override
    {
        return wxMsgCatalog::CreateFromFile(m_folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo",
                                            domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return {}; }

private:
    wxString m_folder;
};

} // namespace pelkotest
