// The heat-source device BRENVIK3: its record's offsets, the edges of the
// status code, a value at timeout the image may not hold, an element
// without one of its variables, and its dialog.
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

// Outputs 1 to 12 take five bytes each, behaviour first, so output n starts at 94 + 5 * (n - 1).
// Output 12 therefore starts at 149, with 1000000000 = 0x3B9ACA00 in 150 to 153, and 154 is the
// first byte left untouched.
TEST(VexaGeBrenvik3, RecordHoldsInputsFrom50AndOutputsFrom94)
{
    d2aSmrtPtr<r700VexaGeBrenvik3> g(new r700VexaGeBrenvik3(true));
    g->GetAusgang(1).GetTimeoutVerh() = 1;
    g->GetAusgang(1).GetWertTimeout() = 0x1234;
    g->GetAusgang(12).GetWertTimeout() = 1000000000;
    const std::vector<uint8_t> b = Bereich(*g);
    EXPECT_EQ(Teil(b, 94, 99), (std::vector<uint8_t>{0x01, 0x34, 0x12, 0x00, 0x00}));
    EXPECT_EQ(Teil(b, 149, 154), (std::vector<uint8_t>{0x00, 0x00, 0xCA, 0x9A, 0x3B}));
    EXPECT_EQ(b[154], 0xA5);
    EXPECT_EQ(g->GetEV(4), nullptr);
    EXPECT_EQ(g->GetAV(13), nullptr);
}

// The status code's range is not symmetric: 1000000000 is accepted, but -1000000000 is one below
// its lower limit. A refused value is reported and leaves the default 0.
TEST(VexaGeBrenvik3, StatusCodeEdgesPassTheImageAValueOutsideItsRangeDoesNot)
{
    const struct {
        int32_t ausgang;
        int32_t wert;
        bool gilt;
    } faelle[] = {
        {12, -999999999, true}, {12, 1000000000, true}, {12, -1000000000, false}, {1, 20001, false}};
    for (const auto& f : faelle) {
        d2aSmrtPtr<r700VexaGeBrenvik3> quelle(new r700VexaGeBrenvik3(true));
        std::vector<uint8_t> b = Bereich(*quelle);
        // The added 1 skips the behaviour byte; for output 12 this gives 94 + 55 + 1 = 150.
        vexatest::Setze(b, size_t(94 + 5 * (f.ausgang - 1) + 1), f.wert, 4);
        vexatest::BereichImage image(b);
        d2aSmrtPtr<r700VexaGeBrenvik3> g(new r700VexaGeBrenvik3(true));
        image.Lies(*g);
        EXPECT_EQ(image.Errors().empty(), f.gilt) << f.wert;
        EXPECT_EQ(g->GetAusgang(f.ausgang).GetWertTimeout().GetWert(), f.gilt ? f.wert : 0) << f.wert;
    }
}

TEST(VexaGeBrenvik3, ElementWithoutAVariableLoadsItsDefaults)
{
    d2aSmrtPtr<r700VexaGeBrenvik3> g(new r700VexaGeBrenvik3(true));
    // The pin is switched on before its element is removed, so a pin that is off after loading can
    // only come from the default. Input 0 keeps its element and must load as saved.
    g->GetEingang(2).SetShowPin(true);
    g->GetEingang(0).SetShowPin(false);
    const std::string text =
        std::regex_replace(vexatest::Gespeichert(*g),
                           std::regex("<ev name=\"ZiPa\"[^>]*/>|<ev name=\"ZiPa\"[\\s\\S]*?</ev>"), "");
    ASSERT_EQ(text.find("<ev name=\"ZiPa\""), std::string::npos);
    d2aSmrtPtr<r700VexaGeBrenvik3> gelesen = vexatest::Geladen<r700VexaGeBrenvik3>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->GetEingang(2).IsShowPin());
    EXPECT_FALSE(gelesen->GetEingang(2).IsBenutzt());
    EXPECT_FALSE(gelesen->GetEingang(0).IsShowPin());
}

namespace
{

struct Brenvik3Dlg : vexatest::DlgTest {
    r700VexaGeBrenvik3* g = regler->Platziere<r700VexaGeBrenvik3>();

    static void LeisBeiTimeoutWert(r700DlgVexaGeBrenvik3& dlg)
    {
        // Edits a copy and hands it to the group, so the sheet's device stays unchanged until the
        // dialog is accepted.
        r700AusVarVexaGe leis(*static_cast<r700AusVarVexaGe*>(dlg.GetGeraet()->GetAV(9)));
        leis.GetTimeoutVerh() = 1;
        ASSERT_TRUE(dlg.GetAVP()[9]->SetAusVar(leis));
    }
};

} // namespace

// The same edit is made twice. Cancel must leave neither a changed value nor an undo step; OK must
// leave exactly one.
TEST_F(Brenvik3Dlg, CancelLeavesNoTraceOkIsOneUndoStep)
{
    vexatest::Edit<r700DlgVexaGeBrenvik3>(*g, wxID_CANCEL, LeisBeiTimeoutWert);
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_EQ(g->GetAusgang(9).GetTimeoutVerh().GetWert(), 0);
    vexatest::Edit<r700DlgVexaGeBrenvik3>(*g, wxID_OK, [](r700DlgVexaGeBrenvik3& dlg) {
        EXPECT_EQ(dlg.GetEVP().size(), 4u);
        EXPECT_EQ(dlg.GetAVP().size(), 13u);
        // The height is compared in pixels converted from dialog units, so the check holds for
        // whatever font the dialog uses.
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 230)).GetHeight());
        LeisBeiTimeoutWert(dlg);
    });
    EXPECT_EQ(g->GetAusgang(9).GetTimeoutVerh().GetWert(), 1);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetAusgang(9).GetTimeoutVerh().GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}
