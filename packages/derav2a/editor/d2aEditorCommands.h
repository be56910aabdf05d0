// The editor's commands the central command processor makes from its menus:
// writing the current view as a bitmap, and asking the processor to show a
// dialog. Neither can be undone.
#pragma once

#include <derav2a/general/d2aCommand.h>

#include <wx/bitmap.h>
#include <wx/filename.h>

inline const d2aCommandId d2aCommandId_ShowDlg{"ShowDlg"};
inline const d2aCommandId d2aCommandId_ViewAsImage{"ViewAsImage"};
inline const d2aCommandId d2aCommandId_ViewAsSvg{"ViewAsSvg"};
// Dialogs a processor that shows dialogs may be asked for.
inline const d2aCommandId d2aCommandId_ShowDlgStyle{"ShowDlgStyle"};
inline const d2aCommandId d2aCommandId_ShowDlgTools{"ShowDlgTools"};
inline const d2aCommandId d2aCommandId_ShowDlgTrans{"ShowDlgTrans"};

class d2aCommand_ViewAsImage : public d2aCommand
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_ViewAsImage);

public:
    struct Args {
        wxFileName file;
        wxBitmapType type = wxBITMAP_TYPE_PNG;
        bool fileGiven = false;

        Args& SetFile(const wxFileName& name)
        {
            file = name;
            fileGiven = true;
            return *this;
        }
    };

    // Throws d2aCommandException without a file (as the class-info
    // creation does).
    d2aCommand_ViewAsImage();
    explicit d2aCommand_ViewAsImage(const Args& args);

    // Writes the buffer of the current canvas view's drawing part to the
    // file, which is only replaced once the whole image is written; false
    // without a canvas view, and reported when the name does not expand or
    // the file cannot be written.
    bool Do() override;
    bool Undo() override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    Args m_args;
};

class d2aCommand_ViewAsSvg : public d2aCommand
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_ViewAsSvg);

public:
    struct Args {
        wxFileName file;
        bool fileGiven = false;

        Args& SetFile(const wxFileName& name)
        {
            file = name;
            fileGiven = true;
            return *this;
        }
    };

    // Throws d2aCommandException without a file (as the class-info
    // creation does).
    d2aCommand_ViewAsSvg();
    explicit d2aCommand_ViewAsSvg(const Args& args);

    // Writes what the current canvas view shows as SVG; false without a
    // canvas view, and reported when the name does not expand or the file
    // cannot be written (the old file then stays).
    bool Do() override;
    bool Undo() override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    Args m_args;
};

class d2aCommand_ShowDlg : public d2aCommand
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_ShowDlg);

public:
    // The style dialog, the first switch off and the second on.
    d2aCommand_ShowDlg();
    d2aCommand_ShowDlg(const d2aCommandId& dialog, bool first, bool second);

    const d2aCommandId& GetDialog() const { return *m_dialog; }
    // What the central processor's ShowDlg answers.
    bool Do() override;
    bool Undo() override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    const d2aCommandId* m_dialog;
    bool m_first;
    bool m_second;
};

// The module that has the framework's modules start before the editor.
class d2aEditorModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(d2aEditorModule);

public:
    d2aEditorModule();
    bool OnInit() override { return true; }
    void OnExit() override {}
};
