// What the simulation tests share: message boxes answered with OK while
// their texts are kept.
#pragma once

#include "TestSupport.h"

#include <wx/msgdlg.h>

#include <string>
#include <vector>

namespace simtest
{

// Keeps the message of the box it answers (with OK) in texte.
inline pelkotest::ModalAnswers::Answer MerkeBox(std::vector<std::string>& texte)
{
    return [&texte](wxDialog* d) {
        auto* box = dynamic_cast<wxMessageDialogBase*>(d);
        texte.push_back(box ? box->GetMessage().utf8_string() : std::string("?"));
        return int(wxID_OK);
    };
}

} // namespace simtest
