#include "common/ConfigPelko.h"

#include "common/SettingsFileCheck.h"
#include "common/TextAlignment.h"
#include "common/ZOTranslation.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/arrstr.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <cfloat>
#include <cmath>

ConfigPelko* ConfigPelko::m_pCfg = nullptr;

namespace
{

const char* const kVendorDir = "Zorvant";
const char* const kProgramDir = "Pelko2";
const char* const kFileName = "Pelko2.ini";
const char* const kPortableMarker = "UseLocalCfg.ini";
// The file holds the controllers' default access codes: owner only.
constexpr int kFileMode = 0600;

ConfigPelko::Folders& FolderOverrides()
{
    static ConfigPelko::Folders folders;
    return folders;
}

ConfigPelko::WireEndModeAccess& WireAccess()
{
    // Until the canvas installs its habitats the mode is simply kept here.
    static int32_t kept = ConfigPelko::WIREEND_MANHATTAN_X;
    static ConfigPelko::WireEndModeAccess access{[] { return kept; }, [](int32_t m) { kept = m; }};
    return access;
}

struct Language {
    const char* iso;
    int32_t id;
};
const Language kLanguages[] = {
    {"de", wxLANGUAGE_GERMAN},    {"en", wxLANGUAGE_ENGLISH},  {"fr", wxLANGUAGE_FRENCH},
    {"it", wxLANGUAGE_ITALIAN},   {"es", wxLANGUAGE_SPANISH},  {"pt", wxLANGUAGE_PORTUGUESE},
    {"da", wxLANGUAGE_DANISH},    {"nl", wxLANGUAGE_DUTCH},    {"cs", wxLANGUAGE_CZECH},
    {"hu", wxLANGUAGE_HUNGARIAN}, {"ro", wxLANGUAGE_ROMANIAN},
};

const char* const kWireModes[] = {"WIREEND_STRAIGHT", "WIREEND_MANHATTAN_X", "WIREEND_MANHATTAN_Y"};

// A style name of the settings file, through the canvas's own name table.
// Only a style's exact name counts (the name reader would take any other
// text as a style number); bad names keep the current style.
bool StyleFromName(const wxString& text, int32_t (*toStyle)(const wxString&), wxString (*toText)(int32_t),
                   int32_t& style)
{
    // An empty text or a number never names a style, and the conversion
    // would report the empty one as an error.
    if (text.empty() || !wxIsalpha(text[0]))
        return false;
    int32_t found = toStyle(text);
    if (toText(found) != text)
        return false;
    style = found;
    return true;
}

// A stroke's or a fill's style named in the file. The file holds no pattern
// bitmap, so pattern styles cannot be rebuilt from it; the drop gradient has
// no fill of its own.
bool StyleFromName(const wxString& text, const d2aStroke&, int32_t& style)
{
    return StyleFromName(text, d2aTextToStrokeStyle, d2aStrokeStyleToText, style) &&
           (style < d2aSTROKE_STIPPLE || style > d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
}

bool StyleFromName(const wxString& text, const d2aFill&, int32_t& style)
{
    return StyleFromName(text, d2aTextToFillStyle, d2aFillStyleToText, style) &&
           (style < d2aFILL_STIPPLE || style > d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) &&
           style != d2aFILL_GRADIENT_FILL_XY_DROP;
}

// Styles without data of their own: nothing but the style is stored.
bool IsStyleOnly(const d2aStroke& stroke)
{
    int32_t style = stroke.GetStyle();
    return style == d2aSTROKE_TRANSPARENT || style == d2aSTROKE_INHERIT || style == d2aSTROKE_LAYER ||
           style == d2aSTROKE_NULLSTROKE;
}

bool IsStyleOnly(const d2aFill& fill)
{
    int32_t style = fill.GetStyle();
    return style == d2aFILL_TRANSPARENT || style == d2aFILL_INHERIT || style == d2aFILL_LAYER ||
           style == d2aFILL_NULLFILL;
}

template <typename T> T Stock(const T* stock)
{
    return stock ? *stock : T();
}

// Name and value pairs of the line caps and joins in the file.
struct Named {
    const char* name;
    int value;
};
const Named kCaps[] = {{"round", wxCAP_ROUND}, {"projecting", wxCAP_PROJECTING}, {"butt", wxCAP_BUTT}};
const Named kJoins[] = {{"bevel", wxJOIN_BEVEL}, {"miter", wxJOIN_MITER}, {"round", wxJOIN_ROUND}};

template <size_t N> const Named* ByName(const wxString& name, const Named (&table)[N])
{
    for (const Named& n : table)
        if (name == n.name)
            return &n;
    return nullptr;
}
template <size_t N> const Named* ByValue(int value, const Named (&table)[N])
{
    for (const Named& n : table)
        if (value == n.value)
            return &n;
    return nullptr;
}

// A number in the C notation, else in the user's locale (files written by
// hand or by older versions may carry a decimal comma).
bool TextToDouble(const wxString& text, double& value)
{
    if (d2aTextToNumber(text, value))
        return true;
    double local = 0;
    if (!text.ToDouble(&local) || !std::isfinite(local))
        return false;
    value = local;
    return true;
}

// The colour texts of the file. The toolkit writes the alpha of "rgba(...)"
// with the locale's decimal separator (even through its C-notation call),
// and a decimal comma cannot be told from the separating commas; so the
// alpha is written and read here in the C notation, and the other forms are
// left to the toolkit.
wxString ColourToText(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    if (colour.Alpha() == wxALPHA_OPAQUE)
        return colour.GetAsString(wxC2S_CSS_SYNTAX);
    // Three decimals as the toolkit writes them; alpha < 255 keeps it below 1.
    long thousandths = std::lround(colour.Alpha() * 1000.0 / 255.0);
    return wxString::Format("rgba(%d, %d, %d, 0.%03ld)", colour.Red(), colour.Green(), colour.Blue(),
                            thousandths);
}

bool TextToColour(const wxString& text, wxColour& colour)
{
    wxString rest;
    if (!text.StartsWith("rgba(", &rest) || !rest.EndsWith(")", &rest))
        return wxFromString(text, &colour); // an empty text is the invalid colour
    wxArrayString parts = wxSplit(rest, ',', '\0');
    int32_t rgb[3];
    double alpha = 0;
    if (parts.size() != 4 || !d2aTextToNumber(parts[3], alpha) || alpha < 0 || alpha > 1)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!d2aTextToNumber(parts[i], rgb[i]) || rgb[i] < 0 || rgb[i] > 255)
            return false;
    colour.Set(rgb[0], rgb[1], rgb[2], wxColour::ChannelType(std::lround(alpha * 255)));
    return true;
}

wxString UserDocumentsDir()
{
    return wxStandardPaths::Get().GetDocumentsDir();
}

wxString ExecutableDir()
{
    const wxString& dir = FolderOverrides().executableDir;
    if (!dir.empty())
        return dir;
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

// Makes the folder with its parents (a fresh account may not even have
// ~/.config); a failure shows later when the file is written.
wxString MadeDir(const wxString& dir, bool create)
{
    if (create && !wxFileName::DirExists(dir))
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return dir;
}

wxString Join(const wxString& dir, const wxString& name)
{
    return dir + wxFILE_SEP_PATH + name;
}

} // namespace

// ---- folders -----------------------------------------------------------

void ConfigPelko::SetFolders(const Folders& folders)
{
    FolderOverrides() = folders;
}

void ConfigPelko::PreparePaths()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.UseAppInfo(wxStandardPaths::AppInfo_None);
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
}

bool ConfigPelko::IsPortable()
{
    return wxFileName::Exists(Join(ExecutableDir(), kPortableMarker));
}

wxString ConfigPelko::GetConfigDir()
{
    if (IsPortable())
        return ExecutableDir();
    wxString dir = Join(Join(wxStandardPaths::Get().GetUserConfigDir(), kVendorDir), kProgramDir);
    return MadeDir(dir, true);
}

wxString ConfigPelko::GetDocumentsDir(bool create)
{
    if (IsPortable())
        return MadeDir(Join(ExecutableDir(), "_User_Documents"), create);
    return MadeDir(Join(Join(UserDocumentsDir(), kVendorDir), kProgramDir), create);
}

wxString ConfigPelko::GetLibrariesDir(bool create)
{
    return MadeDir(Join(GetDocumentsDir(create), "libraries"), create);
}

wxString ConfigPelko::GetLocalFileName()
{
    return Join(GetConfigDir(), kFileName);
}

wxString ConfigPelko::GetGlobalFileName()
{
    wxString dir = FolderOverrides().globalConfigDir;
    if (dir.empty())
        dir = Join(Join(wxStandardPaths::Get().GetConfigDir(), kVendorDir), kProgramDir);
    return Join(dir, kFileName);
}

// ---- singleton ---------------------------------------------------------

ConfigPelko::ConfigPelko()
{
    SetDefaults();
    // A file left unread is not named to the store either: it would try to
    // read it anyway and report that line by line.
    long style = 0;
    wxString local, global;
    if (UseSettingsFile(GetLocalFileName(), true)) {
        style |= wxCONFIG_USE_LOCAL_FILE;
        local = GetLocalFileName();
    }
    if (UseSettingsFile(GetGlobalFileName(), false)) {
        style |= wxCONFIG_USE_GLOBAL_FILE;
        global = GetGlobalFileName();
    }
    m_config = std::make_unique<wxFileConfig>(wxString(), wxString(), local, global, style, wxConvAuto());
    // Texts read back exactly as they were written: a folder named
    // "/srv/$HOME" is no variable to expand.
    m_config->SetExpandEnvVars(false);
    // The file is written through Flush only, so that it is replaced as a
    // whole and keeps its owner-only mode.
    m_config->DisableAutoSave();
}

bool ConfigPelko::UseSettingsFile(const wxString& path, bool local)
{
    wxString why;
    switch (SettingsFileCheck::Check(path, why)) {
    case SettingsFileCheck::State::Missing:
    case SettingsFileCheck::State::Fine:
        return true;
    case SettingsFileCheck::State::NotUsable:
        // A FIFO would block the reader, a folder or a file of another user
        // cannot be read; whatever it holds, it stays as it is.
        wxLogError(_("Die Einstellungsdatei \"%s\" kann nicht gelesen werden (%s); es gelten die "
                     "Standardwerte, und die Datei bleibt, wie sie ist."),
                   path, why);
        if (local)
            m_keepLocalFile = true;
        return false;
    case SettingsFileCheck::State::TooLarge:
    case SettingsFileCheck::State::Damaged:
        break;
    }
    if (!local) {
        // Never written by the program: it is only left unread.
        wxLogError(_("Die Einstellungsdatei \"%s\" ist beschädigt (%s); sie wird nicht gelesen."), path, why);
        return false;
    }
    const wxString kept = SettingsFileCheck::SetAside(path);
    if (kept.empty()) {
        wxLogError(_("Die Einstellungsdatei \"%s\" ist beschädigt (%s); es gelten die Standardwerte, und "
                     "die Datei bleibt, wie sie ist."),
                   path, why);
        m_keepLocalFile = true;
    } else {
        wxLogError(_("Die Einstellungsdatei \"%s\" ist beschädigt (%s); es gelten die Standardwerte; die "
                     "beschädigte Datei bleibt als \"%s\" erhalten."),
                   path, why, kept);
    }
    return false;
}

ConfigPelko::~ConfigPelko()
{
    if (m_storeDirty && !m_keepLocalFile)
        Flush();
}

void ConfigPelko::Create()
{
    Destroy();
    m_pCfg = new ConfigPelko;
}

ConfigPelko* ConfigPelko::Get()
{
    wxASSERT(m_pCfg);
    return m_pCfg;
}

void ConfigPelko::Destroy()
{
    if (!m_pCfg)
        return;
    wxLogNull noLog;
    delete m_pCfg;
    m_pCfg = nullptr;
}

void ConfigPelko::SetWireEndModeAccess(WireEndModeAccess access)
{
    WireAccess() = std::move(access);
}

// ---- defaults, language ------------------------------------------------

void ConfigPelko::SetDefaults()
{
    m_language = wxLANGUAGE_GERMAN;
    m_translateBDB = false;
    m_customColors.Reset();
    m_globalStroke = d2aStroke(*wxBLACK, 20.0, d2aSTROKE_SOLID);
    m_globalFill = Stock(d2aStockFillTransparent);
    m_textFont = Stock(d2aStockFontDefault);
    m_textAlignment = TextAlign_MinX | TextAlign_MaxY | TextAlign_BaselineContra;
    m_textFlags = 90;
    m_textStroke = d2aStroke(*wxBLACK, d2aSTROKE_SOLID);
    m_textFill = Stock(d2aStockFillTransparent);
    m_mainFrame.SetRect(wxRect(0, 0, 1200, 800));
    m_mainFrame.m_maximised = true;
    m_nbPrjBib.SetRect(wxRect(-1, -1, -1, -1));
    m_showPageNumbers = m_showPageRaster = m_showGrid = true;
    m_userLibDir.clear();
    m_sharedLibDir.clear();
    m_lastBgsDir = m_lastOpenDir = m_lastImportDir = UserDocumentsDir();
    m_lastOpenDoc = "pdw";
    m_lastImportDoc = "png";
    m_rgl500ExpCode = 395;
    m_rgl700ExpCode = AccessCodeDigest("395");
    m_rgl700FachCode = AccessCodeDigest("71");
    m_dontShowCPWizStartpage = false;
    m_simInstallLocation.clear();
    m_simMajorVersion = 0;
    m_simMinorVersion = 0;
    WireAccess().set(WIREEND_MANHATTAN_X);
}

wxString ConfigPelko::GetLanguageIso639() const
{
    for (const Language& l : kLanguages)
        if (l.id == m_language)
            return l.iso;
    wxFAIL_MSG(wxString::Format("ConfigPelko::GetLanguageIso639: language %d has no code", m_language));
    return "??";
}

void ConfigPelko::SetLanguageIso639(const wxString& code)
{
    for (const Language& l : kLanguages)
        if (code == l.iso) {
            m_language = l.id;
            return;
        }
    wxFAIL_MSG(wxString::Format("ConfigPelko::SetLanguageIso639: unknown language code '%s'", code));
}

// ---- single values -----------------------------------------------------

bool ConfigPelko::ReadText(const char* key, wxString& value) const
{
    return m_config->Read(key, &value);
}

wxString ConfigPelko::DigestToText(const AccessDigest& digest)
{
    static const char digits[] = "0123456789ABCDEF";
    wxString text;
    text.reserve(2 * digest.size());
    for (uint8_t byte : digest) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

bool ConfigPelko::DigestFromText(const wxString& text, AccessDigest& digest)
{
    const auto nibble = [](wxUniChar c) {
        const int v = int(c.GetValue());
        if (v >= '0' && v <= '9')
            return v - '0';
        if (v >= 'a' && v <= 'f')
            return v - 'a' + 10;
        if (v >= 'A' && v <= 'F')
            return v - 'A' + 10;
        return -1;
    };
    AccessDigest read{};
    bool hex = text.length() == 2 * read.size();
    for (size_t i = 0; hex && i < read.size(); ++i) {
        const int high = nibble(text[2 * i]), low = nibble(text[2 * i + 1]);
        hex = high >= 0 && low >= 0;
        read[i] = uint8_t(high << 4 | low);
    }
    digest = hex ? read : AccessCodeDigest(text);
    return hex;
}

void ConfigPelko::ReadDigest(const char* key, AccessDigest& digest)
{
    wxString text;
    // A code still written as text is replaced by its digest in the store
    // at once, and in the file at the next save (at the latest at exit).
    if (ReadText(key, text) && !DigestFromText(text, digest)) {
        m_config->Write(key, DigestToText(digest));
        m_storeDirty = true;
    }
}

void ConfigPelko::ReadBool(const char* key, bool& value) const
{
    wxString text;
    int64_t n = 0;
    if (ReadText(key, text) && d2aTextToNumber(text, n))
        value = n != 0;
}

void ConfigPelko::ReadInt(const char* key, int32_t& value) const
{
    wxString text;
    if (ReadText(key, text))
        d2aTextToNumber(text, value);
}

void ConfigPelko::ReadColour(const char* key, wxColour& value) const
{
    wxString text;
    if (!ReadText(key, text))
        return;
    wxColour colour;
    if (TextToColour(text, colour))
        value = colour;
}

void ConfigPelko::WriteColour(const char* key, const wxColour& value)
{
    m_config->Write(key, ColourToText(value));
}

// ---- style entries -----------------------------------------------------

template <class S> bool ConfigPelko::ReadStyleAndColour(S& s) const
{
    wxString text;
    int32_t style = 0;
    if (ReadText("style", text) && StyleFromName(text, s, style))
        s.SetStyle(style);
    if (IsStyleOnly(s))
        return false;
    wxColour colour = s.GetColour();
    ReadColour("color", colour);
    s.SetColour(colour);
    return true;
}

void ConfigPelko::ReadStroke(d2aStroke& stroke)
{
    if (!ReadStyleAndColour(stroke))
        return;
    wxString text;
    if (ReadText("cap", text))
        if (const Named* cap = ByName(text, kCaps))
            stroke.SetCap(cap->value);
    if (ReadText("join", text))
        if (const Named* join = ByName(text, kJoins))
            stroke.SetJoin(join->value);
    double width = 0;
    // A width beyond the float range is as unreadable as no number at all.
    if (ReadText("width", text) && TextToDouble(text, width) && std::fabs(width) <= FLT_MAX)
        stroke.SetWidth(float(width));
}

void ConfigPelko::WriteStroke(const d2aStroke& stroke)
{
    m_config->Write("style", d2aStrokeStyleToText(stroke.GetStyle()));
    if (IsStyleOnly(stroke))
        return;
    if (const Named* cap = ByValue(stroke.GetCap(), kCaps))
        m_config->Write("cap", cap->name);
    if (const Named* join = ByValue(stroke.GetJoin(), kJoins))
        m_config->Write("join", join->name);
    WriteColour("color", stroke.GetColour());
    m_config->Write("width", d2aDoubleToText(stroke.GetWidth()));
}

void ConfigPelko::ReadFill(d2aFill& fill)
{
    ReadStyleAndColour(fill);
}

void ConfigPelko::WriteFill(const d2aFill& fill)
{
    m_config->Write("style", d2aFillStyleToText(fill.GetStyle()));
    if (!IsStyleOnly(fill))
        WriteColour("color", fill.GetColour());
}

void ConfigPelko::ReadFont(d2aFont& font)
{
    d2aFontInfo info = font.GetFontInfo();
    wxString text;
    if (ReadText("Type", text))
        info.SetType(text);
    if (ReadText("Name", text))
        info.SetName(text);
    if (ReadText("Style", text))
        info.SetStyle(text);
    if (ReadText("Extra", text))
        info.SetExtra(text);
    double size = 0;
    if (ReadText("Size", text) && TextToDouble(text, size))
        info.SetSize(size);
    if (info.GetType().empty() && info.GetName().empty() && info.GetStyle().empty() &&
        info.GetExtra().empty())
        return;
    // A font of no size would draw nothing.
    if (!(info.GetSize() > 0))
        return;
    // Only a description a font can be made from replaces the current font.
    d2aFont made(info, false);
    const d2aFontInfo& madeInfo = made.GetFontInfo();
    if (!madeInfo.GetType().empty() && !madeInfo.GetName().empty())
        font = made;
}

void ConfigPelko::WriteFont(const d2aFont& font)
{
    const d2aFontInfo& info = font.GetFontInfo();
    m_config->Write("Type", info.GetType());
    m_config->Write("Name", info.GetName());
    m_config->Write("Style", info.GetStyle());
    m_config->Write("Size", d2aDoubleToText(info.GetSize()));
    m_config->Write("Extra", info.GetExtra());
}

void ConfigPelko::ReadEndSegmentMode()
{
    wxString text;
    if (!ReadText("EndSegmentMode", text))
        return;
    for (int32_t mode = 0; mode < 3; ++mode)
        if (text == kWireModes[mode]) {
            WireAccess().set(mode);
            return;
        }
    wxFAIL_MSG(wxString::Format("ConfigPelko::ReadEndSegmentMode: unknown mode '%s'", text));
}

void ConfigPelko::WriteEndSegmentMode()
{
    int32_t mode = WireAccess().get();
    if (mode < 0 || mode > 2) {
        wxFAIL_MSG(wxString::Format("ConfigPelko::WriteEndSegmentMode: unknown mode %d", mode));
        return;
    }
    m_config->Write("EndSegmentMode", kWireModes[mode]);
}

// ---- load and save -----------------------------------------------------

void ConfigPelko::Load()
{
    SetDefaults();
    wxString text;
    m_config->SetPath("/Sprache");
    if (ReadText("Lang", text))
        SetLanguageIso639(text);
    ReadBool("TranslateBDB", m_translateBDB);

    m_config->SetPath("/Benutzerfarben");
    for (unsigned i = 0; i < wxColourData::NUM_CUSTOM; ++i) {
        wxColour colour = m_customColors.Get(i);
        ReadColour(wxString::Format("Farbe%u", i + 1).c_str(), colour);
        m_customColors.Set(i, colour);
    }

    m_config->SetPath("/GlobalStroke");
    ReadStroke(m_globalStroke);
    m_config->SetPath("/GlobalFill");
    ReadFill(m_globalFill);
    m_config->SetPath("/GlobalText/Font");
    ReadFont(m_textFont);
    m_config->SetPath("/GlobalText/Alignment");
    if (ReadText("Alignment", text))
        m_textAlignment = AlignmentFromString(text);
    m_config->SetPath("/GlobalText/Stroke");
    ReadStroke(m_textStroke);
    m_config->SetPath("/GlobalText/Fill");
    ReadFill(m_textFill);
    m_config->SetPath("/GlobalWire");
    ReadEndSegmentMode();

    m_config->SetPath("/Ansicht");
    ReadBool(PTR_("Seitennummer"), m_showPageNumbers);
    ReadBool(PTR_("Seitenraster"), m_showPageRaster);
    ReadBool("Gitterraster", m_showGrid);
    m_config->SetPath("/Paths");
    ReadText("UserLibDir", m_userLibDir);
    ReadText("SharedLibDir", m_sharedLibDir);
    m_config->SetPath("/History");
    ReadText("LastBgsDir", m_lastBgsDir);
    ReadText("LastOpenDoc", m_lastOpenDoc);
    ReadText("LastOpenDir", m_lastOpenDir);
    ReadText("LastImportDoc", m_lastImportDoc);
    ReadText("LastImportDir", m_lastImportDir);

    m_config->SetPath("/Window/MainFrame");
    m_mainFrame.Read(*m_config);
    ReadBool("bMax", m_mainFrame.m_maximised);
    m_config->SetPath("/Window/NBPrjBib");
    m_nbPrjBib.Read(*m_config);

    m_config->SetPath("/Geraet/RGL500");
    ReadInt("ExpCode", m_rgl500ExpCode);
    m_config->SetPath("/Geraet/RGL700");
    ReadDigest("ExpCode", m_rgl700ExpCode);
    ReadDigest("FachCode", m_rgl700FachCode);
    m_config->SetPath("/CopyPaste");
    ReadBool("DontShowCPWizStartpage", m_dontShowCPWizStartpage);
    // Set by the simulator's installation, never written by the program.
    m_config->SetPath("/Simulator");
    ReadText("InstallLocation", m_simInstallLocation);
    ReadInt("MajorVersion", m_simMajorVersion);
    ReadInt("MinorVersion", m_simMinorVersion);
    m_config->SetPath("/");
}

wxConfigBase& ConfigPelko::GetStore()
{
    return *m_config;
}

void ConfigPelko::Save()
{
    m_config->SetPath("/Sprache");
    m_config->Write("Lang", GetLanguageIso639());
    m_config->Write("TranslateBDB", m_translateBDB);

    m_config->SetPath("/Benutzerfarben");
    for (unsigned i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        WriteColour(wxString::Format("Farbe%u", i + 1).c_str(), m_customColors.Get(i));

    m_config->SetPath("/GlobalStroke");
    WriteStroke(m_globalStroke);
    m_config->SetPath("/GlobalFill");
    WriteFill(m_globalFill);
    m_config->SetPath("/GlobalText/Font");
    WriteFont(m_textFont);
    m_config->SetPath("/GlobalText/Alignment");
    m_config->Write("Alignment", AlignmentToString(m_textAlignment));
    m_config->SetPath("/GlobalText/Stroke");
    WriteStroke(m_textStroke);
    m_config->SetPath("/GlobalText/Fill");
    WriteFill(m_textFill);
    m_config->SetPath("/GlobalWire");
    WriteEndSegmentMode();

    m_config->SetPath("/Ansicht");
    m_config->Write(PTR_("Seitennummer"), m_showPageNumbers);
    m_config->Write(PTR_("Seitenraster"), m_showPageRaster);
    m_config->Write("Gitterraster", m_showGrid);
    m_config->SetPath("/Paths");
    m_config->Write("UserLibDir", m_userLibDir);
    m_config->Write("SharedLibDir", m_sharedLibDir);
    m_config->SetPath("/History");
    m_config->Write("LastBgsDir", m_lastBgsDir);
    m_config->Write("LastOpenDoc", m_lastOpenDoc);
    m_config->Write("LastOpenDir", m_lastOpenDir);
    m_config->Write("LastImportDoc", m_lastImportDoc);
    m_config->Write("LastImportDir", m_lastImportDir);

    m_config->SetPath("/Window/MainFrame");
    m_mainFrame.Write(*m_config);
    m_config->Write("bMax", m_mainFrame.m_maximised);
    m_config->SetPath("/Window/NBPrjBib");
    m_nbPrjBib.Write(*m_config);

    m_config->SetPath("/Geraet/RGL500");
    m_config->Write("ExpCode", long(m_rgl500ExpCode));
    m_config->SetPath("/Geraet/RGL700");
    m_config->Write("ExpCode", DigestToText(m_rgl700ExpCode));
    m_config->Write("FachCode", DigestToText(m_rgl700FachCode));
    m_config->SetPath("/CopyPaste");
    m_config->Write("DontShowCPWizStartpage", m_dontShowCPWizStartpage);
    m_config->SetPath("/");
    m_storeDirty = true;
    // The message at start-up promised to leave a file alone that could not
    // be read: writing the defaults over it would lose what it holds.
    if (m_keepLocalFile)
        return;

    wxLogNull noLog;
    wxString why;
    while (!Flush(&why)) {
        // The system's reason, before the question, tells what to mend.
        wxString msg =
            wxString::Format(_("Fehler beim Speichern der Programmeinstellungen.\nDie Datei \"%s\" "
                               "konnte nicht geschrieben werden:\n%s\nNochmals versuchen?"),
                             GetLocalFileName(), why);
        if (wxMessageBox(msg, "Pelko2", wxYES_NO | wxICON_WARNING) != wxYES)
            break;
    }
}

bool ConfigPelko::Flush(wxString* why)
{
    d2aAtomicFile file(GetLocalFileName(), kFileMode);
    // Owner-only after every save, also for a file that had wider rights:
    // it holds the digests of access codes.
    file.SetMode(kFileMode);
    if (!m_config->Save(file.Stream(), wxConvUTF8) || !file.Commit()) {
        if (why)
            *why = file.GetSystemReason();
        return false;
    }
    m_storeDirty = false;
    return true;
}

// ---- document templates ------------------------------------------------

void ConfigPelko::UpdatePreferredDocTemplates(bool toConfig, ConfigDocTemplates& templates)
{
    if (templates.GetCount() == 0) {
        wxFAIL_COND_MSG(!allDocTemplates.empty(), "document templates don't exist");
        return;
    }
    if (toConfig) {
        if (int i = templates.GetPreferredOpen(); i >= 0) {
            m_lastOpenDoc = templates.GetDefaultExtension(size_t(i));
            m_lastOpenDir = templates.GetDirectory(size_t(i));
        }
        if (int i = templates.GetPreferredImport(); i >= 0) {
            m_lastImportDoc = templates.GetDefaultExtension(size_t(i));
            m_lastImportDir = templates.GetDirectory(size_t(i));
        }
        return;
    }
    for (size_t i = 0; i < templates.GetCount(); ++i) {
        if (templates.GetDocClassName(i) != "ZoDocument")
            continue;
        wxString ext = templates.GetDefaultExtension(i);
        if (ext == m_lastOpenDoc) {
            templates.SetPreferredOpen(int(i));
            templates.SetDirectory(i, m_lastOpenDir);
        }
        if (ext == m_lastImportDoc) {
            templates.SetPreferredImport(int(i));
            templates.SetDirectory(i, m_lastImportDir);
        }
    }
}
