// A main frame with its own settings folders and the program's pictures.
#pragma once

#include "TempDir.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include "common/ConfigPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/utils.h>

class FrameAppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxGetEnv("XDG_CONFIG_HOME", &m_oldXdg);
        wxSetEnv("XDG_CONFIG_HOME", m_dir.Path("cfg"));
        ConfigPelko::PreparePaths();
        ConfigPelko::SetFolders({m_dir.Path("exe"), m_dir.Path("etc")});
        ConfigPelko::Create();
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
        d2aMakeCanvasMenuIdItems();
        ZoCommandProcessor::GetOwnMenuItems();
        d2aMenuIdItem::InitializeBitmaps();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        wxYield();
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", wxString());
        if (m_oldXdg.empty())
            wxUnsetEnv("XDG_CONFIG_HOME");
        else
            wxSetEnv("XDG_CONFIG_HOME", m_oldXdg);
    }
    FrameApp& Frame()
    {
        if (!m_frame)
            m_frame = new FrameApp;
        return *m_frame;
    }

    pelkotest::TempDir m_dir;
    wxString m_oldXdg;
    FrameApp* m_frame = nullptr;
};
