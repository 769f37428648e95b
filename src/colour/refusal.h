#pragma once

#include <string>

namespace Colour {

// Why a text is no colour, or no form to write one in: a reason, and the piece of the text or
// the function it is about where the reason names one. The sentence a person reads is written
// from it where the program speaks to them.
struct Refusal
{
    enum class Reason {
        None,
        // The text as a whole.
        TooLong,
        ControlCharacter,
        UnpairedBrackets,
        NoColour,
        TwoColours,
        TextAfterColour,
        // One CSS colour; the detail is the name, unit, word or function concerned.
        NotCss,
        HexDigits,
        Translucent,
        Transparent,
        CurrentColor,
        UnknownName,
        UnknownFunction,
        UnknownSpace,
        NoSpace,
        UnknownUnit,
        NumberExpected,
        NotANumber,
        TooManyValues,
        AfterAlpha,
        MixedSeparators,
        SlashWithCommas,
        CommasNotTaken,
        ThreeValues,
        BadValue,
        AlphaAngle,
        BadCalc,
        // What only a page can resolve: a length, a custom property, its colour scheme.
        Length,
        CustomProperty,
        ColourScheme,
        BadMix,
        MixPercentage,
        TooDeep,
        // A form to write colours in.
        UnknownForm,
        LoneClosingBrace,
        UnclosedBrace,
        UnknownField,
        // A form to write a contrast in.
        NoContrastField,
        UnknownContrastField,
        // A pair of colours to contrast: the background must be opaque.
        TranslucentBackground,
    };

    Reason reason = Reason::None;
    std::string detail;

    bool operator==(const Refusal &) const = default;
};

} // namespace Colour
