// The find dialog: which entries a search matches (as a table), and the
// dialog over a drawing of texts: its tree, the pre-filled field and the
// marking.
#include <ModalDrive.h>
#include <TestSupport.h>

#include "dialogs/DialogFind.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <string>

using pelkotest::Drive;

namespace
{

// Categories of placeholder objects: entry names, '#' for an entry of three.
std::vector<FindCategory> Categories()
{
    std::vector<FindCategory> categories;
    auto add = [&](const char* name, std::initializer_list<const char*> entries) {
        FindCategory& category = categories.emplace_back(name);
        for (const char* entry : entries) {
            d2aCanvasObjectList objects;
            const int count = entry[0] == '#' ? 3 : 1;
            for (int i = 0; i < count; ++i)
                objects.push_back(new d2aCanvasObject);
            category.AddObject(entry[0] == '#' ? entry + 1 : entry, objects);
        }
    };
    add("Eingang", {"1: Fühler", "3: Pumpe", "13: Kessel", "31 Speicher"});
    add("Ausgang", {"3: Ventil", "#Brenner", "1.5 Faktor"});
    return categories;
}

// The matched entries as "category/entry" and the name-matched categories
// as "category/*", in order.
std::string Matches(const wxString& text)
{
    std::vector<FindCategory> categories = Categories();
    DialogFind::MarkMatches(categories, text);
    std::string result;
    for (const FindCategory& category : categories) {
        if (category.GetNameMatched())
            result += category.GetName().utf8_string() + "/* ";
        for (const FindObject& entry : category.GetObjects())
            if (entry.m_matched)
                result += category.GetName().utf8_string() + "/" + entry.m_name.utf8_string() + " ";
    }
    return result;
}

TEST(FindMatching, WordsAndNumbers)
{
    const struct {
        const char* text;
        std::string matched;
    } cases[] = {
        {"3", "Eingang/3: Pumpe Ausgang/3: Ventil Ausgang/Brenner "},
        {"Eingang 3", "Eingang/3: Pumpe "},
        {"3 eingang", "Eingang/3: Pumpe "},
        {"EINGANG    3", "Eingang/3: Pumpe "},
        {"eingang", "Eingang/* "},
        {"gang", "Eingang/* Ausgang/* "},
        {"pumpe", "Eingang/3: Pumpe "},
        {"1.5", "Ausgang/1.5 Faktor "},
        {"13", "Eingang/13: Kessel "},
        {"ventil 3", "Ausgang/3: Ventil "},
        {"x", "Ausgang/Brenner "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matches(c.text), c.matched) << c.text;
}

TEST(FindMatching, LinesOfTheTree)
{
    FindObject entry{wxString(300, 'a') + "\nb", {}, false};
    EXPECT_EQ(DialogFind::FormatObjectText(entry), wxString(240, 'a') + "...");
    FindObject two{"Heizkreis\n1", {}, false};
    two.m_objects.push_back(new d2aCanvasObject);
    two.m_objects.push_back(new d2aCanvasObject);
    EXPECT_EQ(DialogFind::FormatObjectText(two), "Heizkreis 1  (2x)");
    EXPECT_EQ(DialogFind::SplitWords("  Eingang   3 "),
              wxArrayString(2, std::array<wxString, 2>{"eingang", "3"}.data()));
}

struct FindDialogTest : ::testing::Test {
    FindDialogTest()
        : drawing(new d2aDrawing), part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        part->SetShowObject(drawing->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~FindDialogTest() override { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }

    d2aText* Text(const wxString& text, bool selected = false)
    {
        auto* object = new d2aText(text);
        drawing->Append(object);
        object->SetSelected(selected);
        return object;
    }
    // The tree's lines below the hidden root, an entry line indented.
    static std::string Lines(wxTreeCtrl& tree)
    {
        std::string lines;
        std::function<void(const wxTreeItemId&, const std::string&)> walk = [&](const wxTreeItemId& item,
                                                                                const std::string& indent) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
                 child = tree.GetNextChild(item, cookie)) {
                lines += indent + tree.GetItemText(child).utf8_string() +
                         (tree.IsSelected(child) ? "*" : "") + "|";
                walk(child, indent + " ");
            }
        };
        walk(tree.GetRootItem(), "");
        return lines;
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPart> part;
};

TEST_F(FindDialogTest, OneSelectedTextPrefillsTheFieldAndOkMarksIt)
{
    d2aVariableMap& variables = TheGeneralGlobal->GetVariableMap();
    const wxString art = variables.GetVariableString("DERAV2A_ART").value_or("");
    variables.SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
    d2aText* pumpe = Text("Pumpe", true);
    d2aText* other = Text("Kessel");
    Text("Pumpe");
    pelkotest::ModalAnswers answers;
    std::string lines;
    wxString field;
    Drive<DialogFind>(
        answers,
        [&](DialogFind& dialog) {
            field = dialog.GetSearchField()->GetValue();
            lines = Lines(*dialog.GetTree());
            EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
            // The search command's icon.
            EXPECT_FALSE(dialog.GetIcons().IsEmpty());
        },
        wxID_OK);
    EXPECT_TRUE(ZoShowFind(nullptr));
    const wxString category = wxGetTranslation("Textobjekt");
    EXPECT_EQ(field, category + " Pumpe");
    EXPECT_EQ(lines, category.utf8_string() + "| Pumpe  (2x)*|");
    EXPECT_TRUE(pumpe->GetSelected());
    EXPECT_TRUE(pumpe->GetSelected2());
    EXPECT_FALSE(other->GetSelected());
    variables.SetVariableString("DERAV2A_ART", art);
}

TEST_F(FindDialogTest, EmptySearchListsEverythingAndEnterOnACategoryDeselects)
{
    d2aText* a = Text("b", true);
    Text("a", true);
    pelkotest::ModalAnswers answers;
    std::string lines;
    Drive<DialogFind>(
        answers,
        [&](DialogFind& dialog) {
            lines = Lines(*dialog.GetTree());
            EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
            wxTreeItemIdValue cookie;
            dialog.GetTree()->SelectItem(
                dialog.GetTree()->GetFirstChild(dialog.GetTree()->GetRootItem(), cookie));
            EXPECT_FALSE(dialog.GetOkButton()->IsEnabled()) << "a category line carries no objects";
            wxCommandEvent enter(wxEVT_TEXT_ENTER, DialogFind::ID_SEARCH);
            enter.SetEventObject(dialog.GetSearchField());
            dialog.GetSearchField()->GetEventHandler()->ProcessEvent(enter);
        },
        wxID_CANCEL);
    EXPECT_TRUE(ZoShowFind(nullptr));
    EXPECT_EQ(lines, wxGetTranslation("Textobjekt").utf8_string() + "| a| b|");
    EXPECT_FALSE(a->GetSelected());
}

TEST_F(FindDialogTest, TypingRebuildsTheTreeAndSelectsTheOnlyHit)
{
    Text("Kessel 13");
    Text("Pumpe 3");
    pelkotest::ModalAnswers answers;
    std::string lines;
    Drive<DialogFind>(
        answers,
        [&](DialogFind& dialog) {
            dialog.GetSearchField()->SetValue("3");
            lines = Lines(*dialog.GetTree());
            EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
        },
        wxID_CANCEL);
    EXPECT_FALSE(ZoShowFind(nullptr));
    EXPECT_EQ(lines, wxGetTranslation("Textobjekt").utf8_string() + "| Pumpe 3*|");
}

} // namespace
