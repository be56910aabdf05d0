// What the tests of device inputs and outputs share: the device they are
// made on, and the checks both kinds of channel pass alike.
#pragma once

#include "FakeReglerQ9.h"
#include "TestRegler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rgltest
{

// A device of a test controller: what device inputs and outputs, their
// records and their rows are made on.
struct VexaTestGeraet {
    TestRegler regler;
    pelkotest::FakeZoco zoco{&regler};
};

// The user's text of list entry idx, "Pumpe Keller", names a channel given
// that entry (with its index, where it has one).
template <class K>
void ErwarteBenutzerBez(K& kanal, VexaTestGeraet& geraet, int32_t grp, int32_t idx, int32_t bezIdx,
                        const char* erwartet)
{
    geraet.regler.bdb.SetText(idx, "Pumpe Keller");
    kanal.SetBez(grp, idx, bezIdx);
    EXPECT_EQ(kanal.GetBez(), erwartet);
    EXPECT_EQ(kanal.GetBezListIdx(), idx);
}

// Assign gives a channel of the same number the source's record and keeps
// the channel's own device; a channel of another number refuses it and
// stays unused.
template <class K, class Satz>
void ErwarteAssign(K& ziel, const VexaTestGeraet& geraet, K& andereNr, const K& quelle, Satz satz)
{
    ziel.Assign(quelle);
    EXPECT_EQ(ziel.GetVexaGe(), &geraet.zoco);
    EXPECT_EQ(satz(ziel), satz(quelle));

    pelkotest::ExpectAsserts expect;
    andereNr.Assign(quelle);
    EXPECT_TRUE(expect.Saw("m_Nr == src.m_Nr"));
    EXPECT_TRUE(andereNr.IsUnbenutzt());
}

} // namespace rgltest
