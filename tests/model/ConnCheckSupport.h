// What the connection-check tests of both controller families share: an
// element's pin of a class, the wires of a drawing and the confirmation
// asked before a check with errors goes on.
#pragma once

#include "TestSupport.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aWirePolylineL.h>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

namespace conntest
{

// The element's first pin of a class (any class without); a failure of the
// test when it has none.
inline ZocoPin* ErsterPin(const d2aCanvasObject& element, d2aPinClass* klasse = nullptr)
{
    for (const d2aCanvasObjectPtr& kind : *element.GetChildObjectList()) {
        auto* pin = wxDynamicCast(kind.Get(), ZocoPin);
        if (pin && (!klasse || pin->GetPinClass() == klasse))
            return pin;
    }
    ADD_FAILURE() << "no pin";
    return nullptr;
}

// The wires among the root's children that are not released.
inline int DrahtAnzahl(const d2aCanvasObject& root)
{
    int n = 0;
    for (const d2aCanvasObjectPtr& kind : *root.GetChildObjectList())
        n += wxDynamicCast(kind.Get(), d2aWirePolylineL) && !kind->GetRelease();
    return n;
}

// confirm() asks once in a message box titled "Fehler" with the text frage,
// and goes on only when the user confirms.
template <class Confirm> void ExpectConfirmAsks(Confirm&& confirm, const wxString& frage)
{
    for (int antwort : {wxID_CANCEL, wxID_OK}) {
        pelkotest::ModalAnswers antworten;
        wxString gezeigt;
        antworten.Then([&](wxDialog* d) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(d))
                gezeigt = box->GetMessage();
            return antwort;
        });
        EXPECT_EQ(confirm(), antwort == wxID_OK);
        ASSERT_EQ(antworten.Shown(), 1u);
        EXPECT_EQ(antworten.Titles()[0], "Fehler");
        EXPECT_EQ(gezeigt, frage);
    }
}

} // namespace conntest
