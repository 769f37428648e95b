/*
 * Checks the text form of the recent colours in memory, with no file involved. Reading is driven
 * by a table of texts, each with the colours and the readable flag it must give; adding and
 * writing are checked on short lists built in place. Lists are compared as web codes joined by
 * blanks, so a failure shows both orders in full. The last test sends a list through writing and
 * reading and expects it back unchanged.
 */
#include "core/recentlist.h"

#include <QTest>

// The recent colours' file as text.
class RecentListTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void addPutsFirstWithoutRepeats();
    void keepsAtMostCapacity();
    void writesWhatItReads();
};

namespace {

QString codes(const std::vector<Colour::Rgb> &colours)
{
    QStringList list;
    for (const Colour::Rgb &colour : colours)
        list << QString::fromStdString(Colour::webCode(colour));
    return list.join(u' ');
}

// The count must stay at 256 or below for the channels to fit a byte. The greys all differ, so
// none is dropped as a repeat.
std::vector<Colour::Rgb> greys(int count)
{
    std::vector<Colour::Rgb> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back({i, i, i});
    return colours;
}

} // namespace

void RecentListTest::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<bool>("readable");

    // Text with nothing but blanks is a readable, empty list; readable turns false when there is
    // other text and no code in it.
    QTest::newRow("empty") << QByteArray() << "" << true;
    QTest::newRow("blank lines") << QByteArray("\n  \n\t\n") << "" << true;
    QTest::newRow("codes, newest first")
        << QByteArray("FF8000\n00ff7f\n") << "FF8000 00FF7F" << true;
    QTest::newRow("hash, blanks, CRLF, no last newline")
        << QByteArray("  #abcdef \r\n\t123456") << "ABCDEF 123456" << true;
    QTest::newRow("other lines skipped")
        << QByteArray("# my colours\nFF8000\ncoral\n12345\n1234567\nGG0000\n000000\n")
        << "FF8000 000000" << true;
    // Repeats are found by colour, not by spelling: ff8000 equals FF8000.
    QTest::newRow("a repeat keeps its first place")
        << QByteArray("FF8000\n000000\nff8000\n") << "FF8000 000000" << true;
    QTest::newRow("no code at all") << QByteArray("hello\nworld\n") << "" << false;
    // The 20 bytes are two lines of 7 and one of 6; without the length the text would end at the
    // NUL.
    QTest::newRow("a line with a NUL byte skipped")
        << QByteArray("AAAAAA\nBBBBBB\nCC\0CC\n", 20) << "AAAAAA BBBBBB" << true;
    QTest::newRow("NUL bytes and no code") << QByteArray("\0\0\n\0", 4) << "" << false;
    // The literal is split because the A after \xBF would be read as another hex digit.
    QTest::newRow("a byte-order mark before the first code") << QByteArray("\xEF\xBB\xBF"
                                                                           "AAAAAA\nBBBBBB\n")
                                                             << "AAAAAA BBBBBB" << true;
}

void RecentListTest::read()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, colours);
    QFETCH(bool, readable);

    const RecentList::Reading reading =
        RecentList::read(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(codes(reading.colours), colours);
    QCOMPARE(reading.readable, readable);
}

void RecentListTest::addPutsFirstWithoutRepeats()
{
    std::vector<Colour::Rgb> colours{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    RecentList::add(colours, {4, 4, 4});
    QCOMPARE(codes(colours), "040404 010101 020202 030303");
    // A colour already listed moves to the front and the others keep their order; adding the front
    // one again changes nothing.
    RecentList::add(colours, {2, 2, 2});
    QCOMPARE(codes(colours), "020202 040404 010101 030303");
    RecentList::add(colours, {2, 2, 2});
    QCOMPARE(codes(colours), "020202 040404 010101 030303");
}

void RecentListTest::keepsAtMostCapacity()
{
    std::vector<Colour::Rgb> colours = greys(int(RecentList::capacity));
    RecentList::add(colours, {255, 0, 0});
    QCOMPARE(colours.size(), RecentList::capacity);
    QCOMPARE(colours.front(), (Colour::Rgb{255, 0, 0}));
    // The list held greys 0 to 31, so the new colour pushes out 31 and 30 becomes the last. This
    // number follows from a capacity of 32.
    QCOMPARE(colours.back(), (Colour::Rgb{30, 30, 30}));

    // Of 40 codes the first ones are kept, which are the newest in a list written newest first.
    std::string text;
    for (const Colour::Rgb &colour : greys(40))
        text += Colour::webCode(colour) + '\n';
    QCOMPARE(RecentList::read(text).colours, greys(int(RecentList::capacity)));
}

void RecentListTest::writesWhatItReads()
{
    // 10, 11, 12 shows the zero padding and the capitals: 0A0B0C.
    const std::vector<Colour::Rgb> colours{{255, 128, 0}, {0, 0, 0}, {10, 11, 12}};
    const std::string text = RecentList::write(colours);
    QCOMPARE(QString::fromStdString(text), "FF8000\n000000\n0A0B0C\n");
    QCOMPARE(RecentList::read(text).colours, colours);
}

QTEST_APPLESS_MAIN(RecentListTest)
#include "tst_recentlist.moc"
