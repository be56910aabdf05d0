// The surroundings every test binary runs in, whatever the machine or the
// user has set up: a fresh home with its own configuration, data, cache and
// runtime folders, the C.UTF-8 locale (or the one PELKO_TEST_LOCALE names,
// as a user's LANG), and a font configuration that lists only the fonts the
// install script brings.
#pragma once

#include <string>

namespace pelkotest
{

class TestEnvironment
{
public:
    // Sets the environment up before wxWidgets and GTK start. A process a
    // test starts (a peer of the same binary) keeps the one it inherits.
    TestEnvironment();
    // Removes the home folder with everything in it.
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::string& Home() const { return m_home; }
    // The locale PELKO_TEST_LOCALE names, or null: the binary then runs as
    // a user starts the program under that LANG.
    static const char* ChosenLocale();

private:
    std::string m_home;
    bool m_owned = false;
};

} // namespace pelkotest
