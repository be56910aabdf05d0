// The benchmarks' reading of a saved text the way a project reader meets
// the records inside an element: from the root's first child on.
#pragma once

#include "../../tests/xmlparse/XmlTestHandlers.h"

#include <sstream>
#include <string>

namespace pelkobench
{

// Reads xml, whose root element is root, through load, which starts at the
// root's first child.
template <class Load> void LoadInsideRoot(const std::string& xml, const char* root, Load&& load)
{
    std::istringstream in(xml);
    xmltest::Reader reader;
    reader.SetStream(&in);
    reader.InitializeLoad();
    reader.Next();
    reader.Require(START_TAG, root);
    reader.Next();
    load(reader);
    reader.ResetLoad();
}

} // namespace pelkobench
