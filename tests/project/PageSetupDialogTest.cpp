// The page-setup dialog driven as the user does: ranges of margins and page
// counts that follow paper and orientation, the field buttons at the caret
// of the field last worked in, the texts in stored form, the previews, and
// the undoable change of the drawing after OK.
#include "ImageCompare.h"
#include "MmHabitat.h"
#include "TestSupport.h"
#include "UserKeys.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPageSetup.h"
#include "project/ZoView.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/numformatter.h>
#include <wx/paper.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{

using Dialog = ZoPageSetupDialog;

d2aSmrtPtr<ZoDrawing> A4Drawing(std::int32_t orientation = ZoDrawing::Portrait)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("pages", pelkotest::MmHabitat());
    drawing->SetOrientation(orientation);
    return drawing;
}

wxString Text(Dialog& dialog, int id)
{
    return dialog.GetField(id)->GetValue();
}

void Type(Dialog& dialog, int id, const wxString& text)
{
    dialog.GetField(id)->SetValue(text);
}

// What OK does: every field validated (a refusal shows a message box),
// then the transfer.
int PageSetupOk(wxDialog* dialog)
{
    return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
}

// Whether OK accepts the dialog with the field at the value; a refusal is
// answered like the user does, by closing its message.
bool Accepts(Dialog& dialog, int id, const wxString& value)
{
    Type(dialog, id, value);
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    const bool accepted = dialog.Validate();
    EXPECT_EQ(answers.Shown(), accepted ? 0u : 1u) << value;
    return accepted;
}

void Choose(Dialog& dialog, bool landscape)
{
    dialog.GetOrientationChoice()->SetSelection(landscape ? 1 : 0);
    wxCommandEvent event(wxEVT_RADIOBOX, Dialog::ID_ORIENTATION);
    event.SetInt(landscape ? 1 : 0);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// Leaving a text field: its caret and selection are remembered.
void Leave(Dialog& dialog, int id)
{
    wxFocusEvent event(wxEVT_KILL_FOCUS, id);
    event.SetEventObject(dialog.GetField(id));
    dialog.GetField(id)->GetEventHandler()->ProcessEvent(event);
}

void Press(Dialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// A preview drawn into a bitmap of its size.
wxImage Paint(Dialog& dialog, int kind, const wxSize& size)
{
    Dialog::PrevCanvas* preview = dialog.GetPreview(kind);
    preview->SetClientSize(size);
    const wxSize client = preview->GetClientSize();
    wxBitmap bitmap(std::max(1, client.x), std::max(1, client.y), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    preview->OnDraw(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

// The black outline's box.
wxRect BlackBox(const wxImage& image)
{
    return pelkotest::PixelBox(image,
                               [](const unsigned char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; });
}

} // namespace

TEST(PageSetupDialog, MarginsAndDistancesReachHalfTheOrientedPage)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing(ZoDrawing::Landscape);
    Dialog dialog(nullptr, nullptr, drawing.Get());
    EXPECT_EQ(dialog.GetPaperChoice()->GetStringSelection(),
              wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4)->GetName());
    EXPECT_EQ(dialog.GetOrientationChoice()->GetSelection(), 1);
    EXPECT_EQ(Text(dialog, Dialog::ID_MARGIN_LEFT), wxNumberFormatter::ToString(7.0, 1));
    EXPECT_EQ(dialog.GetNotebook()->GetSelection(), 0);
    const wxString half = wxNumberFormatter::ToString(148.5, 1),
                   tenHalf = wxNumberFormatter::ToString(105.0, 1);
    EXPECT_TRUE(Accepts(dialog, Dialog::ID_MARGIN_LEFT, half));
    EXPECT_TRUE(Accepts(dialog, Dialog::ID_MARGIN_RIGHT, half));
    EXPECT_FALSE(Accepts(dialog, Dialog::ID_MARGIN_RIGHT, wxNumberFormatter::ToString(148.6, 1)));
    Type(dialog, Dialog::ID_MARGIN_RIGHT, "7");
    for (int id : {Dialog::ID_MARGIN_TOP, Dialog::ID_MARGIN_BOTTOM, Dialog::ID_HEADER_POSITION,
                   Dialog::ID_FOOTER_POSITION})
        EXPECT_TRUE(Accepts(dialog, id, tenHalf)) << id;
    EXPECT_FALSE(Accepts(dialog, Dialog::ID_MARGIN_TOP, wxNumberFormatter::ToString(105.1, 1)));
}

TEST(PageSetupDialog, OrientationCutsWhatNoLongerFits)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    Type(dialog, Dialog::ID_MARGIN_LEFT, "120");
    Choose(dialog, true);
    EXPECT_EQ(Text(dialog, Dialog::ID_MARGIN_LEFT), "120");
    Choose(dialog, false);
    EXPECT_EQ(Text(dialog, Dialog::ID_MARGIN_LEFT), "105");
}

TEST(PageSetupDialog, PageCountsFromOneToFifteen)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    EXPECT_EQ(Text(dialog, Dialog::ID_PAGES_X), "4");
    EXPECT_EQ(Text(dialog, Dialog::ID_PAGES_Y), "2");
    EXPECT_FALSE(Accepts(dialog, Dialog::ID_PAGES_X, "0"));
    EXPECT_FALSE(Accepts(dialog, Dialog::ID_PAGES_X, "16"));
    // 2.5 is refused for its mark: the message says that the count is whole.
    Type(dialog, Dialog::ID_PAGES_X, "2.5");
    wxString told;
    pelkotest::ModalAnswers answers;
    answers.Then([&told](wxDialog* box) {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(box))
            told = message->GetMessage();
        return int(wxID_OK);
    });
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(told, "Nur ganze Zahlen zwischen 1 und 15.");
    EXPECT_TRUE(Accepts(dialog, Dialog::ID_PAGES_X, "15"));
    EXPECT_TRUE(Accepts(dialog, Dialog::ID_PAGES_Y, "1"));
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetZoPageSetupDialogData().m_pagesX, 15);
    EXPECT_EQ(dialog.GetZoPageSetupDialogData().m_pagesY, 1);
}

// A page count is whole: a decimal mark typed with the keys stays in the
// field, so that OK refuses 1,5 rather than take 15 pages.
TEST(PageSetupDialog, DecimalMarkTypedIntoAPageCountIsRefused)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    dialog.Show();
    dialog.Raise();
    dialog.GetNotebook()->SetSelection(1);
    wxTextCtrl* pages = dialog.GetField(Dialog::ID_PAGES_Y);
    // Typed once the dialog is on screen and the field has the keyboard: on
    // a busy machine the window comes up late.
    ASSERT_TRUE(pelkotest::UserKeys::Focus(*pages));
    pages->SelectAll();
    pelkotest::UserKeys::Type("1,5");
    for (int i = 0; i < 400 && Text(dialog, Dialog::ID_PAGES_Y).length() < 3; ++i)
        pelkotest::UserKeys::Settle();
    EXPECT_EQ(Text(dialog, Dialog::ID_PAGES_Y), "1,5");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(answers.Shown(), 1u);
}

TEST(PageSetupDialog, MarginsInTheUsersNumberFormat)
{
    wxLocale german(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
    if (wxNumberFormatter::GetDecimalSeparator() != ',')
        GTEST_SKIP() << "no German locale";
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    Type(dialog, Dialog::ID_MARGIN_LEFT, "12,5");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetZoPageSetupDialogData().GetMarginTopLeft().x, 125);
    drawing->SetMargins(125, 100, 70, 100);
    Dialog again(nullptr, nullptr, drawing.Get());
    EXPECT_EQ(Text(again, Dialog::ID_MARGIN_LEFT), "12,5");
}

TEST(PageSetupDialog, FieldButtonsInsertAtTheRememberedCaret)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    // The drawing's texts in the form the user edits.
    EXPECT_EQ(Text(dialog, Dialog::ID_HEADER_LEFT + 1), "&[Datei]");
    EXPECT_EQ(Text(dialog, Dialog::ID_FOOTER_LEFT + 1), "&[Seite] / &[Seiten]");

    // "cd" selected from either end: a drag to the right or Shift+Right
    // leaves the caret behind the selection, a drag to the left before it.
    const int middle = Dialog::ID_HEADER_LEFT + 1;
    for (const auto& [anchor, caret] : {std::pair{2L, 4L}, std::pair{4L, 2L}}) {
        SCOPED_TRACE(caret);
        dialog.GetField(middle)->ChangeValue("abcdef");
        dialog.GetField(middle)->SetSelection(caret, anchor);
        ASSERT_EQ(dialog.GetField(middle)->GetStringSelection(), "cd");
        ASSERT_EQ(dialog.GetField(middle)->GetInsertionPoint(), caret);
        Leave(dialog, middle);
        Press(dialog, Dialog::ID_HEADER_BUTTON + HeaderFooterData::Datum);
        EXPECT_EQ(Text(dialog, middle), "ab&[Datum]ef");
        EXPECT_EQ(dialog.GetField(middle)->GetInsertionPoint(), 10);
        EXPECT_EQ(dialog.GetZoPageSetupDialogData().m_header.GetMiddle(), "ab$[Datum]ef");
    }
    // Buttons pressed one after another insert their fields in a row.
    Leave(dialog, middle);
    Press(dialog, Dialog::ID_HEADER_BUTTON + HeaderFooterData::Zeit);
    EXPECT_EQ(Text(dialog, middle), "ab&[Datum]&[Zeit]ef");

    // The right footer field was left last: a header button inserts nothing.
    Leave(dialog, Dialog::ID_FOOTER_RIGHT);
    Press(dialog, Dialog::ID_HEADER_BUTTON + HeaderFooterData::Seite);
    EXPECT_EQ(Text(dialog, middle), "ab&[Datum]&[Zeit]ef");
    Press(dialog, Dialog::ID_FOOTER_BUTTON + HeaderFooterData::Pfad);
    EXPECT_EQ(Text(dialog, Dialog::ID_FOOTER_RIGHT), "&[Pfad]");

    // Line breaks pasted with the keys go as soon as the toolkit has put
    // the text in; a "$" is kept as "$$"; Enter adds no line.
    dialog.Show();
    dialog.Raise();
    dialog.GetNotebook()->SetSelection(dialog.GetNotebook()->GetPageCount() - 1);
    wxTextCtrl* footer = dialog.GetField(Dialog::ID_FOOTER_LEFT);
    footer->SetFocus();
    footer->SelectAll();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("a\nb $"));
    wxTheClipboard->Close();
    wxUIActionSimulator().Char('V', wxMOD_CONTROL);
    for (int i = 0; i < 200 && Text(dialog, Dialog::ID_FOOTER_LEFT) != "ab $"; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(Text(dialog, Dialog::ID_FOOTER_LEFT), "ab $");
    EXPECT_EQ(dialog.GetZoPageSetupDialogData().m_footer.GetLeft(), "ab $$");
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    EXPECT_TRUE(dialog.GetField(Dialog::ID_FOOTER_LEFT)->GetEventHandler()->ProcessEvent(enter));
}

TEST(PageSetupDialog, PreviewsDrawPaperAndPageGrid)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    // A4 portrait in 280 x 300: an 80 % square of 224, the page 158 wide,
    // centred in it and drawn 5 pixels up and left of its shadow.
    const wxImage paper = Paint(dialog, 1, wxSize(280, 300));
    const wxRect page = BlackBox(paper);
    EXPECT_NEAR(page.x, 28 + 33 - 5, 1);
    EXPECT_NEAR(page.y, 38 - 5, 1);
    EXPECT_NEAR(page.width, 158, 1);
    EXPECT_NEAR(page.height, 224, 1);
    // Landscape, 3 x 2 pages: every cell has its number at its top left.
    Choose(dialog, true);
    Type(dialog, Dialog::ID_PAGES_X, "3");
    const wxImage grid = Paint(dialog, 2, wxSize(450, 285));
    const wxRect frame = BlackBox(grid);
    EXPECT_NEAR(double(frame.width) / frame.height, 3 * 297.0 / (2 * 210.0), 0.05);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            bool text = false;
            const int x0 = frame.x + c * frame.width / 3 + 3, y0 = frame.y + r * frame.height / 2 + 1;
            for (int y = y0; y < y0 + 12 && !text; ++y)
                for (int x = x0; x < x0 + 10 && !text; ++x)
                    text = IsBlack(grid, x, y);
            EXPECT_TRUE(text) << "cell " << r * 3 + c + 1;
        }
    // The header preview follows the text as typed: more ink on the page.
    const wxSize strip(900, 300);
    auto darkPixels = [&] {
        const wxImage image = Paint(dialog, 3, strip);
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetRed(x, y) < 200 ? 1 : 0;
        return count;
    };
    const int before = darkPixels();
    Type(dialog, Dialog::ID_HEADER_LEFT, "Anlage &[Seite]");
    EXPECT_GT(darkPixels(), before + 20);
    // No paper: no page, nothing divided by zero.
    dialog.GetPaperChoice()->SetSelection(wxNOT_FOUND);
    EXPECT_TRUE(BlackBox(Paint(dialog, 1, wxSize(280, 300))).IsEmpty());
    EXPECT_TRUE(BlackBox(Paint(dialog, 3, wxSize(0, 0))).IsEmpty());
}

TEST(PageSetupDialog, OkMakesAnUndoableChangeAndCancelNone)
{
    struct ViewDocument : d2aCanvasDocument {
        using d2aCanvasDocument::SetDrawing;
    };
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    drawing->CreateCommandProcessor();
    d2aSmrtPtr<ViewDocument> document = new ViewDocument;
    document->SetDrawing(drawing.Get());
    d2aSmrtPtr<ZoView> view = new ZoView;
    view->SetDocument(document.Get());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pages");
    auto* canvas = new ZoViewCanvas(view.Get(), new ZoDrawingPart(300, 200), frame, wxSize(300, 200));
    const ZoDrawing::PageSetup before = drawing->GetPageSetup();
    ZoPageSetupDialogData record;

    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dialog = static_cast<Dialog*>(d);
        Type(*dialog, Dialog::ID_MARGIN_LEFT, "20");
        Choose(*dialog, true);
        return wxID_CANCEL;
    });
    EXPECT_FALSE(Dialog::EditPageSetup(frame, record, view.Get()));
    EXPECT_EQ(drawing->GetPageSetup(), before);
    EXPECT_EQ(record.GetMarginTopLeft(), ZoPageSetupDialogData().GetMarginTopLeft());

    answers.Then([](wxDialog* d) {
        auto* dialog = static_cast<Dialog*>(d);
        Choose(*dialog, true);
        Type(*dialog, Dialog::ID_PAGES_Y, "3");
        return PageSetupOk(d);
    });
    EXPECT_TRUE(Dialog::EditPageSetup(frame, record, view.Get()));
    EXPECT_EQ(drawing->GetOrientation(), ZoDrawing::Landscape);
    EXPECT_EQ(drawing->GetPagesY(), 3);
    EXPECT_EQ(record.m_pagesY, 3);
    EXPECT_EQ(record.GetPaperSize(), wxSize(210, 297));
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 4 * 283 * 100 + 1000);
    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(drawing->GetPageSetup(), before);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 4 * 196 * 100 + 1000);
    EXPECT_EQ(answers.Remaining(), 0u);
    view->SetDisplayWindow(nullptr);
    // The page-settings step holds its drawing, whose history holds it; the
    // view and its document hold each other until the view closes.
    drawing->GetCanvasCommandProcessor()->ClearCommands();
    view->Close(true);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(PageSetupDialog, HeaderAndFooterFieldsShareTheLeftFieldsHeight)
{
    d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
    Dialog dialog(nullptr, nullptr, drawing.Get());
    dialog.Show();
    for (int page : {2, 3}) {
        dialog.GetNotebook()->SetSelection(size_t(page));
        for (int i = 0; i < 5; ++i) {
            wxTheApp->Yield();
            wxTheApp->ProcessIdle();
        }
        const int first = page == 2 ? Dialog::ID_HEADER_LEFT : Dialog::ID_FOOTER_LEFT;
        const wxRect left = dialog.GetField(first)->GetRect();
        EXPECT_GE(left.height, dialog.FromDIP(80)) << page;
        for (int i = 1; i < 3; ++i) {
            const wxRect field = dialog.GetField(first + i)->GetRect();
            EXPECT_EQ(field.height, left.height) << page << " " << i;
            EXPECT_EQ(field.y, left.y) << page << " " << i;
        }
    }
    dialog.Hide();
}

TEST(PageSetupDialog, APageWithinAMillimetreOfAPaperSelectsIt)
{
    struct Case {
        double width, height;
        wxPaperSize paper;
        wxSize stored;
    };
    const Case cases[] = {{209.6, 296.5, wxPAPER_A4, wxSize(210, 297)},
                          {210.9, 297.9, wxPAPER_A4, wxSize(210, 297)},
                          {296.2, 419.3, wxPAPER_A3, wxSize(297, 420)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        d2aSmrtPtr<ZoDrawing> drawing = A4Drawing();
        drawing->SetPageSize(c.width, c.height);
        Dialog dialog(nullptr, nullptr, drawing.Get());
        EXPECT_EQ(dialog.GetPaperChoice()->GetStringSelection(),
                  wxThePrintPaperDatabase->FindPaperType(c.paper)->GetName());
        ASSERT_TRUE(dialog.TransferDataFromWindow());
        EXPECT_EQ(dialog.GetZoPageSetupDialogData().GetPaperSize(), c.stored);
    }
}
