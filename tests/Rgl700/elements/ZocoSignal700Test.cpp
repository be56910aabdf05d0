#include "Rgl700/elements/ZocoSignal700.h"
#include "../../model/SignalTestSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>

#include <gtest/gtest.h>

TEST(r700ZocoSignal, TheLibraryElementsPinsAndOutlines)
{
    elementtest::ErwarteSignale<r700ZocoSignal>(
        3200, 104,
        {// "Signal-Übergabe": the arrow, its pin on the left end.
         {SignalTyp::Nach,
          "Out",
          NetworkPinIn,
          0,
          {{200, 30}, {3080, 30}, {3200, 150}, {3080, 270}, {200, 270}}},
         // "Signal-Übernahme": the notched box, its pin on the right end.
         {SignalTyp::Von,
          "In",
          NetworkPinOut,
          3200,
          {{0, 30}, {3000, 30}, {3000, 270}, {0, 270}, {120, 150}}}});
}
