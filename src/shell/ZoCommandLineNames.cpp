#include "shell/ZoCommandLineNames.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/intl.h>
#include <wx/strconv.h>

std::vector<std::string>& ZoCommandLineNames::Kept()
{
    static std::vector<std::string> kept;
    return kept;
}

void ZoCommandLineNames::Keep(int argc, char** argv)
{
    Kept().clear();
    for (int i = 1; i < argc && argv[i]; ++i)
        Kept().emplace_back(argv[i]);
}

wxString ZoCommandLineNames::FileName(const wxString& argument)
{
    // However the library read them: the locale's codeset, UTF-8, or byte
    // for byte where the codeset is ASCII.
    const wxCSConv locale(wxLocale::GetSystemEncodingName());
    const wxMBConv* const readings[] = {&locale, &wxConvUTF8, &wxConvISO8859_1};
    for (const std::string& bytes : Kept())
        for (const wxMBConv* reading : readings)
            if (wxString(bytes.c_str(), *reading) == argument)
                return d2aFileNameFromBytes(bytes.c_str());
    return argument;
}
