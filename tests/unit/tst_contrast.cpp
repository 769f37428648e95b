/*
 * Checks the contrast of a text colour on a background: the WCAG ratio and the APCA lightness
 * contrast, the levels drawn from the ratio, and the templates that write both figures. Pairs of
 * colour texts are read by readContrastPair(), which draws translucent text over its background,
 * and contrastOf() turns the result into figures. Level and template tests take those figures
 * further, while other tests cover refused pairs, refused templates and the contrast-color()
 * function. A last test runs a fixture of pairs with expected figures through the same path.
 */
#include "colour/colourtext.h"
#include "colour/contrast.h"
#include "colour/contrastform.h"
#include "colour/contrastpair.h"

#include <QFile>
#include <QTest>

#include <cmath>

using Colour::ContrastLevel;
using Colour::Refusal;

namespace {

// A refused pair gives zeros instead of stopping the test, since a helper cannot fail it by
// itself. No real pair has a ratio of 0, as the lowest is 1, so the comparisons in the calling
// test fail and show the mistake.
Colour::ContrastFigures figuresOf(const QByteArray &text, const QByteArray &background)
{
    const auto reading = Colour::readContrastPair(text.toStdString(), background.toStdString());
    if (!reading.pair)
        return {0, 0};
    return Colour::contrastOf(reading.pair->text, reading.pair->background);
}

// The form must be one that read() accepts, because the result is used without a check. Forms to
// be refused belong in formsRefused().
std::string written(const QByteArray &form, const Colour::ContrastFigures &figures)
{
    std::string out;
    Colour::ContrastForm::read(form.toStdString()).form->write(figures, out);
    return out;
}

} // namespace

class ContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void publishedFigures_data();
    void publishedFigures();
    void levelsAtTheirThresholds_data();
    void levelsAtTheirThresholds();
    void figuresAsWritten_data();
    void figuresAsWritten();
    void formsRefused_data();
    void formsRefused();
    void translucentText();
    void pairsRefused_data();
    void pairsRefused();
    void contrastColorFunction_data();
    void contrastColorFunction();
    void agreesWithOtherImplementations();
};

// A ratio of 0 in a row means that only the lightness contrast is compared. Lightness contrast is
// positive for dark text on a light background and negative for the reverse. Swapping the colours
// also changes its size, as 63.06 against -68.54 shows, so the order of the two columns matters.
void ContrastTest::publishedFigures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("lc");

    // APCA-W3 0.1.9's own vectors; WCAG's extremes.
    QTest::newRow("#888 on #fff") << QByteArray("#888") << QByteArray("#fff") << 3.5448862152994005
                                  << 63.056469930209424;
    QTest::newRow("#fff on #888") << QByteArray("#fff") << QByteArray("#888") << 3.5448862152994005
                                  << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << QByteArray("#000") << QByteArray("#aaa") << 9.039555596643915
                                  << 58.146262578561334;
    QTest::newRow("#aaa on #000") << QByteArray("#aaa") << QByteArray("#000") << 9.039555596643915
                                  << -56.24113336839742;
    QTest::newRow("#123 on #def") << QByteArray("#123") << QByteArray("#def") << 0.0
                                  << 91.66830811481631;
    QTest::newRow("#def on #123") << QByteArray("#def") << QByteArray("#123") << 0.0
                                  << -93.06770049484275;
    QTest::newRow("#123 on #444") << QByteArray("#123") << QByteArray("#444") << 0.0
                                  << 8.32326136957393;
    QTest::newRow("#444 on #123") << QByteArray("#444") << QByteArray("#123") << 0.0
                                  << -7.526878460278154;
    // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    QTest::newRow("black on white")
        << QByteArray("black") << QByteArray("white") << 21.0 << 106.04067321268862;
    QTest::newRow("white on white") << QByteArray("white") << QByteArray("white") << 1.0 << 0.0;
}

// The tolerances leave room only for floating-point noise. On failure the figure is printed with
// 17 significant digits, enough to tell any two doubles apart.
void ContrastTest::publishedFigures()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, background);
    QFETCH(double, ratio);
    QFETCH(double, lc);
    const Colour::ContrastFigures figures = figuresOf(text, background);
    if (ratio != 0)
        QVERIFY2(std::abs(figures.ratio - ratio) < 1e-12,
                 qPrintable(QString::number(figures.ratio, 'g', 17)));
    QVERIFY2(std::abs(figures.lightness - lc) < 1e-9,
             qPrintable(QString::number(figures.lightness, 'g', 17)));
}

void ContrastTest::levelsAtTheirThresholds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<QByteArray>("ratio");

    // The lightest greys on white that meet each level, and the next lighter that does not:
    // the shown figure is cut, so 4.478 reads 4.47 and never 4.48 or 4.5.
    QTest::newRow("#595959: AAA") << QByteArray("#595959") << QByteArray("#fff")
                                  << ContrastLevel::AAA << QByteArray("7.00");
    // One step lighter than the row above takes the ratio from just over 7 to 6.89, and the level
    // from AAA to AA.
    QTest::newRow("#5A5A5A: AA") << QByteArray("#5A5A5A") << QByteArray("#fff") << ContrastLevel::AA
                                 << QByteArray("6.89");
    QTest::newRow("#767676: AA") << QByteArray("#767676") << QByteArray("#fff") << ContrastLevel::AA
                                 << QByteArray("4.54");
    // The ratio is about 4.478, under the 4.5 that AA asks for. Rounded to one decimal it would
    // read as 4.5 and contradict its own level.
    QTest::newRow("#777777: AA-large") << QByteArray("#777777") << QByteArray("#fff")
                                       << ContrastLevel::AALarge << QByteArray("4.47");
    QTest::newRow("#949494: AA-large") << QByteArray("#949494") << QByteArray("#fff")
                                       << ContrastLevel::AALarge << QByteArray("3.03");
    QTest::newRow("#959595: fail")
        << QByteArray("#959595") << QByteArray("#fff") << ContrastLevel::Fail << QByteArray("2.99");
    // The ratio does not depend on which colour is the text, so swapping the pair must give the
    // same level and figure as the row for #777777 above.
    QTest::newRow("either way round") << QByteArray("#fff") << QByteArray("#777777")
                                      << ContrastLevel::AALarge << QByteArray("4.47");
    QTest::newRow("black on white")
        << QByteArray("#000") << QByteArray("#fff") << ContrastLevel::AAA << QByteArray("21.00");
    QTest::newRow("none") << QByteArray("#fff") << QByteArray("#fff") << ContrastLevel::Fail
                          << QByteArray("1.00");
}

// Checks the level, the written ratio and every requirement against one another. The comparisons
// rely on the levels being ordered from Fail up to AAA. For instance, #5A5A5A at 6.89 has the
// level AA, so it must miss AAA and meet the four other requirements.
void ContrastTest::levelsAtTheirThresholds()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, background);
    QFETCH(ContrastLevel, level);
    QFETCH(QByteArray, ratio);
    const Colour::ContrastFigures figures = figuresOf(text, background);
    QCOMPARE(Colour::contrastLevel(figures.ratio), level);
    QCOMPARE(Colour::ContrastForm::cutRatio(figures.ratio), ratio.toStdString());
    using Colour::ContrastRequirement;
    QCOMPARE(Colour::meets(figures.ratio, ContrastRequirement::AAA), level == ContrastLevel::AAA);
    // AAA for large text asks for the same 4.5 as AA for normal text, hence the same expected
    // level as the next check.
    QCOMPARE(Colour::meets(figures.ratio, ContrastRequirement::AAALarge),
             level >= ContrastLevel::AA);
    QCOMPARE(Colour::meets(figures.ratio, ContrastRequirement::AA), level >= ContrastLevel::AA);
    QCOMPARE(Colour::meets(figures.ratio, ContrastRequirement::AALarge),
             level >= ContrastLevel::AALarge);
    // Parts of a user interface need 3, as large text does at AA.
    QCOMPARE(Colour::meets(figures.ratio, ContrastRequirement::UserInterface),
             level >= ContrastLevel::AALarge);
}

// The figures are given directly rather than worked out from colours, so a row can sit exactly on
// a threshold or just under it. The two figures in a row need not belong to the same pair of
// colours.
void ContrastTest::figuresAsWritten_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("lc");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("all fields") << QByteArray("{ratio}:1 {level} Lc {lc}") << 4.478089453577214
                                << 63.056469930209424 << QByteArray("4.47:1 AA-large Lc 63.1");
    // The full style keeps every digit needed to get the same double back, and adds no trailing
    // zeros: 21 and 4.5 in the rows below, where the plain style writes 21.00 and 4.50.
    QTest::newRow("full") << QByteArray("{ratio:full}\t{lc:full}") << 4.478089453577214
                          << -68.54146436644962
                          << QByteArray("4.478089453577214\t-68.54146436644962");
    // Rounding would give 7.00, which claims a level that the ratio does not reach.
    QTest::newRow("cut, not rounded")
        << QByteArray("{ratio}") << 6.999999 << 0.0 << QByteArray("6.99");
    // This is the nearest double below 3. The level has to come from the unrounded ratio, and the
    // written figure must agree with it.
    QTest::newRow("just below 3") << QByteArray("{ratio} {level}") << 2.9999999999999996 << 0.0
                                  << QByteArray("2.99 fail");
    QTest::newRow("whole") << QByteArray("{ratio} {ratio:full}") << 21.0 << 0.0
                           << QByteArray("21.00 21");
    QTest::newRow("one decimal") << QByteArray("{ratio} {ratio:full}") << 4.5 << 0.0
                                 << QByteArray("4.50 4.5");
    // Lightness contrast is rounded to one decimal, unlike the ratio, which is cut. Here -0.04
    // rounds to zero and must lose its sign.
    QTest::newRow("Lc rounded, no -0")
        << QByteArray("{lc} {lc}") << 1.0 << -0.04 << QByteArray("0.0 0.0");
    QTest::newRow("Lc rounded") << QByteArray("{lc}") << 1.0 << -7.526878460278154
                                << QByteArray("-7.5");
    // A doubled brace stands for one brace, so the three on each side are an escaped brace and the
    // brace of the field. A ratio of exactly 7 already counts as AAA.
    QTest::newRow("AAA and braces")
        << QByteArray("{{{level}}}") << 7.0 << 0.0 << QByteArray("{AAA}");
    // The threshold itself is included: exactly 4.5 is AA.
    QTest::newRow("AA") << QByteArray("{level}") << 4.5 << 0.0 << QByteArray("AA");
}

void ContrastTest::figuresAsWritten()
{
    QFETCH(QByteArray, form);
    QFETCH(double, ratio);
    QFETCH(double, lc);
    QFETCH(QByteArray, text);
    QCOMPARE(written(form, {ratio, lc}), text.toStdString());
}

void ContrastTest::formsRefused_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<Refusal::Reason>("reason");
    QTest::addColumn<QByteArray>("detail");

    // As a colour form hex is a built-in name, but here it is plain text, and a contrast form must
    // have at least one field.
    QTest::newRow("no field") << QByteArray("hex") << Refusal::Reason::NoContrastField
                              << QByteArray();
    // A channel field is valid in a colour form only. The detail holds the name of the offending
    // field without its braces.
    QTest::newRow("a colour's field")
        << QByteArray("{ratio} {r}") << Refusal::Reason::UnknownContrastField << QByteArray("r");
    QTest::newRow("case counts") << QByteArray("{RATIO}") << Refusal::Reason::UnknownContrastField
                                 << QByteArray("RATIO");
    // The first closing brace ends the field, which leaves the second without a partner.
    QTest::newRow("lone }") << QByteArray("{ratio}}") << Refusal::Reason::LoneClosingBrace
                            << QByteArray();
    QTest::newRow("unclosed {") << QByteArray("{ratio") << Refusal::Reason::UnclosedBrace
                                << QByteArray();
}

// The whole refusal is compared, reason and detail together. The extra parentheses keep the
// preprocessor from taking the comma inside the braces as a separator of macro arguments.
void ContrastTest::formsRefused()
{
    QFETCH(QByteArray, form);
    QFETCH(Refusal::Reason, reason);
    QFETCH(QByteArray, detail);
    const auto reading = Colour::ContrastForm::read(form.toStdString());
    QVERIFY(!reading.form);
    QCOMPARE(reading.refusal, (Refusal{reason, detail.toStdString()}));
}

void ContrastTest::translucentText()
{
    // Drawn over the background unrounded: black at half over white is 127.5, not 128.
    const auto half = Colour::readContrastPair("rgb(0 0 0 / 50%)", "white");
    QVERIFY(half.pair);
    // Channels of a pair run from 0 to 1. Rounding to a byte first would give 128 / 255, about
    // 0.502, instead of 0.5.
    QCOMPARE(half.pair->text.red, 0.5);
    QCOMPARE(half.pair->text.blue, 0.5);
    // Wholly transparent text is the background itself; #RRGGBBAA reads its alpha as /255.
    const auto none = Colour::readContrastPair("rgba(0, 0, 0, 0)", "coral");
    QVERIFY(none.pair);
    // With an alpha of 0 the text takes on the colour coral, and a colour against itself has the
    // ratio 1.
    QCOMPARE(Colour::contrastRatio(none.pair->text, none.pair->background), 1.0);
    const auto hex = Colour::readContrastPair("#00000033", "#fff");
    QVERIFY(hex.pair);
    // 0x33 is 51, and 51 / 255 is 0.2: black at that alpha over white leaves 0.8 of the white.
    QCOMPARE(hex.pair->text.green, 1 - 0x33 / 255.0);
}

// The last column tells which side the refusal is about, so that a message can point at the right
// colour.
void ContrastTest::pairsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("background");
    QTest::addColumn<Refusal::Reason>("reason");
    QTest::addColumn<bool>("backgroundRefused");

    QTest::newRow("translucent background")
        << QByteArray("#000") << QByteArray("rgb(255 255 255 / 0.5)")
        << Refusal::Reason::TranslucentBackground << true;
    // The last digit is alpha: 8 doubled is 88, or 136 of 255, so the background is not opaque.
    // Text may be translucent, but a background may not, having nothing beneath it to be drawn
    // over.
    QTest::newRow("translucent #RGBA background") << QByteArray("#000") << QByteArray("#fff8")
                                                  << Refusal::Reason::TranslucentBackground << true;
    // Both colours are at fault here, and the refusal must be the one for the text.
    QTest::newRow("no text colour")
        << QByteArray("ink") << QByteArray("#fff8") << Refusal::Reason::UnknownName << false;
    QTest::newRow("no background")
        << QByteArray("#000") << QByteArray("") << Refusal::Reason::NoColour << true;
    // The keyword is refused as a text colour, though rgba(0, 0, 0, 0) is accepted in
    // translucentText().
    QTest::newRow("transparent text")
        << QByteArray("transparent") << QByteArray("#fff") << Refusal::Reason::Transparent << false;
}

void ContrastTest::pairsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, background);
    QFETCH(Refusal::Reason, reason);
    QFETCH(bool, backgroundRefused);
    const auto reading = Colour::readContrastPair(text.toStdString(), background.toStdString());
    QVERIFY(!reading.pair);
    QCOMPARE(reading.refusal.reason, reason);
    QCOMPARE(reading.backgroundRefused, backgroundRefused);
}

// An empty second column means that the text must be refused.
void ContrastTest::contrastColorFunction_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("rgb");

    // #777 has the larger ratio with black (4.69 against 4.48), #757575 with white.
    QTest::newRow("#777777") << QByteArray("contrast-color(#777777)") << QByteArray("000000");
    // The ratios with black and with white multiply to 21, so the larger one changes sides where
    // both are about 4.58. With white this grey has 4.54, hence about 4.62 with black; one step
    // darker, in the next row, white wins.
    QTest::newRow("#767676") << QByteArray("contrast-color(#767676)") << QByteArray("000000");
    QTest::newRow("#757575") << QByteArray("Contrast-Color( #757575 )") << QByteArray("FFFFFF");
    // The inner call turns navy into white, and the outer one then answers black for white.
    QTest::newRow("nested") << QByteArray("contrast-color(contrast-color(navy))")
                            << QByteArray("000000");
    QTest::newRow("any colour") << QByteArray("color: contrast-color(oklch(90% 0.1 100));")
                                << QByteArray("000000");
    QTest::newRow("translucent") << QByteArray("contrast-color(#0008)") << QByteArray();
    QTest::newRow("two colours") << QByteArray("contrast-color(red blue)") << QByteArray();
    QTest::newRow("none") << QByteArray("contrast-color()") << QByteArray();
}

// One body serves both outcomes: a colour must be present exactly when the row expects one, and
// its digits are compared only then.
void ContrastTest::contrastColorFunction()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, rgb);
    const auto colour = Colour::readColourText(text.toStdString());
    QCOMPARE(colour.has_value(), !rgb.isEmpty());
    if (colour)
        QCOMPARE(QByteArray::fromStdString(Colour::webCode(*colour)), rgb);
}

// Each line of the fixture holds the text colour, the background, the expected ratio and the
// expected lightness contrast, separated by tabs. The colours go through the reader as text, so
// parsing and compositing are checked along with the arithmetic.
void ContrastTest::agreesWithOtherImplementations()
{
    QFile fixture(QStringLiteral(FIXTURES_DIR "/contrast-pairs.tsv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    int pairs = 0;
    int translucent = 0;
    while (!fixture.atEnd()) {
        // Trimming takes off the line break, which would otherwise stay attached to the last
        // field.
        const QList<QByteArray> fields = fixture.readLine().trimmed().split('\t');
        QCOMPARE(fields.size(), 4);
        const auto reading =
            Colour::readContrastPair(fields[0].toStdString(), fields[1].toStdString());
        QVERIFY2(reading.pair, fields[0].constData());
        const Colour::ContrastFigures figures =
            Colour::contrastOf(reading.pair->text, reading.pair->background);
        const QByteArray pair = fields[0] + " on " + fields[1];
        // The pair is named in the message because the loop has no data rows to tell which line of
        // the fixture failed.
        QVERIFY2(std::abs(figures.ratio - fields[2].toDouble()) < 1e-9,
                 (pair + ": ratio " + QByteArray::number(figures.ratio, 'g', 17)).constData());
        QVERIFY2(std::abs(figures.lightness - fields[3].toDouble()) < 1e-6,
                 (pair + ": Lc " + QByteArray::number(figures.lightness, 'g', 17)).constData());
        // The reading keeps a translucent colour in a member of its own, and its presence adds 1
        // to the count. Opaque text adds 0.
        translucent += Colour::readColour(fields[0].toStdString()).translucent.has_value();
        ++pairs;
    }
    // Without these lower bounds an empty or shortened fixture would pass with little or nothing
    // compared, and one without translucent text would leave the compositing unchecked.
    QVERIFY(pairs >= 1000);
    QVERIFY(translucent >= 100);
}

// Runs without an application object: reading files and comparing figures needs no event loop.
QTEST_APPLESS_MAIN(ContrastTest)
#include "tst_contrast.moc"
