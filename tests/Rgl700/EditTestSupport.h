// The edit of a placed element as the user starts it: an edit copy whose
// "Original" is the element, DoStartEdit on it, the dialog that opens driven
// by a function and ended with a code (wxID_OK, wxID_NO for "OK, ohne
// Zuweisen", wxID_CANCEL).
//
//   rgltest::Bearbeite(element, wxID_OK, [](wxDialog* dlg) { ... });
#pragma once

#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

#include <functional>

namespace rgltest
{

// Answer of the modal hook that lets the dialog run, drives it and ends it.
inline pelkotest::ModalAnswers::Answer Treibe(int code, std::function<void(wxDialog*)> treiben = {})
{
    return [code, treiben](wxDialog* shown) {
        if (treiben)
            treiben(shown);
        shown->CallAfter([shown, code] { shown->EndModal(code); });
        return static_cast<int>(wxID_NONE);
    };
}

// DoStartEdit's result; shown counts the dialogs that opened.
template <class T>
bool Bearbeite(T* element, int code, std::function<void(wxDialog*)> treiben = {}, size_t* shown = nullptr)
{
    d2aSmrtPtr<T> editCopy(static_cast<T*>(element->Clone(d2aCanvasObject::CloneSetOriginal)));
    pelkotest::ModalAnswers answers;
    answers.Then(Treibe(code, std::move(treiben)));
    const bool result = editCopy->DoStartEdit(0, 0);
    if (shown)
        *shown = answers.Shown();
    return result;
}

} // namespace rgltest
