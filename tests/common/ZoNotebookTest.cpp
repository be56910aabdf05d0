#include "common/ZoNotebook.h"
#include "NotebookTabs.h"
#include "ToolkitMessages.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <memory>

namespace
{

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

// A dialog with a notebook whose row of six tabs is far wider than its
// pages, as the device settings of a controller with every bus.
struct BookDialog {
    std::unique_ptr<wxDialog> dialog;
    wxNotebook* book = nullptr;

    BookDialog(bool ours, const wxSize& size)
        : dialog(std::make_unique<wxDialog>(nullptr, wxID_ANY, "Geräteeinstellungen"))
    {
        book = ours ? new ZoNotebook(dialog.get(), wxID_ANY, wxDefaultPosition, size)
                    : new wxNotebook(dialog.get(), wxID_ANY, wxDefaultPosition, size);
        for (const char* text : {"Allgemein", "CAN-Bus", "CAN-Bus2", "SX-Bus", "M-Bus", "Modbus"}) {
            auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxSize(160, 120));
            book->AddPage(page, wxString::FromUTF8(text));
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(book, 1, wxEXPAND | wxALL, 5);
        dialog->SetSizerAndFit(sizer);
        dialog->Show();
        Settle();
    }
    size_t Hidden() const
    {
        size_t hidden = 0;
        for (size_t n = 0; n < book->GetPageCount(); ++n)
            hidden += !pelkotest::TabShown(*book, n);
        return hidden;
    }
    // Every page chosen in turn and painted before the row is laid out
    // again, as a loaded machine paints it: the messages the toolkit gave.
    int MessagesWhileChoosing()
    {
        pelkotest::ToolkitMessageCount messages;
        for (size_t n = 0; n < book->GetPageCount(); ++n) {
            book->SetSelection(n);
            book->Refresh();
            book->Update();
            Settle();
        }
        return messages.Count();
    }
};

TEST(ZoNotebook, ARowOfTabsWiderThanThePagesIsWholeInSightAndChosenWithoutAWarning)
{
    // The toolkit's own notebook scrolls such a row and warns when a tab
    // from out of sight is chosen.
    BookDialog plain(false, wxDefaultSize);
    EXPECT_GT(plain.Hidden(), 0u);
    EXPECT_GT(plain.MessagesWhileChoosing(), 0);

    for (const wxSize size : {wxDefaultSize, wxSize(170, -1)}) {
        BookDialog ours(true, size);
        EXPECT_EQ(ours.Hidden(), 0u) << size.x;
        EXPECT_EQ(ours.MessagesWhileChoosing(), 0) << size.x;
        for (size_t n = 0; n < ours.book->GetPageCount(); ++n)
            EXPECT_TRUE(pelkotest::TabShown(*ours.book, n)) << n << " chosen last";
        EXPECT_GE(ours.book->GetSize().x, static_cast<ZoNotebook*>(ours.book)->TabRowWidth());
    }
}

} // namespace
