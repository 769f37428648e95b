#pragma once

#include "asciicase.h"

#include <optional>
#include <string_view>

namespace Colour {

// White space as CSS counts it: space, tab, line feed, carriage return and form feed.
constexpr bool isCssWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

constexpr bool isIdentifierStart(char c)
{
    return isAsciiLetter(c) || c == '_';
}

constexpr bool isIdentifierChar(char c)
{
    return isIdentifierStart(c) || isAsciiDigit(c) || c == '-';
}

// Numbers are held to a range far beyond any colour, so that no conversion overflows.
inline constexpr double largestNumber = 1e6;

// A numeric value: a bare number, a percentage or a number with a unit.
struct Numeric
{
    double value = 0;
    bool percentage = false;
    std::string_view unit;
};

// Reads the pieces of CSS that colours are made of off the front of a text. Its steps are taken
// for every character of every colour, so they are written here, where the readers inline them.
class Scanner
{
public:
    explicit Scanner(std::string_view &text) : m_text(text) {}

    char peek() const { return m_text.empty() ? '\0' : m_text.front(); }

    // What is left, to come back to with rewind() when a guess did not fit.
    std::string_view remaining() const { return m_text; }
    void rewind(std::string_view to) { m_text = to; }

    // Skips white space; true when there was any.
    bool skipWhitespace()
    {
        std::size_t count = 0;
        while (count < m_text.size() && isCssWhitespace(m_text[count]))
            ++count;
        m_text.remove_prefix(count);
        return count > 0;
    }

    bool skip(char c)
    {
        if (peek() != c)
            return false;
        m_text.remove_prefix(1);
        return true;
    }

    // A name, or empty: a letter or '_' or a '-' followed by one, then letters, digits, '-'
    // and '_'.
    std::string_view identifier()
    {
        if (!startsIdentifier(0))
            return {};
        std::size_t length = m_text.front() == '-' ? 2 : 1;
        while (length < m_text.size() && isIdentifierChar(m_text[length]))
            ++length;
        return take(length);
    }

    // The letters and digits that follow, as after a '#'.
    std::string_view word()
    {
        std::size_t length = 0;
        while (length < m_text.size() && isIdentifierChar(m_text[length]))
            ++length;
        return take(length);
    }

    // A number as CSS writes it (a sign, digits with a fraction, an exponent), followed by '%'
    // or a unit.
    std::optional<Numeric> numeric()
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

private:
    std::string_view take(std::size_t length)
    {
        const std::string_view taken = m_text.substr(0, length);
        m_text.remove_prefix(length);
        return taken;
    }

    bool startsIdentifier(std::size_t at) const
    {
        if (at >= m_text.size())
            return false;
        if (m_text[at] == '-')
            return at + 1 < m_text.size() && isIdentifierStart(m_text[at + 1]);
        return isIdentifierStart(m_text[at]);
    }

    std::size_t digitsFrom(std::size_t at) const
    {
        std::size_t end = at;
        while (end < m_text.size() && isAsciiDigit(m_text[end]))
            ++end;
        return end - at;
    }

    std::size_t numberLength() const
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

    // The number of text, which numberLength() measured, within largestNumber.
    static double parsedNumber(std::string_view text);

    std::string_view &m_text;
};

} // namespace Colour
