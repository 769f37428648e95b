#pragma once

#include <optional>
#include <string_view>

namespace Colour {

// Numbers are held to a range far beyond any colour, so that no conversion overflows.
inline constexpr double largestNumber = 1e6;

// A numeric value: a bare number, a percentage or a number with a unit.
struct Numeric
{
    double value = 0;
    bool percentage = false;
    std::string_view unit;
};

// Reads the pieces of CSS that colours are made of off the front of a text.
class Scanner
{
public:
    explicit Scanner(std::string_view &text) : m_text(text) {}

    char peek() const { return m_text.empty() ? '\0' : m_text.front(); }

    // What is left, to come back to with rewind() when a guess did not fit.
    std::string_view remaining() const { return m_text; }
    void rewind(std::string_view to) { m_text = to; }

    // Skips white space; true when there was any.
    bool skipWhitespace();

    bool skip(char c);

    // A name, or empty: a letter or '_' or a '-' followed by one, then letters, digits, '-'
    // and '_'.
    std::string_view identifier();

    // The letters and digits that follow, as after a '#'.
    std::string_view word();

    // A number as CSS writes it (a sign, digits with a fraction, an exponent), followed by '%'
    // or a unit.
    std::optional<Numeric> numeric();

private:
    std::string_view take(std::size_t length);
    bool startsIdentifier(std::size_t at) const;
    std::size_t digitsFrom(std::size_t at) const;
    std::size_t numberLength() const;
    static double parsedNumber(std::string_view text);

    std::string_view &m_text;
};

} // namespace Colour
