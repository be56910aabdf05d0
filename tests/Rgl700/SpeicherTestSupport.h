// Files of the translation memory for dialog tests: the bytes of a file in
// the memory's form (byte-order mark, UTF-16 little-endian, CR LF), and
// program settings in portable mode inside a temporary folder, where the
// recently used designations file lives.
#pragma once

#include "TempDir.h"
#include "common/ConfigPelko.h"

#include <wx/filename.h>
#include <wx/strconv.h>

#include <string>
#include <vector>

namespace rgltest
{

inline std::string Utf16Datei(const std::vector<wxString>& lines)
{
    std::string bytes = "\xFF\xFE";
    wxCSConv conv(wxFONTENCODING_UTF16LE);
    for (const wxString& line : lines) {
        const wxString text = line + "\r\n";
        size_t len = 0;
        const wxCharBuffer buf = conv.cWC2MB(text.wc_str(), text.length(), &len);
        bytes.append(buf.data(), len);
    }
    return bytes;
}

// Settings made on construction and dropped on destruction.
class PortableSettings
{
public:
    PortableSettings()
    {
        wxFileName::Mkdir(Cfg());
        pelkotest::TempDir::Put(Cfg() + "/UseLocalCfg.ini", "");
        ConfigPelko::SetFolders({Cfg(), m_dir.Path("etc")});
        ConfigPelko::Create();
        ConfigPelko::Get()->SetLanguageIso639("de");
    }
    ~PortableSettings()
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    std::string Cfg() const { return m_dir.Path("cfg"); }
    std::string Path(const std::string& name) const { return m_dir.Path(name); }
    // The recently used designations file with these lines.
    void Speicher(const std::vector<wxString>& lines) const
    {
        pelkotest::TempDir::Put(Cfg() + "/LastDesignations.csv", Utf16Datei(lines));
    }

private:
    pelkotest::TempDir m_dir;
};

} // namespace rgltest
