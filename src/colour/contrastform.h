#pragma once

#include "contrast.h"
#include "refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Colour {

struct ContrastFormReading;

// A template to write a pair's figures in: {ratio} with two decimals cut, {ratio:full} as the
// shortest decimal that reads back as the same number, {lc} with one decimal, {lc:full}, and
// {level}, the highest of AAA, AA, AA-large or fail; {{ and }} for braces.
class ContrastForm
{
public:
    static ContrastFormReading read(std::string_view text);

    void write(const ContrastFigures &figures, std::string &out) const;

    // The ratio with two decimals, cut and never rounded up, so that no pair that fails a level
    // reads as meeting it: "4.47" for 4.478.
    static std::string cutRatio(double ratio);

    // Lc with one decimal: "63.1".
    static std::string roundedLightness(double lightness);

    // The shortest decimal that reads back as exactly this number.
    static std::string shortest(double value);

    // AAA, AA, AA-large or fail.
    static std::string_view levelName(ContrastLevel level);

private:
    enum class Field { None, Ratio, FullRatio, Lightness, FullLightness, Level };

    struct Piece
    {
        std::string text;
        Field field = Field::None;
    };

    ContrastForm() = default;

    std::vector<Piece> m_pieces;
};

struct ContrastFormReading
{
    std::optional<ContrastForm> form;
    Refusal refusal;
};

} // namespace Colour
