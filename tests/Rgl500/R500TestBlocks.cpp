/*
 * Makes the test blocks available to r500Funktion by their type number. A registered creator
 * receives only the pin flag, so the type is fixed as a template argument and each number gets a
 * function of its own, which passes it on to the block's constructor.
 */
#include "R500TestBlocks.h"

wxIMPLEMENT_DYNAMIC_CLASS(r500TestFunk, r500Funktion);
wxIMPLEMENT_DYNAMIC_CLASS(r500TestBetFunk, r500FunkMitBetFunk);

namespace
{

template <uint8_t T> r500Funktion* r500TestErzeuge(bool mitPins)
{
    return new r500TestFunk(T, mitPins);
}

template <uint8_t T> r500Funktion* r500TestBetErzeuge(bool mitPins)
{
    return new r500TestBetFunk(T, mitPins);
}

} // namespace

void r500RegistriereTestFunks()
{
    r500Funktion::RegistriereTyp(1, r500TestErzeuge<1>);
    r500Funktion::RegistriereTyp(2, r500TestErzeuge<2>);
    r500Funktion::RegistriereTyp(3, r500TestErzeuge<3>);
    r500Funktion::RegistriereTyp(6, r500TestErzeuge<6>);
    r500Funktion::RegistriereTyp(8, r500TestErzeuge<8>);
    r500Funktion::RegistriereTyp(9, r500TestErzeuge<9>);
    r500Funktion::RegistriereTyp(7, r500TestBetErzeuge<7>);
    r500Funktion::RegistriereTyp(13, r500TestBetErzeuge<13>);
    r500Funktion::RegistriereTyp(16, r500TestBetErzeuge<16>);
    r500Funktion::RegistriereTyp(23, r500TestBetErzeuge<23>);
}
