/*
 * Runs the same lines through LineConverter twice, singly with convertLine() and in blocks with
 * convert(), and expects equal output and equal refusals. The single-line run serves as the
 * reference, so no converted colour is written out here. A row chooses the output form and how
 * many lines go into a block.
 */
#include "commandline/lineconverter.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

// Many lines at once, shared out among threads, convert exactly as the same lines one by one:
// the same output in the same order, and the same refused lines with their numbers.
class LineConverterTest : public QObject
{
    Q_OBJECT

private slots:
    void manyLinesAsOneByOne_data();
    void manyLinesAsOneByOne();
};

namespace {

struct Converted
{
    std::string output;
    std::vector<LineConverter::Refused> refused;
};

// Lines of every kind: the fast path's, the general reader's, refusals, line ends from Windows,
// empty lines and lines too long to keep.
std::vector<std::string> someLines(std::size_t count)
{
    const std::string kinds[] = {"#ff8000",        "rgb(1, 2, 3)",        "rgb(4 5 6)",
                                 "coral",          "hsl(30 100% 50%)",    "no colour",
                                 "#12345\r",       "#abcdef\r",           "",
                                 "rgb(300, 0, 0)", std::string(5000, 'a')};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(kinds[(i * 7) % std::size(kinds)]);
    lines.front() = "\xEF\xBB\xBF" + lines.front();
    return lines;
}

Converted oneByOne(const Colour::ColourForm &form, const std::vector<std::string> &lines)
{
    Converted converted;
    LineConverter converter(form);
    for (const std::string &line : lines) {
        // convertLine() gets at most longestLine characters, and the flag beside them tells that
        // the line was cut.
        const std::string_view kept = std::string_view(line).substr(0, LineConverter::longestLine);
        converter.convertLine(kept, line.size() > kept.size(), converted.output);
    }
    converted.refused = converter.takeRefused();
    return converted;
}

Converted inPieces(const Colour::ColourForm &form, const std::vector<std::string> &lines,
                   std::size_t linesAPiece)
{
    Converted converted;
    // One converter serves all the pieces, so its line numbers have to run on from piece to piece
    // to match the reference.
    LineConverter converter(form);
    for (std::size_t start = 0; start < lines.size(); start += linesAPiece) {
        std::string piece;
        // The last piece may be shorter: 60,000 lines by 9,999 make six full pieces and one of 6
        // lines.
        for (std::size_t i = start; i < std::min(lines.size(), start + linesAPiece); ++i)
            piece += lines[i] + '\n';
        converter.convert(piece, converted.output);
        for (LineConverter::Refused &refused : converter.takeRefused())
            converted.refused.push_back(std::move(refused));
    }
    return converted;
}

} // namespace

void LineConverterTest::manyLinesAsOneByOne_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("linesAPiece");

    QTest::newRow("code, all at once") << "code" << 100'000;
    QTest::newRow("code, in pieces") << "code" << 9'999;
    QTest::newRow("oklch, all at once") << "oklch" << 100'000;
    QTest::newRow("template, a line at a time") << "{r},{g},{b}" << 1;
}

void LineConverterTest::manyLinesAsOneByOne()
{
    QFETCH(QString, form);
    QFETCH(int, linesAPiece);

    // A row's form has to be one that read() accepts, as the result is dereferenced at once.
    const Colour::ColourForm written = *Colour::ColourForm::read(form.toStdString()).form;
    const std::vector<std::string> lines = someLines(linesAPiece == 1 ? 2'000 : 60'000);
    const Converted expected = oneByOne(written, lines);
    const Converted converted = inPieces(written, lines, std::size_t(linesAPiece));
    // Refused and empty lines also give a line of output, so input and output stay in step.
    QCOMPARE(std::count(expected.output.begin(), expected.output.end(), '\n'),
             qsizetype(lines.size()));
    QVERIFY(converted.output == expected.output);
    QCOMPARE(converted.refused.size(), expected.refused.size());
    QVERIFY(converted.refused == expected.refused);
}

QTEST_APPLESS_MAIN(LineConverterTest)
#include "tst_lineconverter.moc"
