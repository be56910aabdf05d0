// What the tests of both controllers' signal elements share: an element of
// each kind with its size, name field, one pin and outline, and its copy
// the same element; an element made without pins has none.
#pragma once

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aPinClass.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace elementtest
{

// A kind of signal element: its pin's name, class and place, and its
// outline.
struct SignalArt {
    SignalTyp typ;
    const char* pin;
    d2aPinClass* pinClass;
    double x;
    std::vector<wxPoint2DDouble> outline;
};

// Elements of class T, breite wide with a name field namensfeld pixels wide.
template <class T> void ErwarteSignale(int breite, int namensfeld, const std::vector<SignalArt>& arten)
{
    ZoInitConnectionRules();
    for (const SignalArt& c : arten) {
        d2aSmrtPtr<T> signal = new T(nullptr, true, c.typ);
        EXPECT_EQ(signal->GetWidth(), breite);
        EXPECT_EQ(signal->GetHeight(), 300);
        EXPECT_EQ(signal->GetBox().GetMaxX(), breite);
        EXPECT_EQ(signal->GetNameFieldSize(), wxSize(namensfeld, -1));
        ASSERT_EQ(signal->GetChildObjectsCount(), 1u);
        ZocoPin* pin = signal->GetPin(0);
        ASSERT_TRUE(pin);
        EXPECT_EQ(pin->GetName(), c.pin);
        EXPECT_EQ(pin->GetPinClass(), c.pinClass);
        EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(c.x, 150));
        ASSERT_EQ(signal->GetOutline().size(), c.outline.size());
        for (std::size_t i = 0; i < c.outline.size(); ++i)
            EXPECT_EQ(signal->GetOutline().Item(i)->GetPoint(), c.outline[i]) << i;

        // A copy is the same element.
        d2aSmrtPtr<T> copy = wxDynamicCast(signal->Clone(0), T);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetSignalTyp(), c.typ);
        EXPECT_EQ(copy->GetWidth(), breite);
    }
    d2aSmrtPtr<T> plain = new T;
    EXPECT_EQ(plain->GetChildObjectsCount(), 0u);
    EXPECT_EQ(plain->GetWidth(), breite);
}

} // namespace elementtest
