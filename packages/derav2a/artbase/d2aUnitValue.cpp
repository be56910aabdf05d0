#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aUnitValue.h>

#include <derav2a/general/d2aNumberText.h>

#include <cctype>
#include <charconv>
#include <string_view>

namespace
{

struct UnitName {
    const char* name;
    double multiplier;
};

// Stored files rely on "mil" being 0.00254; "e" is an old spelling that is
// only read. The dialogs offer "foot" beside "inch", so it needs its own
// multiplier: without one, 2 foot would be stored as 2 m.
constexpr UnitName kUnits[] = {
    {"pm", 1e-12}, {"nm", 1e-9},      {"um", 1e-6},     {"mm", 0.001},     {"cm", 0.01},     {"dm", 0.1},
    {"m", 1.0},    {"mil", 0.00254}, {"e", 0.00254}, {"inch", 0.0254}, {"foot", 0.3048},
};

// Length of the number at the start of the text in the C notation (blanks,
// sign, digits with an optional full stop, an exponent only when digits
// follow it); 0 when the text does not start with a number.
size_t NumberPrefixLength(std::string_view t)
{
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        return i - from;
    };
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    const size_t end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() > 0)
            return i;
    }
    return end;
}

} // namespace

d2aUnitValue::d2aUnitValue(double number, const wxString& unit) : m_number(number)
{
    UnitToMultiplier(unit, m_multiplier);
}

void d2aUnitValue::Set(double number, double multiplier, bool normalise)
{
    m_number = number;
    m_multiplier = multiplier;
    if (!normalise || multiplier == 0.00254 || multiplier == 0.0254 || multiplier == 0.3048)
        return;
    static constexpr double kSteps[] = {1e-12, 1e-9, 1e-6, 1e-3, 1e-2, 1e-1, 1.0, 1000.0};
    for (size_t i = 0; i + 1 < std::size(kSteps); ++i) {
        if (multiplier >= kSteps[i] && multiplier < kSteps[i + 1]) {
            const double value = number * multiplier;
            m_multiplier = kSteps[i];
            m_number = value / m_multiplier;
            return;
        }
    }
}

bool d2aUnitValue::FromString(const wxString& text)
{
    if (text.empty())
        return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string_view all(utf8.data(), utf8.length());
    const size_t length = NumberPrefixLength(all);
    double number = 0.0;
    // A number too large for a double is no value at all.
    if (length > 0 && !d2aTextToNumber(all.substr(0, length), number))
        return false;
    m_number = number;
    // Text without a leading number is read as a plain 0, unit and all.
    wxString unit = length == 0 ? wxString() : wxString::FromUTF8(all.data() + length, all.size() - length);
    unit.Trim(true).Trim(false);
    return UnitToMultiplier(unit, m_multiplier);
}

namespace
{
// "%.*f" with a full stop whatever the locale.
wxString FixedText(double value, int precision)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      std::clamp(precision, 0, 30));
    return wxString::FromAscii(buffer, result.ptr - buffer);
}
} // namespace

wxString d2aUnitValue::GetNumberString() const
{
    return FixedText(m_number, d2aGlobal::UnitPrecision);
}

bool d2aUnitValue::UnitToMultiplier(const wxString& unit, double& multiplier)
{
    multiplier = 1.0;
    if (unit.empty())
        return true;
    for (const auto& u : kUnits) {
        if (unit == u.name) {
            multiplier = u.multiplier;
            return true;
        }
    }
    return false;
}

wxString d2aUnitValue::MultiplierToUnit(double multiplier)
{
    for (const auto& u : kUnits)
        if (u.multiplier == multiplier)
            return u.name;
    return "* " + FixedText(multiplier, 6);
}
