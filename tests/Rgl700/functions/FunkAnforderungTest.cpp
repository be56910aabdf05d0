// What the heat and the cooling request share, each with its own record
// layout and versions: the switch-off difference the record holds by the
// switch-off temperature's source, the older layout without the one-time
// charge, the run time's limit, the conversions of older project files and
// the setpoints of the optional parts.
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>
#include <vector>

namespace
{

// A request block's record: its size and data version; the switch-off
// difference, the request's own value of it and a switch-on difference; the
// one-time charge's two inputs, which an older version lacks, the request
// output after them in that layout and that version; the run time and the
// address its read message names.
struct AnfSatz {
    size_t groesse;
    int version;
    size_t diffAus;
    uint8_t eigeneDiffAus;
    int32_t diffEin;
    size_t einmalVon, einmalBis, anfOhneEinmal;
    int versionOhneEinmal;
    size_t laufzeit;
    const char* laufzeitAdresse;
};
// The project file versions that gave a request block its pins: with or
// without the one-time charge's inputs and the effective setpoint, with or
// without the charge's state.
using AnfDateien = std::vector<std::tuple<const char*, bool, bool>>;

// Heat, then cooling.
const AnfSatz AnfSaetze[] = {{130, 7, 112, 0x5A, 100, 88, 110, 104, 6, 118, "Adresse 0x0186: "},
                             {119, 21, 101, 0x0A, 5, 77, 99, 93, 17, 107, "Adresse 0x017B: "}};
const AnfDateien AnfDateiVersionen[] = {
    {{"1.0.7", false, false}, {"1.0.8", true, false}, {"1.0.17", true, false}, {"1.0.18", true, true}},
    {{"1.0.16", false, false}, {"1.0.17", true, false}, {"1.0.18", true, true}}};
template <class F> constexpr size_t AnfNr = std::is_same_v<F, r700FunkAnfHeiz> ? 0 : 1;

template <class F> struct FunkAnforderung : funktest::BlockTest<F> {
};

using Anforderungen = ::testing::Types<r700FunkAnfHeiz, r700FunkAnfKuehl>;
TYPED_TEST_SUITE(FunkAnforderung, Anforderungen);

TYPED_TEST(FunkAnforderung, FedSwitchOffTemperatureStoresItsOwnDifference)
{
    const AnfSatz& s = AnfSaetze[AnfNr<TypeParam>];
    auto funk = this->Neu();
    funk->GetDAb() = 70;
    EXPECT_EQ(rgltest::SlotBytes(rgltest::SlotRecord(*funk, s.groesse), s.diffAus, 2),
              (std::vector<uint8_t>{s.eigeneDiffAus, 0x00}));
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetDEin() = s.diffEin;
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, s.groesse);
    EXPECT_EQ(rgltest::SlotBytes(record, s.diffAus, 2), (std::vector<uint8_t>{0x46, 0x00}));

    // Read back: the field goes to the switch-off temperature's "Diff. Aus",
    // and the request's own difference follows "Diff. Ein" without a word.
    auto gelesen = this->Neu();
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, record, s.version).empty());
    EXPECT_EQ(gelesen->GetDAb().GetWert(), 70);
    EXPECT_EQ(gelesen->GetDAnf().GetWert(), s.diffEin);
    EXPECT_EQ(gelesen->GetSAb().GetBenTyp().GetWert(), 3);
}

TYPED_TEST(FunkAnforderung, OlderImageHasNoOneTimeCharge)
{
    const AnfSatz& s = AnfSaetze[AnfNr<TypeParam>];
    auto funk = this->Neu();
    funk->GetDEin() = 33;
    funk->GetAnf().SetAusgang(2, true);
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, s.groesse);
    record.erase(record.begin() + s.einmalVon, record.begin() + s.einmalBis);
    EXPECT_EQ(rgltest::SlotBytes(record, s.einmalVon, 2), (std::vector<uint8_t>{33, 0}));
    EXPECT_EQ(rgltest::SlotBytes(record, s.anfOhneEinmal, 4), (std::vector<uint8_t>{0x02, 0, 0, 0}));
    auto gelesen = this->Neu();
    gelesen->GetSollEL().GetWert() = 444;
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, record, s.versionOhneEinmal).empty());
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 33);
    EXPECT_TRUE(gelesen->GetAnf().HatAusgang(2));
    EXPECT_EQ(gelesen->GetSollEL().GetWert().GetWert(), 444);
}

TYPED_TEST(FunkAnforderung, ReadRefusesARunTimeOfFortyEightHours)
{
    const AnfSatz& s = AnfSaetze[AnfNr<TypeParam>];
    auto funk = this->Neu();
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, s.groesse);
    funktest::Setze(record, s.laufzeit, 172800, 4);
    auto gelesen = this->Neu();
    const std::vector<std::string> fehler = rgltest::SlotLies(*gelesen, record, s.version);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].substr(0, 16), s.laufzeitAdresse) << fehler[0];
    EXPECT_EQ(gelesen->GetBr().GetWert(), 0);
    EXPECT_EQ(funk->GetBr().GetTextZahlEh(), gelesen->GetBr().GetTextZahlEh());
}

TYPED_TEST(FunkAnforderung, OlderProjectFilesHideThePinsTheyDidNotHave)
{
    auto funk = this->Neu();
    for (r700EinVar* ev : {&funk->GetELad(), &funk->GetSollEL()})
        ev->SetShowPin(true);
    for (int32_t i : {6, 7})
        funk->GetAV(i)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    for (const auto& [version, eingaenge, statEL] : AnfDateiVersionen[AnfNr<TypeParam>]) {
        auto gelesen = funktest::Geladen<TypeParam>(text, version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetELad().IsShowPin(), eingaenge) << version;
        EXPECT_EQ(gelesen->GetSollEL().IsShowPin(), eingaenge) << version;
        EXPECT_EQ(gelesen->GetAV(6)->IsShowPin(), eingaenge) << version;
        EXPECT_EQ(gelesen->GetAV(7)->IsShowPin(), statEL) << version;
    }
}

TYPED_TEST(FunkAnforderung, SetpointsOfOptionalPartsFollowTheirInputs)
{
    auto funk = this->Neu();
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 1);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 1);
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetErzT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 3);
}

} // namespace
