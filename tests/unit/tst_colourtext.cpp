/*
 * Checks which copied texts are read as one opaque colour and which are refused, and for what
 * reason. Each table of rows feeds the test function of the same name, which Qt Test runs once per
 * row, so a new case needs only a new row. Accepted texts go through readColourText() and are
 * compared channel by channel. Refused ones go through readColour(), which also gives the reason,
 * and then through readColourText(), which must refuse them too. Many rows come in pairs on either
 * side of a limit, so a change to one side should be checked against the other.
 */
#include "colour/colourtext.h"

#include <QTest>

namespace {

// The view borrows the bytes of the array, so the array must outlive it; both tests pass a local
// fetched from the row. The length is passed explicitly because a view made from the pointer alone
// would stop at the first NUL, and the rows with an embedded NUL would then test a shorter text.
std::string_view bytesOf(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

} // namespace

class ColourTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readAccepted_data();
    void readAccepted();
    void readRefused_data();
    void readRefused();
};

// The column types must match the types that readAccepted() fetches, or Qt Test stops at the
// fetch. Channels are held as numbers from 0 to 255.
void ColourTextTest::readAccepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("six digits") << QByteArray("FF8000") << 255 << 128 << 0;
    QTest::newRow("six digits with hash, lower case") << QByteArray("#ff8000") << 255 << 128 << 0;
    QTest::newRow("mixed case") << QByteArray("#aBcDeF") << 0xAB << 0xCD << 0xEF;
    QTest::newRow("channel order") << QByteArray("123456") << 0x12 << 0x34 << 0x56;
    // Each digit is doubled rather than padded with a zero: F, D, C become FF, DD, CC, not F0, D0,
    // C0.
    QTest::newRow("three digits doubled") << QByteArray("#FDC") << 0xFF << 0xDD << 0xCC;
    QTest::newRow("three digits without hash") << QByteArray("fdc") << 0xFF << 0xDD << 0xCC;
    QTest::newRow("three zeros") << QByteArray("000") << 0 << 0 << 0;
    QTest::newRow("spaces and tabs around") << QByteArray(" \t#ff8000\t ") << 255 << 128 << 0;
    QTest::newRow("rgb with commas") << QByteArray("rgb(255, 128, 0)") << 255 << 128 << 0;
    QTest::newRow("rgb without spaces") << QByteArray("rgb(1,2,3)") << 1 << 2 << 3;
    QTest::newRow("rgb with spaces") << QByteArray("rgb(1 2 3)") << 1 << 2 << 3;
    QTest::newRow("rgb spaces everywhere") << QByteArray("rgb( 1 , 2 ,\t3 )") << 1 << 2 << 3;
    QTest::newRow("rgb several spaces") << QByteArray("rgb(  1   2 \t 3  )") << 1 << 2 << 3;
    QTest::newRow("rgb upper case") << QByteArray("RGB(10, 20, 30)") << 10 << 20 << 30;
    QTest::newRow("rgb with blanks around") << QByteArray("  Rgb(10,20,30) ") << 10 << 20 << 30;
    // Leading zeros do not make a number octal, and a negative zero is simply 0.
    QTest::newRow("rgb signs and leading zeros") << QByteArray("rgb(+5, -0, 007)") << 5 << 0 << 7;
    QTest::newRow("rgb clamps") << QByteArray("rgb(256, -1, 300)") << 255 << 0 << 255;
    // These have 23 and 20 digits, beyond a 64-bit integer, so a reader that wrapped around on
    // overflow would give some other channel instead of 255 and 0.
    QTest::newRow("rgb huge numbers clamp")
        << QByteArray("rgb(99999999999999999999999, -99999999999999999999, 128)") << 255 << 0
        << 128;
    QTest::newRow("name") << QByteArray("coral") << 0xFF << 0x7F << 0x50;
    QTest::newRow("name in mixed case") << QByteArray(" RebeccaPurple ") << 0x66 << 0x33 << 0x99;
    QTest::newRow("grey spelling") << QByteArray("GREY") << 0x80 << 0x80 << 0x80;
    // 249 blanks and the 7 characters of the colour make exactly 256, the longest text accepted.
    // The blanks count towards the limit although they are no part of the colour; one blank more
    // is refused below.
    QTest::newRow("256 characters with the blanks")
        << QByteArray(249, ' ') + "#ff8000" << 255 << 128 << 0;

    // Any CSS colour, and what is copied around one.
    QTest::newRow("eight digits, opaque") << QByteArray("#ff8000ff") << 255 << 128 << 0;
    QTest::newRow("rgba") << QByteArray("rgba(1, 2, 3, 1)") << 1 << 2 << 3;
    QTest::newRow("rgba of three") << QByteArray("rgba(1, 2, 3)") << 1 << 2 << 3;
    // Fractions are rounded to the nearest channel value, not cut: 1.5 becomes 2.
    QTest::newRow("rgb decimal") << QByteArray("rgb(1.5, 2, 3)") << 2 << 2 << 3;
    QTest::newRow("rgb percentage") << QByteArray("rgb(100%, 0%, 0%)") << 255 << 0 << 0;
    // Green comes out at 127.5 here, half of 255, and must round up to 128.
    QTest::newRow("hsl") << QByteArray("hsl(30, 100%, 50%)") << 255 << 128 << 0;
    // Three decimals and a whole hue are enough to land on exactly FF8000 once the channels are
    // rounded.
    QTest::newRow("oklch") << QByteArray("oklch(0.732 0.186 53)") << 255 << 128 << 0;
    QTest::newRow("0x prefix") << QByteArray("0xff8000") << 255 << 128 << 0;
    QTest::newRow("0X prefix") << QByteArray("0XFF8000") << 255 << 128 << 0;
    QTest::newRow("trailing semicolon") << QByteArray("#ff8000;") << 255 << 128 << 0;
    QTest::newRow("property") << QByteArray("color: #ff8000") << 255 << 128 << 0;
    QTest::newRow("property and semicolon")
        << QByteArray("  background-color :rgb(255 128 0) ;\n") << 255 << 128 << 0;
    QTest::newRow("custom property") << QByteArray("--accent: coral;") << 0xFF << 0x7F << 0x50;
    QTest::newRow("line breaks around") << QByteArray("\r\n#ff8000\n") << 255 << 128 << 0;
    // The wrappings a colour is copied in: quotes, "!important", a trailing comma, an attribute.
    QTest::newRow("important") << QByteArray("color: #ff8000 !important;") << 255 << 128 << 0;
    QTest::newRow("important spelt loosely")
        << QByteArray("background: coral ! IMPORTANT") << 0xFF << 0x7F << 0x50;
    QTest::newRow("double quotes") << QByteArray("\"#ff8000\"") << 255 << 128 << 0;
    QTest::newRow("single quotes") << QByteArray("'coral'") << 0xFF << 0x7F << 0x50;
    QTest::newRow("blanks inside quotes") << QByteArray(" ' coral ' ") << 0xFF << 0x7F << 0x50;
    QTest::newRow("trailing comma") << QByteArray("#ff8000,") << 255 << 128 << 0;
    QTest::newRow("quotes and a comma") << QByteArray("'ff8000',") << 255 << 128 << 0;
    QTest::newRow("SVG attribute") << QByteArray("fill=\"#ff8000\"") << 255 << 128 << 0;
    QTest::newRow("attribute in single quotes")
        << QByteArray("stop-color = 'rgb(255 128 0)'") << 255 << 128 << 0;
    QTest::newRow("unquoted HTML attribute") << QByteArray("bgcolor=#ff8000") << 255 << 128 << 0;
    // Wrappings nest: the attribute and its quotes come off first, then the property name and the
    // semicolon inside them.
    QTest::newRow("style attribute")
        << QByteArray("style=\"color: coral;\"") << 0xFF << 0x7F << 0x50;
    // The key is itself quoted and holds a dot, so the reader has to tell a quoted name before a
    // colon from a quoted colour.
    QTest::newRow("JSON member") << QByteArray("\"editor.background\": \"#ff8000\",") << 255 << 128
                                 << 0;
    // Invisible characters copied with a colour are no part of it.
    QTest::newRow("zero-width spaces around") << QByteArray("\xE2\x80\x8B"
                                                            "coral\xE2\x80\x8B")
                                              << 0xFF << 0x7F << 0x50;
    QTest::newRow("byte-order mark before") << QByteArray("\xEF\xBB\xBF#ff8000") << 255 << 128 << 0;
    QTest::newRow("no-break space around")
        << QByteArray("\xC2\xA0#ff8000\xC2\xA0 ") << 255 << 128 << 0;
    // The invisible character stands between the colour and the semicolon, so stripping only the
    // two ends of the text would leave it attached to the name.
    QTest::newRow("word joiner before the semicolon")
        << QByteArray("color: coral\xE2\x81\xA0;") << 0xFF << 0x7F << 0x50;
    // The literals are split because a hex escape in C++ takes every hex digit that follows:
    // joined to the escape, the 0 of 0xff8000 would become part of it. The same goes for the c of
    // coral above.
    QTest::newRow("bidirectional marks around") << QByteArray("\xE2\x80\x8F"
                                                              "0xff8000\xE2\x80\x8E")
                                                << 255 << 128 << 0;
}

// QVERIFY returns from the function when it fails, so the comparisons below it do not dereference
// a missing colour.
void ColourTextTest::readAccepted()
{
    QFETCH(QByteArray, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const auto rgb = Colour::readColourText(bytesOf(text));
    QVERIFY(rgb);
    QCOMPARE(rgb->red, red);
    QCOMPARE(rgb->green, green);
    QCOMPARE(rgb->blue, blue);
}

// Every row must be refused, whatever stands in its reason column; the column only decides whether
// the particular reason is compared as well.
void ColourTextTest::readRefused_data()
{
    using Reason = Colour::Refusal::Reason;
    QTest::addColumn<QByteArray>("text");
    // None where the reason is not what the case is about.
    QTest::addColumn<Colour::Refusal::Reason>("reason");

    QTest::newRow("empty") << QByteArray() << Reason::None;
    QTest::newRow("blank") << QByteArray(" \t ") << Reason::None;
    QTest::newRow("hash alone") << QByteArray("#") << Reason::None;
    QTest::newRow("two hashes") << QByteArray("##ff8000") << Reason::None;
    QTest::newRow("blank after hash") << QByteArray("# ff8000") << Reason::None;
    QTest::newRow("blank inside hex") << QByteArray("ff 8000") << Reason::None;
    QTest::newRow("two digits") << QByteArray("#ff") << Reason::None;
    // The fourth digit is alpha: a doubled is AA, 170 of 255, so the colour is not opaque.
    QTest::newRow("four digits (alpha)") << QByteArray("#fdca") << Reason::None;
    QTest::newRow("five digits") << QByteArray("ff800") << Reason::None;
    QTest::newRow("seven digits") << QByteArray("#ff80001") << Reason::None;
    QTest::newRow("not hex") << QByteArray("#ff800g") << Reason::None;
    QTest::newRow("rgb fourth value") << QByteArray("rgb(1, 2, 3, 0.4)") << Reason::None;
    QTest::newRow("rgb slash alpha") << QByteArray("rgb(1 2 3 / 0.5)") << Reason::None;
    QTest::newRow("rgb two values") << QByteArray("rgb(1, 2)") << Reason::None;
    QTest::newRow("rgb empty") << QByteArray("rgb()") << Reason::None;
    QTest::newRow("rgb mixed separators") << QByteArray("rgb(1, 2 3)") << Reason::None;
    QTest::newRow("rgb mixed separators other way") << QByteArray("rgb(1 2, 3)") << Reason::None;
    QTest::newRow("rgb trailing comma") << QByteArray("rgb(1, 2, 3,)") << Reason::None;
    QTest::newRow("rgb double comma") << QByteArray("rgb(1,, 2, 3)") << Reason::None;
    QTest::newRow("rgb lone sign") << QByteArray("rgb(+, 2, 3)") << Reason::None;
    QTest::newRow("rgb two signs") << QByteArray("rgb(--1, 2, 3)") << Reason::None;
    QTest::newRow("rgb blank after sign") << QByteArray("rgb(- 1, 2, 3)") << Reason::None;
    QTest::newRow("rgb unclosed") << QByteArray("rgb(1, 2, 3") << Reason::None;
    QTest::newRow("rgb closed twice") << QByteArray("rgb(1, 2, 3))") << Reason::None;
    QTest::newRow("rgb text after") << QByteArray("rgb(1, 2, 3) x") << Reason::None;
    QTest::newRow("rgb blank before parenthesis") << QByteArray("rgb (1, 2, 3)") << Reason::None;
    QTest::newRow("rgb alone") << QByteArray("rgb") << Reason::None;
    QTest::newRow("transparent") << QByteArray("transparent") << Reason::None;
    QTest::newRow("unknown name") << QByteArray("coral2") << Reason::None;
    QTest::newRow("blank inside name") << QByteArray("rebecca purple") << Reason::None;
    // 250 blanks and 7 characters make 257, one more than the longest text accepted above.
    QTest::newRow("257 characters") << QByteArray(250, ' ') + "#ff8000" << Reason::None;
    // The explicit size keeps the NUL in the array. Without it the array would end before the NUL
    // and hold plain #ff8000, which is accepted.
    QTest::newRow("embedded NUL") << QByteArray("#ff8000\0", 8) << Reason::None;
    QTest::newRow("NUL inside a name") << QByteArray("cor\0al", 6) << Reason::None;
    QTest::newRow("zero-width space inside a name")
        << QByteArray("co\xE2\x80\x8Bral") << Reason::None;
    // Around a colour a no-break space is dropped, but between two numbers it does not count as a
    // separator.
    QTest::newRow("no-break space inside rgb()") << QByteArray("rgb(1\xC2\xA0"
                                                               "2 3)")
                                                 << Reason::None;
    QTest::newRow("non-ASCII letter in a name") << QByteArray("c\xC3\xB6ral") << Reason::None;
    QTest::newRow("full-width digits")
        << QByteArray("#\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93") << Reason::None;

    // Why.
    QTest::newRow("translucent") << QByteArray("#ff800080") << Reason::Translucent;
    // When what follows the colour is a colour too, the reason says so rather than reporting stray
    // text; the rows below vary the separator and the quotes.
    QTest::newRow("two colours") << QByteArray("#ff8000 #00ff00") << Reason::TwoColours;
    QTest::newRow("two colours with a comma") << QByteArray("red, blue") << Reason::TwoColours;
    QTest::newRow("two names") << QByteArray("red blue") << Reason::TwoColours;
    QTest::newRow("two names, a zero-width space between")
        << QByteArray("red\xE2\x80\x8B blue") << Reason::TwoColours;
    QTest::newRow("two in quotes") << QByteArray("\"red\", \"blue\"") << Reason::TwoColours;
    QTest::newRow("two in single quotes") << QByteArray("'red' 'blue'") << Reason::TwoColours;
    QTest::newRow("two in one pair of quotes") << QByteArray("\"red blue\"") << Reason::TwoColours;
    // The second colour is wrapped in an attribute of its own, so what follows the first one
    // counts as text, unlike the two plain quoted colours above.
    QTest::newRow("two attributes")
        << QByteArray("fill=\"red\" stroke=\"blue\"") << Reason::TextAfterColour;
    QTest::newRow("unclosed quote") << QByteArray("\"coral") << Reason::None;
    QTest::newRow("quotes that differ") << QByteArray("\"coral'") << Reason::None;
    QTest::newRow("empty quotes") << QByteArray("''") << Reason::NoColour;
    QTest::newRow("a word after !") << QByteArray("coral !importantly") << Reason::None;
    QTest::newRow("important alone") << QByteArray("!important") << Reason::None;
    // One trailing comma is accepted as part of the wrapping, but only one; the semicolons in the
    // next row follow the same rule.
    QTest::newRow("two commas") << QByteArray("coral,,") << Reason::TextAfterColour;
    QTest::newRow("two semicolons") << QByteArray("red;;") << Reason::TextAfterColour;
    QTest::newRow("two declarations")
        << QByteArray("color: red; fill: blue;") << Reason::TextAfterColour;
    QTest::newRow("unbalanced") << QByteArray("rgb(1 2 3))") << Reason::UnpairedBrackets;
    QTest::newRow("closed before opened") << QByteArray(")rgb(1 2 3(") << Reason::UnpairedBrackets;
    // Tabs and line breaks around a colour are accepted, so this reason concerns the other control
    // characters.
    QTest::newRow("control character") << QByteArray("#ff8000\x01") << Reason::ControlCharacter;
    QTest::newRow("delete character") << QByteArray("red\x7f") << Reason::ControlCharacter;
    // Blanks alone would otherwise hold no colour; the expected reason shows that the length is
    // what gets reported.
    QTest::newRow("too long") << QByteArray(257, ' ') << Reason::TooLong;
    QTest::newRow("property alone") << QByteArray("color:;") << Reason::NoColour;
    // The 0x prefix takes exactly six digits, though fdc without it and #ff8000ff with a hash are
    // both accepted.
    QTest::newRow("0x with three digits") << QByteArray("0xfdc") << Reason::None;
    QTest::newRow("0x with eight digits") << QByteArray("0xff8000ff") << Reason::None;
}

// A row with the reason None still demands that some reason is given, so a refusal cannot go
// unexplained. Only the other rows pin down which one.
void ColourTextTest::readRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(Colour::Refusal::Reason, reason);
    const auto reading = Colour::readColour(bytesOf(text));
    // The message shows the colour that was wrongly read. The condition inside it keeps the colour
    // from being dereferenced when there is none, which is the passing case.
    QVERIFY2(!reading.colour, reading.colour ? Colour::webCode(*reading.colour).c_str() : "");
    QVERIFY(reading.refusal.reason != Colour::Refusal::Reason::None);
    if (reason != Colour::Refusal::Reason::None)
        QCOMPARE(reading.refusal.reason, reason);
    QVERIFY(!Colour::readColourText(bytesOf(text)));
}

// No application object is created, as the tests need no event loop. The class is declared in a
// source file, so the moc output has to be included below it for its meta-object to be built in.
QTEST_APPLESS_MAIN(ColourTextTest)
#include "tst_colourtext.moc"
