// Texts that link to document files, and where a followed link leads.
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>
#include <derav2a/editor/d2aLinkTools.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>
#include <wx/uri.h>

#include <fstream>
#include <sstream>

// One test writes a link text to XML and reads it back, the other turns links into file paths. A
// link text shows the bare file name, holds the full path and offers it as a URI with blanks
// encoded. A followed link leads to the named file if it exists, otherwise to a file of the same
// name in the folder that the variable APPLICATION_DATA gives.
TEST(DocumentLinkText, ShowsTheNameAndLinksToTheFile)
{
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> link = new d2aCanvasDocumentReferenceAsText(
        wxFileName("/plans/heat room/plan.cvg"), 0, 0, d2aFont(), 0, true, 9);
    EXPECT_EQ(link->GetText(), "plan");
    // The toolkit's URI drops the empty authority of "file:///".
    EXPECT_EQ(link->GetURI().BuildURI(), "file:/plans/heat%20room/plan.cvg");
    // Names the folder only and, being a plain string, keeps all three slashes.
    EXPECT_EQ(d2aCanvasDocumentReferenceAsText::LinkText(link->GetFileName()), "file:///plans/heat%20room/");
    // The path is stored; the shown text comes back as stored.
    link->SetText("Heizraum");
    std::ostringstream out;
    d2aIOHandlerXmlSerOut writer;
    writer.Save(out, link.Get());
    // The path is written with its blank as it is, not as %20: the file holds the path and not the
    // URI.
    EXPECT_NE(out.str().find("filename=\"/plans/heat room/plan.cvg\""), std::string::npos) << out.str();
    std::istringstream in(out.str());
    d2aIOHandlerXmlSerIn reader;
    // Starts out empty, so path, text and URI below all come from what was read. "Heizraum" shows
    // that loading does not make the text anew from the file name.
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> read = new d2aCanvasDocumentReferenceAsText;
    ASSERT_TRUE(reader.Load(in, read.Get()));
    EXPECT_EQ(read->GetFileName().GetFullPath(), "/plans/heat room/plan.cvg");
    EXPECT_EQ(read->GetText(), "Heizraum");
    EXPECT_EQ(read->GetURI().BuildURI(), "file:/plans/heat%20room/plan.cvg");
}

TEST(DocumentLinkText, FollowedLinksFindTheirFile)
{
    const pelkotest::TempDir here, data;
    std::ofstream(here.Path("plan.cvg")) << "<cvg/>";
    std::ofstream(data.Path("kept.cvg")) << "<cvg/>";
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    // Optional, because a variable that was not set has to be removed at the end, not set to an
    // empty text.
    const std::optional<wxString> before = variables.GetVariableString("APPLICATION_DATA");
    variables.SetVariableString("APPLICATION_DATA", data.Path());
    struct FollowCase {
        const char* name;
        std::string uri;
        std::string expected;
    };
    // Third case: here/kept.cvg does not exist, so kept.cvg is looked for in the data folder and
    // found. The fourth exists in neither, and the data folder's path is returned all the same, so
    // a result does not prove that the file is there.
    const std::vector<FollowCase> cases = {
        {"existing", "file://" + here.Path("plan.cvg"), here.Path("plan.cvg")},
        {"as a link text stores it", "file:" + here.Path("plan.cvg"), here.Path("plan.cvg")},
        {"found in the data folder", "file://" + here.Path("kept.cvg"), data.Path("kept.cvg")},
        {"nowhere", "file://" + here.Path("none.cvg"), data.Path("none.cvg")},
        // A Windows drive loses the slash before it; its name is looked for.
        {"drive C", "file:///C:/dir/kept.cvg", data.Path("kept.cvg")},
    };
    for (const FollowCase& c : cases)
        EXPECT_EQ(d2aFollowLinkDocDrawCam::LinkedFile(c.uri).ToStdString(), c.expected) << c.name;
    // Links of other schemes are not followed.
    d2aSmrtPtr<d2aCanvasObject> web = new d2aCanvasObject;
    web->SetURI(wxURI("http://example.org/plan.cvg"));
    // Needs no controller here, as both calls are refused.
    d2aFollowLinkDocDrawCam follow(nullptr);
    EXPECT_FALSE(follow.Follow(web.Get()));
    EXPECT_FALSE(follow.Follow(nullptr));
    if (before)
        variables.SetVariableString("APPLICATION_DATA", *before);
    else
        variables.RemoveVariable("APPLICATION_DATA");
}
