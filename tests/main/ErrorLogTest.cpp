// The error log of the generation dialog as the user first sees it: the
// check of a drawing with faults opens the dialog on "Fehlerprotokoll", and
// every line of the report shows whole, without the user widening the
// window to read it.
#include "GestureJourney.h"

#include "model/ZoDialogErzeug.h"
#include "shell/FrameApp.h"

#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using programtest::ProgramDriver;

namespace
{

class ErrorLog : public programtest::GestureJourney
{
};

TEST_F(ErrorLog, ShowsItsLinesWholeAtOnce)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(1));
    // Blocks with their obligatory inputs unwired: errors and warnings
    // with the longest lines the check writes.
    const wxPoint2DDouble mid = Middle();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(PlaceEntry(i == 1 ? "Vergleichsfunktion" : "Heizkreisregelung",
                               mid + wxPoint2DDouble((i - 1) * 9000, 0)));
    bool seen = false;
    pelkotest::ModalAnswers answers;
    answers.Then(Driven([&](wxDialog& dialog) {
        seen = true;
        ProgramDriver::Settle(20);
        m_drive.Shot("error-log-first-shown", &dialog);
        auto* generate = dynamic_cast<ZoDialogErzeug*>(&dialog);
        ASSERT_TRUE(generate) << "not the generation dialog";
        wxTextCtrl* log = generate->GetFehlerText();
        ASSERT_TRUE(log && log->IsShownOnScreen()) << "the dialog does not open on its error log";
        const wxString text = log->GetValue();
        ASSERT_NE(text.find("Fehler"), wxString::npos) << text;
        const int room = log->GetClientSize().x;
        for (const wxString& line : wxSplit(text, '\n', '\0'))
            EXPECT_LE(log->GetTextExtent(line).x + log->FromDIP(8), room)
                << "cut at " << room << " pixels: " << line.utf8_string();
        EXPECT_TRUE(wxDisplay(&dialog).GetClientArea().Contains(dialog.GetScreenRect()))
            << "the dialog grew off the screen";
        EndDialogBy(dialog, Ending::Cancel);
    }));
    Menu(ID_EXPORT_FUNKTIONSDATEN);
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    ProgramDriver::Settle(30);
    EXPECT_TRUE(seen) << "Funktionsdaten showed no dialog";
    CloseDeviceProject();
}

} // namespace
