// Counts the modal dialogs that are open, so that a second instance can be
// told "busy" and dropped files can be refused while one is open.
#pragma once

#include <wx/modalhook.h>

#include <cstdint>
#include <functional>

class ZoModalDialogHook : public wxModalDialogHook
{
public:
    int32_t GetCount() const { return m_count; }
    bool IsModalDialogOpen() const { return m_count > 0; }
    // Called when the last open modal dialog has closed: files that arrived
    // meanwhile can be opened then instead of being dropped.
    void SetOnAllClosed(std::function<void()> onAllClosed) { m_onAllClosed = std::move(onAllClosed); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int32_t m_count = 0;
    std::function<void()> m_onAllClosed;
};
