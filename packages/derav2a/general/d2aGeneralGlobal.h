// The process-wide object through which the lowest layer reaches its
// services: error reporting, the variable table, command-text notices and
// the art folder. Every report is logged at once and kept in one error list
// that all general-global objects (and the globals derived from it) share.
#pragma once

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aObject.h>

#include <wx/module.h>
#include <wx/string.h>

#include <vector>

class d2aCommandProcessorEvent;
class d2aVariableMap;

// A line of text telling what a tool did, sent through the general global.
wxDECLARE_EVENT(d2aEVT_COMMAND_TEXT, d2aCommandProcessorEvent);

class d2aGeneralGlobal : public d2aObject
{
public:
    d2aGeneralGlobal();
    // Empties the shared error list.
    ~d2aGeneralGlobal() override;

    virtual void ClearErrors();
    // Keeps a copy of error (with text as its message when text is given) and
    // logs the translated message as an error.
    virtual void ReportError(const d2aError& error, const wxString& text = wxString());
    // Keeps an entry with error's id, the translated default message or text,
    // and the warning flag; logs it as a warning.
    virtual void ReportWarning(const d2aError& error, const wxString& text = wxString());

    // printf-style forms; the result reaches the virtual report operations.
    template <typename... Args>
    void ReportErrorF(const d2aError& error, const wxFormatString& format, Args... args)
    {
        ReportError(error, FormatText(format, args...));
    }
    template <typename... Args>
    void ReportWarningF(const d2aError& error, const wxFormatString& format, Args... args)
    {
        ReportWarning(error, FormatText(format, args...));
    }

    // Sends a command-text event through this global, with the global (or
    // the sender) as event object. The text is formatted printf-style and
    // handed to SendCommandText.
    template <typename... Args> void SendCommandTextF(const wxFormatString& format, Args... args)
    {
        SendCommandText(this, FormatText(format, args...));
    }
    template <typename... Args>
    void SendCommandTextF(d2aObject* sender, const wxFormatString& format, Args... args)
    {
        SendCommandText(sender, FormatText(format, args...));
    }

    // The last report, or d2aError_NoError when there is none.
    d2aError GetLastError() const;
    // Every report was logged when it was made, so this only empties the list.
    void SendToLogTarget();
    // The shared error list in report order.
    static const std::vector<d2aError>& GetErrors() { return ErrorList(); }

    // The one table of framework variables, shared by every general global;
    // it lives from its first use to the end of the program.
    static d2aVariableMap& GetVariableMap();

    // The art folder: the variable DERAV2A_ART, else the environment's
    // DERAV2A_ART, else the environment's DERAV2A plus "/art". With neither,
    // the user is told (unless silent) and the result is empty.
    wxString d2aGetArtRoot(bool withSeparator, bool silent) const;

protected:
    // A general global is neither copied nor stored.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Nothing is written or read; the attempt is logged.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    // Sends the command-text event carrying the text; globals of higher
    // layers send an event of their own kind.
    virtual void SendCommandText(d2aObject* sender, const wxString& text);

private:
    template <typename... Args> static wxString FormatText(const wxFormatString& format, Args... args)
    {
        return wxString::Format(format, args...);
    }
    static std::vector<d2aError>& ErrorList();

    wxDECLARE_CLASS(d2aGeneralGlobal);
};

// The current general global. It exists from program start on; the
// general module replaces it at start-up and removes it at shut-down.
inline d2aSmrtPtr<d2aGeneralGlobal> TheGeneralGlobal{new d2aGeneralGlobal};

// The framework's first start-up module: it depends on no other module, and
// the drawing modules depend on it.
class d2aGeneralModule : public wxModule
{
public:
    // A fresh general global becomes current.
    bool OnInit() override;
    // The current general global is dropped.
    void OnExit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(d2aGeneralModule);
};
