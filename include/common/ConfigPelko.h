// The program's one settings object: every user setting with its default,
// read at start-up from the INI file "Pelko2.ini" and written back at exit.
// The rest of the program reads and changes the members directly through
// ConfigPelko::Get().
#pragma once

#include "common/CustomColors.h"
#include "common/Whirlpool.h"
#include "common/WindowGeometry.h"

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>

class wxConfigBase;
class wxFileConfig;

// What the settings need of the document templates (the document command
// processor gives an adapter onto its template list).
class ConfigDocTemplates
{
public:
    virtual ~ConfigDocTemplates() = default;
    virtual size_t GetCount() const = 0;
    virtual wxString GetDocClassName(size_t i) const = 0;
    virtual wxString GetDefaultExtension(size_t i) const = 0;
    virtual wxString GetDirectory(size_t i) const = 0;
    virtual void SetDirectory(size_t i, const wxString& dir) = 0;
    // Index of the preferred template of the Open dialog and of the Import
    // command, -1 for none.
    virtual int GetPreferredOpen() const = 0;
    virtual void SetPreferredOpen(int i) = 0;
    virtual int GetPreferredImport() const = 0;
    virtual void SetPreferredImport(int i) = 0;
};

class ConfigPelko
{
public:
    // End-segment modes of new wires, kept by the canvas habitats.
    enum WireEndMode : int32_t { WIREEND_STRAIGHT = 0, WIREEND_MANHATTAN_X = 1, WIREEND_MANHATTAN_Y = 2 };
    // Reaches the wire end-segment mode of the habitats: get reads the
    // controller drawings' habitat, set writes both habitats. Until the
    // canvas installs its own, the mode is kept here.
    struct WireEndModeAccess {
        std::function<int32_t()> get;
        std::function<void(int32_t)> set;
    };
    static void SetWireEndModeAccess(WireEndModeAccess access);

    // Folders taken from the system instead of the real ones (tests, and a
    // program that is told where it lives); empty texts mean the system's.
    struct Folders {
        wxString executableDir;   // where the portable marker is looked for
        wxString globalConfigDir; // the all-users configuration folder
    };
    static void SetFolders(const Folders& folders);

    // Standard paths without application or vendor suffix and in the XDG
    // layout; the application object calls this before the settings exist.
    static void PreparePaths();

    static void Create();
    static ConfigPelko* Get();
    // Whether the settings object exists (records made before the
    // application has loaded its settings take plain defaults).
    static bool Exists() { return m_pCfg != nullptr; }
    static void Destroy();

    ~ConfigPelko();
    ConfigPelko(const ConfigPelko&) = delete;
    ConfigPelko& operator=(const ConfigPelko&) = delete;

    void SetDefaults();
    void Load();
    // Writes every key and saves the file, asking to retry while that fails.
    void Save();

    // The store behind the settings, for records other parts keep in the
    // same file (the recent files under "/History/Files").
    wxConfigBase& GetStore();

    wxString GetLanguageIso639() const;
    void SetLanguageIso639(const wxString& code);

    // The configuration folder, without a trailing separator: beside the
    // executable in portable mode, else the user's configuration folder
    // + "Zorvant" + "Pelko2" (made when missing).
    static wxString GetConfigDir();
    static bool IsPortable();
    // The user's document folder of the program.
    static wxString GetDocumentsDir(bool create);
    static wxString GetLibrariesDir(bool create);
    // The settings file's full path.
    static wxString GetLocalFileName();
    static wxString GetGlobalFileName();

    // Exchanges the preferred Open and Import templates with the /History
    // members: toConfig true takes them into the settings, false applies the
    // settings to the templates.
    void UpdatePreferredDocTemplates(bool toConfig, ConfigDocTemplates& templates);

    // One style entry in the store's current group.
    void ReadStroke(d2aStroke& stroke);
    void ReadFill(d2aFill& fill);
    void ReadFont(d2aFont& font);
    void WriteStroke(const d2aStroke& stroke);
    void WriteFill(const d2aFill& fill);
    void WriteFont(const d2aFont& font);

    using AccessDigest = std::array<uint8_t, WhirlpoolDigestSize>;
    // An access code's digest as the settings store it: 128 hexadecimal
    // digits. Reading takes those digits, or any other text as a code of
    // the older form (whose digest is then taken); false for the latter.
    static wxString DigestToText(const AccessDigest& digest);
    static bool DigestFromText(const wxString& text, AccessDigest& digest);

    // /Sprache
    int32_t m_language; // wxLanguage
    bool m_translateBDB;
    // /Benutzerfarben
    CustomColors m_customColors;
    // /GlobalStroke, /GlobalFill, /GlobalText
    d2aStroke m_globalStroke;
    d2aFill m_globalFill;
    d2aFont m_textFont;
    uint32_t m_textAlignment;
    uint32_t m_textFlags; // not stored
    d2aStroke m_textStroke;
    d2aFill m_textFill;
    // /Window
    FrameGeometry m_mainFrame;
    WindowGeometry m_nbPrjBib{WindowGeometry::PresentWidth};
    // /Ansicht
    bool m_showPageNumbers;
    bool m_showPageRaster;
    bool m_showGrid;
    // /Paths
    wxString m_userLibDir;
    wxString m_sharedLibDir;
    // /History
    wxString m_lastBgsDir;
    wxString m_lastOpenDoc;
    wxString m_lastOpenDir;
    wxString m_lastImportDoc;
    wxString m_lastImportDir;
    // /Geraet: default access codes of new controllers. The current
    // controller's codes are kept (and stored) only as their digests.
    int32_t m_rgl500ExpCode;
    AccessDigest m_rgl700ExpCode;
    AccessDigest m_rgl700FachCode;
    // /CopyPaste
    bool m_dontShowCPWizStartpage;
    // /Simulator: where the installed simulator program is and its version;
    // read only, the simulator's installation writes them.
    wxString m_simInstallLocation;
    int32_t m_simMajorVersion;
    int32_t m_simMinorVersion;

private:
    ConfigPelko();

    // Writes the store to the settings file; false when that failed.
    bool Flush(wxString* why = nullptr);
    // Whether the store reads the file at path; tells the user once what is
    // wrong with one that is not read, and sets a damaged local file aside.
    bool UseSettingsFile(const wxString& path, bool local);
    void ReadEndSegmentMode();
    void ReadDigest(const char* key, AccessDigest& digest);
    void WriteEndSegmentMode();

    bool ReadText(const char* key, wxString& value) const;
    void ReadBool(const char* key, bool& value) const;
    void ReadInt(const char* key, int32_t& value) const;
    void ReadColour(const char* key, wxColour& value) const;
    // The style a stroke or a fill begins with and, where the style has
    // data of its own, the colour; false for a style that has none.
    template <class S> bool ReadStyleAndColour(S& style) const;
    void WriteColour(const char* key, const wxColour& value);

    std::unique_ptr<wxFileConfig> m_config;
    bool m_storeDirty = false;
    // Set when the local file is there but was not read: it is never
    // written over.
    bool m_keepLocalFile = false;

    static ConfigPelko* m_pCfg;
};
