// Helpers of the RGL300 tests: a controller with a drawing to which blocks
// and devices are added as the drawing's add command does, and image bytes
// as hexadecimal text.
#pragma once

#include "../Rgl700/FunkTestSupport.h"
#include "../Rgl700/VexaTestModelle.h"
#include "codec/DatEeprom.h"
#include "Rgl300/RGL300.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <string>

namespace r300test
{

// An RGL300 of the variant with its programming drawing.
inline d2aSmrtPtr<RGL300> Neu(int variante)
{
    return new RGL300(0, 0, "R", true, variante);
}

// A block of a registered test type placed on the controller's drawing.
inline rgltest::TestFunk* NeueFunk(RGL300& rgl, int typ = 6)
{
    auto* funk = new rgltest::TestFunk(typ);
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.GetFunktionen()->FunkAdded(funk, true);
    return funk;
}

// A peripheral device of a registered test type placed on the drawing.
inline rgltest::TestVexaGe* NeuesGeraet(RGL300& rgl, int32_t typ = r700VexaGeTyp::Hzr)
{
    auto* geraet = new rgltest::TestVexaGe(typ);
    geraet->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(geraet);
    rgl.GetVexaGeraete()->AddVexaGe(*geraet, true);
    return geraet;
}

// The bytes [from, to) of an image as "2C 01 00".
inline std::string Hex(const DatEeprom& ee, size_t from, size_t to)
{
    static const char Ziffern[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = from; i < to; ++i) {
        const auto b = static_cast<uint8_t>(ee.GetData()[i]);
        if (!text.empty())
            text += ' ';
        text += Ziffern[b >> 4];
        text += Ziffern[b & 15];
    }
    return text;
}

inline uint16_t LiesU16(const DatEeprom& ee, size_t at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(ee.GetData()) + at;
    return uint16_t(p[0] | (p[1] << 8));
}

inline void SchreibU16(DatEeprom& ee, size_t at, uint16_t v)
{
    ee.GetData()[at] = static_cast<char>(v & 0xFF);
    ee.GetData()[at + 1] = static_cast<char>(v >> 8);
}

} // namespace r300test
