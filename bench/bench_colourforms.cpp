// The cost of writing a colour in each built-in form and of reading the text back, as
// tintora --convert does line by line: nanoseconds per colour, the best of a few rounds over
// colours spread evenly through the cube.
//   bench_colourforms [COLOURS] [ROUNDS]
#include "colour/colourforms.h"
#include "colour/colourtext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Colour::ColourForm;
using Clock = std::chrono::steady_clock;

double nanosecondsPer(Clock::duration duration, std::size_t count)
{
    return std::chrono::duration<double, std::nano>(duration).count() / static_cast<double>(count);
}

} // namespace

int main(int argc, char **argv)
{
    // Arguments that are not numbers read as 0 and are raised to 1, so neither the division below
    // nor the rounds see zero.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1 << 18;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<Colour::Rgb> colours;
    // The stride is made odd so that the low byte, blue, runs through all its values. By default
    // 64 becomes 65, where 64 would give only four blues; the list then holds 258112 colours,
    // slightly fewer than asked for.
    const long long stride = std::max(1LL, (1LL << 24) / count) | 1;
    for (long long value = 0; value < (1LL << 24) && colours.size() < std::size_t(count);
         value += stride)
        colours.push_back({int(value >> 16), int(value >> 8 & 0xFF), int(value & 0xFF)});

    std::printf("%zu colours, best of %d rounds (ns per colour)\n", colours.size(), rounds);
    std::printf("%-8s %8s %8s %12s\n", "form", "write", "read", "characters");
    for (const Colour::BuiltInForm &builtIn : Colour::builtInForms()) {
        // The texts outlive the rounds, so later rounds can reuse their storage.
        std::vector<std::string> texts(colours.size());
        double bestWrite = 1e300;
        double bestRead = 1e300;
        std::size_t characters = 0;
        for (int round = 0; round < rounds; ++round) {
            const auto start = Clock::now();
            for (std::size_t i = 0; i < colours.size(); ++i) {
                texts[i].clear();
                ColourForm::writeBuiltIn(builtIn, colours[i], texts[i]);
            }
            const auto written = Clock::now();
            // Counting successful reads keeps the results in use. A form that cannot be read back
            // ends the run with status 1, though the colours themselves are not compared.
            std::size_t readBack = 0;
            for (const std::string &text : texts)
                readBack += Colour::readColourText(text).has_value();
            const auto read = Clock::now();
            if (readBack != texts.size())
                return 1;
            // The minimum discards rounds slowed by other work on the machine.
            bestWrite = std::min(bestWrite, nanosecondsPer(written - start, colours.size()));
            bestRead = std::min(bestRead, nanosecondsPer(read - written, colours.size()));
        }
        for (const std::string &text : texts)
            characters += text.size();
        // The name is printed with an explicit length, so it needs no terminating null.
        std::printf("%-8.*s %8.0f %8.0f %12.1f\n", int(builtIn.name().size()),
                    builtIn.name().data(), bestWrite, bestRead,
                    double(characters) / double(texts.size()));
    }
}
