// A main frame with its own settings folders and the program's pictures.
#pragma once

#include "TempDir.h"
#include "TempProgramConfig.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include "common/ConfigPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/utils.h>

class FrameAppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_config.Begin(m_dir);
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
        // A copy leaves this process the clipboard's owner, and it serves no
        // requests between tests: a program a later test starts would wait
        // for it until it gives up.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        m_config.End();
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", wxString());
    }
    FrameApp& Frame()
    {
        if (!m_frame)
            m_frame = new FrameApp;
        return *m_frame;
    }

    pelkotest::TempDir m_dir;
    pelkotest::TempProgramConfig m_config;
    FrameApp* m_frame = nullptr;
};
