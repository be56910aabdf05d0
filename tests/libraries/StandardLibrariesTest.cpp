// The two standard symbol libraries that come with the program are data
// files in the source tree's libraries/ folder, laid out into the program
// root by the build. They are written here from a recipe per symbol: plain
// shapes, the symbol's texts, and water ports where pipes meet the symbol
// (electric ports where a cable does). The test checks that the committed
// files hold exactly what the recipes make; with PELKO_WRITE_STANDARD_LIBRARIES
// naming a folder it writes them there, to be committed after a change.
#include "LibrarySupport.h"
#include "TestSupport.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using pelkotest::TempDir;

namespace
{

// One symbol: its element name and its shapes, separated by ';':
//   R x y w h       rectangle          C x y r        circle
//   L x y x y ...   open polyline      P x y x y ...  closed polygon
//   T x y text      centred text       W x y          water port
//   E x y           electric port
// In tenths of the size the symbols are written in (StdScale), so that a
// pump is about as big on the Hydraulik page as a third of a controller.
// Closed shapes are white with a black outline, so that a text drawn after
// them stays readable.
struct StdRecipe {
    const char* name;
    const char* shapes;
};

// Valve bodies: two triangles meeting in the middle of a pipe.
#define VALVE "P -400 -200 0 0 -400 200;P 400 -200 0 0 400 200;W -400 0;W 400 0;"
#define TANK "R -400 -800 800 1600;"

const std::vector<StdRecipe>& HydraulikRecipes()
{
    static const std::vector<StdRecipe> recipes = {
        {"2 Wege Regelventil", VALVE "L 0 0 0 300;R -150 300 300 200"},
        {"2 Wege Zonenventil", VALVE "L 0 0 0 250;C 0 350 100"},
        {"2/3 Wegeventil", VALVE "P -200 -400 0 0 200 -400;W 0 -400"},
        {"3 Wege Motormischer", VALVE "P -200 -400 0 0 200 -400;W 0 -400;L 0 0 0 250;C 0 400 150"},
        {"4 Wege Mischer", "C 0 0 300;L -212 -212 212 212;W -300 0;W 300 0;W 0 300;W 0 -300"},
        {"4 Wege Motormischer",
         "C 0 0 300;L -212 -212 212 212;L 212 212 400 400;C 500 500 120;W -300 0;W 300 0;W 0 300;W 0 -300"},
        {"Absperrventil", VALVE "L 0 0 0 250;L -150 250 150 250"},
        {"Ausdehnungsgefäß", "C 0 0 300;L -300 0 300 0;L 0 -300 0 -500;W 0 -500"},
        {"Ausgang", "R -300 -200 600 400;T 0 0 A 1;L 300 0 400 0;E 400 0"},
        {"Ausgangspaar",
         "R -300 -400 600 800;L -300 0 300 0;T 0 200 A 3;T 0 -200 A 4;L 300 200 400 200;E 400 200;"
         "L 300 -200 400 -200;E 400 -200"},
        {"Automatikkessel", "R -400 -600 800 1200;P -150 -300 0 100 150 -300;W 400 400;W 400 -400"},
        {"Duschkopf", "L 0 0 0 400;P -300 0 300 0 0 200;L -200 -100 -250 -300;L 0 -100 0 -300;L 200 -100 250 "
                      "-300;W 0 400"},
        {"E-Heizstab", "R -500 -100 800 200;L -450 0 -350 60 -250 -60 -150 60 -50 -60 50 60 150 0;"
                       "R 300 -200 200 400;E 500 0"},
        {"Eingang", "R -300 -200 600 400;T 0 0 S 1;L -400 0 -300 0;E -400 0"},
        {"Fernwärme", "R -400 -400 800 800;L -400 -400 400 400;W -400 200;W -400 -200;W 400 200;W 400 -200"},
        {"Festbrennstoffkessel",
         "R -400 -600 800 1200;R -250 -450 500 100;R -250 -330 500 100;W 400 400;W 400 -400"},
        {"Brenvik (links)",
         "R -400 -600 800 1200;L -400 0 400 0;P 100 200 300 300 100 400;W -400 400;W -400 -400"},
        {"Brenvik (rechts)",
         "R -400 -600 800 1200;L -400 0 400 0;P -100 200 -300 300 -100 400;W 400 400;W 400 -400"},
        {"Heizkreis",
         "L -400 -300 -400 300 -200 300 -200 -100 0 -100 0 300 200 300 200 -100 400 -100 400 -300;"
         "W -400 -300;W 400 -300"},
        {"Kollektor", "R -500 -300 1000 600;L -500 -300 -100 300;L -100 -300 300 300;L 300 -300 500 0;"
                      "W -500 -300;W 500 300"},
        {"Positionssymbol", "C 0 0 200;L -300 0 300 0;L 0 -300 0 300"},
        {"Pumpe", "C 0 0 300;P -150 -260 300 0 -150 260;W -300 0;W 300 0"},
        {"Pumpengruppe PGK", "R -500 -600 1000 1200;C 0 0 250;P -125 -216 250 0 -125 216;L 0 250 0 600;"
                             "L 0 -250 0 -600;W 0 600;W 0 -600;E 500 0"},
        {"Radiator", "R -500 -300 1000 600;L -300 -300 -300 300;L -100 -300 -100 300;L 100 -300 100 300;"
                     "L 300 -300 300 300;W -500 -300;W 500 -300"},
        {"Rückschlagklappe", "P -200 -200 200 0 -200 200;L 200 -200 200 200;L -400 0 -200 0;L 200 0 400 0;"
                             "W -400 0;W 400 0"},
        {"Schwimmbecken", "L -600 300 -600 -300 600 -300 600 300;L -500 100 -250 200 0 100 250 200 500 100;"
                          "W -600 300;W 600 300"},
        {"TLX-3", "R -400 -300 800 600;R -300 50 600 150;C -150 -150 60;C 150 -150 60;E -400 0"},
        {"TLX-9",
         "R -500 -400 1000 800;R -400 100 800 200;C -250 -200 60;C 0 -200 60;C 250 -200 60;E -500 0"},
        {"Speicher (1 Register)",
         TANK "L -400 -200 -100 -300 -400 -400 -100 -500 -400 -600;T 200 600 WW;T 200 -600 KW;"
              "W -400 -200;W -400 -600;W 400 700;W 400 -700"},
        {"Speicher (2 Register)",
         TANK "L -400 400 -100 300 -400 200 -100 100 -400 0;"
              "L -400 -200 -100 -300 -400 -400 -100 -500 -400 -600;T 200 600 WW;T 200 -600 KW;"
              "W -400 400;W -400 0;W -400 -200;W -400 -600;W 400 700;W 400 -700"},
        {"Speicher", TANK "T 0 600 WW;T 0 -600 KW;W 400 700;W 400 -700;W -400 700;W -400 -700"},
        {"Speicherkessel",
         TANK "P -150 -700 0 -400 150 -700;T 0 600 WW;T 0 200 KW;W 400 700;W 400 200;W -400 -300"},
        {"Strömungsschalter", "L -400 0 400 0;L 0 0 150 -250;R -150 100 300 250;E 0 350;W -400 0;W 400 0"},
        {"Thermischer Mischer", VALVE "P -200 -400 0 0 200 -400;W 0 -400;L 0 0 0 250;R -100 250 200 200"},
        {"Umformer", "R -400 -400 800 800;L -400 0 -200 200 0 -200 200 200 400 0;W -400 300;W -400 -300;"
                     "W 400 300;W 400 -300"},
        {"Volumenstromsensor", "L -400 0 -200 0;C 0 0 200;L 200 0 400 0;P -100 -100 150 0 -100 100;"
                               "L 0 200 0 300;E 0 300;W -400 0;W 400 0"},
        {"Wärmetauscher", "R -400 -400 800 800;L -400 -400 400 400;L -400 400 400 -400;W -400 0;W 400 0;"
                          "W 0 400;W 0 -400"},
    };
    return recipes;
}

const std::vector<StdRecipe>& LueftungRecipes()
{
    static const std::vector<StdRecipe> recipes = {
        {"Filter", "R -300 -400 600 800;L -300 -400 0 -200 -300 0 0 200 -300 400;W -300 0;W 300 0"},
        {"Klappe", "C 0 0 300;L -250 -150 250 150;W -300 0;W 300 0"},
        {"Luftbefeuchter", "R -300 -400 600 800;L 0 -300 0 300;L -150 -200 -150 200;L 150 -200 150 200;"
                           "W -300 0;W 300 0"},
        {"Lufterwärmer", "R -300 -400 600 800;L -300 -400 300 400;W -300 0;W 300 0;W -150 -400;W 150 -400"},
        {"Lufterwärmer, elektrisch", "R -300 -400 600 800;L -300 -400 300 400;W -300 0;W 300 0;E 0 -400"},
        {"Luftkühler", "R -300 -400 600 800;L -300 400 300 -400;W -300 0;W 300 0;W -150 -400;W 150 -400"},
        {"Rückschlagklappe", "R -300 -400 600 800;L -300 400 300 0;W -300 0;W 300 0"},
        {"Schalldämpfer", "R -400 -300 800 600;R -300 -200 600 400;W -400 0;W 400 0"},
        {"Ventilator", "C 0 0 300;P -212 212 300 0 -212 -212;W -300 0;W 300 0"},
        {"Wärmerückgewinner", "R -400 -400 800 800;L -400 -400 400 400;L -400 400 400 -400;W -400 0;W 400 0;"
                              "W 0 400;W 0 -400"},
    };
    return recipes;
}

#undef VALVE
#undef TANK

constexpr double StdScale = 5;
// Where a recipe's point (0, 0) lies in the symbol's drawing: on its page,
// as a symbol the user draws does, so that the symbol editor shows it
// whole. Where an instance lands does not depend on it (its origin is
// the leftmost port, or the middle of the shapes).
constexpr double StdCentre = 5000;

std::vector<double> StdNumbers(const wxArrayString& words, size_t from, size_t count)
{
    std::vector<double> numbers;
    for (size_t i = from; i < words.size() && numbers.size() < count; ++i) {
        double value = 0;
        if (words[i].ToCDouble(&value))
            numbers.push_back(value * StdScale);
    }
    return numbers;
}

d2aCanvasObject* StdOutlined(d2aCanvasObject* shape, bool closed)
{
    if (closed)
        shape->SetFill(*wxWHITE, d2aFILL_SOLID);
    shape->SetStroke(*wxBLACK, 1, d2aSTROKE_SOLID);
    return shape;
}

template <class Shape> Shape* StdWithPoints(const std::vector<double>& numbers)
{
    auto* shape = new Shape;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        shape->AddPoint(numbers[i], numbers[i + 1]);
    return shape;
}

// One shape of a recipe; null for a word no recipe should use.
d2aCanvasObject* StdShape(const wxString& step)
{
    const wxArrayString words = wxStringTokenize(step, " ");
    if (words.empty())
        return nullptr;
    const wxString kind = words[0];
    const std::vector<double> n = StdNumbers(words, 1, kind == "T" ? 2 : words.size());
    if (kind == "R" && n.size() == 4)
        return StdOutlined(new d2aRect(n[0], n[1], n[2], n[3]), true);
    if (kind == "C" && n.size() == 3)
        return StdOutlined(new d2aCircle(n[0], n[1], n[2]), true);
    if (kind == "L" && n.size() >= 4)
        return StdOutlined(StdWithPoints<d2aPolylineL>(n), false);
    if (kind == "P" && n.size() >= 6)
        return StdOutlined(StdWithPoints<d2aPolygonL>(n), true);
    if ((kind == "W" || kind == "E") && n.size() == 2) {
        d2aPinClass* pins = kind == "W" ? WaterPin : ElectricPin;
        return new ZoPort(nullptr, n[0], n[1], wxString(), pins, pins);
    }
    if (kind == "T" && words.size() >= 4 && n.size() == 2) {
        wxString text = words[3];
        for (size_t i = 4; i < words.size(); ++i)
            text += " " + words[i];
        auto* shown = new d2aText(text, n[0], n[1], *d2aStockFontDefault, 0, true, wxMIDX | wxMIDY);
        shown->SetTextHeight(200 * StdScale);
        return shown;
    }
    return nullptr;
}

// The element as the program makes one: its symbol drawing comes from the
// Hydraulik page's habitat, a drawing of the program's own class in its
// units, which the symbol editor edits.
d2aCameleon* StdSymbol(const StdRecipe& recipe)
{
    auto* element = new d2aCameleon(wxString::FromUTF8(recipe.name), 0, 0, ZoModuleHabitatOutRgl());
    element->AddAppearance(new d2aSymbol(element, 0, 0));
    element->SetDrawingId(d2aDrawingId_physical());
    d2aCanvasObject* root = element->GetSymbol(false)->GetDrawing()->GetRootObject();
    for (const wxString& step : wxStringTokenize(wxString::FromUTF8(recipe.shapes), ";")) {
        d2aCanvasObject* shape = StdShape(step);
        EXPECT_TRUE(shape) << recipe.name << ": \"" << step.utf8_string() << "\"";
        if (!shape)
            continue;
        shape->Translate(StdCentre, StdCentre);
        root->Append(shape);
    }
    return element;
}

void WriteStandardLibrary(const std::string& folder, const char* name, const std::vector<StdRecipe>& recipes)
{
    LibraryFile library(wxFileName(folder, name, "lib"), false);
    ASSERT_TRUE(library.LockForExclusiveWriteAccess()) << library.GetLastError();
    ASSERT_TRUE(library.Create()) << library.GetLastError();
    for (const StdRecipe& recipe : recipes)
        libtest::AppendElement(library, StdSymbol(recipe));
    ASSERT_TRUE(library.Save()) << library.GetLastError();
    library.ReleaseExclusiveWriteAccess();
    library.Unload();
}

// What a library holds, object ids left out: per element its name, and per
// shape of its symbol its class, its box and its text or pin class.
std::string StdContents(const wxString& folder, const char* name)
{
    LibraryFile library(wxFileName(folder, name, "lib"), true);
    if (!library.Load())
        return "not loaded: " + library.GetFileName().GetFullPath().utf8_string();
    std::ostringstream out;
    for (d2aCameleon* element : library.GetElements()) {
        out << element->GetName().utf8_string() << "\n";
        d2aSymbol* symbol = element->GetSymbol(false);
        if (!symbol || !symbol->GetDrawing())
            continue;
        out << "  drawn as " << wxString(symbol->GetDrawing()->GetClassInfo()->GetClassName()).utf8_string()
            << "\n";
        for (const d2aCanvasObjectPtr& shape : *symbol->GetDrawing()->GetRootObject()->GetChildObjectList()) {
            const d2aBoundingBox box = shape->GetBbox();
            out << "  " << wxString(shape->GetClassInfo()->GetClassName()).utf8_string() << " "
                << std::lround(box.GetMinX()) << " " << std::lround(box.GetMinY()) << " "
                << std::lround(box.GetMaxX()) << " " << std::lround(box.GetMaxY());
            if (auto* text = wxDynamicCast(shape.Get(), d2aText))
                out << " \"" << text->GetText().utf8_string() << "\"";
            if (auto* port = wxDynamicCast(shape.Get(), ZoPort); port && port->GetPinClass())
                out << " " << port->GetPinClass()->GetName().utf8_string();
            out << "\n";
        }
    }
    return out.str();
}

struct StdLibrary {
    const char* file;
    const std::vector<StdRecipe>& recipes;
};

std::vector<StdLibrary> StdLibraries()
{
    return {{"Hydrauliksymbole", HydraulikRecipes()}, {"Lueftungssymbole", LueftungRecipes()}};
}

// The recipes name every element the program translates, in its order,
// and use no text but the program's symbol texts; every symbol has a shape
// and all but the position mark meet pipes or cables at a port.
TEST(StandardLibraries, RecipesHoldTheNamedElementsWithTheirPorts)
{
    std::set<std::string> texts(ZoLibSymbolTexts().begin(), ZoLibSymbolTexts().end());
    for (const StdLibrary& library : StdLibraries()) {
        std::vector<std::string> names;
        for (const StdRecipe& recipe : library.recipes) {
            names.push_back(recipe.name);
            const d2aSmrtPtr<d2aCameleon> symbol = StdSymbol(recipe);
            size_t shapes = 0, ports = 0;
            for (const d2aCanvasObjectPtr& shape :
                 *symbol->GetSymbol(false)->GetDrawing()->GetRootObject()->GetChildObjectList()) {
                if (wxDynamicCast(shape.Get(), ZoPort))
                    ++ports;
                else
                    ++shapes;
                if (auto* text = wxDynamicCast(shape.Get(), d2aText)) {
                    EXPECT_TRUE(texts.count(text->GetText().utf8_string())) << text->GetText().utf8_string();
                }
            }
            EXPECT_GT(shapes, 0u) << recipe.name;
            EXPECT_TRUE(ports > 0 || std::string(recipe.name) == "Positionssymbol") << recipe.name;
        }
        const std::vector<const char*>& known = ZoLibElementTexts(library.file);
        EXPECT_EQ(names, std::vector<std::string>(known.begin(), known.end())) << library.file;
        EXPECT_EQ(names.size(), size_t(ZoLibElementTranslationsCount(library.file)));
    }
}

// The committed files are what the recipes write under the program's own
// start-up: its drawings are saved without their layer table and its ports
// know the program's pin classes. Written without it, every symbol drawing
// carried a full layer table (files several times their size) and every
// port the framework's standard pin class, which the program reads back as
// a port no pipe or cable belongs to.
TEST(StandardLibraries, CommittedFilesAreWhatTheRecipesWrite)
{
    ASSERT_FALSE(d2aDrawing::SaveLayerSetupDefault) << "the program's start-up module is not linked";
    TempDir dir;
    const char* target = std::getenv("PELKO_WRITE_STANDARD_LIBRARIES");
    const std::string folder = target && *target ? std::string(target) : dir.Path("written");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const StdLibrary& library : StdLibraries()) {
        WriteStandardLibrary(folder, library.file, library.recipes);
        const std::string written = StdContents(wxString::FromUTF8(folder), library.file);
        const std::string committed = StdContents(PELKO_SOURCE_DIR "/libraries", library.file);
        EXPECT_EQ(committed, written) << library.file;
        const std::string bytes =
            TempDir::Read(PELKO_SOURCE_DIR "/libraries/" + std::string(library.file) + ".lib");
        EXPECT_EQ(bytes.find("classname=\"d2aLayers\""), std::string::npos) << library.file;
        EXPECT_EQ(bytes.find("pinclass=\"standard\""), std::string::npos) << library.file;
        // Every symbol reads back as a drawing of the program's own.
        EXPECT_EQ(committed.find("drawn as d2aDrawing"), std::string::npos) << library.file;
        EXPECT_NE(committed.find("drawn as ZoDrawing"), std::string::npos) << library.file;
    }
}

} // namespace
