// check_unmarked_texts <source folder>: fails on user texts that never
// reach the translators.
//
// The catalogs are made from the texts the sources mark for translation.
// A text that is not marked is missing from them, and the user of another
// language reads it as it was written, though the code may well translate
// it: a helper that takes a plain literal and looks it up, or a label put
// on a control as it stands. This check reads the sources the way the
// catalog tools do, without preprocessing, and reports two kinds:
//
// - a German text (one with an umlaut or ß) that is not marked and that no
//   catalog of its part of the program holds;
// - a literal given as the label of a control, the text of a message box, a
//   log message or a similar place the user sees, or returned by a function
//   whose result the user reads (a tool's name in the status bar), not
//   marked, whether or not a catalog happens to hold it.
//
// Texts that stay as they are on purpose (names, the messages of the
// language choice that are written in their own language) are listed in
// po/untranslated.txt, one a line, as the source writes them.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// The calls that translate the literal they are given.
const std::set<std::string> kMarkingCalls = {"_",
                                             "wxTRANSLATE",
                                             "wxTRANSLATE_IN_CONTEXT",
                                             "wxPLURAL",
                                             "wxGETTEXT_IN_CONTEXT",
                                             "wxGETTEXT_IN_CONTEXT_PLURAL",
                                             "wxGetTranslation",
                                             "ZOTr",
                                             "ZOTrPlural",
                                             "ZOGetBracketedTranslation",
                                             "ZOGetPrefixedTranslation",
                                             "PTR_",
                                             "PTRP_",
                                             "PTRC_",
                                             "PTRNC_",
                                             "PTRCC_",
                                             "PTRNCC_",
                                             "PTRCCC_",
                                             "PTRNCCC_",
                                             "D2A_CANVAS_MENU_ROW",
                                             "D2A_EDITOR_MENU_ROW",
                                             "D2A_DEFINE_MENU_ITEM",
                                             "D2A_PUSH_TOOL_ROW",
                                             "D2A_PUSH_TOOL_PAIR"};

// Where the user reads a literal argument: the call and the argument's
// place, counted from 0.
struct ShownArgument {
    const char* call;
    int argument;
};
const ShownArgument kShownArguments[] = {
    {"wxCheckBox", 2},
    {"wxStaticText", 2},
    {"wxButton", 2},
    {"wxRadioButton", 2},
    {"wxStaticBox", 2},
    {"wxToggleButton", 2},
    {"wxStaticBoxSizer", 2},
    {"wxHyperlinkCtrl", 2},
    {"SetLabel", 0},
    {"SetLabelText", 0},
    {"SetTitle", 0},
    {"SetToolTip", 0},
    {"SetStatusText", 0},
    {"wxMessageBox", 0},
    {"wxMessageBox", 1},
    {"AddPage", 1},
    {"InsertPage", 2},
    {"SetPageText", 1},
    {"wxMessageDialog", 1},
    {"wxMessageDialog", 2},
    {"ZOMessageDlg", 1},
    {"ZOMessageDlg", 2},
    {"AppendCheckItem", 1},
    {"AppendRadioItem", 1},
    {"SetItemLabel", 0},
    {"wxPropertyCategory", 0},
    {"wxBoolProperty", 0},
    {"wxEnumProperty", 0},
    {"wxStringProperty", 0},
    {"wxIntProperty", 0},
    {"wxFloatProperty", 0},
    {"SetColLabelValue", 1},
    {"SetRowLabelValue", 1},
    {"wxTextEntryDialog", 1},
    {"wxTextEntryDialog", 2},
    // The log: its errors, warnings and messages come up in a message box,
    // its status messages in the frame's status bar (the first argument may
    // be the frame); the framework's error reporter shows its text the same.
    {"wxLogError", 0},
    {"wxLogWarning", 0},
    {"wxLogMessage", 0},
    {"wxLogStatus", 0},
    {"wxLogStatus", 1},
    {"ReportError", 1},
    {"ReportErrorF", 1},
    {"ReportWarning", 1},
    {"ReportWarningF", 1}};

// Functions whose returned text the user reads: a literal in one of their
// return statements is shown (a tool's name in the status bar).
const std::set<std::string> kShownReturns = {"GetToolName"};

struct UnmarkedFrame {
    std::string call; // empty for a bracket or brace that is no call
    int argument = 0;
};

struct UnmarkedFinding {
    std::string where;
    std::string text;
    const char* kind;
};

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The catalog's message ids, as the sources write them (escapes kept).
std::set<std::string> ReadMessageIds(const fs::path& catalog)
{
    std::set<std::string> ids;
    std::ifstream in(catalog);
    std::string line, id;
    bool inId = false;
    const auto quoted = [](const std::string& text) {
        const size_t first = text.find('"'), last = text.rfind('"');
        return first != std::string::npos && last > first ? text.substr(first + 1, last - first - 1)
                                                          : std::string();
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            id = quoted(line);
            inId = true;
        } else if (inId && !line.empty() && line[0] == '"') {
            id += quoted(line);
        } else if (inId) {
            ids.insert(id);
            inId = false;
        }
    }
    return ids;
}

std::set<std::string> ReadAllowed(const fs::path& list)
{
    std::set<std::string> allowed;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            allowed.insert(line);
    return allowed;
}

bool HasGermanLetter(const std::string& text)
{
    // ä ö ü Ä Ö Ü ß in UTF-8: 0xC3 followed by one of these.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xC3)
            switch (static_cast<unsigned char>(text[i + 1])) {
            case 0xA4:
            case 0xB6:
            case 0xBC:
            case 0x84:
            case 0x96:
            case 0x9C:
            case 0x9F:
                return true;
            default:
                break;
            }
    return false;
}

bool HasWord(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

bool IsShownArgument(const UnmarkedFrame& frame)
{
    for (const ShownArgument& shown : kShownArguments)
        if (frame.call == shown.call && frame.argument == shown.argument)
            return true;
    return false;
}

class UnmarkedScanner
{
public:
    UnmarkedScanner(const std::set<std::string>& catalog, const std::set<std::string>& allowed,
                    std::vector<UnmarkedFinding>& findings)
        : m_catalog(catalog), m_allowed(allowed), m_findings(findings)
    {
    }

    void Scan(const fs::path& file, const std::string& shownName)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        m_code = buffer.str();
        m_name = shownName;
        m_frames.clear();
        m_lastIdentifier.clear();
        m_function.clear();
        m_returning = false;
        m_line = 1;
        for (m_at = 0; m_at < m_code.size();)
            Step();
    }

private:
    void Step()
    {
        const char c = m_code[m_at];
        if (c == '\n') {
            ++m_line;
            ++m_at;
            m_lineStart = true;
            return;
        }
        if (m_lineStart && c == '#') {
            SkipDirective();
            return;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            m_lineStart = false;
        if (m_code.compare(m_at, 2, "//") == 0) {
            while (m_at < m_code.size() && m_code[m_at] != '\n')
                ++m_at;
        } else if (m_code.compare(m_at, 2, "/*") == 0) {
            const size_t end = m_code.find("*/", m_at + 2);
            const size_t stop = end == std::string::npos ? m_code.size() : end + 2;
            for (; m_at < stop; ++m_at)
                m_line += m_code[m_at] == '\n';
        } else if (c == '"') {
            StringLiteral();
        } else if (c == '\'') {
            SkipQuoted('\'');
        } else if (IsIdentifierChar(c)) {
            Identifier();
        } else {
            Punctuation(c);
            ++m_at;
        }
    }

    void SkipDirective()
    {
        while (m_at < m_code.size() && m_code[m_at] != '\n') {
            if (m_code[m_at] == '\\' && m_at + 1 < m_code.size() && m_code[m_at + 1] == '\n') {
                ++m_line;
                ++m_at;
            }
            ++m_at;
        }
    }

    // The text between the quotes, escapes kept; m_at after the closing one.
    std::string SkipQuoted(char quote)
    {
        std::string text;
        for (++m_at; m_at < m_code.size() && m_code[m_at] != quote && m_code[m_at] != '\n'; ++m_at) {
            if (m_code[m_at] == '\\' && m_at + 1 < m_code.size())
                text += m_code[m_at++];
            text += m_code[m_at];
        }
        ++m_at;
        return text;
    }

    void Identifier()
    {
        const size_t start = m_at;
        while (m_at < m_code.size() && IsIdentifierChar(m_code[m_at]))
            ++m_at;
        const std::string word = m_code.substr(start, m_at - start);
        if (word == "return")
            m_returning = true;
        // A prefixed literal (L, u8, u, U): the literal follows at once.
        if (m_at < m_code.size() && m_code[m_at] == '"' &&
            (word == "L" || word == "u8" || word == "u" || word == "U")) {
            StringLiteral();
            return;
        }
        // A raw literal holds no user text of this program; it is skipped.
        if (m_at < m_code.size() && m_code[m_at] == '"' && !word.empty() && word.back() == 'R') {
            const size_t open = m_code.find('(', m_at);
            const std::string close = ")" + m_code.substr(m_at + 1, open - m_at - 1) + "\"";
            const size_t end = m_code.find(close, open);
            const size_t stop = end == std::string::npos ? m_code.size() : end + close.size();
            for (; m_at < stop; ++m_at)
                m_line += m_code[m_at] == '\n';
            return;
        }
        m_lastIdentifier = std::isdigit(static_cast<unsigned char>(word[0])) ? std::string() : word;
    }

    void Punctuation(char c)
    {
        switch (c) {
        case '(':
            // Outside any bracket an identifier before a parenthesis names
            // the function being defined (or declared).
            if (m_frames.empty())
                m_function = m_lastIdentifier;
            m_frames.push_back({m_lastIdentifier, 0});
            break;
        case ';':
            m_returning = false;
            break;
        case '[':
        case '{':
            m_frames.push_back({std::string(), 0});
            break;
        case ')':
        case ']':
        case '}':
            if (!m_frames.empty())
                m_frames.pop_back();
            break;
        case ',':
            if (!m_frames.empty())
                ++m_frames.back().argument;
            break;
        default:
            break;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            m_lastIdentifier.clear();
    }

    // A literal and the literals that follow it, joined as the compiler
    // joins them.
    void StringLiteral()
    {
        const int line = m_line;
        const bool compared = AfterComparison();
        std::string text = SkipQuoted('"');
        for (;;) {
            size_t next = m_at;
            int lines = 0;
            while (next < m_code.size() && std::isspace(static_cast<unsigned char>(m_code[next])))
                lines += m_code[next++] == '\n';
            if (next >= m_code.size() || m_code[next] != '"')
                break;
            m_line += lines;
            m_at = next;
            text += SkipQuoted('"');
        }
        m_lastIdentifier.clear();
        if (!compared)
            Judge(text, line);
    }

    // A literal compared with == or != is a value looked for, not a text
    // shown, wherever the comparison stands.
    bool AfterComparison() const
    {
        size_t before = m_at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(m_code[before - 1])))
            --before;
        return before >= 2 && m_code[before - 1] == '=' &&
               (m_code[before - 2] == '=' || m_code[before - 2] == '!');
    }

    void Judge(const std::string& text, int line)
    {
        if (m_allowed.count(text))
            return;
        const UnmarkedFrame* frame = m_frames.empty() ? nullptr : &m_frames.back();
        if (frame && kMarkingCalls.count(frame->call))
            return;
        const std::string where = m_name + ":" + std::to_string(line);
        const bool returnedForShow = m_returning && kShownReturns.count(m_function);
        if (((frame && IsShownArgument(*frame)) || returnedForShow) && HasWord(text))
            m_findings.push_back({where, text, "shown unmarked"});
        else if (HasGermanLetter(text) && !m_catalog.count(text))
            m_findings.push_back({where, text, "not in the catalog"});
    }

    const std::set<std::string>& m_catalog;
    const std::set<std::string>& m_allowed;
    std::vector<UnmarkedFinding>& m_findings;
    std::string m_code, m_name, m_lastIdentifier, m_function;
    bool m_returning = false;
    std::vector<UnmarkedFrame> m_frames;
    size_t m_at = 0;
    int m_line = 1;
    bool m_lineStart = true;
};

// Every source file below the folders, in a fixed order.
std::vector<fs::path> SourcesBelow(const fs::path& root, const std::vector<std::string>& folders)
{
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        if (!fs::exists(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    const std::set<std::string> allowed = ReadAllowed(root / "po" / "untranslated.txt");
    struct Domain {
        const char* catalog;
        std::vector<std::string> folders;
    };
    const Domain domains[] = {{"po/pelko2/en.po", {"src", "include"}},
                              {"po/derav2a/de.po", {"packages/derav2a"}}};
    std::vector<UnmarkedFinding> findings;
    for (const Domain& domain : domains) {
        const std::set<std::string> catalog = ReadMessageIds(root / domain.catalog);
        if (catalog.empty()) {
            std::fprintf(stderr, "cannot read %s\n", domain.catalog);
            return 2;
        }
        UnmarkedScanner scanner(catalog, allowed, findings);
        for (const fs::path& file : SourcesBelow(root, domain.folders))
            scanner.Scan(file, fs::relative(file, root).string());
    }
    for (const UnmarkedFinding& finding : findings)
        std::printf("%s: \"%s\" (%s)\n", finding.where.c_str(), finding.text.c_str(), finding.kind);
    if (!findings.empty())
        std::printf("%zu texts never reach the catalogs: mark them, or list them in po/untranslated.txt\n",
                    findings.size());
    return findings.empty() ? 0 : 1;
}
