// Objects written and read in the project file's syntax, as the project
// file writes and reads them.
#pragma once

#include "model/d2aIOHandlerPelko.h"

#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace projecttext
{

// The object's text, whatever marks an earlier read left on it.
inline std::string SaveText(d2aObject& object)
{
    d2aWalker_SetCheck clear(false);
    clear.Start(&object);
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    EXPECT_TRUE(out.Save(stream, &object));
    return stream.str();
}

} // namespace projecttext
