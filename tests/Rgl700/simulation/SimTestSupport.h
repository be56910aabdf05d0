// What the simulation tests share: message boxes answered with OK while
// their texts are kept.
#pragma once

#include "TestSupport.h"

#include <wx/event.h>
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

// A wheel turned by rotation (a notch is 120 away from the user, -120
// towards), Ctrl held or not.
inline wxMouseEvent WheelEvent(int rotation, bool control)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.SetControlDown(control);
    return wheel;
}

inline wxKeyEvent KeyEvent(wxEventType type, int code)
{
    wxKeyEvent key(type);
    key.m_keyCode = code;
    return key;
}

} // namespace simtest
