/*
 * Writes the pairs out as a gettext MO image and lets wxWidgets load it through a loader that
 * serves memory instead of files. The constructor sets loader and language before AddCatalog,
 * which needs both to fetch the catalog.
 */
#include "TestCatalog.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdint>

namespace pelkotest
{

namespace
{

void Put32(std::string& out, uint32_t v)
{
    // Lowest byte first: 0x950412de goes out as de 12 04 95.
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The bytes of a gettext catalog file holding the entries.
std::string BuildMo(std::vector<std::pair<std::string, std::string>> entries)
{
    entries.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
    // Gettext expects sorted ids; the empty id, whose text names the charset, comes first.
    std::sort(entries.begin(), entries.end());
    const uint32_t n = uint32_t(entries.size());
    // Seven header words take 28 bytes and each table 8 per entry: for n = 2 the tables start at
    // 28 and 44, the strings at 60.
    const uint32_t origTable = 28, transTable = origTable + 8 * n;
    std::string head, strings;
    uint32_t pos = transTable + 8 * n;
    std::string origIndex, transIndex;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& e : entries) {
            const std::string& s = pass == 0 ? e.first : e.second;
            Put32(pass == 0 ? origIndex : transIndex, uint32_t(s.size()));
            // Offsets count from the start of the file, and lengths leave out the closing NUL.
            Put32(pass == 0 ? origIndex : transIndex, pos + uint32_t(strings.size()));
            strings += s;
            strings.push_back('\0');
        }
    }
    Put32(head, 0x950412de);
    Put32(head, 0);
    Put32(head, n);
    Put32(head, origTable);
    Put32(head, transTable);
    Put32(head, 0);
    Put32(head, transTable + 8 * n);
    return head + origIndex + transIndex + strings;
}

class MemoryLoader : public wxTranslationsLoader
{
public:
    explicit MemoryLoader(std::string mo) : m_mo(std::move(mo)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        // The buffer only points into m_mo, so the loader must outlive its use.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_mo.data(), m_mo.size()),
                                            domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString langs;
        langs.Add("fr");
        return langs;
    }

private:
    std::string m_mo;
};

} // namespace

TestCatalog::TestCatalog(const std::vector<std::pair<std::string, std::string>>& entries)
{
    auto* translations = new wxTranslations;
    translations->SetLoader(new MemoryLoader(BuildMo(entries)));
    translations->SetLanguage("fr");
    // Set takes ownership; the destructor's Set(nullptr) deletes the object and its loader.
    wxTranslations::Set(translations);
    translations->AddCatalog("pelkotest");
}

TestCatalog::~TestCatalog()
{
    wxTranslations::Set(nullptr);
}

} // namespace pelkotest
