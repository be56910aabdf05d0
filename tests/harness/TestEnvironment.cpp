#include "TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkotest
{

namespace
{

// Marks the processes that run inside a test environment already.
constexpr const char* kTestHomeVariable = "PELKO_TEST_HOME";
// The locale a test binary runs under instead of C.UTF-8, as a user's LANG.
constexpr const char* kTestLocaleVariable = "PELKO_TEST_LOCALE";

// The font folders of the packages scripts/install-deps.sh installs; the
// font configuration lists exactly these.
const char* const kTestFontFolders[] = {"/usr/share/fonts/truetype/liberation2",
                                        "/usr/share/fonts/truetype/dejavu"};

std::string TestEnvFolder(const std::string& home, const char* name, mode_t mode)
{
    const std::string path = home + "/" + name;
    ::mkdir(path.c_str(), mode);
    return path;
}

// The toolkit's animations (the fading of the overlay scroll bars, after
// each scroll and each drop on the drawing) redraw the whole window some
// sixty times a second for as long as they run: a quarter of the time of
// the runs that open every dialog went into them, and a screenshot taken
// during one depends on the moment. The state each of them ends in is shown
// at once instead. A peer started with a configuration folder of its own
// (the journeys run as programs of their own) has them switched off too,
// unless that folder holds toolkit settings already.
void WithoutAnimations(const std::string& config)
{
    const std::string folder = TestEnvFolder(config, "gtk-3.0", 0700);
    const std::string settings = folder + "/settings.ini";
    if (::access(settings.c_str(), F_OK) == 0)
        return;
    if (FILE* file = std::fopen(settings.c_str(), "w")) {
        std::fputs("[Settings]\ngtk-enable-animations=false\n", file);
        std::fclose(file);
    }
}

// Variables of the user's locale that would beat LANG.
void ClearLocaleOverrides()
{
    static const char* const names[] = {"LC_ALL",         "LANGUAGE",         "LC_CTYPE",    "LC_NUMERIC",
                                        "LC_TIME",        "LC_COLLATE",       "LC_MONETARY", "LC_MESSAGES",
                                        "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",  "LC_TELEPHONE",
                                        "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    for (const char* name : names)
        ::unsetenv(name);
}

} // namespace

const char* TestEnvironment::ChosenLocale()
{
    const char* chosen = std::getenv(kTestLocaleVariable);
    return chosen && *chosen ? chosen : nullptr;
}

TestEnvironment::TestEnvironment()
{
    if (const char* inherited = std::getenv(kTestHomeVariable)) {
        m_home = inherited;
        if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
            WithoutAnimations(config);
        // A peer started to run under another locale.
        if (const char* chosen = ChosenLocale()) {
            ClearLocaleOverrides();
            ::setenv("LANG", chosen, 1);
        }
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelko-test-home-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("test environment: no temporary home folder");
        std::exit(1);
    }
    m_home = pattern;
    m_owned = true;

    ::setenv(kTestHomeVariable, m_home.c_str(), 1);
    ::setenv("HOME", m_home.c_str(), 1);
    const std::string config = TestEnvFolder(m_home, ".config", 0700);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    WithoutAnimations(config);
    ::setenv("XDG_DATA_HOME", TestEnvFolder(m_home, ".local-share", 0700).c_str(), 1);
    ::setenv("XDG_CACHE_HOME", TestEnvFolder(m_home, ".cache", 0700).c_str(), 1);
    ::setenv("XDG_STATE_HOME", TestEnvFolder(m_home, ".local-state", 0700).c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", TestEnvFolder(m_home, "runtime", 0700).c_str(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    ::unsetenv("XDG_DATA_DIRS");

    ClearLocaleOverrides();
    const char* chosen = ChosenLocale();
    ::setenv("LANG", chosen ? chosen : "C.UTF-8", 1);

    ::setenv("FONTCONFIG_FILE", PELKO_TEST_FONTCONFIG_FILE, 1);
    ::unsetenv("FONTCONFIG_PATH");
    for (const char* folder : kTestFontFolders)
        if (::access(folder, R_OK) != 0)
            std::fprintf(stderr,
                         "test environment: font folder %s is missing; the font tests need the "
                         "packages of scripts/install-deps.sh (fonts-liberation2, fonts-dejavu-core)\n",
                         folder);

    // Resources beside a test binary are none: the program root is the
    // source tree, whose "art" holds cursors, icons and layers.
    ::setenv("PELKO2_ROOT", PELKO_TEST_PROGRAM_ROOT, 0);

    // The file chooser keeps its own settings; they stay in the test.
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    // No accessibility bus to wait for under a virtual display.
    ::setenv("GTK_A11Y", "none", 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
}

TestEnvironment::~TestEnvironment()
{
    if (!m_owned)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
}

} // namespace pelkotest
