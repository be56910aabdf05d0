// The dialog the heat and the cooling request share, under a display, each
// with its own rows and values: the rows enabled by the inputs' sources with
// "E.V." or an empty text, both difference pairs kept in order from the
// parameter grid only, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

// The rows of inputs fed from a source.
struct AnfGespeist {
    std::vector<int32_t> gespeist;
    rgltest::ZeilenZustand zeilen;
};

// The rows every request shows alike for a new block.
const rgltest::ZeilenZustand AnfNeueZeilen = {
    {"WAnfS", nullptr},  {"WAnfDE", nullptr}, {"WAnfDA", nullptr}, {"WAbsS", ""},  {"WAbsDA", ""},
    {"SollEL", nullptr}, {"WSockT", nullptr}, {"WErzDE", ""},      {"WErzDA", ""}, {"WBrML", nullptr}};

// The pairs of each request (heat, then cooling), the last of each a change
// that pulls nothing: the switch-off temperature's difference has no
// partner.
const rgltest::Zug AnfZuege[][5] = {{{"WAnfDE", "10.0", "WAnfDA", 100},
                                     {"WAnfDA", "0.5", "WAnfDE", 5},
                                     {"WErzDE", "1.0", "WErzDA", 10},
                                     {"WErzDA", "-12.0", "WErzDE", -120},
                                     {"WAbsDA", "-50.0", "WAnfDE", 5}},
                                    {{"WAnfDE", "0.5", "WAnfDA", 5},
                                     {"WAnfDA", "12.0", "WAnfDE", 120},
                                     {"WErzDA", "3.0", "WErzDE", 30},
                                     {"WErzDE", "-1.0", "WErzDA", -10},
                                     {"WAbsDA", "50.0", "WAnfDE", 120}}};

struct AnfHeizDlgArt {
    using F = r700FunkAnfHeiz;
    using D = r700DlgAnfHeiz;
    static constexpr size_t Nr = 0;
    // A new block's own rows; the rows by fed inputs; the switch-on
    // difference after the pairs; a change from another grid and the
    // partner's value after it; the edited difference with the differences
    // after OK and before.
    static rgltest::ZeilenZustand Neue() { return {{"WErzMx", ""}, {"WUntrd", nullptr}}; }
    static std::vector<AnfGespeist> Gespeist()
    {
        return {{{2}, {{"WAnfDA", ""}, {"WAbsS", nullptr}, {"WAbsDA", nullptr}}},
                {{2, 4}, {{"WAbsS", "E.V."}, {"WAbsDA", nullptr}}},
                {{3, 5, 9}, {{"WAnfS", "E.V."}, {"WUntrd", "E.V."}, {"SollEL", "E.V."}, {"WAnfDA", nullptr}}},
                {{6}, {{"WErzMx", nullptr}, {"WErzDE", nullptr}, {"WErzDA", nullptr}}},
                {{6, 7}, {{"WErzMx", "E.V."}, {"WErzDE", nullptr}}},
                {{7}, {{"WErzMx", ""}, {"WErzDE", ""}}}};
    }
    static constexpr int32_t AnfDA = 5;
    static constexpr rgltest::Zug Fremd = {"WAnfDE", "8.0", "WAnfDA", 5};
    static constexpr const char* EditDEin = "10.0";
    static constexpr int32_t DEin[] = {100, 10}, DAnf[] = {100, 90};
};

struct AnfKuehlDlgArt {
    using F = r700FunkAnfKuehl;
    using D = r700DlgAnfKuehl;
    static constexpr size_t Nr = 1;
    static rgltest::ZeilenZustand Neue() { return {{"WErzMin", ""}}; }
    static std::vector<AnfGespeist> Gespeist()
    {
        return {{{2}, {{"WAnfDA", ""}, {"WAbsS", nullptr}, {"WAbsDA", nullptr}}},
                {{2, 4}, {{"WAbsS", "E.V."}, {"WAbsDA", nullptr}}},
                {{3, 8}, {{"WAnfS", "E.V."}, {"SollEL", "E.V."}}},
                {{5}, {{"WErzMin", nullptr}, {"WErzDE", nullptr}, {"WErzDA", nullptr}}},
                {{5, 6}, {{"WErzMin", "E.V."}, {"WErzDE", nullptr}}}};
    }
    static constexpr int32_t AnfDA = 120;
    static constexpr rgltest::Zug Fremd = {"WAnfDE", "1.0", "WAnfDA", 120};
    static constexpr const char* EditDEin = "0.5";
    static constexpr int32_t DEin[] = {5, 90}, DAnf[] = {5, 10};
};

template <class A> struct FunkAnforderungDlg : funktest::SelbstFuellendDlgTest<typename A::F, typename A::D> {
};

using AnforderungDlgs = ::testing::Types<AnfHeizDlgArt, AnfKuehlDlgArt>;
TYPED_TEST_SUITE(FunkAnforderungDlg, AnforderungDlgs);

TYPED_TEST(FunkAnforderungDlg, SourcesDecideTheRows)
{
    using A = TypeParam;
    rgltest::ZeilenZustand neue = AnfNeueZeilen;
    for (const auto& zeile : A::Neue())
        neue.push_back(zeile);
    rgltest::ErwarteZeilen(*this->Dlg(this->Neu()), neue);
    for (const AnfGespeist& c : A::Gespeist()) {
        SCOPED_TRACE(c.gespeist.size());
        rgltest::ErwarteZeilen(*this->Dlg(this->Neu(c.gespeist)), c.zeilen);
    }
}

TYPED_TEST(FunkAnforderungDlg, DifferencePairsPullEachOther)
{
    using A = TypeParam;
    auto dlg = this->Dlg(this->Neu());
    rgltest::ErwarteZuege(*dlg, AnfZuege[A::Nr]);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), A::AnfDA);
    // Only the parameter grid's changes reach the rule.
    AendereZeile(*dlg, dlg->GetZeile(A::Fremd.row), A::Fremd.text, ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile(A::Fremd.partner)), A::Fremd.erwartet);
}

TYPED_TEST(FunkAnforderungDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    using A = TypeParam;
    using F = typename A::F;
    rgltest::ErwarteEinSchritt<typename A::D>(
        this->Neu(), *this->regler->Processor(), {{"WAnfDE", A::EditDEin}, {"WBrML", "01:00:00"}},
        {{[](F& f) { return f.GetDEin().GetWert(); }, A::DEin[0], A::DEin[1]},
         {[](F& f) { return f.GetDAnf().GetWert(); }, A::DAnf[0], A::DAnf[1]},
         {[](F& f) { return f.GetBr().GetWert(); }, 3600, 0}});
}

} // namespace
