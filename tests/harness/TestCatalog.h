// A message catalog built in memory from pairs of texts, installed as the
// program's translations while the object lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelkotest
{

class TestCatalog
{
public:
    // Each pair is (message id, translation); a message id of the form
    // "context\x04text" is a lookup in that context.
    explicit TestCatalog(const std::vector<std::pair<std::string, std::string>>& entries);
    ~TestCatalog();
    TestCatalog(const TestCatalog&) = delete;
    TestCatalog& operator=(const TestCatalog&) = delete;
};

} // namespace pelkotest
