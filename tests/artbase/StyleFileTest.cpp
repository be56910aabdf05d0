/*
 * Checks how fills and strokes are saved as the attributes of one XML element and loaded again.
 * Written and Read are the two halves: one returns the start tag a style saves, the other loads a
 * style from such a tag, and round trips chain them. Pattern bitmaps go to files of their own, so
 * those tests work in a TempFolder. The pattern folder, image path, variables and error list are
 * global, and a test that changes one puts it back or clears it before it ends.
 */
#include "../xmlparse/XmlTestHandlers.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cerrno>
#include <cstring>
#include <string>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// The start tag a style writes; the element must have no content.
template <typename Style> std::string Written(const Style& style)
{
    xmltest::Writer out;
    out.Begin();
    style.Save(nullptr, out);
    const std::string text = out.End();
    // The first '>' closes the start tag. What follows it must be only the end tag on a new line,
    // which proves that the style wrote no content.
    const size_t end = text.find('>');
    EXPECT_EQ(text.substr(0, 2), "\r\n");
    EXPECT_EQ(text.substr(end + 1), "\r\n</o>");
    // Skips the leading line break and keeps the '>': positions 2 to end are end - 1 characters.
    return text.substr(2, end - 1);
}

// Reads the element of a start tag.
template <typename Style> Style Read(const std::string& startTag)
{
    xmltest::Reader in;
    in.Begin(startTag + "</o>");
    // Load expects the reader to stand on the element, so events before the start tag are passed
    // over. The text given must therefore hold a start tag.
    while (in.GetEventType() != START_TAG)
        in.Next();
    Style style;
    style.Load(nullptr, in);
    return style;
}

// Alpha counts too, so "#123456" and "#12345680" give different colours here although red, green
// and blue agree.
bool SameStyleColour(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

// A folder of its own for the bitmap files, removed afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        // Creating the temporary file reserves a unique name; the file has to go before a folder
        // can take that name.
        m_path = wxFileName::CreateTempFileName("stylefile");
        wxRemoveFile(m_path);
        wxMkdir(m_path);
    }
    // Recursive, because the tests leave their bitmap files inside.
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// Black except for one white pixel at (1, 1). The mask test relies on these two places, and the 4
// pixel width identifies the bitmap after reading it back.
wxBitmap StyleChecker()
{
    wxImage image(4, 4);
    image.SetRGB(1, 1, 255, 255, 255);
    return wxBitmap(image);
}

} // namespace

TEST(StyleFile, FillsAreWrittenExactly)
{
    struct Case {
        d2aFill fill;
        std::string xml;
    };
    // Attributes that equal the default are left out: a solid fill has no style, and of the
    // two-colour hatches only the cross hatch names one. A colour is written by name when it has
    // one, otherwise as hex with alpha: 18, 52, 86 becomes #123456FF. Red with alpha 128 may not
    // be called RED, as the name would lose the alpha. A transparent fill writes no colour at all.
    // The radial numbers 1 to 5 are the focal point (1, 2), the centre (3, 4) and the radius 5.
    const Case cases[] = {
        {d2aFill(), R"(<o classname="d2aFill">)"},
        {d2aFill(wxColour(18, 52, 86), d2aFILL_SOLID),
         R"(<o classname="d2aFill" type="d2aFILL_ONE_COLOUR" colour="#123456FF">)"},
        {d2aFill(wxColour(255, 0, 0), d2aFILL_SOLID),
         R"(<o classname="d2aFill" type="d2aFILL_ONE_COLOUR" colour="RED">)"},
        {d2aFill(wxColour(255, 0, 0, 128), d2aFILL_SOLID),
         R"(<o classname="d2aFill" type="d2aFILL_ONE_COLOUR" colour="#FF000080">)"},
        {d2aFill(wxColour(255, 0, 0), d2aFILL_TRANSPARENT),
         R"(<o classname="d2aFill" type="d2aFILL_ONE_COLOUR" style="d2aFILL_TRANSPARENT">)"},
        {d2aFill(wxColour(255, 0, 0), wxColour(0, 0, 255), d2aFILL_TWOCOL_BDIAGONAL_HATCH),
         R"(<o classname="d2aFill" type="d2aFILL_HATCH_TWO_COLOUR" colour="RED" colour2="BLUE">)"},
        {d2aFill(wxColour(255, 0, 0), wxColour(0, 0, 255), d2aFILL_TWOCOL_CROSS_HATCH),
         R"(<o classname="d2aFill" type="d2aFILL_HATCH_TWO_COLOUR" colour="RED" colour2="BLUE" )"
         R"(style="d2aFILL_TWOCOL_CROSS_HATCH">)"},
        {d2aFill(*wxBLACK, *wxWHITE, wxPoint2DDouble(0, 0), wxPoint2DDouble(0.25, 2.5e6)),
         R"(<o classname="d2aFill" type="d2aFILL_GRADIENT_FILL_LINEAR" colour="BLACK" colour2="WHITE" )"
         R"(x1="0" y1="0" x2="0.25" y2="2.5e+06">)"},
        {d2aFill(*wxBLACK, *wxWHITE, 1, 2, 3, 4, 5),
         R"(<o classname="d2aFill" type="d2aFILL_GRADIENT_FILL_RADIAL" colour="BLACK" colour2="WHITE" )"
         R"(cx="3" cy="4" r="5" fx="1" fy="2">)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.fill), c.xml);
}

TEST(StyleFile, StrokesAreWrittenExactly)
{
    d2aStroke capped(*wxBLACK, 1.5, d2aSTROKE_DOT);
    capped.SetCap(wxCAP_BUTT);
    capped.SetJoin(wxJOIN_MITER);
    struct Case {
        d2aStroke stroke;
        std::string xml;
    };
    // Width 0 is the default and is not written. The integer width 2 adds pixelwidth, while 1.5 is
    // a world width and does not. A transparent stroke drops its colour, its width of 3 and the
    // pixel flag, since none of them shows.
    const Case cases[] = {
        {d2aStroke(), R"(<o classname="d2aStroke">)"},
        {d2aStroke(*wxBLACK, 0.0, d2aSTROKE_SOLID),
         R"(<o classname="d2aStroke" type="d2aSTROKE_ONE_COLOUR" colour="BLACK">)"},
        {d2aStroke(*wxRED, 2, d2aSTROKE_SOLID),
         R"(<o classname="d2aStroke" type="d2aSTROKE_ONE_COLOUR" colour="RED" pixelwidth="true" width="2">)"},
        {capped, R"(<o classname="d2aStroke" type="d2aSTROKE_ONE_COLOUR" style="d2aSTROKE_DOT" cap="butt" )"
                 R"(join="miter" colour="BLACK" width="1.5">)"},
        {d2aStroke(*wxRED, 3, d2aSTROKE_TRANSPARENT),
         R"(<o classname="d2aStroke" type="d2aSTROKE_ONE_COLOUR" style="d2aSTROKE_TRANSPARENT">)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.stroke), c.xml);
}

TEST(StyleFile, ColoursAndDefaultsReadBack)
{
    struct Case {
        std::string colour;
        wxColour expected;
    };
    // Six digits mean full alpha, and eight take it from the last pair: 0x80 is 128. A wrong
    // number of digits, a digit outside the hex range and an unknown name all read as opaque
    // black.
    const Case cases[] = {
        {"#123456", wxColour(18, 52, 86, 255)}, {"#12345680", wxColour(18, 52, 86, 128)},
        {"#1234", wxColour(0, 0, 0, 255)},      {"#12345G", wxColour(0, 0, 0, 255)},
        {"RED", wxColour(255, 0, 0, 255)},      {"no such colour", wxColour(0, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        const d2aFill fill = Read<d2aFill>(R"(<o classname="d2aFill" type="d2aFILL_ONE_COLOUR" colour=")" +
                                           c.colour + R"(">)");
        EXPECT_TRUE(SameStyleColour(fill.GetColour(), c.expected)) << c.colour;
        // No style attribute was given, so this is the default that lets the writer leave it out.
        EXPECT_EQ(fill.GetStyle(), d2aFILL_SOLID);
    }
    // Without a type, or with an unknown one, no data is made and the fill stays empty.
    EXPECT_EQ(Read<d2aFill>(R"(<o classname="d2aFill">)").GetData(), nullptr);
    EXPECT_EQ(Read<d2aFill>(R"(<o classname="d2aFill" type="something">)").GetData(), nullptr);
    // Older class names choose the kind themselves.
    EXPECT_EQ(Read<d2aFill>(R"(<o classname="d2aLinearGradientFill" x2="7">)").GetStop(),
              wxPoint2DDouble(7, 0));
    // The values are matched by exact case: "Butt" is not known and leaves the default round cap,
    // while "bevel" is accepted.
    const d2aStroke stroke = Read<d2aStroke>(R"(<o classname="d2aOneColourStroke" cap="Butt" join="bevel">)");
    EXPECT_EQ(stroke.GetCap(), wxCAP_ROUND);
    EXPECT_EQ(stroke.GetJoin(), wxJOIN_BEVEL);
}

TEST(StyleFile, RoundTrips)
{
    d2aStroke stroke(wxColour(1, 2, 3, 4), 0.1, d2aSTROKE_SHORT_DASH);
    stroke.SetCap(wxCAP_PROJECTING);
    stroke.SetPixelStroke(true);
    const d2aStroke strokeBack = Read<d2aStroke>(Written(stroke));
    EXPECT_EQ(strokeBack.GetStyle(), d2aSTROKE_SHORT_DASH);
    // The width is held as a float, so the comparison is with 0.1f; the written text must carry
    // enough digits to give that same float again.
    EXPECT_EQ(strokeBack.GetWidth(), 0.1f);
    EXPECT_TRUE(strokeBack.GetPixelStroke());
    EXPECT_EQ(strokeBack.GetCap(), wxCAP_PROJECTING);
    EXPECT_TRUE(SameStyleColour(strokeBack.GetColour(), wxColour(1, 2, 3, 4)));

    // The tiny radius checks that a number written with an exponent is read back exactly, and the
    // focal point that fractions are kept.
    const d2aFill radial(wxColour(18, 52, 86), *wxWHITE, 1.5, 2, 3, 4, 1e-7);
    const d2aFill radialBack = Read<d2aFill>(Written(radial));
    EXPECT_EQ(radialBack.GetFocal(), wxPoint2DDouble(1.5, 2));
    EXPECT_EQ(radialBack.GetRadius(), 1e-7);
    EXPECT_TRUE(SameStyleColour(radialBack.GetColour(), wxColour(18, 52, 86)));

    const d2aFill transparent = Read<d2aFill>(Written(d2aFill(*wxRED, d2aFILL_TRANSPARENT)));
    EXPECT_EQ(transparent.GetStyle(), d2aFILL_TRANSPARENT);
    // The red was not written for a transparent fill, so reading gives the default black.
    EXPECT_TRUE(SameStyleColour(transparent.GetColour(), *wxBLACK));
}

TEST(StyleFile, StyleTextConversion)
{
    // The error list is shared by the whole process and is counted below, so it has to start
    // empty.
    TheGeneralGlobal->ClearErrors();
    // Text that is a number is taken as it stands, even if no style has that value, and other
    // unknown text gives 0. Neither counts as an error.
    EXPECT_EQ(d2aTextToFillStyle("17"), 17);
    EXPECT_EQ(d2aTextToFillStyle("abc"), 0);
    EXPECT_EQ(d2aTextToFillStyle("d2aFILL_CROSS_HATCH"), d2aFILL_CROSS_HATCH);
    EXPECT_EQ(d2aTextToStrokeStyle("d2aSTROKE_LAYER"), d2aSTROKE_LAYER);
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    {
        LogCapture log;
        EXPECT_EQ(d2aTextToFillStyle(""), d2aFILL_NULLFILL);
        EXPECT_EQ(d2aTextToStrokeStyle(""), d2aSTROKE_NULLSTROKE);
        EXPECT_EQ(d2aFillStyleToText(23), "d2aFILL_NULLFILL");
        EXPECT_EQ(d2aStrokeStyleToText(16), "d2aSTROKE_NULLSTROKE");
        // Each of the four conversions above reports twice: one message in the log and one entry
        // in the error list, which is why 4 is expected in both places.
        EXPECT_EQ(log.CountAt(wxLOG_Error), 4u);
        EXPECT_TRUE(log.Contains("CVG : invalid style"));
    }
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 4u);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().front(), d2aError_XMLparse);
    TheGeneralGlobal->ClearErrors();

    // A stroke of an unnamed style is written as the null stroke.
    ExpectAsserts expect;
    d2aStroke odd(*wxBLACK, d2aSTROKE_SOLID);
    // The field is set directly because SetStyle(16) would assert and leave the stroke empty, so
    // the writer would never meet the bad value.
    static_cast<d2aOneColourStrokeData*>(odd.GetData())->m_style = 16;
    LogCapture log;
    EXPECT_NE(Written(odd).find(R"(style="d2aSTROKE_NULLSTROKE")"), std::string::npos);
    TheGeneralGlobal->ClearErrors();
}

TEST(StyleFile, PatternBitmapsAreWrittenBesideTheDrawingUnderFreeNames)
{
    TempFolder folder;
    // Kept so that the folder can be put back; later tests would otherwise save into one that has
    // been removed.
    const wxString savedFolder = d2aPatternSaveFolder();
    d2aPatternSaveFolder() = folder.Path();
    // A file of another drawing already holds the name the counter gives
    // next: it must not be overwritten.
    const int32_t next = d2aNewId() + 1;
    // If d2aNewId() returned 7, the next name is canpat_8.bmp. With that one taken, the fill must
    // move on to canpat_9.bmp.
    const wxString taken = wxFileName(folder.Path(), wxString::Format("canpat_%d.bmp", next)).GetFullPath();
    wxFile(taken, wxFile::write).Write("other drawing");

    LogCapture log;
    d2aFill fill(StyleChecker(), d2aFILL_STIPPLE);
    const std::string xml = Written(fill);
    const wxString expectedName = wxString::Format("canpat_%d.bmp", next + 1);
    EXPECT_EQ(xml,
              R"(<o classname="d2aFill" type="d2aFILL_BITMAP" colour="BLACK" colour2="BLACK" filename=")" +
                  expectedName.ToStdString() + R"(">)");
    // "other drawing" is 13 bytes long, so an unchanged size shows that the file was not
    // overwritten.
    EXPECT_EQ(wxFileName::GetSize(taken), 13u);
    EXPECT_TRUE(wxFileName::FileExists(wxFileName(folder.Path(), expectedName).GetFullPath()));

    // Saved again, the bitmap keeps its name.
    EXPECT_EQ(Written(fill), xml);

    // Read back through the image search path.
    d2aImagePath().push_back(folder.Path());
    // The file name in the tag has no folder, so the bitmap is found only because its folder was
    // added to the image path.
    const d2aFill back = Read<d2aFill>(xml);
    EXPECT_TRUE(back.GetStipple().IsOk());
    EXPECT_EQ(back.GetStipple().GetWidth(), 4);
    // Removes the last entry, so nothing else may be added to the path in between.
    d2aImagePath().pop_back();
    d2aPatternSaveFolder() = savedFolder;
    TheGeneralGlobal->ClearErrors();
}

// A pattern bitmap that cannot be written (past the user's file-size limit)
// leaves no file, and one message names the file and the system's reason.
TEST(StyleFile, APatternBitmapThatCannotBeWrittenLeavesNoFileAndTellsWhy)
{
    TempFolder folder;
    const wxString savedFolder = d2aPatternSaveFolder();
    d2aPatternSaveFolder() = folder.Path();
    LogCapture log;
    d2aFill fill(StyleChecker(), d2aFILL_STIPPLE);
    {
        // The headers of a BMP file alone take 54 bytes, so 16 is sure to fail. The inner block
        // lifts the limit before anything else is checked.
        const pelkotest::FileSizeLimit limit(16);
        Written(fill);
    }
    wxArrayString files;
    // Hidden files are counted as well, so a leftover under a temporary name would also fail the
    // test.
    EXPECT_EQ(wxDir::GetAllFiles(folder.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN), 0u)
        << ::testing::PrintToString(files);
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
    EXPECT_TRUE(log.Contains(folder.Path().utf8_string() + "/canpat_"));
    // EFBIG is the system's error for a write beyond the file-size limit, so its text in the
    // message shows that the real cause was passed on.
    EXPECT_TRUE(log.Contains(std::strerror(EFBIG)));
    d2aPatternSaveFolder() = savedFolder;
    TheGeneralGlobal->ClearErrors();
}

TEST(StyleFile, MissingPatternBitmapsLoadEmptyAndSaySo)
{
    LogCapture log;
    const d2aFill fill = Read<d2aFill>(R"(<o classname="d2aFill" type="d2aFILL_BITMAP" )"
                                       R"(style="d2aFILL_STIPPLE_MASK_OPAQUE" filename="nowhere.bmp">)");
    // The fill keeps its bitmap kind and its style although there is no bitmap, so only the
    // picture is lost.
    EXPECT_FALSE(fill.GetStipple().IsOk());
    EXPECT_EQ(fill.GetStyle(), d2aFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_TRUE(log.Contains("CVG : Could not load bitmap \"nowhere.bmp\" for d2aPatternFillData from path"));

    // With no filename attribute there is nothing to look for, which has its own message; the
    // style falls back to the plain stipple.
    const d2aStroke stroke = Read<d2aStroke>(R"(<o classname="d2aStroke" type="d2aSTROKE_BITMAP">)");
    EXPECT_EQ(stroke.GetType(), d2aSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetStyle(), d2aSTROKE_STIPPLE);
    EXPECT_TRUE(log.Contains("CVG : bitmap file for d2aPatternStrokeData not specified or empty"));
    TheGeneralGlobal->ClearErrors();
}

TEST(StyleFile, BitmapStrokeWritesOneStyle)
{
    TempFolder folder;
    const wxString savedFolder = d2aPatternSaveFolder();
    d2aPatternSaveFolder() = folder.Path();
    wxBitmap bitmap = StyleChecker();
    // The bitmap takes ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, *wxBLACK));
    for (int32_t style : {d2aSTROKE_STIPPLE_MASK_OPAQUE, d2aSTROKE_SOLID}) {
        d2aStroke stroke(bitmap, d2aSTROKE_STIPPLE);
        // Written directly into the data, since SetStyle with a line style would swap the bitmap
        // data for one-colour data and the case would be lost.
        static_cast<d2aPatternStrokeData*>(stroke.GetData())->m_style = style;
        LogCapture log;
        const std::string xml = Written(stroke);
        // Equal first and last positions mean that the attribute occurs at most once; the next
        // check rules out that it is missing. An XML element may not carry the same attribute
        // twice.
        EXPECT_EQ(xml.find("style="), xml.rfind("style=")) << xml;
        EXPECT_NE(xml.find("style="), std::string::npos) << xml;
    }
    d2aPatternSaveFolder() = savedFolder;
    TheGeneralGlobal->ClearErrors();
}

TEST(StyleFile, WithoutADrawingFolderBitmapsGoToTheLayerSaveFolder)
{
    TempFolder folder;
    // Only the outer folder exists at this point, so saving has to create "layers" itself. The
    // test sets no pattern folder and depends on the other tests having restored theirs.
    const wxString layerFolder = wxFileName(folder.Path(), "layers").GetFullPath();
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    const std::optional<wxString> saved = variables.GetVariableString("layerFileSavePath");
    variables.SetVariableString("layerFileSavePath", layerFolder);
    LogCapture log;
    const std::string xml = Written(d2aFill(StyleChecker(), d2aFILL_STIPPLE));
    const size_t name = xml.find("canpat_");
    ASSERT_NE(name, std::string::npos);
    // Cuts the file name out of the tag, from "canpat_" up to the closing quote, as the number in
    // it is not known beforehand.
    const wxString file = xml.substr(name, xml.find('"', name) - name);
    EXPECT_TRUE(wxFileName::FileExists(wxFileName(layerFolder, file).GetFullPath()));
    variables.SetVariableString("layerFileSavePath", saved.value_or(wxString()));
    TheGeneralGlobal->ClearErrors();
}

// A mask style read from a file masks out the bitmap's black pixels,
// whatever colour the style's own colour would have masked.
TEST(StyleFile, MaskStylesReadMaskOutBlack)
{
    TempFolder folder;
    ASSERT_TRUE(
        StyleChecker().SaveFile(wxFileName(folder.Path(), "mask.bmp").GetFullPath(), wxBITMAP_TYPE_BMP));
    d2aImagePath().push_back(folder.Path());
    // The colour is white on purpose: if it decided the mask, the pixel at (1, 1) would become
    // transparent instead of the black ones.
    const d2aFill fill = Read<d2aFill>(R"(<o classname="d2aFill" type="d2aFILL_BITMAP" colour="WHITE" )"
                                       R"(style="d2aFILL_STIPPLE_MASK_OPAQUE" filename="mask.bmp">)");
    const d2aStroke stroke =
        Read<d2aStroke>(R"(<o classname="d2aStroke" type="d2aSTROKE_BITMAP" colour="WHITE" )"
                        R"(style="d2aSTROKE_STIPPLE_MASK_OPAQUE" filename="mask.bmp">)");
    d2aImagePath().pop_back();
    for (const wxBitmap& stipple : {fill.GetStipple(), stroke.GetStipple()}) {
        ASSERT_NE(stipple.GetMask(), nullptr);
        // Converting carries the mask over into the image, where single pixels can be asked for
        // transparency: black (0, 0) must be masked out and white (1, 1) must stay.
        const wxImage image = stipple.ConvertToImage();
        EXPECT_TRUE(image.IsTransparent(0, 0));
        EXPECT_FALSE(image.IsTransparent(1, 1));
    }
    EXPECT_EQ(fill.GetStyle(), d2aFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_EQ(stroke.GetStyle(), d2aSTROKE_STIPPLE_MASK_OPAQUE);
}
