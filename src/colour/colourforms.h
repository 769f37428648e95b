#pragma once

#include "builtinform.h"
#include "colour.h"
#include "refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Colour {

struct ColourFormReading;

// A way to write a colour as text: one of the built-in forms, or a template made of them and of
// the channels. Checked once when it is made, then cheap to write with again and again.
class ColourForm
{
public:
    // The built-in forms' names as a person reads them in a list: "code, hex, 0x, rgb, …".
    static std::string builtInNamesListed();

    // A built-in form by name, letters in any case; or a template when the text has a brace:
    // {r} {g} {b} as 0-255, {r:X} {r:x} as two hex digits, {r:f} as 0-1 with three decimals,
    // {NAME} for a built-in form, {{ and }} for braces, anything else as it is.
    static ColourFormReading read(std::string_view text);

    // How a CSS function separates its numbers: by spaces, or by commas in the legacy form
    // that rgb() and hsl() also have ("rgb(255, 128, 0)"); the other forms ignore it.
    enum class Separator { Spaces, Commas };

    explicit ColourForm(const BuiltInForm &form, Separator separator = Separator::Spaces);

    // Appends the colour, written in this form, to out.
    void write(Rgb rgb, std::string &out) const;

    std::string written(Rgb rgb) const;

    // A built-in form written: the code as it is, every CSS form so that it reads back as exactly
    // the colour it was written from, with the fewest decimals that do so.
    static void writeBuiltIn(const BuiltInForm &form, Rgb rgb, std::string &out,
                             Separator separator = Separator::Spaces);

private:
    enum class Channel { Red, Green, Blue };
    enum class ChannelStyle { Decimal, UpperHex, LowerHex, Fraction };

    struct Piece
    {
        std::string text;
        const BuiltInForm *form = nullptr;
        Channel channel = Channel::Red;
        ChannelStyle style = ChannelStyle::Decimal;
        bool isChannel = false;
        Separator separator = Separator::Spaces;
    };

    ColourForm() = default;
    static std::optional<Piece> field(std::string_view name);
    static void writeChannel(const Piece &piece, Rgb rgb, std::string &out);

    std::vector<Piece> m_pieces;
};

// A form read from its text, or why it was refused.
struct ColourFormReading
{
    std::optional<ColourForm> form;
    Refusal refusal;
};

} // namespace Colour
