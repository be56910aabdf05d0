/*
 * Reads and writes the text forms of affine transforms and of points. Both transform parsers run
 * the ParseTransform template, which reaches characters through the CharAt overloads and so needs
 * no converted copy of the text. It cuts the text into a keyword and its numbers, and ApplyItem
 * checks their count and changes the matrix before the next item is read. The matrix and point
 * writers use layouts that the readers here take back.
 */
#include <derav2a/artbase/d2aTransformText.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/intl.h>

#include <cwctype>
#include <string>
#include <string_view>

namespace
{

bool IsNumberChar(wint_t c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The characters of a transform text: a toolkit text, or the bytes of a
// file's attribute that are all ASCII (the code of each byte is the code
// of its character then). Numbers and keywords are ASCII in both.
wint_t CharAt(const wxString& text, size_t pos)
{
    return static_cast<wint_t>(text[pos].GetValue());
}
wint_t CharAt(std::string_view text, size_t pos)
{
    // Where char is signed, a byte of 0x80 or more would otherwise turn negative and widen to a
    // huge code.
    return static_cast<wint_t>(static_cast<unsigned char>(text[pos]));
}

// Whether the characters from start on are the keyword, and no more.
template <class Text> bool IsKeyword(const Text& text, size_t start, size_t length, std::string_view keyword)
{
    // The length test keeps "scale" from matching the start of "scaleX"; case counts.
    if (length != keyword.size())
        return false;
    for (size_t i = 0; i < length; ++i)
        if (CharAt(text, start + i) != static_cast<wint_t>(keyword[i]))
            return false;
    return true;
}

template <class Text> wxString Part(const Text& text, size_t start, size_t length)
{
    wxString part;
    for (size_t i = 0; i < length; ++i)
        part.append(1, wxUniChar(CharAt(text, start + i)));
    return part;
}

// A token the number reader rejects (a lone sign or dot) stands for 0.
// The token is made of number characters only, so its bytes are its text.
template <class Text> double TokenValue(const Text& text, size_t start, size_t length)
{
    std::string token(length, ' ');
    for (size_t i = 0; i < length; ++i)
        token[i] = static_cast<char>(CharAt(text, start + i));
    double value = 0.0;
    if (!d2aTextToNumber(std::string_view(token), value, d2aNumberEnd::Prefix))
        value = 0.0;
    return value;
}

// Each branch tests n before it reads a, since only the first n entries were filled. A wrong count
// therefore leaves the matrix as the items before it made it.
template <class Text>
bool ApplyItem(d2aAffineMatrix& m, const Text& text, size_t keyStart, size_t keyLength, const double* a,
               size_t n, wxString& errorText)
{
    auto wrongCount = [&] {
        errorText =
            wxString::Format(_("CVG : wrong number of arguments %s "), Part(text, keyStart, keyLength));
        return false;
    };
    auto is = [&](std::string_view keyword) { return IsKeyword(text, keyStart, keyLength, keyword); };
    if (is("matrix")) {
        if (n != 6)
            return wrongCount();
        // Number i goes to row i / 2, column i % 2: the fifth (i = 4) lands in (2, 0), the x
        // translation. The six cells are overwritten, so what earlier items built up is lost.
        for (int i = 0; i < 6; ++i)
            m.SetValue(i / 2, i % 2, a[i]);
    } else if (is("translate")) {
        if (n != 1 && n != 2)
            return wrongCount();
        m.Translate(a[0], n == 2 ? a[1] : 0.0);
    } else if (is("scale")) {
        if (n != 1 && n != 2)
            return wrongCount();
        // About the current translation point, so the translation stays.
        m.Scale(a[0], n == 2 ? a[1] : 1.0, m.GetValue(2, 0), m.GetValue(2, 1));
    } else if (is("rotate")) {
        if (n != 1)
            return wrongCount();
        m.Rotate(a[0]);
    } else if (is("skewX") || is("skewY")) {
        if (n != 1)
            return wrongCount();
        if (is("skewX"))
            m.SkewX(a[0]);
        else
            m.SkewY(a[0]);
    } else if (is("flipX") || is("flipY")) {
        if (n != 0)
            return wrongCount();
        m.Mirror(is("flipX"), is("flipY"));
    } else {
        errorText = wxString::Format(_("CVG : invalid transform %s "), Part(text, keyStart, keyLength));
        return false;
    }
    return true;
}

template <class Text> bool ParseTransform(d2aAffineMatrix& matrix, const Text& text, wxString& errorText)
{
    const size_t len = text.length();
    // Empty text fails without touching errorText.
    if (len == 0)
        return false;
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < len && std::iswspace(CharAt(text, pos)))
            ++pos;
    };
    auto missing = [&] {
        errorText = _("CVG parsing error: missing");
        return false;
    };
    // pos may step past the end: in "rotate(90)" the bracket is at 9, pos becomes 11 and the loop
    // ends, the length being 10.
    while (pos < len) {
        skipSpace();
        const size_t keyStart = pos;
        while (pos < len && std::iswalpha(CharAt(text, pos)))
            ++pos;
        const size_t keyLength = pos - keyStart;
        skipSpace();
        if (pos >= len || CharAt(text, pos) != '(')
            return missing();
        ++pos;
        skipSpace();
        double numbers[6];
        size_t count = 0;
        bool tooMany = false;
        while (pos < len && CharAt(text, pos) != ')') {
            const size_t numStart = pos;
            // A sign does not end a token: "10-20" is one argument, "10 -20" is two.
            while (pos < len && IsNumberChar(CharAt(text, pos)))
                ++pos;
            // A character that belongs to no number ends the list, so "rotate(9a)" is reported as
            // missing its bracket.
            if (pos == numStart)
                break;
            // A seventh number would overrun the array. It is only noted, and the scan goes on so
            // that a missing bracket is still reported first.
            if (count == 6) {
                tooMany = true;
            } else {
                numbers[count++] = TokenValue(text, numStart, pos - numStart);
            }
            // Any run of commas and blanks parts two numbers, so "1,,2" gives two arguments.
            while (pos < len && (CharAt(text, pos) == ',' || std::iswspace(CharAt(text, pos))))
                ++pos;
        }
        if (pos >= len || CharAt(text, pos) != ')')
            return missing();
        if (tooMany) {
            errorText =
                wxString::Format(_("CVG : wrong number of arguments %s "), Part(text, keyStart, keyLength));
            return false;
        }
        if (!ApplyItem(matrix, text, keyStart, keyLength, numbers, count, errorText))
            return false;
        // The character after ")" separates items and is not looked at.
        pos += 2;
    }
    return true;
}

} // namespace

bool ParseCvgTransform(d2aAffineMatrix& matrix, const wxString& text, wxString& errorText)
{
    return ParseTransform(matrix, text, errorText);
}

bool ParseCvgTransformAscii(d2aAffineMatrix& matrix, std::string_view text, wxString& errorText)
{
    wxASSERT_MSG(d2aIsAscii(text), "transform text is not ASCII");
    return ParseTransform(matrix, text, errorText);
}

bool d2aIsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

wxString d2aMatrixToText(const d2aAffineMatrix& m)
{
    // Runs through the cells in the order ApplyItem stores them, so that the text can be parsed
    // back into the same places.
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
    // Blanks around the flag are dropped, but anything other than the two words fails the read.
    const wxString tail = rest.Mid(close + 1).Trim(true).Trim(false);
    bool flag;
    if (tail == "true")
        flag = true;
    else if (tail == "false")
        flag = false;
    else
        return false;
    // The null escape character switches off wxSplit's backslash handling. A fourth part is an
    // error and is not ignored.
    const wxArrayString parts = wxSplit(rest.Left(close), ',', '\0');
    if (parts.size() != 3)
        return false;
    // The numbers go to locals first, so a bad third part cannot leave the caller with a new x and
    // y.
    double x, y;
    int32_t i;
    if (!d2aTextToNumber(parts[0], x) || !d2aTextToNumber(parts[1], y) || !d2aTextToNumber(parts[2], i))
        return false;
    point = wxPoint2DDouble(x, y);
    index = i;
    afterInversion = flag;
    return true;
}
