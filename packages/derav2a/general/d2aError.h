// Error values of the framework: a numeric id taken from the id's name in
// the resource system's name registry, a default message and a warning flag.
// Errors compare by id alone. Id numbers exist for one run only and are
// never stored.
#pragma once

#include <wx/intl.h>
#include <wx/object.h>
#include <wx/string.h>

class d2aError : public wxObject
{
public:
    // An empty id name stands for "d2aError_NoError".
    explicit d2aError(const wxString& idName = wxString(), const wxString& message = wxString(),
                      bool warning = false);
    d2aError(const d2aError& other) = default;
    d2aError& operator=(const d2aError& other) = default;

    int GetErrorId() const { return m_id; }
    // The message as the loaded catalogs translate it.
    wxString GetErrorMessage() const;
    // The message as given, untranslated.
    const wxString& GetRawMessage() const { return m_message; }
    bool IsWarning() const { return m_warning; }

    bool operator==(const d2aError& other) const { return m_id == other.m_id; }
    bool operator!=(const d2aError& other) const { return m_id != other.m_id; }

private:
    friend class d2aGeneralGlobal;

    int m_id;
    wxString m_message;
    bool m_warning;
};

// The predefined errors. They are inline variables so that any static
// initialiser of a file that includes this header finds them constructed.
inline const d2aError d2aError_Canceled{"d2aError_Canceled", wxString()};
inline const d2aError d2aError_CanceledFileDialog{"d2aError_CanceledFileDialog", wxString()};
inline const d2aError d2aError_CommandError{"d2aError_CommandError", wxString()};
inline const d2aError d2aError_CouldNotCreateDocument{"d2aError_CouldNotCreateDocument", wxString()};
inline const d2aError d2aError_CouldNotEvaluatePath{"d2aError_CouldNotEvaluatePath", wxString()};
inline const d2aError d2aError_CouldNotLoad{"d2aError_CouldNotLoad",
                                            wxTRANSLATE("I/O handler error during loading this format.")};
inline const d2aError d2aError_DocumentsOpened{
    "d2aError_DocumentsOpened", wxTRANSLATE("No template defined in d2aDocument::OnSaveAsDocument")};
inline const d2aError d2aError_ExportFile{"d2aError_ExportFile",
                                          wxTRANSLATE("Sorry, could not export document to file")};
inline const d2aError d2aError_FileCouldNotOpen{"d2aError_FileCouldNotOpen",
                                                wxTRANSLATE("Sorry, could not open file for saving")};
inline const d2aError d2aError_FileHistory{"d2aError_FileHistory", wxString()};
inline const d2aError d2aError_FileVersion{"d2aError_FileVersion",
                                           wxTRANSLATE("Version of file does not fit document")};
inline const d2aError d2aError_GetEnv{"d2aError_GetEnv", wxString()};
inline const d2aError d2aError_GetVar{"d2aError_GetVar", wxString()};
inline const d2aError d2aError_IOHandler{
    "d2aError_IOHandler",
    wxTRANSLATE("suitable template I/O handler for loading not available in document templates")};
inline const d2aError d2aError_ImportFile{"d2aError_ImportFile", wxTRANSLATE("bad stream")};
inline const d2aError d2aError_ImportObject{"d2aError_ImportObject", wxString()};
inline const d2aError d2aError_LinkPin{"d2aError_LinkPin", wxString()};
inline const d2aError d2aError_LinkRef{"d2aError_LinkRef", wxString()};
inline const d2aError d2aError_LoadFile{"d2aError_LoadFile",
                                        wxTRANSLATE("Sorry, could not load file into document")};
inline const d2aError d2aError_LoadLayers{"d2aError_LoadLayers", wxTRANSLATE("Could not load layers")};
inline const d2aError d2aError_LoadObject{"d2aError_LoadObject",
                                          wxTRANSLATE("I/O handler cannot load document")};
inline const d2aError d2aError_NoController{"d2aError_NoController",
                                            wxTRANSLATE("No controller set for current view")};
inline const d2aError d2aError_NoDocTemplateRef{"d2aError_NoDocTemplateRef", wxString()};
inline const d2aError d2aError_NoDocument{
    "d2aError_NoDocument",
    wxTRANSLATE("No document set for d2aCanvasView in d2aCentralCanvasCommandProcessor::SetShowObject()")};
inline const d2aError d2aError_NoError{"d2aError_NoError", wxTRANSLATE("All Oke")};
inline const d2aError d2aError_NoPinClass{"d2aError_NoPinClass", wxString()};
inline const d2aError d2aError_NoSelection{"d2aError_NoSelection", wxString()};
inline const d2aError d2aError_NoTool{"d2aError_NoTool", wxTRANSLATE("No tool available")};
inline const d2aError d2aError_NoView{"d2aError_NoView", wxTRANSLATE("Not a d2aCanvasView View")};
inline const d2aError d2aError_NoWrapper{"d2aError_NoWrapper", wxString()};
inline const d2aError d2aError_NotSpecified{"d2aError_NotSpecified", wxString()};
inline const d2aError d2aError_SaveFile{"d2aError_SaveFile",
                                        wxTRANSLATE("Sorry, could not save document to file")};
inline const d2aError d2aError_SaveObject{"d2aError_SaveObject",
                                          wxTRANSLATE("I/O handler cannot save document")};
inline const d2aError d2aError_SetEnv{"d2aError_SetEnv", wxString()};
inline const d2aError d2aError_ToManyOpen{"d2aError_ToManyOpen", wxString()};
inline const d2aError d2aError_XMLparse{"d2aError_XMLparse", wxString()};
inline const d2aError d2aError_canvasObjectRelease{
    "d2aError_canvasObjectRelease",
    wxTRANSLATE("could not release d2aCanvasObject in d2aCommand_ReleaseObject::Do")};
inline const d2aError d2aError_property{"d2aError_property", wxTRANSLATE("problems on property")};
