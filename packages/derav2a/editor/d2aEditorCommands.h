// The editor's commands the central command processor makes from its menus:
// the switches of the layout writers (GDS-II and KEY), writing the current
// view as a bitmap or SVG, and asking the processor to show a dialog. None
// but the save-from-view exchange can be undone.
#pragma once

#include <derav2a/general/d2aCommand.h>

#include <wx/bitmap.h>
#include <wx/filename.h>

#include <vector>

inline const d2aCommandId d2aCommandId_GdsIoSaveFromView{"GdsIoSaveFromView"};
inline const d2aCommandId d2aCommandId_GdsIoSaveTextAsPolygon{"GdsIoSaveTextAsPolygon"};
inline const d2aCommandId d2aCommandId_KeyIoSaveFromView{"KeyIoSaveFromView"};
inline const d2aCommandId d2aCommandId_KeyIoSaveTextAsPolygon{"KeyIoSaveTextAsPolygon"};
inline const d2aCommandId d2aCommandId_ShowDlg{"ShowDlg"};
inline const d2aCommandId d2aCommandId_ViewAsImage{"ViewAsImage"};
inline const d2aCommandId d2aCommandId_ViewAsSvg{"ViewAsSvg"};
// Dialogs a processor that shows dialogs may be asked for.
inline const d2aCommandId d2aCommandId_ShowDlgStyle{"ShowDlgStyle"};
inline const d2aCommandId d2aCommandId_ShowDlgTools{"ShowDlgTools"};
inline const d2aCommandId d2aCommandId_ShowDlgTrans{"ShowDlgTrans"};

class d2aDocumentCommandProcessor;

// What a writer of a chip-layout format (a document template described
// "GDS-II" or "KEY") reads from the editor's switches. The system itself
// registers no such writer; one that is added derives from this as well.
class d2aLayoutWriterSwitches
{
public:
    virtual ~d2aLayoutWriterSwitches() = default;

    // Only the visible structure and what lies below it is written.
    bool m_saveFromView = false;
    // Texts are written as polygons where the format allows.
    bool m_textAsPolygon = false;

    // The switches of the writers of the processor's visible templates of
    // that description, in list order.
    static std::vector<d2aLayoutWriterSwitches*> Writers(const d2aDocumentCommandProcessor* processor,
                                                         const wxString& description);
};

// Sets a switch of the layout writers of one format. The save-from-view
// switch is exchanged, so that Undo gives every writer its old value back;
// the text switch is only set. The KEY commands change no writer.
class d2aCommand_LayoutSwitch : public d2aCommand
{
public:
    bool Do() override;
    bool Undo() override { return m_exchange ? Do() : false; }
    bool GetValue() const { return m_value; }

protected:
    d2aCommand_LayoutSwitch(const d2aCommandId& id, const wxString& format, bool applies, bool textAsPolygon,
                            bool exchange, bool value);

private:
    wxString m_format;
    bool m_applies;
    bool m_textAsPolygon;
    bool m_exchange;
    bool m_value;
    // The writers' values the exchange took, in the order of the writers.
    std::vector<bool> m_previous;
};

#define D2A_LAYOUT_SWITCH_COMMAND(Name, format, applies, textAsPolygon, exchange)                            \
    class d2aCommand_##Name : public d2aCommand_LayoutSwitch                                                 \
    {                                                                                                        \
        wxDECLARE_DYNAMIC_CLASS(d2aCommand_##Name);                                                          \
                                                                                                             \
    public:                                                                                                  \
        explicit d2aCommand_##Name(bool value = true)                                                        \
            : d2aCommand_LayoutSwitch(d2aCommandId_##Name, format, applies, textAsPolygon, exchange, value)  \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override                                       \
        {                                                                                                    \
            return new d2aCommand_##Name(GetValue());                                                        \
        }                                                                                                    \
    };

D2A_LAYOUT_SWITCH_COMMAND(GdsIoSaveFromView, "GDS-II", true, false, true)
D2A_LAYOUT_SWITCH_COMMAND(GdsIoSaveTextAsPolygon, "GDS-II", true, true, false)
D2A_LAYOUT_SWITCH_COMMAND(KeyIoSaveFromView, "KEY", false, false, true)
D2A_LAYOUT_SWITCH_COMMAND(KeyIoSaveTextAsPolygon, "KEY", false, true, false)
#undef D2A_LAYOUT_SWITCH_COMMAND

// Throws d2aCommandException for a file command whose file was not given.
void d2aRequireFileArgument(bool given);

// The arguments of a command that writes into a file: the file, and
// whether it was given.
template <class Args> struct d2aFileArgs {
    wxFileName file;
    bool fileGiven = false;

    Args& SetFile(const wxFileName& name)
    {
        file = name;
        fileGiven = true;
        return static_cast<Args&>(*this);
    }
};

// A command that writes what the current canvas view shows into the file
// of its arguments, Args. It throws d2aCommandException without a file (as
// the class-info creation does) and cannot be undone.
template <class Derived, class Args, const d2aCommandId& Id> class d2aViewFileCommand : public d2aCommand
{
public:
    explicit d2aViewFileCommand(const Args& args = Args())
        : d2aCommand(false, Id, NoCommandTypeId), m_args(args)
    {
        d2aRequireFileArgument(m_args.fileGiven);
    }

    bool Undo() override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new Derived(m_args); }

    Args m_args;
};

struct d2aViewImageArgs : d2aFileArgs<d2aViewImageArgs> {
    wxBitmapType type = wxBITMAP_TYPE_PNG;
};
struct d2aViewSvgArgs : d2aFileArgs<d2aViewSvgArgs> {
};

class d2aCommand_ViewAsImage
    : public d2aViewFileCommand<d2aCommand_ViewAsImage, d2aViewImageArgs, d2aCommandId_ViewAsImage>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_ViewAsImage);

public:
    using Args = d2aViewImageArgs;
    using d2aViewFileCommand::d2aViewFileCommand;

    // Writes the buffer of the current canvas view's drawing part to the
    // file, which is only replaced once the whole image is written; false
    // without a canvas view, and reported when the name does not expand or
    // the file cannot be written.
    bool Do() override;
};

class d2aCommand_ViewAsSvg
    : public d2aViewFileCommand<d2aCommand_ViewAsSvg, d2aViewSvgArgs, d2aCommandId_ViewAsSvg>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_ViewAsSvg);

public:
    using Args = d2aViewSvgArgs;
    using d2aViewFileCommand::d2aViewFileCommand;

    // Writes what the current canvas view shows as SVG; false without a
    // canvas view, and reported when the name does not expand or the file
    // cannot be written (the old file then stays).
    bool Do() override;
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
