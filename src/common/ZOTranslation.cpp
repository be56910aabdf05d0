#include "common/ZOTranslation.h"

#include "common/ZOAsciiText.h"

#include <wx/accel.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <iterator>
#include <utility>

namespace
{

// The modifier a name in a label stands for, in English or German; 0 for
// any other name.
int ZOMenuModifierFlag(const wxString& name)
{
    static const std::pair<const char*, int> names[] = {
        {"ctrl", wxACCEL_CTRL},   {"strg", wxACCEL_CTRL},      {"alt", wxACCEL_ALT},
        {"shift", wxACCEL_SHIFT}, {"umschalt", wxACCEL_SHIFT},
    };
    for (const auto& [text, flag] : names)
        if (name.CmpNoCase(text) == 0)
            return flag;
    return 0;
}

// How the toolkit writes the modifier in the language loaded, when it reads
// that back; else its English name, which it always reads.
wxString ZOToolkitModifierName(int flag)
{
    const wxAcceleratorEntry sample(flag, 'A');
    const wxString local = sample.ToString().BeforeLast('+');
    wxAcceleratorEntry back;
    wxLogNull quiet;
    if (!local.empty() && back.FromString(local + "+A") && back.GetFlags() == flag)
        return local;
    return sample.ToRawString().BeforeLast('+');
}

} // namespace

wxString ZOExtractBracketedText(const wxString& str, wxUniChar beg, wxUniChar end)
{
    wxString result;
    if (str.length() >= 3)
        result = str.Mid(1, str.length() - 2);
    if (!(str.length() >= 2 && str[0] == beg && str.Last() == end))
        wxFAIL_COND_MSG(str.Length() >= 2 && str[0] == beg && str.Last() == end,
                        wxString::Format("The text '%s' has no valid brackets", str));
    return result;
}

wxString ZOGetBracketedTranslation(const wxString& str)
{
    if (str.empty())
        return wxString();
    wxString transStr = wxGetTranslation(str);
    wxString result;
    if (transStr.length() > 2)
        result = transStr.Mid(1, transStr.length() - 2);
    bool valid =
        str.length() > 2 && transStr.length() > 2 && transStr[0] == str[0] && transStr.Last() == str.Last();
    if (!valid)
        wxFAIL_COND_MSG(
            str.Length() > 2 && transStr.Length() > 2 && transStr[0] == str[0] &&
                transStr.Last() == str.Last(),
            wxString::Format("The text '%s' or its translation '%s' has no valid brackets", str, transStr));
    return result;
}

wxString ZOGetUnitTranslation(const wxString& str)
{
    if (str.length() > 2 && wxGetTranslation(str) == str.Left(1) + str.Last())
        return wxString();
    return ZOGetBracketedTranslation(str);
}

wxString ZOGetPrefixedTranslation(const wxString& str)
{
    wxString transStr = wxGetTranslation(str);
    wxString resultStr;
    // A key without a catalog entry comes back as itself and carries its
    // own prefix ("RIV500:Ventil"): that prefix is as valid as "STR".
    const wxString ownPrefix = str.Contains(':') ? str.BeforeFirst(':') + PTR_(":") : wxString();
    if (transStr.StartsWith("STR") || (!ownPrefix.empty() && transStr.StartsWith(ownPrefix)))
        resultStr = transStr.AfterFirst(':');
    if (resultStr.empty())
        wxFAIL_COND_MSG(
            !resultStr.IsEmpty(),
            wxString::Format("The translation '%s' of text '%s' has no valid prefix", transStr, str));
    return resultStr;
}

namespace
{

// The translation of an id that is plain ASCII; none for any other id,
// which its caller converts its own way.
const wxString* AsciiTranslation(const char* msgid)
{
    // The id goes to the catalogs in a text kept per thread: a new text for
    // every lookup is a block on the heap, made and freed again, for each
    // of the many texts a new object asks for. The catalogs hand back their
    // own text, or a kept copy of an id they do not hold, never this one.
    thread_local wxString id;
    if (!ZOWidenAscii(msgid, id))
        return nullptr;
    return &wxGetTranslation(id);
}

} // namespace

const wxString& wxGetTranslation(const char* msgid)
{
    const wxString* ascii = msgid ? AsciiTranslation(msgid) : nullptr;
    return ascii ? *ascii : wxGetTranslation(wxString(msgid));
}

namespace
{

// The id decoded from UTF-8 into id, a text kept per thread as the ASCII
// ids are; the catalogs take it as FromUTF8 would give it. An id that is
// not well formed goes through FromUTF8 itself.
const wxString& Utf8Id(const char* utf8, wxString& id, wxString& eigene)
{
    if (utf8 && ZOWidenUtf8(utf8, id))
        return id;
    eigene = wxString::FromUTF8(utf8);
    return eigene;
}

} // namespace

wxString ZOTr(const char* utf8)
{
    thread_local wxString id;
    wxString eigene;
    return wxGetTranslation(Utf8Id(utf8, id, eigene));
}

wxString ZOTrPlural(const char* singular, const char* plural, unsigned n)
{
    thread_local wxString einzahl, mehrzahl;
    wxString eigeneEinzahl, eigeneMehrzahl;
    return wxGetTranslation(Utf8Id(singular, einzahl, eigeneEinzahl),
                            Utf8Id(plural, mehrzahl, eigeneMehrzahl), n);
}

wxString ZOGetMenuLabel(const wxString& label)
{
    const int tab = label.Find('\t');
    if (tab == wxNOT_FOUND)
        return label;
    // As the toolkit parses: a name followed by '+' or '-' is a modifier; a
    // separator with nothing before it belongs to the key ("Ctrl-+").
    wxString result = label.Left(tab + 1);
    wxString name;
    for (const wxUniChar c : label.Mid(tab + 1)) {
        if ((c == '+' || c == '-') && !name.empty()) {
            const int flag = ZOMenuModifierFlag(name);
            result << (flag ? ZOToolkitModifierName(flag) : name) << c;
            name.clear();
        } else {
            name << c;
        }
    }
    return result + name;
}
