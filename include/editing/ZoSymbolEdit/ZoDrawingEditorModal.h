// The symbol editor run modally: the other top-level windows are disabled,
// the editor runs its own event loop and hands its caller wxID_OK (store),
// wxID_CANCEL (discard) or 0 (not shown, or closed before any code was
// set). Three commands end the editing: store, discard, and store as a new
// library element.
#pragma once

#include "editing/ZoSymbolEdit/ZoDrawingEditor.h"

#include <wx/dialog.h>

#include <memory>

class LibrariesDirectory;
class LibraryFile;
class d2aCameleon;
class wxEventLoop;
class wxWindowDisabler;

class ZoDrawingEditorModal : public ZoDrawingEditor
{
public:
    ZoDrawingEditorModal(d2aDrawing* drawing, wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                                      wxRESIZE_BORDER);
    ~ZoDrawingEditorModal() override;

    // The title becomes "Symboleditor - name".
    void SetElementName(const wxString& name);
    const wxString& GetElementName() const { return m_elementName; }
    // The library the save-as dialog offers; neither is owned.
    void SetLibrary(LibrariesDirectory* folder, LibraryFile* file);

    int ShowModal();
    void EndModal(int code);
    bool IsModal() const { return m_modal; }
    int GetReturnCode() const { return m_returnCode; }
    // Hiding a running editor ends its run with wxID_CANCEL.
    bool Show(bool show = true) override;

    void OnDiscardAndExit(wxCommandEvent& event);
    void OnStoreAndExit(wxCommandEvent& event);
    void OnSaveAsLibraryElement(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    // Escape with no tool to end does what the close box does.
    void OnCharHook(wxKeyEvent& event);

    // The save-as dialog of the libraries, shown modally without parent:
    // it lets the user pick a library folder, file and name and stores the
    // cameleon there as a new element; wxID_OK when it did. The libraries
    // install it at start-up; without one the command does nothing.
    using SaveAsDialog = std::function<int(d2aCameleon* cameleon, const wxString& name,
                                           LibrariesDirectory* folder, LibraryFile* file)>;
    static void SetSaveAsDialog(SaveAsDialog dialog) { SaveAs() = std::move(dialog); }
    LibrariesDirectory* GetLibraryFolder() const { return m_libraryFolder; }
    LibraryFile* GetLibraryFile() const { return m_libraryFile; }
    // A new cameleon whose symbol holds a copy of the edited content
    // without selection, of the edited drawing's kind.
    d2aCameleon* NewCameleonOfContent() const;

private:
    static SaveAsDialog& SaveAs();

    std::unique_ptr<wxWindowDisabler> m_windowDisabler;
    std::unique_ptr<wxEventLoop> m_eventLoop;
    bool m_modal = false;
    int m_returnCode = 0;
    wxString m_elementName;
    LibrariesDirectory* m_libraryFolder = nullptr;
    LibraryFile* m_libraryFile = nullptr;

    wxDECLARE_EVENT_TABLE();
};
