// A project of two RGL700s, one with a block of every kind, held byte for
// byte in tests/data/Rgl700/projekt-alle-bloecke.pdw: a project built the
// same way saves as the file holds it (object ids aside, which are made
// anew), and the file opens and saves again into the same bytes.
#include "Rgl700Project.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/d2aIOHandlerPelko.h"
#include "project/ZoNewDocumentDialog.h"
#include "project/ZoNotebookConnector.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace
{

const char* const GoldenFile = "/Rgl700/projekt-alle-bloecke.pdw";

d2aSmrtPtr<ZoDocument> ProjectOfEveryBlock()
{
    d2aSmrtPtr<ZoDocument> document = projecttest::NewRgl700Project();
    // The title the program's first new project gets, however many other
    // tests of the binary made new projects before.
    document->SetTitle("unnamed1");
    d2aCanvasObject* outside = ZoGetOutsideWorldDrawing(document.Get())->GetRootObject();
    // A second controller whose name needs escaping and is not ASCII.
    d2aSmrtPtr<Regler> second = ZoNewDocumentDialog::BuildDevice(1);
    second->SetPosXY(3000, 0);
    second->SetName(wxString::FromUTF8("Kessel \"Süd\" & <Nord>\tHaus"));
    outside->Append(second.Get());
    auto* first = wxDynamicCast(outside->GetChildObjectList()->front().Get(), ReglerQ9);
    EXPECT_TRUE(first);
    if (!first)
        return document;
    int placed = 0;
    for (int typ = 0; typ < 256; ++typ)
        if (r700Funktion::IstRegistriert(typ))
            projecttest::PlaceBlock(*first, typ, placed++);
    EXPECT_GT(placed, 20);
    return document;
}

std::string Saved(ZoDocument& document)
{
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    EXPECT_TRUE(writer.Save(out, &document));
    return out.str();
}

// Object ids are long numbers made from the clock; every other number in a
// project is short.
std::string WithoutIds(const std::string& text)
{
    return std::regex_replace(text, std::regex("\"[0-9]{12,}\""), "\"#\"");
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& got, const std::string& want)
{
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    const size_t start = want.rfind('\n', at) == std::string::npos ? 0 : want.rfind('\n', at) + 1;
    return "at byte " + std::to_string(at) + "\n got: " + got.substr(start, at - start + 80) +
           "\nwant: " + want.substr(start, at - start + 80);
}

TEST(ProjectBytes, AProjectOfEveryBlockSavesAsTheFileHoldsIt)
{
    const std::string golden = pelkotest::TempDir::Read(pelkotest::DataDir() + GoldenFile);
    d2aSmrtPtr<ZoDocument> document = ProjectOfEveryBlock();
    ASSERT_FALSE(golden.empty());
    const std::string got = WithoutIds(Saved(*document));
    const std::string want = WithoutIds(golden);
    EXPECT_TRUE(got == want) << FirstDifference(got, want);
}

TEST(ProjectBytes, TheFileOpensAndSavesIntoTheSameBytes)
{
    const std::string golden = pelkotest::TempDir::Read(pelkotest::DataDir() + GoldenFile);
    ASSERT_FALSE(golden.empty());
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetFilename(wxFileName("projekt-alle-bloecke.pdw"));
    std::istringstream in(golden);
    d2aIOHandlerPelkoIn reader;
    ASSERT_TRUE(reader.CanLoad(in, document.Get()));
    document->LoadFromStream(in, &reader);
    ASSERT_EQ(document->GetLastError(), d2aError_NoError);
    // Pins are made anew with their blocks, under new ids.
    const std::string got = WithoutIds(Saved(*document));
    const std::string want = WithoutIds(golden);
    EXPECT_TRUE(got == want) << FirstDifference(got, want);
}

} // namespace
