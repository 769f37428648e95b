#include "colour/colourforms.h"
#include "colour/colourtext.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

using Colour::ColourForm;
using Colour::Rgb;

// The shifts bind tighter than the &, so 0xFF8000 gives 255, 128, 0.
Rgb rgbOf(int value)
{
    return {value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF};
}

const Colour::BuiltInForm &form(std::string_view name)
{
    return *Colour::builtInForm(name);
}

QString written(const Colour::BuiltInForm &form, Rgb rgb,
                ColourForm::Separator separator = ColourForm::Separator::Spaces)
{
    std::string text;
    ColourForm::writeBuiltIn(form, rgb, text, separator);
    return QString::fromStdString(text);
}

// Every built-in form, and the legacy one with commas of those that have it: every text that
// TINTORA writes, the menu's included.
std::vector<ColourForm> everyForm()
{
    std::vector<ColourForm> forms;
    for (const Colour::BuiltInForm &form : Colour::builtInForms()) {
        forms.emplace_back(form);
        if (form.hasCommas())
            forms.emplace_back(form, ColourForm::Separator::Commas);
    }
    return forms;
}

// 16 777 216, one more than the highest colour, 0xFFFFFF.
constexpr int colourCount = 1 << 24;

} // namespace

class ColourFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInForms_data();
    void builtInForms();
    void commaForms_data();
    void commaForms();
    void formNames();
    void templates_data();
    void templates();
    void refusedForms_data();
    void refusedForms();
    void writtenAsColorjsReadsBack();
    void everyColourReadsBack();
};

void ColourFormsTest::builtInForms_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The fewest decimals that still read back are expected. Hue 30.1 gives green 255 * 30.1 / 60
    // = 127.9, which rounds to 128 with no doubt, so one decimal is enough.
    const QList<std::pair<const char *, QString>> orange = {
        {"code", "FF8000"},
        {"hex", "#FF8000"},
        {"0x", "0xFF8000"},
        {"rgb", "rgb(255 128 0)"},
        // hsl(30 100% 50%) gives green 127.5: a half, which programs round either way.
        {"hsl", "hsl(30.1 100% 50%)"},
        {"hwb", "hwb(30.1 0% 0%)"},
        {"lab", "lab(67.8 45.5 75)"},
        {"lch", "lch(67.8 88 58.7)"},
        {"oklab", "oklab(0.732 0.112 0.1484)"},
        {"oklch", "oklch(0.732 0.186 53)"},
    };
    for (const auto &[name, text] : orange)
        QTest::addRow("FF8000 %s", name) << 0xFF8000 << QString(name) << text;

    // Rounded to whole percentages, hsl(210 50% 1%) would read back as 030303.
    QTest::newRow("010203 hsl") << 0x010203 << "hsl"
                                << "hsl(210 50% 0.8%)";
    // Near black the channels differ by a single step, yet the text must still tell them apart.
    QTest::newRow("010203 oklch") << 0x010203 << "oklch"
                                  << "oklch(0.08 0.01 241)";
    QTest::newRow("black lab") << 0x000000 << "lab"
                               << "lab(0 0 0)";
    QTest::newRow("white oklch") << 0xFFFFFF << "oklch"
                                 << "oklch(1 0 0)";
    QTest::newRow("white hwb") << 0xFFFFFF << "hwb"
                               << "hwb(0 100% 0%)";
    // An OKLab lightness of 1 is white to a reader: a colour just short of white takes another
    // decimal rather than be written as 1.
    QTest::newRow("near white oklab") << 0xFFFFFE << "oklab"
                                      << "oklab(0.9997 0 0.001)";
    QTest::newRow("near white oklch") << 0xFFFFFE << "oklch"
                                      << "oklch(0.9997 0.001 106)";
    // A grey has no hue: written as 0 whatever the arithmetic left in it.
    QTest::newRow("grey lch") << 0x808080 << "lch"
                              << "lch(53.6 0 0)";
    // 128 / 255 is 50.2%. A plain 50% would give 127.5, again a half that could round either way.
    QTest::newRow("grey hsl") << 0x808080 << "hsl"
                              << "hsl(0 0% 50.2%)";
    // Besides the minus sign, this colour takes two decimals where orange needs at most one in the
    // same form.
    QTest::newRow("negative numbers") << 0x0000FF << "lab"
                                      << "lab(29.57 68.3 -112.03)";
}

void ColourFormsTest::builtInForms()
{
    QFETCH(int, colour);
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Goes through the name, as a user's choice of form would. QVERIFY leaves the test when it
    // fails, so the form below is used only if there is one.
    const auto reading = ColourForm::read(name.toStdString());
    QVERIFY(reading.form);
    QCOMPARE(QString::fromStdString(reading.form->written(rgbOf(colour))), text);
}

// rgb() and hsl() with commas, as the menu copies them: the familiar whole numbers where they
// read back exactly, decimals where they do not.
void ColourFormsTest::commaForms_data()
{
    // One row holds both texts, as the two forms are checked for the same colour.
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");

    QTest::newRow("orange") << 0xFF8000 << "rgb(255, 128, 0)"
                            << "hsl(30.1, 100%, 50%)";
    QTest::newRow("black") << 0x000000 << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)";
    QTest::newRow("white") << 0xFFFFFF << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)";
    QTest::newRow("red") << 0xFF0000 << "rgb(255, 0, 0)"
                         << "hsl(0, 100%, 50%)";
    QTest::newRow("grey") << 0x808080 << "rgb(128, 128, 128)"
                          << "hsl(0, 0%, 50.2%)";
    // Exact in whole numbers: lightness (51 + 153) / 510 = 40%, saturation 102 / 204 = 50%, hue 60
    // * 4.5 = 270, so no decimals appear.
    QTest::newRow("rebeccapurple") << 0x663399 << "rgb(102, 51, 153)"
                                   << "hsl(270, 50%, 40%)";
    // Whole percentages, hsl(210, 50%, 1%), would read back as 010304.
    QTest::newRow("010203") << 0x010203 << "rgb(1, 2, 3)"
                            << "hsl(210, 50%, 0.8%)";
    // Whole degrees would round this hue up to 360, written as 0: pure red, not FF0001.
    QTest::newRow("hue just under 360") << 0xFF0001 << "rgb(255, 0, 1)"
                                        << "hsl(359.8, 100%, 50%)";
    // The hue is 60 * (17 - 15) / (255 - 15) = 0.5 degrees. A whole degree, 0 or 1, would move
    // green away from 17.
    QTest::newRow("hue of a half") << 0xFF110F << "rgb(255, 17, 15)"
                                   << "hsl(0.5, 100%, 53%)";
    // Lightness is 22 / 510 = 4.3%. At 4% the largest channel would come out as 11 instead of 12,
    // so the decimal stays there, while 9% is close enough for the saturation.
    QTest::newRow("single digits") << 0x0A0B0C << "rgb(10, 11, 12)"
                                   << "hsl(210, 9%, 4.3%)";
    // At 89% green and blue would read back as 199; 89.2% gives 199.9, which rounds to 200.
    QTest::newRow("light colour") << 0xFFC8C8 << "rgb(255, 200, 200)"
                                  << "hsl(0, 100%, 89.2%)";
}

void ColourFormsTest::commaForms()
{
    QFETCH(int, colour);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    constexpr auto commas = ColourForm::Separator::Commas;
    QCOMPARE(QString::fromStdString(ColourForm(form("rgb"), commas).written(rgbOf(colour))), rgb);
    QCOMPARE(QString::fromStdString(ColourForm(form("hsl"), commas).written(rgbOf(colour))), hsl);
    // The forms without a legacy form are written as they are.
    QCOMPARE(QString::fromStdString(ColourForm(form("lab"), commas).written(rgbOf(colour))),
             written(form("lab"), rgbOf(colour)));
}

void ColourFormsTest::formNames()
{
    QCOMPARE(QString::fromStdString(ColourForm::builtInNamesListed()),
             "code, hex, 0x, rgb, hsl, hwb, lab, lch, oklab, oklch");
    for (const Colour::BuiltInForm &builtIn : Colour::builtInForms()) {
        const auto reading = ColourForm::read(builtIn.name());
        QVERIFY(reading.form);
        QCOMPARE(QString::fromStdString(reading.form->written(Rgb{1, 2, 3})),
                 written(builtIn, Rgb{1, 2, 3}));
    }
    QVERIFY(ColourForm::read("OkLch").form);
}

void ColourFormsTest::templates_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("text");

    QTest::newRow("channels") << QByteArray("{r},{g},{b}") << "255,128,0";
    QTest::newRow("hex digits") << QByteArray("{r:X}{g:x}{b:X}") << "FF8000";
    QTest::newRow("lower case hex") << QByteArray("0x{r:x}{g:x}") << "0xff80";
    QTest::newRow("fractions") << QByteArray("{r:f} {g:f} {b:f}") << "1.000 0.502 0.000";
    QTest::newRow("built-in forms")
        << QByteArray("{hex} = {OKLCH}") << "#FF8000 = oklch(0.732 0.186 53)";
    QTest::newRow("braces") << QByteArray("{{{r}}} }}{{") << "{255} }{";
    QTest::newRow("text only") << QByteArray("{{}}") << "{}";
    QTest::newRow("opening braces only") << QByteArray("{{") << "{";
    QTest::newRow("closing braces only") << QByteArray("}}") << "}";
    QTest::newRow("unicode around") << QByteArray("цвет: {code};") << "цвет: FF8000;";
}

void ColourFormsTest::templates()
{
    QFETCH(QByteArray, form);
    QFETCH(QString, text);
    const auto reading = ColourForm::read(form.toStdString());
    QVERIFY(reading.form);
    QCOMPARE(QString::fromStdString(reading.form->written(Rgb{255, 128, 0})), text);
}

void ColourFormsTest::refusedForms_data()
{
    using Reason = Colour::Refusal::Reason;
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<Colour::Refusal::Reason>("reason");
    QTest::addColumn<QByteArray>("detail");

    QTest::newRow("unknown name") << QByteArray("rgba") << Reason::UnknownForm
                                  << QByteArray("rgba");
    QTest::newRow("empty") << QByteArray("") << Reason::UnknownForm << QByteArray();
    QTest::newRow("unknown field") << QByteArray("{q}") << Reason::UnknownField << QByteArray("q");
    QTest::newRow("empty field") << QByteArray("x{}") << Reason::UnknownField << QByteArray();
    QTest::newRow("unknown channel style")
        << QByteArray("{r:d}") << Reason::UnknownField << QByteArray("r:d");
    QTest::newRow("upper-case channel")
        << QByteArray("{R}") << Reason::UnknownField << QByteArray("R");
    QTest::newRow("blanks in a field")
        << QByteArray("{ r }") << Reason::UnknownField << QByteArray(" r ");
    QTest::newRow("unclosed") << QByteArray("{r} {g") << Reason::UnclosedBrace << QByteArray();
    QTest::newRow("lone closing brace")
        << QByteArray("{r}}") << Reason::LoneClosingBrace << QByteArray();
    QTest::newRow("only a lone closing brace")
        << QByteArray("a}") << Reason::LoneClosingBrace << QByteArray();
}

void ColourFormsTest::refusedForms()
{
    QFETCH(QByteArray, form);
    QFETCH(Colour::Refusal::Reason, reason);
    QFETCH(QByteArray, detail);
    const auto reading = ColourForm::read(form.toStdString());
    QVERIFY(!reading.form);
    QCOMPARE(reading.refusal.reason, reason);
    QCOMPARE(QByteArray::fromStdString(reading.refusal.detail), detail);
}

// The fixture holds what TINTORA wrote, the forms with commas last, when colorjs.io read it all
// back exactly: it must still write the same.
void ColourFormsTest::writtenAsColorjsReadsBack()
{
    constexpr std::string_view cssForms[] = {"hex", "rgb", "hsl",   "hwb",
                                             "lab", "lch", "oklab", "oklch"};
    QFile fixture(QStringLiteral(FIXTURES_DIR "/css-forms.tsv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    int lines = 0;
    while (!fixture.atEnd()) {
        const QStringList fields = QString::fromUtf8(fixture.readLine().trimmed()).split('\t');
        QCOMPARE(fields.size(), 11);
        const Rgb rgb = rgbOf(fields[0].toInt(nullptr, 16));
        for (std::size_t i = 0; i < std::size(cssForms); ++i)
            QCOMPARE(written(form(cssForms[i]), rgb), fields[static_cast<qsizetype>(i) + 1]);
        constexpr auto commas = ColourForm::Separator::Commas;
        QCOMPARE(written(form("rgb"), rgb, commas), fields[9]);
        QCOMPARE(written(form("hsl"), rgb, commas), fields[10]);
        ++lines;
    }
    QCOMPARE(lines, 1000);
}

// Every form of every colour reads back as that colour, the menu's forms with commas among them.
// The optimised build goes through all 16 777 216 colours; the unoptimised one, built for the
// sanitizers, takes every 61st, which goes through every value of every channel: the sanitizers
// look at the paths the code takes, and the arithmetic is the same in both builds. So does the
// Windows build, which the tests run under Wine, many times slower: its compiler is the same.
void ColourFormsTest::everyColourReadsBack()
{
#if defined(NDEBUG) && !defined(_WIN32)
    constexpr int stride = 1;
#else
    constexpr int stride = 61;
#endif
    const std::vector<ColourForm> forms = everyForm();
    const int threadCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<int> failures = 0;
    std::atomic<int> firstFailure = -1;
    const auto check = [&](int first) {
        std::string text;
        for (int value = first * stride; value < colourCount; value += threadCount * stride) {
            const Rgb rgb = rgbOf(value);
            for (const ColourForm &form : forms) {
                text.clear();
                form.write(rgb, text);
                if (Colour::readColourText(text) != rgb) {
                    ++failures;
                    int none = -1;
                    firstFailure.compare_exchange_strong(none, value);
                }
            }
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back(check, i);
    threads.clear();

    if (failures > 0) {
        const Rgb rgb = rgbOf(firstFailure);
        QString texts;
        for (const ColourForm &form : forms)
            texts += ' ' + QString::fromStdString(form.written(rgb));
        QFAIL(qPrintable(QStringLiteral("%1 forms do not read back, among them%2")
                             .arg(failures.load())
                             .arg(texts)));
    }
}

QTEST_APPLESS_MAIN(ColourFormsTest)
#include "tst_colourforms.moc"
