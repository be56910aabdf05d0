// The program's settings in a folder of the test's own: the settings home
// becomes dir/cfg and the program and system folders dir/exe and dir/etc.
// Begin makes the settings there; End removes them and gives back the home
// the test found. Header only: for the tests that link the program's
// settings.
#pragma once

#include "TempDir.h"

#include "common/ConfigPelko.h"

#include <wx/string.h>
#include <wx/utils.h>

namespace pelkotest
{

class TempProgramConfig
{
public:
    void Begin(const TempDir& dir)
    {
        TakeHome(dir);
        Create(dir);
    }
    void End()
    {
        Destroy();
        GiveBackHome();
    }

    // The parts of it, for a test that makes the settings only where there
    // are none yet.
    void TakeHome(const TempDir& dir)
    {
        wxGetEnv("XDG_CONFIG_HOME", &m_oldHome);
        wxSetEnv("XDG_CONFIG_HOME", dir.Path("cfg"));
    }
    void GiveBackHome() const
    {
        if (m_oldHome.empty())
            wxUnsetEnv("XDG_CONFIG_HOME");
        else
            wxSetEnv("XDG_CONFIG_HOME", m_oldHome);
    }
    static void Create(const TempDir& dir)
    {
        ConfigPelko::PreparePaths();
        ConfigPelko::SetFolders({dir.Path("exe"), dir.Path("etc")});
        ConfigPelko::Create();
    }
    static void Destroy()
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }

private:
    wxString m_oldHome;
};

} // namespace pelkotest
