// The process-wide object through which the framework reports failures.
// Every report is logged at once and kept in one error list that all
// general-global objects (and the globals derived from it) share.
#pragma once

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aObject.h>

#include <wx/string.h>

#include <vector>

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

    // The last report, or d2aError_NoError when there is none.
    d2aError GetLastError() const;
    // Every report was logged when it was made, so this only empties the list.
    void SendToLogTarget();
    // The shared error list in report order.
    static const std::vector<d2aError>& GetErrors() { return ErrorList(); }

    // The art folder: the variable DERAV2A_ART, else the environment's
    // DERAV2A_ART, else the environment's DERAV2A plus "/art". With neither,
    // the user is told (unless silent) and the result is empty.
    wxString d2aGetArtRoot(bool withSeparator, bool silent) const;

protected:
    // A general global is neither copied nor stored.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    template <typename... Args> static wxString FormatText(const wxFormatString& format, Args... args)
    {
        return wxString::Format(format, args...);
    }
    static std::vector<d2aError>& ErrorList();

    wxDECLARE_CLASS(d2aGeneralGlobal);
};

// The current general global. It exists from program start on.
inline d2aSmrtPtr<d2aGeneralGlobal> TheGeneralGlobal{new d2aGeneralGlobal};
