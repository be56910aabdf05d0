#include "common/ZoValidators.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{

// A frame with one text field carrying a copy of the validator.
struct Field {
    explicit Field(const wxValidator& validator)
        : frame(new wxFrame(nullptr, wxID_ANY, "f")), text(new wxTextCtrl(frame, wxID_ANY))
    {
        text->SetValidator(validator);
        frame->Show(); // the warning balloon needs a shown window
    }
    ~Field() { frame->Destroy(); }

    wxValidator& Validator() { return *text->GetValidator(); }
    void LoseFocus()
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, text->GetId());
        event.SetEventObject(text);
        text->GetEventHandler()->ProcessEvent(event);
    }
    // The text shown by an open warning balloon of the field, if any.
    wxString BalloonText() const
    {
        wxString found;
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            if (auto* label = wxDynamicCast(w, wxStaticText);
                label && wxDynamicCast(w->GetParent(), wxPopupWindow))
                found += label->GetLabel() + "|";
            for (wxWindow* child : w->GetChildren())
                walk(child);
        };
        walk(frame);
        return found;
    }

    wxFrame* frame;
    wxTextCtrl* text;
};

} // namespace

TEST(ZOUhrValidator, TextToValue)
{
    struct Case {
        const char* text;
        int32_t minutes; // -1: fails
    };
    const Case cases[] = {
        {"7", 420},
        {"7:30", 450},
        {"24:00", 1440},
        {"24", 1440},
        {":30", 30},
        {"7:", 420},
        {"0", 0},
        {"00:00", 0},
        {"24:01", -1},
        {"25:00", -1},
        {"7:5", -1},
        {"7:60", -1},
        {"7:300", -1},
        {"", -1},
        {"-1", -1},
        {" 7", -1},
        {"7:3a", -1},
        {"1:00:00", -1},
        {"99999999999999999999", -1},
    };
    ZOUhrValidator validator(wxFILTER_INCLUDE_CHAR_LIST, nullptr);
    for (const Case& c : cases) {
        int32_t minutes = -7;
        const bool ok = validator.TextToValue(c.text, minutes);
        EXPECT_EQ(ok, c.minutes >= 0) << c.text;
        EXPECT_EQ(minutes, ok ? c.minutes : -7) << c.text;
    }
    validator.SetRange(60, 120);
    int32_t minutes = 0;
    EXPECT_FALSE(validator.TextToValue("0:59", minutes));
    EXPECT_TRUE(validator.TextToValue("2", minutes));
    EXPECT_FALSE(validator.TextToValue("2:01", minutes));
}

TEST(ZOUhrValidator, TextsAndRangeMessage)
{
    ZOUhrValidator validator(wxFILTER_NONE, nullptr);
    EXPECT_EQ(validator.ValueToText(450), "07:30");
    EXPECT_EQ(validator.ValueToText(1440), "24:00");
    EXPECT_EQ(ZORangeMessage(validator.GetMinText(), validator.GetMaxText()),
              "Wert muss zwischen 00:00 und 24:00 liegen.");
}

TEST(ZOUhrValidator, FocusLossNormalisesAndKeepsModifiedMark)
{
    Field field(ZOUhrValidator(wxFILTER_NONE, nullptr));
    field.text->ChangeValue("7");
    field.text->MarkDirty();
    field.LoseFocus();
    EXPECT_EQ(field.text->GetValue(), "07:00");
    EXPECT_TRUE(field.text->IsModified());

    field.text->ChangeValue("7:5");
    field.text->DiscardEdits();
    field.LoseFocus();
    EXPECT_EQ(field.text->GetValue(), "7:5");
    EXPECT_FALSE(field.text->IsModified());
}

TEST(ZOUhrValidator, TransfersMinutes)
{
    int32_t minutes = 450;
    Field field(ZOUhrValidator(wxFILTER_NONE, &minutes));
    EXPECT_TRUE(field.Validator().TransferToWindow());
    EXPECT_EQ(field.text->GetValue(), "07:30");

    field.text->ChangeValue("8");
    EXPECT_TRUE(field.Validator().TransferFromWindow());
    EXPECT_EQ(minutes, 480);

    field.text->ChangeValue("25");
    EXPECT_FALSE(field.Validator().TransferFromWindow());
    EXPECT_EQ(minutes, 480);
}

namespace
{

double Luminance(const wxColour& colour)
{
    const auto channel = [](unsigned char c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) +
           0.0722 * channel(colour.Blue());
}

// The contrast of two colours as the accessibility guidelines measure it
// (1 to 21; 4.5 for normal text).
double Contrast(const wxColour& one, const wxColour& other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The screen's pixels of a rectangle.
wxImage ScreenPixels(const wxRect& rect)
{
    wxBitmap bitmap(rect.GetSize());
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

} // namespace

// The balloon of a refused value is read on screen: each of its texts lies
// whole on the screen and inside the balloon, in a colour that stands out
// from the balloon's own.
TEST(ZOUhrValidator, TheWarningBalloonIsReadable)
{
    Field field(ZOUhrValidator(wxFILTER_NONE, nullptr));
    field.frame->SetPosition(wxPoint(0, 0));
    field.text->ChangeValue("24:01");
    EXPECT_FALSE(field.Validator().Validate(field.frame));
    wxPopupWindow* balloon = nullptr;
    std::vector<wxStaticText*> labels;
    for (int i = 0; i < 100 && labels.empty(); ++i) {
        wxYield();
        wxMilliSleep(10);
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            if (auto* label = wxDynamicCast(w, wxStaticText); label && label->IsShownOnScreen()) {
                if (auto* popup = wxDynamicCast(w->GetParent(), wxPopupWindow)) {
                    balloon = popup;
                    labels.push_back(label);
                }
            }
            for (wxWindow* child : w->GetChildren())
                walk(child);
        };
        walk(field.frame);
    }
    ASSERT_TRUE(balloon) << "no balloon";
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    const wxRect whole = balloon->GetScreenRect();
    for (wxStaticText* label : labels) {
        const wxRect rect = label->GetScreenRect();
        EXPECT_TRUE(screen.Contains(rect)) << label->GetLabel() << " lies partly off the screen";
        EXPECT_TRUE(whole.Contains(rect)) << label->GetLabel() << " lies partly outside the balloon";
        // The balloon's colour is the label's most frequent pixel, the
        // text's the one farthest from it.
        const wxImage pixels = ScreenPixels(rect.Intersect(screen));
        std::map<unsigned long, int> counts;
        for (int y = 0; y < pixels.GetHeight(); ++y)
            for (int x = 0; x < pixels.GetWidth(); ++x)
                ++counts[(unsigned long)(pixels.GetRed(x, y)) << 16 | pixels.GetGreen(x, y) << 8 |
                         pixels.GetBlue(x, y)];
        ASSERT_FALSE(counts.empty());
        const auto ground = std::max_element(
            counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        const wxColour back((ground->first >> 16) & 0xFF, (ground->first >> 8) & 0xFF, ground->first & 0xFF);
        double best = 1;
        for (const auto& [rgb, count] : counts)
            best =
                std::max(best, Contrast(back, wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
        EXPECT_GE(best, 4.5) << label->GetLabel() << " on " << back.GetAsString(wxC2S_HTML_SYNTAX);
    }
}

TEST(ZOUhrValidator, ValidateWarnsKeepsTextAndSkipsDisabledOrHiddenField)
{
    Field field(ZOUhrValidator(wxFILTER_NONE, nullptr));
    field.text->ChangeValue("24:01");
    EXPECT_FALSE(field.Validator().Validate(field.frame));
    EXPECT_EQ(field.text->GetValue(), "24:01");
    EXPECT_NE(field.BalloonText().Find("Wert muss zwischen 00:00 und 24:00 liegen."), wxNOT_FOUND)
        << field.BalloonText();
    EXPECT_NE(field.BalloonText().Find(wxString::FromUTF8("Ungültige Eingabe")), wxNOT_FOUND);

    field.text->Disable();
    EXPECT_TRUE(field.Validator().Validate(field.frame));
    field.text->Enable();
    // Hidden by its dialog's layout, the field cannot be mended: it passes.
    field.text->Hide();
    EXPECT_TRUE(field.Validator().Validate(field.frame));
    field.text->Show();
    field.text->ChangeValue("9:15");
    EXPECT_TRUE(field.Validator().Validate(field.frame));
    EXPECT_EQ(field.text->GetValue(), "09:15");
}

TEST(ZOIntValidator, RangeAndNormalForm)
{
    ZOIntValidator proto;
    proto.SetRange(0, 32767);
    Field field(proto);
    auto& validator = dynamic_cast<ZOIntValidator&>(field.Validator());
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"0", true},    {"32767", true}, {"32768", false}, {"-1", false},
                          {"12a", false}, {"", false},     {"1.5", false},   {"99999999999999999999", false}};
    for (const Case& c : cases) {
        field.text->ChangeValue(c.text);
        EXPECT_EQ(validator.IsValueValid(), c.valid) << c.text;
        EXPECT_EQ(validator.Validate(field.frame), c.valid) << c.text;
    }
    // 2.5 is refused for its mark: the balloon says that whole numbers only
    // are taken.
    EXPECT_EQ(validator.RangeMessage(), "Nur ganze Zahlen zwischen 0 und 32767.");
    field.text->ChangeValue("2.5");
    EXPECT_FALSE(validator.Validate(field.frame));
    EXPECT_NE(field.BalloonText().Find("Nur ganze Zahlen zwischen 0 und 32767."), wxNOT_FOUND)
        << field.BalloonText();
    EXPECT_EQ(validator.NormalizeString("0042"), "42");
    EXPECT_EQ(validator.NormalizeString("x"), "");
    // Transfers never touch the field.
    field.text->ChangeValue("abc");
    EXPECT_TRUE(validator.TransferToWindow());
    EXPECT_TRUE(validator.TransferFromWindow());
    EXPECT_EQ(field.text->GetValue(), "abc");
}

TEST(ZOFloatingPointValidator, GermanLocaleNormalisesWithComma)
{
    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        ZOFloatingPointValidator proto;
        proto.SetRange(-99.99, 24.99);
        proto.SetPrecision(2);
        Field field(proto);
        auto& validator = dynamic_cast<ZOFloatingPointValidator&>(field.Validator());
        EXPECT_EQ(validator.GetPrecision(), 2u);

        field.text->ChangeValue("3,5");
        field.text->MarkDirty();
        field.LoseFocus();
        EXPECT_EQ(field.text->GetValue(), "3,50");
        EXPECT_TRUE(field.text->IsModified());

        struct Case {
            const char* text;
            bool valid;
        };
        const Case cases[] = {{"24,99", true}, {"-99,99", true}, {"25", false},  {"24,991", false},
                              {"3.5", true},   {"3.5,1", false}, {"nan", false}, {"", false}};
        for (const Case& c : cases) {
            field.text->ChangeValue(c.text);
            EXPECT_EQ(validator.IsValueValid(), c.valid) << c.text;
        }
        EXPECT_EQ(ZORangeMessage(validator.GetMinText(), validator.GetMaxText()),
                  "Wert muss zwischen -99,99 und 24,99 liegen.");
        // The full stop is a decimal mark as well: no field groups digits,
        // so a text with two marks is refused whole.
        EXPECT_EQ(validator.NormalizeString("3.5"), "3,50");
        EXPECT_EQ(validator.NormalizeString("1.234,5"), "");
    });
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 missing";
}

TEST(ZOFloatingPointValidator, CLocaleAndValidateRewrites)
{
    ZOFloatingPointValidator proto;
    proto.SetRange(0, 100);
    proto.SetPrecision(1);
    Field field(proto);
    field.text->ChangeValue("7");
    EXPECT_TRUE(field.Validator().Validate(field.frame));
    EXPECT_EQ(field.text->GetValue(), "7.0");

    // A copy keeps range and precision.
    std::unique_ptr<wxObject> copy(field.Validator().Clone());
    auto* clone = dynamic_cast<ZOFloatingPointValidator*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetMaxText(), "100.0");
}

// The heat meter's kilowatt hours take one decimal: a second one is never
// rounded away, neither when the field is left nor at OK, where it is
// refused with a message that says so.
TEST(ZOFloatingPointValidator, ADecimalTooManyIsRefusedNotRounded)
{
    ZOFloatingPointValidator proto;
    proto.SetRange(0, 999.9);
    proto.SetPrecision(1);
    Field field(proto);
    auto& validator = dynamic_cast<ZOFloatingPointValidator&>(field.Validator());
    field.text->ChangeValue("12.34");
    field.LoseFocus();
    EXPECT_EQ(field.text->GetValue(), "12.34") << "leaving the field rounded it";
    for (const char* refused : {"12.36", "12.34", "0.05"}) {
        field.text->ChangeValue(refused);
        EXPECT_FALSE(validator.IsValueValid()) << refused;
        EXPECT_FALSE(validator.Validate(field.frame)) << refused;
        EXPECT_EQ(field.text->GetValue(), refused) << "the refused text was rewritten";
        EXPECT_NE(field.BalloonText().Find(ZODecimalsMessage("0.0", "999.9", 1)), wxNOT_FOUND)
            << field.BalloonText();
    }
    field.text->ChangeValue("1000.1");
    EXPECT_EQ(validator.RangeMessage(), ZORangeMessage("0.0", "999.9")) << "beyond the range";
    EXPECT_EQ(ZODecimalsMessage("0.0", "999.9", 1),
              "Wert muss zwischen 0.0 und 999.9 liegen, mit höchstens 1 Nachkommastelle(n).");
    field.text->ChangeValue("12.3");
    EXPECT_TRUE(validator.Validate(field.frame));
    EXPECT_EQ(field.text->GetValue(), "12.3");
}

TEST(ZONumberValidator, OtherWindowsAssertAndFail)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    auto* box = new wxCheckBox(frame, wxID_ANY, "c");
    box->SetValidator(ZOIntValidator());
    {
        pelkotest::ExpectAsserts expect;
        EXPECT_FALSE(box->GetValidator()->Validate(frame));
        EXPECT_TRUE(expect.Saw("Can only be used with wxTextCtrl or wxComboBox"));
    }
    frame->Destroy();
}

// Every kind of number field of the program's dialogs with the same rule:
// a blank or a plus sign is a character no number has, wherever it stands,
// and is told as such; a text longer than the field takes is refused, never
// cut to what fits; the time of day tells its form where the form is wrong.
TEST(ZONumberValidator, EveryKindTellsWhatIsWrong)
{
    ZOIntValidator mwh;
    mwh.SetRange(0, 32767);
    mwh.SetMaxLength(5);
    ZOFloatingPointValidator kwh;
    kwh.SetRange(0, 999.9);
    kwh.SetPrecision(1);
    kwh.SetMaxLength(5);
    ZOFloatingPointValidator difference;
    difference.SetRange(-99.99, 99.99);
    difference.SetPrecision(2);
    difference.SetMaxLength(6);
    // Its characters are judged as they go in (a blank, a plus sign), its
    // form and range when the dialog validates.
    ZOUhrValidator time(wxFILTER_INCLUDE_CHAR_LIST, nullptr);
    time.SetCharIncludes("0123456789:");
    const wxString blank = d2aCharacterRefusal(' ');
    const wxString plus = d2aCharacterRefusal('+');
    const wxString whole = ZOWholeRangeMessage("0", "32767");
    const wxString kwhRange = ZORangeMessage("0.0", "999.9");
    struct Case {
        const char* kind;
        const wxValidator* validator;
        const char* text;
        // Empty: taken; else a text the message starts with.
        wxString told;
    };
    const Case cases[] = {
        {"whole", &mwh, "32767", ""},
        {"whole", &mwh, "12 ", blank + "\n" + whole},
        {"whole", &mwh, " 12", blank + "\n" + whole},
        {"whole", &mwh, "+12", plus + "\n" + whole},
        {"whole", &mwh, "1 2", blank + "\n" + whole},
        {"whole", &mwh, "100000", whole},
        {"whole", &mwh, "000001", ZOLengthMessage("0", "32767", 5)},
        {"whole", &mwh, "2.5", whole},
        {"decimal", &kwh, "999.9", ""},
        {"decimal", &kwh, "12.5 ", blank + "\n" + kwhRange},
        {"decimal", &kwh, " 12.5", blank + "\n" + kwhRange},
        {"decimal", &kwh, "+12.5", plus + "\n" + kwhRange},
        {"decimal", &kwh, "123.45", ZODecimalsMessage("0.0", "999.9", 1)},
        {"decimal", &kwh, "1000", kwhRange},
        {"decimal", &kwh, "0012.5", ZOLengthMessage("0.0", "999.9", 5)},
        {"decimals", &difference, "-99.99", ""},
        {"decimals", &difference, "-12.345", ZODecimalsMessage("-99.99", "99.99", 2)},
        {"decimals", &difference, "+1.15", plus + "\n" + ZORangeMessage("-99.99", "99.99")},
        {"time", &time, "07:30", ""},
        {"time", &time, "1:3", ZOTimeFormMessage("00:00", "24:00")},
        {"time", &time, "1:300", ZOTimeFormMessage("00:00", "24:00")},
        {"time", &time, "25:00", ZORangeMessage("00:00", "24:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " '" + c.text + "'");
        Field field(*c.validator);
        field.text->ChangeValue(c.text);
        EXPECT_EQ(field.Validator().Validate(field.frame), c.told.empty());
        if (c.told.empty())
            continue;
        EXPECT_EQ(field.text->GetValue(), c.text) << "the refused text was rewritten";
        // The balloon shows each line of the message as a text of its own.
        wxString told = c.told;
        told.Replace("\n", "|");
        const wxString shown = field.BalloonText();
        EXPECT_NE(shown.Find(told), wxNOT_FOUND) << shown.utf8_string();
    }
}
