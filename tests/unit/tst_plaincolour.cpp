/*
 * Compares two readers of colour text: readPlainColour, which takes a few strict forms, and
 * readColourText, which takes more. One test runs a table that says which texts the fast reader
 * must take and which it must decline; where it takes one, both must give the same colour. The
 * other builds its texts in a loop, to cover the whole range of each channel.
 */
#include "colour/colourtext.h"
#include "colour/plaincolour.h"

#include <QTest>

#include <string>

// The converter's fast path: whatever colour it reads, the general reader reads the same, and the
// forms scripts send most are read by it.
class PlainColourTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithReader_data();
    void agreesWithReader();
    void everyChannelValue();
};

void PlainColourTest::agreesWithReader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("plain");

    QTest::newRow("hex, lower case") << QByteArray("#ff8000") << true;
    QTest::newRow("hex, upper case") << QByteArray("#FF8000") << true;
    QTest::newRow("hex, mixed case") << QByteArray("#aBcDeF") << true;
    QTest::newRow("rgb with commas") << QByteArray("rgb(255, 128, 0)") << true;
    QTest::newRow("rgb with spaces") << QByteArray("rgb(255 128 0)") << true;
    // One to three decimal digits make a channel, so 08 is eight and not a broken octal number; a
    // fourth digit is declined even where it is a leading zero.
    QTest::newRow("rgb, leading zeros") << QByteArray("rgb(007, 08, 000)") << true;
    QTest::newRow("rgb, black") << QByteArray("rgb(0 0 0)") << true;

    // From here on, false means only that the fast reader declines. What the general reader makes
    // of these texts is not checked.
    QTest::newRow("hex, a digit wrong") << QByteArray("#ff80g0") << false;
    QTest::newRow("hex, three digits") << QByteArray("#f80") << false;
    QTest::newRow("hex, eight digits") << QByteArray("#ff8000ff") << false;
    QTest::newRow("hex, seven digits") << QByteArray("#ff80001") << false;
    QTest::newRow("hex, space after") << QByteArray("#ff8000 ") << false;
    QTest::newRow("hex without #") << QByteArray("ff8000") << false;
    // The literal is split because \0 would take the next two zeros as octal digits. The length is
    // given because QByteArray would otherwise stop at the NUL; 7 is also the length of a good hex
    // code, so length alone cannot rule this text out.
    QTest::newRow("hex, NUL inside") << QByteArray("#ff\0"
                                                   "000",
                                                   7)
                                     << false;
    QTest::newRow("rgb, clamped") << QByteArray("rgb(256, 0, 0)") << false;
    QTest::newRow("rgb, four digits") << QByteArray("rgb(0255, 0, 0)") << false;
    QTest::newRow("rgb, commas without spaces") << QByteArray("rgb(1,2,3)") << false;
    QTest::newRow("rgb, two spaces") << QByteArray("rgb(1  2 3)") << false;
    QTest::newRow("rgb, mixed separators") << QByteArray("rgb(1, 2 3)") << false;
    QTest::newRow("rgb, percentages") << QByteArray("rgb(100%, 0, 0)") << false;
    QTest::newRow("rgb, decimals") << QByteArray("rgb(1.5, 2, 3)") << false;
    QTest::newRow("rgb, negative") << QByteArray("rgb(-1, 2, 3)") << false;
    QTest::newRow("rgb, alpha") << QByteArray("rgb(1 2 3 / 1)") << false;
    QTest::newRow("rgb, two values") << QByteArray("rgb(1, 2)") << false;
    QTest::newRow("rgb, four values") << QByteArray("rgb(1, 2, 3, 4)") << false;
    QTest::newRow("rgb, unclosed") << QByteArray("rgb(1, 2, 3") << false;
    QTest::newRow("rgb, text after") << QByteArray("rgb(1, 2, 3);") << false;
    QTest::newRow("rgb, upper case") << QByteArray("RGB(1, 2, 3)") << false;
    QTest::newRow("rgb, space inside") << QByteArray("rgb( 1, 2, 3)") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a name") << QByteArray("coral") << false;
}

void PlainColourTest::agreesWithReader()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, plain);

    // The size goes along with the pointer, so that the text with a NUL inside arrives whole.
    const std::string_view view(text.constData(), std::size_t(text.size()));
    const std::optional<Colour::Rgb> fast = Colour::readPlainColour(view);
    QCOMPARE(fast.has_value(), plain);
    if (fast)
        QVERIFY(fast == Colour::readColourText(view));
}

// Every value of every channel, in both rgb() forms and in hex, as the general reader reads it.
void PlainColourTest::everyChannelValue()
{
    static const char digits[] = "0123456789abcdef";
    for (int value = 0; value < 256; ++value) {
        const int other = 255 - value;
        const std::string number = std::to_string(value);
        const std::string otherNumber = std::to_string(other);
        const std::string hex = {digits[value / 16], digits[value % 16]};
        // For 200 these are "rgb(200, 55, 200)", "rgb(55 200 55)", "#c800c8" and "#00c8FF". As the
        // value and 255 minus it both run through 0 to 255, each channel meets each value in each
        // form.
        const std::string texts[] = {
            "rgb(" + number + ", " + otherNumber + ", " + number + ")",
            "rgb(" + otherNumber + " " + number + " " + otherNumber + ")",
            "#" + hex + "00" + hex,
            "#00" + hex + "FF",
        };
        for (const std::string &text : texts) {
            const std::optional<Colour::Rgb> fast = Colour::readPlainColour(text);
            // An empty fast result fails by itself, so two readers refusing alike cannot pass for
            // agreement. The message is the text that failed, which the loop would not otherwise
            // tell.
            QVERIFY2(fast && fast == Colour::readColourText(text), text.c_str());
        }
    }
}

QTEST_APPLESS_MAIN(PlainColourTest)
#include "tst_plaincolour.moc"
