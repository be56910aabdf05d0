// The errors the framework reported, as tests read them.
#pragma once

#include <derav2a/general/d2aGeneralGlobal.h>

#include <string>
#include <vector>

namespace pelkotest
{

// The raw messages reported so far, oldest first; the list is emptied.
inline std::vector<wxString> TakeReportedMessages()
{
    std::vector<wxString> texts;
    for (const d2aError& error : d2aGeneralGlobal::GetErrors())
        texts.push_back(error.GetRawMessage());
    TheGeneralGlobal->ClearErrors();
    return texts;
}

// Whether a raw message reported so far holds the fragment.
inline bool ReportedContaining(const std::string& fragment)
{
    for (const d2aError& error : d2aGeneralGlobal::GetErrors())
        if (error.GetRawMessage().ToStdString().find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace pelkotest
