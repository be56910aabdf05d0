// A controller's file as the tests compare it: saved alone, without the
// unique ids, which come from the clock and differ from one object made to
// the next.
#pragma once

#include "model/RGLGeneric.h"
#include "model/d2aIOHandlerPelko.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace rgltest
{

inline std::string ReglerDateiOhneIds(Regler& rgl)
{
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    EXPECT_TRUE(out.SaveController(stream, &rgl));
    static const std::regex ids(R"( (id|resolveid|drawing|rootobject|srcprocid|srcaddr)="[0-9]*")");
    return std::regex_replace(stream.str(), ids, "");
}

} // namespace rgltest
