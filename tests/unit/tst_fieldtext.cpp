/*
 * Checks how the text of a number field becomes an int: each row gives a text and the value
 * expected, and readValue() is always called with 0 as its second argument.
 */
#include "core/fieldtext.h"

#include <QTest>

class FieldTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readValue_data();
    void readValue();
};

void FieldTextTest::readValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "128" << 128;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("plus sign") << "+12" << 12;
    QTest::newRow("minus sign") << "-7" << -7;
    QTest::newRow("above the range") << "300" << 300;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("lone plus") << "+" << 0;
    // Text that is not wholly a number gives 0, not its leading digits: 1.5 does not become 1, nor
    // 12a become 12.
    QTest::newRow("decimal point") << "1.5" << 0;
    QTest::newRow("decimal comma") << "1,5" << 0;
    QTest::newRow("letters") << "12a" << 0;
    QTest::newRow("space") << " 12" << 0;
    QTest::newRow("two signs") << "--1" << 0;
    QTest::newRow("largest int") << "2147483647" << 2147483647;
    // 2147483648 does not fit an int, so the literal is made and negated as a long long, then
    // narrowed.
    QTest::newRow("smallest int") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("beyond 32 bits saturates up") << "99999999999" << 2147483647;
    // Forty nines do not fit even a 64-bit integer, so clamping a wider result is not enough by
    // itself.
    QTest::newRow("far beyond 64 bits saturates up") << QString(40, u'9') << 2147483647;
    QTest::newRow("beyond 32 bits saturates down") << "-99999999999" << int(-2147483648LL);
}

void FieldTextTest::readValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(FieldText::readValue(text.toStdString(), 0), value);
}

QTEST_APPLESS_MAIN(FieldTextTest)
#include "tst_fieldtext.moc"
