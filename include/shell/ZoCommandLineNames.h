// The file names the program was started with, as the bytes they are. The
// window library reads its arguments in the locale's codeset before the
// program runs, and under the C locale it made "KÃ¼hlhaus.pdw" of a name
// that the file system holds as UTF-8, a file that does not exist.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class ZoCommandLineNames
{
public:
    // From the program's entry, before the window library reads them.
    static void Keep(int argc, char** argv);
    // The file name an argument of the library's parser stands for, spelt
    // as the program spells file names; the argument as it is when no
    // argument of the start reads as it.
    static wxString FileName(const wxString& argument);

private:
    static std::vector<std::string>& Kept();
};
