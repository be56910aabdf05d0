#include <derav2a/artbase/d2aTransformText.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/intl.h>

#include <cwctype>
#include <string>

namespace
{

bool IsNumberChar(wxUniChar c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// A token the number reader rejects (a lone sign or dot) stands for 0.
double TokenValue(const wxString& token)
{
    double value = 0.0;
    if (!d2aTextToNumber(token, value, d2aNumberEnd::Prefix))
        value = 0.0;
    return value;
}

// The keywords are wide literals: a narrow one is converted through the
// locale with every comparison, and every object read has a transform.
bool ApplyItem(d2aAffineMatrix& m, const wxString& keyword, const double* a, size_t n, wxString& errorText)
{
    auto wrongCount = [&] {
        errorText = wxString::Format(_("CVG : wrong number of arguments %s "), keyword);
        return false;
    };
    if (keyword == L"matrix") {
        if (n != 6)
            return wrongCount();
        for (int i = 0; i < 6; ++i)
            m.SetValue(i / 2, i % 2, a[i]);
    } else if (keyword == L"translate") {
        if (n != 1 && n != 2)
            return wrongCount();
        m.Translate(a[0], n == 2 ? a[1] : 0.0);
    } else if (keyword == L"scale") {
        if (n != 1 && n != 2)
            return wrongCount();
        // About the current translation point, so the translation stays.
        m.Scale(a[0], n == 2 ? a[1] : 1.0, m.GetValue(2, 0), m.GetValue(2, 1));
    } else if (keyword == L"rotate") {
        if (n != 1)
            return wrongCount();
        m.Rotate(a[0]);
    } else if (keyword == L"skewX" || keyword == L"skewY") {
        if (n != 1)
            return wrongCount();
        if (keyword == L"skewX")
            m.SkewX(a[0]);
        else
            m.SkewY(a[0]);
    } else if (keyword == L"flipX" || keyword == L"flipY") {
        if (n != 0)
            return wrongCount();
        m.Mirror(keyword == L"flipX", keyword == L"flipY");
    } else {
        errorText = wxString::Format(_("CVG : invalid transform %s "), keyword);
        return false;
    }
    return true;
}

} // namespace

bool ParseCvgTransform(d2aAffineMatrix& matrix, const wxString& text, wxString& errorText)
{
    if (text.empty())
        return false;
    const size_t len = text.length();
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < len && std::iswspace(static_cast<wint_t>(text[pos].GetValue())))
            ++pos;
    };
    auto missing = [&] {
        errorText = _("CVG parsing error: missing");
        return false;
    };
    while (pos < len) {
        skipSpace();
        const size_t keyStart = pos;
        while (pos < len && std::iswalpha(static_cast<wint_t>(text[pos].GetValue())))
            ++pos;
        const wxString keyword = text.Mid(keyStart, pos - keyStart);
        skipSpace();
        if (pos >= len || text[pos] != '(')
            return missing();
        ++pos;
        skipSpace();
        double numbers[6];
        size_t count = 0;
        bool tooMany = false;
        while (pos < len && text[pos] != ')') {
            const size_t numStart = pos;
            while (pos < len && IsNumberChar(text[pos]))
                ++pos;
            if (pos == numStart)
                break;
            if (count == 6) {
                tooMany = true;
            } else {
                numbers[count++] = TokenValue(text.Mid(numStart, pos - numStart));
            }
            while (pos < len &&
                   (text[pos] == ',' || std::iswspace(static_cast<wint_t>(text[pos].GetValue()))))
                ++pos;
        }
        if (pos >= len || text[pos] != ')')
            return missing();
        if (tooMany) {
            errorText = wxString::Format(_("CVG : wrong number of arguments %s "), keyword);
            return false;
        }
        if (!ApplyItem(matrix, keyword, numbers, count, errorText))
            return false;
        // The character after ")" separates items and is not looked at.
        pos += 2;
    }
    return true;
}

wxString d2aMatrixToText(const d2aAffineMatrix& m)
{
    wxString text = "matrix(";
    for (int i = 0; i < 6; ++i)
        text << ' ' << d2aDoubleToText(m.GetValue(i / 2, i % 2));
    return text + " )";
}

wxString d2aPointToText(const wxPoint2DDouble& point, int32_t index, bool afterInversion)
{
    return wxString::Format("point2d( %s, %s, %d )%s", d2aDoubleToText(point.m_x), d2aDoubleToText(point.m_y),
                            static_cast<int>(index), afterInversion ? "true" : "false");
}

bool d2aTextToPoint(const wxString& text, wxPoint2DDouble& point, int32_t& index, bool& afterInversion)
{
    wxString rest = text;
    rest.Trim(false);
    if (!rest.StartsWith("point2d(", &rest))
        return false;
    const int close = rest.Find(')');
    if (close == wxNOT_FOUND)
        return false;
    const wxString tail = rest.Mid(close + 1).Trim(true).Trim(false);
    bool flag;
    if (tail == "true")
        flag = true;
    else if (tail == "false")
        flag = false;
    else
        return false;
    const wxArrayString parts = wxSplit(rest.Left(close), ',', '\0');
    if (parts.size() != 3)
        return false;
    double x, y;
    int32_t i;
    if (!d2aTextToNumber(parts[0], x) || !d2aTextToNumber(parts[1], y) || !d2aTextToNumber(parts[2], i))
        return false;
    point = wxPoint2DDouble(x, y);
    index = i;
    afterInversion = flag;
    return true;
}
