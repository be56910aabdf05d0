#include <derav2a/general/d2aNumberText.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view SkipBlanks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// True when what follows a number is acceptable for the requested end.
bool EndsWell(std::string_view rest, d2aNumberEnd end)
{
    return end == d2aNumberEnd::Prefix || SkipBlanks(rest).empty();
}

struct SignedDigits {
    bool negative = false;
    uint64_t magnitude = 0;
    std::string_view rest;
};

// Sign and decimal digits at the start of the text; false when there are no
// digits or the magnitude exceeds 64 bits.
bool ReadSignedDigits(std::string_view text, SignedDigits& out)
{
    text = SkipBlanks(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    const size_t first = i;
    uint64_t magnitude = 0;
    // Nineteen digits always fit in 64 bits: only the digits after them are
    // checked, so that the ids of a file (sixteen digits each) are read
    // without a check per digit.
    const size_t unchecked = std::min(text.size(), first + 19);
    for (; i < unchecked && IsDigit(text[i]); ++i)
        magnitude = magnitude * 10 + uint64_t(text[i] - '0');
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const uint64_t digit = uint64_t(text[i] - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    if (i == first)
        return false;
    out.magnitude = magnitude;
    out.rest = text.substr(i);
    return true;
}

template <typename T> bool ReadInteger(std::string_view text, T& value, d2aNumberEnd end)
{
    SignedDigits digits;
    if (!ReadSignedDigits(text, digits) || !EndsWell(digits.rest, end))
        return false;
    using Limits = std::numeric_limits<T>;
    if (!digits.negative) {
        if (digits.magnitude > uint64_t(Limits::max()))
            return false;
        value = T(digits.magnitude);
        return true;
    }
    if (digits.magnitude == 0) {
        value = 0;
        return true;
    }
    if constexpr (Limits::is_signed) {
        // The magnitude of the lowest value is max + 1.
        if (digits.magnitude - 1 > uint64_t(Limits::max()))
            return false;
        value = T(-int64_t(digits.magnitude - 1) - 1);
        return true;
    } else {
        return false;
    }
}

// Digits of the mantissa without leading and trailing zeros.
int SignificantDigits(std::string_view text)
{
    text = text.substr(0, text.find('e'));
    const size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    const size_t last = text.find_last_of("123456789");
    int digits = 0;
    for (size_t i = first; i <= last; ++i)
        digits += IsDigit(text[i]) ? 1 : 0;
    return digits;
}

size_t FormatWithPrecision(double value, int precision, char* buffer, size_t size)
{
    const auto result = std::to_chars(buffer, buffer + size, value, std::chars_format::general, precision);
    return result.ec == std::errc() ? size_t(result.ptr - buffer) : 0;
}

bool ReadsBackAs(const char* text, size_t length, double value)
{
    double back = 0;
    const auto result = std::from_chars(text, text + length, back);
    return result.ec == std::errc() && back == value;
}

} // namespace

size_t d2aFormatDouble(double value, char* buffer, size_t size)
{
    if (!std::isfinite(value))
        return FormatWithPrecision(value, 6, buffer, size);
    // A whole number below a million, as most lengths and positions of a
    // drawing are, is its digits under "%g" and reads back: the search is
    // left out. The negative zero keeps its sign there, so it searches.
    if (value > -1e6 && value < 1e6 && value == std::trunc(value) && (value != 0 || !std::signbit(value))) {
        const auto digits = std::to_chars(buffer, buffer + size, static_cast<long>(value));
        if (digits.ec == std::errc())
            return size_t(digits.ptr - buffer);
    }
    // No "%g" precision below the significant digits of the shortest text
    // that reads back can read back, so the search starts there.
    const auto shortest = std::to_chars(buffer, buffer + size, value, std::chars_format::scientific);
    int precision = 6;
    if (shortest.ec == std::errc())
        precision =
            std::max(precision, SignificantDigits(std::string_view(buffer, size_t(shortest.ptr - buffer))));
    for (; precision < 17; ++precision) {
        const size_t length = FormatWithPrecision(value, precision, buffer, size);
        if (length > 0 && ReadsBackAs(buffer, length, value))
            return length;
    }
    return FormatWithPrecision(value, 17, buffer, size);
}

size_t d2aFormatFloat(float value, char* buffer, size_t size)
{
    if (!std::isfinite(value))
        return FormatWithPrecision(value, 6, buffer, size);
    for (int precision = 6; precision < 9; ++precision) {
        const size_t length = FormatWithPrecision(value, precision, buffer, size);
        float back = 0;
        const auto result = std::from_chars(buffer, buffer + length, back);
        if (length > 0 && result.ec == std::errc() && back == value)
            return length;
    }
    return FormatWithPrecision(value, 9, buffer, size);
}

std::string d2aDoubleToString(double value)
{
    char buffer[d2aDoubleTextMax];
    return std::string(buffer, d2aFormatDouble(value, buffer, sizeof buffer));
}

wxString d2aDoubleToText(double value)
{
    char buffer[d2aDoubleTextMax];
    return d2aAsciiToText(buffer, d2aFormatDouble(value, buffer, sizeof buffer));
}

namespace
{
static_assert(std::endian::native == std::endian::little, "digits are put as words, first digit first");

// Exactly eight digits of value (below 10^8), leading zeros included, as
// the word whose bytes in memory order are the digits: the four pairs and
// then their tens and ones are split in lanes of one word, without a
// division per digit or a table.
std::uint64_t EightDigits(std::uint32_t value)
{
    const std::uint64_t halves = (value / 10000) | (std::uint64_t(value % 10000) << 32);
    // Lanes of 32 bits below 10000: n * 10486 >> 20 is n / 100 there.
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    // Lanes of 16 bits below 100: n * 103 >> 10 is n / 10 there.
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    return (tens | ((pairs - tens * 10) << 8)) + 0x3030303030303030;
}

char* PutEightDigits(char* at, std::uint32_t value)
{
    const std::uint64_t digits = EightDigits(value);
    std::memcpy(at, &digits, 8);
    return at + 8;
}

// The digits of value (below 10^8) without leading zeros. All eight bytes
// are stored; only the digits count.
char* PutLeadingDigits(char* at, std::uint32_t value)
{
    if (value < 10) {
        *at = char('0' + value);
        return at + 1;
    }
    const std::uint64_t digits = EightDigits(value);
    // The leading zeros are the low bytes that are '0'; value has a digit
    // other than zero, so some byte is not.
    const unsigned zeros = unsigned(std::countr_zero(digits - 0x3030303030303030)) / 8;
    const std::uint64_t shown = digits >> (8 * zeros);
    std::memcpy(at, &shown, 8);
    return at + 8 - zeros;
}
// The same for the leading part of a number of nine to sixteen digits. The
// ids of one run are such numbers and share their leading digits (their
// first eight change once in a hundred million ids): those of the last
// number are kept and put again.
char* PutKnownLeadingDigits(char* at, std::uint32_t value)
{
    struct Known {
        std::uint32_t value = 0;
        std::uint64_t shown = '0';
        size_t length = 1;
    };
    thread_local Known known;
    if (value != known.value) {
        char digits[8] = {};
        known = {value, 0, size_t(PutLeadingDigits(digits, value) - digits)};
        std::memcpy(&known.shown, digits, 8);
    }
    std::memcpy(at, &known.shown, 8);
    return at + known.length;
}
} // namespace

char* d2aPutDecimal(char* at, std::uint64_t value)
{
    constexpr std::uint64_t eightDigits = 100000000;
    if (value < eightDigits)
        return PutLeadingDigits(at, std::uint32_t(value));
    if (value < eightDigits * eightDigits) {
        at = PutKnownLeadingDigits(at, std::uint32_t(value / eightDigits));
        return PutEightDigits(at, std::uint32_t(value % eightDigits));
    }
    at = PutLeadingDigits(at, std::uint32_t(value / (eightDigits * eightDigits)));
    value %= eightDigits * eightDigits;
    at = PutEightDigits(at, std::uint32_t(value / eightDigits));
    return PutEightDigits(at, std::uint32_t(value % eightDigits));
}

char* d2aPutDecimal(char* at, std::int64_t value)
{
    if (value >= 0)
        return d2aPutDecimal(at, std::uint64_t(value));
    *at++ = '-';
    return d2aPutDecimal(at, std::uint64_t(0) - std::uint64_t(value));
}

wxString d2aAsciiToText(const char* ascii, size_t length)
{
    wchar_t wide[64];
    if (length > std::size(wide))
        return wxString(std::wstring(ascii, ascii + length));
    std::copy(ascii, ascii + length, wide);
    return wxString(wide, length);
}

bool d2aTextToNumber(std::string_view text, int16_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, uint16_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, int32_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, uint32_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, int64_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, uint64_t& value, d2aNumberEnd end)
{
    return ReadInteger(text, value, end);
}

bool d2aTextToNumber(std::string_view text, double& value, d2aNumberEnd end)
{
    text = SkipBlanks(text);
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    // A digit or a full stop and a digit must come first: this keeps out
    // "inf", "nan", a second sign and hexadecimal forms.
    const bool startsNumber = (i < text.size() && IsDigit(text[i])) ||
                              (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]));
    if (!startsNumber)
        return false;
    double magnitude = 0;
    const auto result =
        std::from_chars(text.data() + i, text.data() + text.size(), magnitude, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(magnitude))
        return false;
    if (!EndsWell(text.substr(size_t(result.ptr - text.data())), end))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}
