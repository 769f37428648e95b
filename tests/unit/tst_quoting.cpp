#include "core/quoting.h"

#include <QTest>

// What a message repeats of a person's text: safe on a terminal, and short.
class QuotingTest : public QObject
{
    Q_OBJECT

private slots:
    void quoted_data();
    void quoted();
};

void QuotingTest::quoted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray forty(40, 'a');
    const QByteArray fortyCyrillic = QByteArray("ж").repeated(40);

    QTest::newRow("plain") << QByteArray("rgba(1, 2, 3, 1)") << QByteArray("rgba(1, 2, 3, 1)");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("Cyrillic kept") << QByteArray("красный") << QByteArray("красный");
    QTest::newRow("terminal title and clear")
        << QByteArray("\x1b]0;pwned\a\x1b[2J") << QByteArray("\\x1B]0;pwned\\x07\\x1B[2J");
    QTest::newRow("line breaks and tab")
        << QByteArray("a\nb\r\tc") << QByteArray("a\\x0Ab\\x0D\\x09c");
    QTest::newRow("NUL and DEL") << QByteArray("a\0b\x7f", 4) << QByteArray("a\\x00b\\x7F");
    QTest::newRow("C1 control sequence introducer") << QByteArray("\xc2\x9b"
                                                                  "2J")
                                                    << QByteArray("\\u009B2J");
    QTest::newRow("right-to-left override") << QByteArray("abc\xe2\x80\xae"
                                                          "fed")
                                            << QByteArray("abc\\u202Efed");
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8") << QByteArray("a\\u2028");
    // Characters a reader would not see, or not tell from a space.
    QTest::newRow("zero-width space") << QByteArray("\xe2\x80\x8b"
                                                    "coral")
                                      << QByteArray("\\u200Bcoral");
    QTest::newRow("word joiner") << QByteArray("a\xe2\x81\xa0") << QByteArray("a\\u2060");
    QTest::newRow("no-break space") << QByteArray("a\xc2\xa0"
                                                  "b")
                                    << QByteArray("a\\u00A0b");
    QTest::newRow("soft hyphen") << QByteArray("a\xc2\xad") << QByteArray("a\\u00AD");
    QTest::newRow("Arabic letter mark") << QByteArray("a\xd8\x9c") << QByteArray("a\\u061C");
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                   "a")
                                     << QByteArray("\\uFEFFa");
    QTest::newRow("tag beyond the first plane")
        << QByteArray("a\xf3\xa0\x80\x81") << QByteArray("a\\U000E0001");
    QTest::newRow("accented letters kept")
        << QByteArray("c\xc3\xb6ral") << QByteArray("c\xc3\xb6ral");
    // The input holds a real backslash followed by x1B. Doubling it keeps this text apart from an
    // escaped ESC byte.
    QTest::newRow("backslash") << QByteArray("a\\x1B") << QByteArray("a\\\\x1B");
    // FF begins no UTF-8 character, and C3 needs a second byte that the text ends without.
    QTest::newRow("no UTF-8") << QByteArray("\xff\xc3") << QByteArray("\\xFF\\xC3");
    // C0 AF would decode to 2F, a slash, but UTF-8 allows only the shortest form, so each byte is
    // escaped by itself.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xC0\\xAF");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xED\\xA0\\x80");
    QTest::newRow("emoji kept") << QByteArray("\xf0\x9f\x8e\xa8") << QByteArray("\xf0\x9f\x8e\xa8");
    QTest::newRow("40 characters whole") << forty << forty;
    // The ellipsis comes on top of the 40 characters kept, in place of the b.
    QTest::newRow("41 characters cut") << forty + "b" << forty + "…";
    QTest::newRow("100 000 characters cut") << QByteArray(100'000, 'a') << forty + "…";
    QTest::newRow("cut at characters, not bytes") << fortyCyrillic + "ж" << fortyCyrillic + "…";
    // The limit counts characters read, not written: 40 escapes of four characters each make 160
    // before the ellipsis.
    QTest::newRow("escapes count as one character")
        << QByteArray(41, '\x1b') << QByteArray("\\x1B").repeated(40) + "…";
}

void QuotingTest::quoted()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    // The length is passed because the row with a NUL would otherwise end at it.
    const std::string result =
        Quoting::quoted({text.constData(), static_cast<std::size_t>(text.size())});
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

QTEST_APPLESS_MAIN(QuotingTest)
#include "tst_quoting.moc"
