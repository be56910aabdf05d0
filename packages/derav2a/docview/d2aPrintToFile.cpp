#include <derav2a/docview/d2aPrintToFile.h>

#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>
#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <wx/gtk/print.h>
#endif

#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The few calls of the toolkit's printing the window library does not
// offer, reached by name.
struct PrintToolkit {
    using Type = unsigned long;
    using Hook = int (*)(void*, unsigned, const void*, void*);
    void (*set)(void*, const char*, const char*) = nullptr;
    const char* (*get)(void*, const char*) = nullptr;
    char* (*toUri)(const char*, const char*, void**) = nullptr;
    char* (*fromUri)(const char*, char**, void**) = nullptr;
    void (*release)(void*) = nullptr;
    Type (*operationType)() = nullptr;
    unsigned (*lookup)(const char*, Type) = nullptr;
    unsigned long (*addHook)(unsigned, unsigned, Hook, void*, void (*)(void*)) = nullptr;
    void (*removeHook)(unsigned, unsigned long) = nullptr;
    void* (*object)(const void*) = nullptr;
    void* (*settings)(void*) = nullptr;
    void* (*classRef)(Type) = nullptr;
    PrintToolkit()
    {
        Find(set, "gtk_print_settings_set");
        Find(get, "gtk_print_settings_get");
        Find(toUri, "g_filename_to_uri");
        Find(fromUri, "g_filename_from_uri");
        Find(release, "g_free");
        Find(operationType, "gtk_print_operation_get_type");
        Find(lookup, "g_signal_lookup");
        Find(addHook, "g_signal_add_emission_hook");
        Find(removeHook, "g_signal_remove_emission_hook");
        Find(object, "g_value_get_object");
        Find(settings, "gtk_print_operation_get_print_settings");
        Find(classRef, "g_type_class_ref");
        // The print operation's signals exist once its class does, which
        // the toolkit makes at the first print: the first print of a
        // session would find no "begin-print" to hook and fail the old way.
        // Made here and kept for the process.
        if (operationType && classRef)
            classRef(operationType());
    }
    template <class F> static void Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    bool Complete() const
    {
        return set && get && toUri && fromUri && release && operationType && lookup && addHook &&
               removeHook && object && settings && classRef;
    }
};

const PrintToolkit& PrintGtk()
{
    static const PrintToolkit toolkit;
    return toolkit;
}

constexpr const char* OutputUri = "output-uri";

// The file a print to file writes, as the print's settings name it. The
// old file there is set aside under a second name while the print runs (the
// toolkit may cut it to nothing before it writes), so that a print that
// fails can put it back whole.
class PrintTarget
{
public:
    ~PrintTarget() { Finish(false); }
    // The settings of the print that begins.
    void Begin(void* settings)
    {
        const PrintToolkit& gtk = PrintGtk();
        const char* uri = settings ? gtk.get(settings, OutputUri) : nullptr;
        char* name = uri ? gtk.fromUri(uri, nullptr, nullptr) : nullptr;
        if (!name)
            return;
        m_path = name;
        gtk.release(name);
        struct stat old {
        };
        if (::lstat(m_path.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
            return;
        const size_t slash = m_path.rfind('/') + 1;
        const std::string kept =
            m_path.substr(0, slash) + "." + m_path.substr(slash) + ".print-" + std::to_string(::getpid());
        if (::rename(m_path.c_str(), kept.c_str()) == 0)
            m_kept = kept;
    }
    // After the print: true when the print made the file. A print that
    // failed leaves no file of its own, and the old file is back; one that
    // wrote no file (to a printer) leaves the old file where it was.
    bool Finish(bool printed)
    {
        if (m_path.empty())
            return false;
        struct stat now {
        };
        const bool made = ::lstat(m_path.c_str(), &now) == 0 && S_ISREG(now.st_mode);
        if (!printed && made && m_kept.empty())
            ::unlink(m_path.c_str());
        if (!m_kept.empty()) {
            if (printed && made)
                ::unlink(m_kept.c_str());
            else
                ::rename(m_kept.c_str(), m_path.c_str());
        }
        m_kept.clear();
        m_path.clear();
        return made;
    }
    wxString Path() const { return wxString(m_path.c_str(), *wxConvFileName); }

private:
    std::string m_path;
    std::string m_kept;
};

int AtBeginPrint(void*, unsigned count, const void* values, void* target)
{
    const PrintToolkit& gtk = PrintGtk();
    if (count > 0)
        static_cast<PrintTarget*>(target)->Begin(gtk.settings(gtk.object(values)));
    return 1; // stay hooked for the while
}

// The errors logged while it lives, held back from the log.
class HeldErrors : public wxLog
{
public:
    HeldErrors() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~HeldErrors() override { wxLog::SetActiveTarget(m_previous); }
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;
    // Passes what was held on to the log, as it came.
    void PassOn()
    {
        wxLog::SetActiveTarget(m_previous);
        for (const wxString& error : m_errors)
            wxLogError("%s", error);
        m_errors.clear();
        wxLog::SetActiveTarget(this);
    }
    // The toolkit's reason without the window library's lead-in.
    wxString Reason() const
    {
        wxString reason;
        for (const wxString& error : m_errors)
            reason += (reason.empty() ? "" : "\n") + error;
        const wxString lead = _("Error while printing: ");
        return reason.StartsWith(lead) ? reason.Mid(lead.length()) : reason;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        if (level <= wxLOG_Error)
            m_errors.push_back(msg);
        else if (m_previous)
            m_previous->LogRecord(level, msg, info);
    }

private:
    wxLog* m_previous;
    std::vector<wxString> m_errors;
};

void Offer(wxPrintDialogData& data, const wxString& offered)
{
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    const PrintToolkit& gtk = PrintGtk();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetPrintData().GetNativeData());
    if (offered.empty() || !native || !native->GetPrintConfig())
        return;
    char* uri = gtk.toUri(wxFileName(offered).GetFullPath().fn_str(), nullptr, nullptr);
    if (!uri)
        return;
    gtk.set(native->GetPrintConfig(), OutputUri, uri);
    gtk.release(uri);
#else
    (void)data;
    (void)offered;
#endif
}

} // namespace

bool d2aPrintWithDialog(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
                        const wxString& offered)
{
    const PrintToolkit& gtk = PrintGtk();
    const bool reachable = gtk.Complete();
    if (reachable)
        Offer(data, offered);
    PrintTarget target;
    unsigned signal = 0;
    unsigned long hook = 0;
    if (reachable && (signal = gtk.lookup("begin-print", gtk.operationType())) != 0)
        hook = gtk.addHook(signal, 0, &AtBeginPrint, &target, nullptr);
    wxPrinter printer(&data);
    bool printed = false;
    bool touched = false;
    wxString reason, path;
    {
        HeldErrors errors;
        printed = printer.Print(parent, &printout, true);
        if (hook)
            gtk.removeHook(signal, hook);
        path = target.Path();
        touched = target.Finish(printed) && !printed && wxPrinter::GetLastError() == wxPRINTER_ERROR;
        if (touched)
            reason = errors.Reason();
        else
            errors.PassOn();
    }
    if (printed)
        data = printer.GetPrintDialogData();
    // One message, of the file and the toolkit's reason.
    if (touched)
        TheGeneralGlobal->ReportError(d2aError_SaveFile,
                                      wxString::Format(_("The file %s could not be saved."), path) +
                                          (reason.empty() ? wxString() : "\n" + reason));
    return printed;
}
