// check_unity_names <source folder>: fails when two source files of one
// target define the same file-local name.
//
// A target's files are compiled in unity batches, several files in one
// translation unit, and which files share a batch shifts whenever a file is
// added. Two files that each define a helper "Report" in their anonymous
// namespace compile on their own but not together, so a clash would surface
// in a later, unrelated change. This check finds every such pair at once,
// whatever the batches: names in anonymous namespaces, static functions and
// variables, const variables, classes, aliases and macros left defined at
// the end of a file.
//
// It reads the code the way a compiler's first pass would, without
// preprocessing: comments, strings and preprocessor lines are set aside,
// braces give the scopes, and each declaration in a namespace scope yields
// the name it declares.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Separates an alias's name from the type it names.
constexpr char kUnityAliasMark = '\x1f';

struct UnityToken {
    std::string text;
    bool identifier = false;
};

bool UnityIdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool UnityIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Macros a file defines and does not undefine again: they reach every file
// after it in its batch.
std::set<std::string> LeftDefinedMacros(const std::string& code)
{
    std::set<std::string> defined;
    std::istringstream lines(code);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hash, name;
        words >> hash;
        if (hash == "#") {
            std::string directive;
            words >> directive;
            hash += directive;
        }
        if (hash != "#define" && hash != "#undef")
            continue;
        words >> name;
        name = name.substr(0, name.find('('));
        if (hash == "#define")
            defined.insert(name);
        else
            defined.erase(name);
    }
    return defined;
}

// The tokens of the code without comments, literals and preprocessor lines.
std::vector<UnityToken> UnityTokens(const std::string& code)
{
    std::vector<UnityToken> tokens;
    size_t i = 0;
    bool lineStart = true;
    while (i < code.size()) {
        const char c = code[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (lineStart && c == '#') {
            // A directive, with its continuation lines.
            while (i < code.size() && code[i] != '\n')
                i += code[i] == '\\' && i + 1 < code.size() ? 2 : 1;
        } else if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            i = i == std::string::npos ? code.size() : i;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            i = i == std::string::npos ? code.size() : i + 2;
        } else if (code.compare(i, 2, "R\"") == 0) {
            const size_t open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            i = code.find(close, open);
            i = i == std::string::npos ? code.size() : i + close.size();
            tokens.push_back({"\"\"", false});
            lineStart = false;
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < code.size() && code[i] != c && code[i] != '\n')
                i += code[i] == '\\' ? 2 : 1;
            ++i;
            tokens.push_back({"\"\"", false});
            lineStart = false;
        } else if (UnityIdentStart(c)) {
            size_t end = i;
            while (end < code.size() && UnityIdentChar(code[end]))
                ++end;
            tokens.push_back({code.substr(i, end - i), true});
            i = end;
            lineStart = false;
        } else {
            // "::" and the two-character operators ending in '=' stay whole,
            // so that only a lone '=' starts an initializer.
            const bool pair =
                code.compare(i, 2, "::") == 0 || (i + 1 < code.size() && code[i + 1] == '=' &&
                                                  std::string("=!<>+-*/%&|^").find(c) != std::string::npos);
            tokens.push_back({code.substr(i, pair ? 2 : 1), false});
            i += pair ? 2 : 1;
            lineStart = false;
        }
    }
    return tokens;
}

// True when the tokens hold text outside any parentheses.
bool HasTopLevel(const std::vector<UnityToken>& decl, const char* text)
{
    int depth = 0;
    for (const UnityToken& t : decl) {
        depth += t.text == "(" ? 1 : t.text == ")" ? -1 : 0;
        if (depth == 0 && t.text == text)
            return true;
    }
    return false;
}

// True when the last token closes the parenthesis that the second opens:
// the tokens are one call, NAME(...).
bool ClosesFirstParen(const std::vector<UnityToken>& decl)
{
    int depth = 0;
    for (size_t k = 1; k < decl.size(); ++k) {
        depth += decl[k].text == "(" ? 1 : decl[k].text == ")" ? -1 : 0;
        if (depth == 0)
            return k + 1 == decl.size();
    }
    return false;
}

bool IsMacroName(const std::string& name)
{
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

// The names one declaration (the tokens up to its ';' or body) defines.
// local: it stands in an anonymous namespace; body: it ends in a body
// (function, class or enum) rather than ';'.
std::vector<std::string> DeclaredNames(const std::vector<UnityToken>& decl, bool local, bool body)
{
    std::vector<UnityToken> d = decl;
    // template <...> and attributes say nothing about the name.
    if (!d.empty() && d[0].text == "template") {
        int depth = 0;
        size_t k = 1;
        for (; k < d.size(); ++k) {
            depth += d[k].text == "<" ? 1 : d[k].text == ">" ? -1 : 0;
            if (depth == 0)
                break;
        }
        d.erase(d.begin(), d.begin() + std::min(d.size(), k + 1));
    }
    if (d.empty())
        return {};
    const std::string& first = d[0].text;
    if (first == "using") {
        // An alias may be repeated for the same type: it carries the type.
        if (d.size() > 2 && d[1].identifier && d[2].text == "=") {
            std::string type;
            for (size_t k = 3; k < d.size(); ++k)
                type += d[k].text + " ";
            return {d[1].text + kUnityAliasMark + type};
        }
        return {};
    }
    if (first == "extern" || first == "friend" || first == "namespace" || first == "static_assert")
        return {};
    for (size_t k = 0; k < d.size(); ++k) {
        const std::string& t = d[k].text;
        if (t == "(" || t == "=")
            break;
        if (t == "class" || t == "struct" || t == "union" || t == "enum") {
            if (!body || (d.size() > k + 1 && d[k + 1].text == "class"))
                ++k;
            if (!body || k + 1 >= d.size() || !d[k + 1].identifier)
                return {};
            return {d[k + 1].text};
        }
    }
    if (first == "typedef")
        return d.back().identifier ? std::vector<std::string>{d.back().text} : std::vector<std::string>{};

    const bool isStatic = first == "static" || (d.size() > 1 && d[1].text == "static");
    const bool isConst = std::any_of(
        d.begin(), d.end(), [](const UnityToken& t) { return t.text == "const" || t.text == "constexpr"; });
    // The first declarator: the name before '(' of a function, or before
    // '=', '{', '[', ';' or ',' of a variable.
    size_t k = 0;
    for (int angles = 0; k < d.size(); ++k) {
        const std::string& t = d[k].text;
        angles += t == "<" ? 1 : t == ">" ? -1 : 0;
        if (t == "(" || t == "=" || t == "{" || t == "[" || (t == "," && angles <= 0))
            break;
    }
    const bool function = k < d.size() && d[k].text == "(" && body;
    // A call such as wxIMPLEMENT_DYNAMIC_CLASS(...) names no type first.
    if (k < 2 || !d[k - 1].identifier)
        return {};
    if (k >= 2 && (d[k - 2].text == "::" || d[k - 2].text == "operator" || d[k - 2].text == "~"))
        return {};
    const std::string& name = d[k - 1].text;
    if (IsMacroName(name) && (k == d.size() || d[k].text == "("))
        return {};
    if (d[k - 1].text == "operator")
        return {};
    const bool variable = !function;
    // Outside an anonymous namespace only internal names count: statics,
    // and const variables, which C++ gives internal linkage.
    if (!local && !isStatic && !(variable && isConst && first != "inline"))
        return {};
    std::vector<std::string> names{name};
    if (variable) {
        // Further declarators after commas outside any brackets.
        int depth = 0;
        for (size_t j = k; j < d.size(); ++j) {
            const std::string& t = d[j].text;
            depth += (t == "(" || t == "{" || t == "[") ? 1 : (t == ")" || t == "}" || t == "]") ? -1 : 0;
            if (depth == 0 && t == "," && j + 1 < d.size()) {
                size_t n = j + 1;
                while (n < d.size() && (d[n].text == "*" || d[n].text == "&"))
                    ++n;
                if (n < d.size() && d[n].identifier)
                    names.push_back(d[n].text);
            }
        }
    }
    return names;
}

// Every file-local name of one source file (an alias with its type).
std::set<std::string> FileLocalNames(const std::string& code)
{
    enum Scope { AnonymousNamespace, NamedNamespace, Other };
    const std::vector<UnityToken> tokens = UnityTokens(code);
    std::vector<Scope> scopes;
    std::vector<UnityToken> decl;
    std::set<std::string> names;
    auto inNamespaceScope = [&] {
        return std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s != Other; });
    };
    auto local = [&] { return std::find(scopes.begin(), scopes.end(), AnonymousNamespace) != scopes.end(); };
    auto finish = [&](bool body) {
        for (const std::string& name : DeclaredNames(decl, local(), body))
            names.insert(name);
        decl.clear();
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (!inNamespaceScope()) {
            if (t == "{")
                scopes.push_back(Other);
            else if (t == "}")
                scopes.pop_back();
            // The ';' after a class body or an initializer ends its declaration.
            if (inNamespaceScope() && i + 1 < tokens.size() && tokens[i + 1].text == ";" && !decl.empty())
                decl.push_back({"}", false});
            continue;
        }
        if (t == ";") {
            finish(!decl.empty() && decl.back().text == "}" && !HasTopLevel(decl, "="));
        } else if (t == "{") {
            if (!decl.empty() && decl[0].text == "namespace") {
                scopes.push_back(decl.size() == 1 ? AnonymousNamespace : NamedNamespace);
                decl.clear();
            } else if (!decl.empty() && decl[0].text == "extern" && decl.size() == 2) {
                scopes.push_back(NamedNamespace); // extern "C" { ... }
                decl.clear();
            } else {
                const bool isEnum =
                    HasTopLevel(decl, "enum") && !HasTopLevel(decl, "class") && !HasTopLevel(decl, "struct");
                int open = 0;
                for (const UnityToken& x : decl)
                    open += x.text == "(" ? 1 : x.text == ")" ? -1 : 0;
                // A brace inside parentheses is a braced list of a call.
                const bool initializer = open > 0 || HasTopLevel(decl, "=") ||
                                         std::none_of(decl.begin(), decl.end(), [](const UnityToken& x) {
                                             return x.text == "(" || x.text == "class" ||
                                                    x.text == "struct" || x.text == "union" ||
                                                    x.text == "enum";
                                         });
                if (initializer) {
                    decl.push_back(tokens[i]);
                } else {
                    // A body: the declaration is complete with its head.
                    finish(true);
                }
                scopes.push_back(Other);
                // The enumerators of a plain enum live in the enclosing scope.
                for (size_t j = i + 1, depth = 0; isEnum && j < tokens.size() && tokens[j].text != "}"; ++j) {
                    const std::string& e = tokens[j].text;
                    depth += e == "(" ? 1 : e == ")" ? -1 : 0;
                    if (depth == 0 && tokens[j].identifier &&
                        (tokens[j - 1].text == "{" || tokens[j - 1].text == ","))
                        if (local())
                            names.insert(e);
                }
            }
        } else if (t == "}") {
            decl.clear();
            if (!scopes.empty())
                scopes.pop_back();
        } else {
            // A macro call without ';' (wxIMPLEMENT_..., TEST_F heads) ends
            // where an identifier follows its ')'.
            if (decl.size() >= 3 && decl[0].identifier && decl[1].text == "(" && decl.back().text == ")" &&
                tokens[i].identifier && !HasTopLevel(decl, "") && ClosesFirstParen(decl))
                decl.clear();
            decl.push_back(tokens[i]);
        }
    }
    return names;
}

std::string ReadUnityFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folders that make one target each: their *.cpp files, recursively.
std::vector<fs::path> UnityTargetFolders(const fs::path& root)
{
    std::vector<fs::path> folders;
    for (const char* parent : {"packages/derav2a", "src", "tests", "bench"}) {
        if (!fs::is_directory(root / parent))
            continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / parent))
            if (entry.is_directory() && entry.path().filename() != "harness" &&
                entry.path().filename() != "data")
                folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_unity_names <source folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    int clashes = 0;
    for (const fs::path& folder : UnityTargetFolders(root)) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".cpp")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        // Each name with the files that define it and what they make of it.
        std::map<std::string, std::vector<std::pair<fs::path, std::string>>> owners;
        for (const fs::path& file : files) {
            const std::string code = ReadUnityFile(file);
            for (const std::string& entry : FileLocalNames(code)) {
                const size_t mark = entry.find(kUnityAliasMark);
                owners[entry.substr(0, mark)].push_back(
                    {file, mark == std::string::npos ? "" : entry.substr(mark)});
            }
            for (const std::string& macro : LeftDefinedMacros(code))
                owners["macro " + macro].push_back({file, ""});
        }
        for (const auto& [name, uses] : owners) {
            const bool sameAlias = std::all_of(uses.begin(), uses.end(), [&](const auto& use) {
                return !use.second.empty() && use.second == uses.front().second;
            });
            if (uses.size() < 2 || sameAlias)
                continue;
            ++clashes;
            std::printf("%s: \"%s\" is file-local in", fs::relative(folder, root).c_str(), name.c_str());
            for (const auto& use : uses)
                std::printf(" %s", fs::relative(use.first, root).c_str());
            std::printf("\n");
        }
    }
    if (clashes) {
        std::printf(
            "%d file-local names clash: the files of a target are compiled together in unity batches,\n"
            "so give each its own name (e.g. prefixed with its file's subject), move a shared helper\n"
            "into a header, or #undef a macro at the end of its file.\n",
            clashes);
        return 1;
    }
    return 0;
}
