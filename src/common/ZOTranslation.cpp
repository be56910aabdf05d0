#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/translation.h>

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

wxString ZOGetPrefixedTranslation(const wxString& str)
{
    wxString transStr = wxGetTranslation(str);
    wxString resultStr;
    // A key without a catalog entry comes back as itself and carries its
    // own prefix ("RIV500:Ventil"): that prefix is as valid as "STR".
    const wxString ownPrefix = str.Contains(':') ? str.BeforeFirst(':') + ":" : wxString();
    if (transStr.StartsWith("STR") || (!ownPrefix.empty() && transStr.StartsWith(ownPrefix)))
        resultStr = transStr.AfterFirst(':');
    if (resultStr.empty())
        wxFAIL_COND_MSG(
            !resultStr.IsEmpty(),
            wxString::Format("The translation '%s' of text '%s' has no valid prefix", transStr, str));
    return resultStr;
}

wxString ZOTr(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}

wxString ZOTrPlural(const char* singular, const char* plural, unsigned n)
{
    return wxGetTranslation(wxString::FromUTF8(singular), wxString::FromUTF8(plural), n);
}
