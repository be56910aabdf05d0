// The block and dialog classes the program can make by name, as its project
// and library readers do: each block class under the block base, made
// without pins, each dialog class under the block dialog, made empty.
#include "FunkTestSupport.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// One table drives the whole check: a single loop looks up each row's two names in the wxWidgets
// class registry, creates both objects from their class info and inspects them, with typ being the
// number the block must report.
struct FunkKlasse {
    const char* block;
    const char* dialog;
    int typ;
};

TEST(FunkKlassen, BlocksAndDialogsAreMadeByName)
{
    r700RegistriereFunktionen();
    const FunkKlasse klassen[] = {
        {"r700FunkAnfHeiz", "r700DlgAnfHeiz", 2},      {"r700FunkAnfWW", "r700DlgAnfWW", 3},
        {"r700FunkLadepumpe", "r700DlgLadepumpe", 4},  {"r700FunkZirku", "r700DlgZirku", 5},
        {"r700FunkKaskade", "r700DlgKaskade", 23},     {"r700FunkLegionellen", "r700DlgLegionellen", 36},
        {"r700FunkMeldung", "r700DlgMeldung", 24},     {"r700FunkKennlinie", "r700DlgKennlinie", 27},
        {"r700FunkKennlin2d", "r700DlgKennlin2d", 44}, {"r700FunkKontrFunk", "r700DlgKontrFunk", 20},
        {"r700FunkStufen", "r700DlgStufen", 45},       {"r700FunkPID", "r700DlgPID", 8},
    };
    for (const FunkKlasse& k : klassen) {
        const wxClassInfo* block = wxClassInfo::FindClass(k.block);
        // Asserted, not expected, because the pointer is dereferenced next; a failure ends the
        // test, so later rows go unchecked.
        ASSERT_TRUE(block) << k.block;
        // Names the direct base only: a class put in between would fail here, though the cast
        // below would still succeed.
        EXPECT_STREQ(block->GetBaseClassName1(), L"r700Funktion") << k.block;
        // CreateObject returns a wxObject pointer, so the cast gives null for a class outside
        // r700Funktion.
        d2aSmrtPtr<r700Funktion> funk(dynamic_cast<r700Funktion*>(block->CreateObject()));
        ASSERT_TRUE(funk) << k.block;
        EXPECT_EQ(funk->GetFunkTyp(), k.typ);
        // Unlike blocks from ErzeugeFunktion, which come with their pins.
        EXPECT_TRUE(funk->GetFipDatas().empty()) << k.block;
        EXPECT_EQ(funk->GetChildObjectsCount(), 0u) << k.block;

        const wxClassInfo* dialog = wxClassInfo::FindClass(k.dialog);
        ASSERT_TRUE(dialog) << k.dialog;
        EXPECT_STREQ(dialog->GetBaseClassName1(), L"r700DlgFunktion") << k.dialog;
        std::unique_ptr<r700DlgFunktion> dlg(dynamic_cast<r700DlgFunktion*>(dialog->CreateObject()));
        ASSERT_TRUE(dlg) << k.dialog;
        EXPECT_TRUE(dlg->GetEVP().empty()) << k.dialog;
        EXPECT_TRUE(dlg->GetAVP().empty()) << k.dialog;
    }
}

} // namespace
