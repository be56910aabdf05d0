/*
 * Opens the about dialog without a parent and checks its labels, its default button, its modal
 * result and its translated texts. Texts gathers the static texts in child order, so the checks by
 * index depend on the order in which the dialog adds them. WriteCatalog puts a real catalog file
 * on disk, which the last test loads through the toolkit's global translations object. That global
 * must be unset when the test starts and is unset again at its end.
 */
#include "common/DialogAbout.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <fstream>
#include <map>

namespace
{

// Looks at direct children only, in the order of the child list; a text nested in a panel would be
// missed.
std::vector<wxStaticText*> Texts(wxWindow* dialog)
{
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
            texts.push_back(text);
    return texts;
}

void PutU32(std::string& out, uint32_t v)
{
    // Lowest byte first on every host: 0x950412de goes out as DE 12 04 95.
    for (int i = 0; i < 4; ++i)
        out.push_back(char(v >> (8 * i)));
}

// Writes a message catalog in the binary catalog format (no hash table).
void WriteCatalog(const wxString& path, const std::map<std::string, std::string>& messages)
{
    const uint32_t n = uint32_t(messages.size());
    // The header is seven 32-bit words, 28 bytes, and each table has 8 bytes per message, a length
    // and an offset. With 4 messages the second table starts at 60 and the strings at 92.
    const uint32_t origTable = 28, transTable = origTable + 8 * n;
    uint32_t offset = transTable + 8 * n;
    std::string head, orig, trans, strings;
    for (uint32_t v : {0x950412deu, 0u, n, origTable, transTable, 0u, 0u})
        PutU32(head, v);
    // The map yields its ids in byte order, which the format demands for its binary search. The
    // empty id, whose text is the catalog header with the charset, therefore comes first.
    for (const auto& [id, text] : messages) {
        PutU32(orig, uint32_t(id.size()));
        PutU32(orig, offset);
        strings += id + '\0';
        // The stored length leaves out the terminating zero, but the offset has to step over it.
        offset += uint32_t(id.size()) + 1;
    }
    for (const auto& [id, text] : messages) {
        PutU32(trans, uint32_t(text.size()));
        PutU32(trans, offset);
        strings += text + '\0';
        offset += uint32_t(text.size()) + 1;
    }
    std::ofstream(path.utf8_string(), std::ios::binary) << head << orig << trans << strings;
}

} // namespace

TEST(DialogAbout, ShowsNameVersionAndHomepage)
{
    DialogAbout dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Info");
    const auto texts = Texts(&dlg);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0]->GetLabel(), "P E L K O 2");
    EXPECT_EQ(texts[0]->GetFont().GetPixelSize().y, 28);
    EXPECT_EQ(texts[0]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(texts[1]->GetLabel(), "Version 1.25");
    EXPECT_EQ(texts[1]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(texts[2]->GetLabel().Find("2026"), wxNOT_FOUND);
    EXPECT_EQ(texts[4]->GetLabel(), "Homepage:");

    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : dlg.GetChildren())
        if (auto* l = wxDynamicCast(child, wxHyperlinkCtrl))
            link = l;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), link->GetLabel());

    auto* ok = wxDynamicCast(dlg.FindWindow(wxID_OK), wxButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(dlg.GetDefaultItem(), ok);
}

TEST(DialogAbout, OkClosesIt)
{
    DialogAbout dlg(nullptr);
    // ShowModal blocks, so the click is queued beforehand and runs inside the modal loop.
    dlg.CallAfter([&dlg] {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dlg.FindWindow(wxID_OK));
        dlg.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
}

TEST(DialogAbout, TextsComeFromTheCatalog)
{
    const wxString root = wxFileName::CreateTempFileName("pelkocat");
    // CreateTempFileName has created a file of this name, which must go before a folder can take
    // its place.
    wxRemoveFile(root);
    wxFileName::Mkdir(root + "/fr/LC_MESSAGES", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    WriteCatalog(root + "/fr/LC_MESSAGES/pelko2.mo",
                 {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                  {"Info", "\xc3\x80 propos"},
                  {"Version %s", "Version-fr %s"},
                  {"\xc2\xa9 %d %s, alle Rechte vorbehalten.", "\xc2\xa9 %d %s, droits"}});

    ASSERT_EQ(wxTranslations::Get(), nullptr);
    auto* translations = new wxTranslations();
    wxTranslations::Set(translations);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(root);
    translations->SetLanguage("fr");
    // The language given here is that of the message ids in the code. The wanted one, French, was
    // set before, as it decides which catalog is looked for.
    ASSERT_TRUE(translations->AddCatalog("pelko2", wxLANGUAGE_GERMAN));
    {
        DialogAbout dlg(nullptr);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("\xc3\x80 propos"));
        EXPECT_EQ(Texts(&dlg)[1]->GetLabel(), "Version-fr 1.25");
        // A message id beyond ASCII is found whatever the C locale.
        EXPECT_TRUE(Texts(&dlg)[2]->GetLabel().EndsWith(", droits"));
    }
    // Set owned the object and deletes it here, so the pointer above is dead from now on. The
    // dialog has left its scope already.
    wxTranslations::Set(nullptr);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
