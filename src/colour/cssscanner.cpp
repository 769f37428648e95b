#include "cssscanner.h"

#include "asciicase.h"
#include "csscolour.h"

#include <algorithm>
#include <charconv>

namespace Colour {

namespace {

bool isIdentifierStart(char c)
{
    return isAsciiLetter(c) || c == '_';
}

bool isIdentifierChar(char c)
{
    return isIdentifierStart(c) || isAsciiDigit(c) || c == '-';
}

} // namespace

bool Scanner::skipWhitespace()
{
    const auto end = std::ranges::find_if_not(m_text, isCssWhitespace);
    const auto count = static_cast<std::size_t>(end - m_text.begin());
    m_text.remove_prefix(count);
    return count > 0;
}

bool Scanner::skip(char c)
{
    if (peek() != c)
        return false;
    m_text.remove_prefix(1);
    return true;
}

std::string_view Scanner::identifier()
{
    std::size_t length = 0;
    if (startsIdentifier(0))
        length = m_text.front() == '-' ? 2 : 1;
    else
        return {};
    while (length < m_text.size() && isIdentifierChar(m_text[length]))
        ++length;
    return take(length);
}

std::string_view Scanner::word()
{
    const auto end = std::ranges::find_if_not(m_text, isIdentifierChar);
    return take(static_cast<std::size_t>(end - m_text.begin()));
}

std::optional<Numeric> Scanner::numeric()
{
    const std::size_t length = numberLength();
    if (length == 0)
        return std::nullopt;
    Numeric result{parsedNumber(take(length)), false, {}};
    if (skip('%'))
        result.percentage = true;
    else if (startsIdentifier(0))
        result.unit = identifier();
    return result;
}

std::string_view Scanner::take(std::size_t length)
{
    const std::string_view taken = m_text.substr(0, length);
    m_text.remove_prefix(length);
    return taken;
}

bool Scanner::startsIdentifier(std::size_t at) const
{
    if (at >= m_text.size())
        return false;
    if (m_text[at] == '-')
        return at + 1 < m_text.size() && isIdentifierStart(m_text[at + 1]);
    return isIdentifierStart(m_text[at]);
}

std::size_t Scanner::digitsFrom(std::size_t at) const
{
    std::size_t end = at;
    while (end < m_text.size() && isAsciiDigit(m_text[end]))
        ++end;
    return end - at;
}

std::size_t Scanner::numberLength() const
{
    std::size_t length = peek() == '+' || peek() == '-' ? 1 : 0;
    const std::size_t whole = digitsFrom(length);
    length += whole;
    std::size_t fraction = 0;
    if (length < m_text.size() && m_text[length] == '.')
        fraction = digitsFrom(length + 1);
    if (fraction > 0)
        length += 1 + fraction;
    if (whole == 0 && fraction == 0)
        return 0;
    // An 'e' is an exponent only when digits follow; otherwise it starts a unit ("1em").
    if (length < m_text.size() && toLowerAscii(m_text[length]) == 'e') {
        std::size_t at = length + 1;
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-'))
            ++at;
        const std::size_t exponent = digitsFrom(at);
        if (exponent > 0)
            length = at + exponent;
    }
    return length;
}

double Scanner::parsedNumber(std::string_view text)
{
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Only an exponent takes a number out of range: a large one up, a small one to 0.
        const auto e = text.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        value = tiny ? 0 : largestNumber;
    }
    value = std::min(value, largestNumber);
    return negative ? -value : value;
}

} // namespace Colour
