/*
 * Compares the palette writers' output with expected text or bytes, for the text formats and for
 * binary ASE. One shared list of three colours feeds most of the tests, chosen so that two of them
 * have the same nearest name. ASE is checked twice: AseReader walks through the structure field by
 * field, and a small palette is compared byte for byte, which does not depend on that reader.
 * Further rows follow the palette's name from UTF-8 to UTF-16, broken input included.
 */
#include "colour/palettewriters.h"

#include <QTest>

#include <cstring>

namespace {

// The first is coral itself, the second is 123456, nearest to midnightblue, and the third is one
// step of blue from coral, so the name coral comes up twice.
const std::vector<Colour::Rgb> colours{{255, 127, 80}, {18, 52, 86}, {255, 127, 81}};

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A reader of the swatches' layout as Adobe Swatch Exchange 1.0 has it, big-endian throughout.
class AseReader
{
public:
    // Keeps a reference, not a copy: the string has to outlive the reader, so a temporary must not
    // be passed.
    explicit AseReader(const std::string &bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at == m_bytes.size(); }
    std::size_t at() const { return m_at; }

    unsigned uint16()
    {
        // at() throws past the end, so a file that is too short fails the test instead of being
        // read beyond its bytes. The unsigned casts keep bytes from 0x80 up from turning negative.
        const auto high = static_cast<unsigned char>(m_bytes.at(m_at));
        const auto low = static_cast<unsigned char>(m_bytes.at(m_at + 1));
        m_at += 2;
        return high << 8 | low;
    }
    unsigned uint32()
    {
        // The high half is read in a statement of its own. C++ does not fix which operand of | is
        // evaluated first, so two reads in one expression could swap the halves.
        const unsigned high = uint16();
        return high << 16 | uint16();
    }
    float float32()
    {
        const std::uint32_t bits = uint32();
        float value = 0;
        // Copies the bits instead of casting the pointer, which the aliasing rules forbid. It
        // relies on a 32-bit float in the same format as the file's.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string ascii(std::size_t count)
    {
        const std::string text = m_bytes.substr(m_at, count);
        m_at += count;
        return text;
    }
    // Its length in UTF-16 units with the closing zero, then the units.
    std::u16string name()
    {
        const unsigned length = uint16();
        std::u16string units;
        for (unsigned i = 0; i < length; ++i)
            units += char16_t(uint16());
        // The count includes the zero: TINTORA is stored as 8 units. Even an empty name has one,
        // so a count of 0 is an error too.
        if (units.empty() || units.back() != 0)
            throw std::runtime_error("a name without its closing zero");
        units.pop_back();
        return units;
    }

private:
    const std::string &m_bytes;
    std::size_t m_at = 0;
};

} // namespace

class PaletteWritersTest : public QObject
{
    Q_OBJECT

private slots:
    void formatNamed();
    void gpl();
    void css();
    void scss();
    void tailwind();
    void json();
    void aseLayout();
    void aseBytes();
    void aseNames_data();
    void aseNames();
    void empty();
};

void PaletteWritersTest::formatNamed()
{
    for (const char *name : {"gpl", "ase", "css", "scss", "tailwind", "json"})
        QVERIFY2(Palette::formatNamed(name), name);
    // Names match exactly, in lower case and without blanks.
    for (const char *name : {"", "GPL", "aco", "gpl "})
        QVERIFY2(!Palette::formatNamed(name), name);
}

// A name on one line: its line break and tab become spaces.
void PaletteWritersTest::gpl()
{
    // Channels are padded to three places to keep the columns in line. A name may occur twice
    // here, unlike in tailwind().
    QCOMPARE(bytesOf(Palette::gpl(colours, "Мои\nцвета\t1")),
             QByteArray("GIMP Palette\n"
                        "Name: Мои цвета 1\n"
                        "Columns: 8\n"
                        "#\n"
                        "255 127  80\tcoral\n"
                        " 18  52  86\tmidnightblue\n"
                        "255 127  81\tcoral\n"));
}

// A comment's end inside the name would end the comment early.
void PaletteWritersTest::css()
{
    // A space goes between the star and the slash, so the name stays readable but can no longer
    // close the comment.
    QCOMPARE(bytesOf(Palette::css(colours, "a */ b\n*/")), QByteArray("/* a * / b * / */\n"
                                                                      ":root {\n"
                                                                      "  --colour-1: #FF7F50;\n"
                                                                      "  --colour-2: #123456;\n"
                                                                      "  --colour-3: #FF7F51;\n"
                                                                      "}\n"));
}

void PaletteWritersTest::scss()
{
    // A // comment ends with its line, so a line break in the name would leave the rest of it to
    // be read as code.
    QCOMPARE(bytesOf(Palette::scss(colours, "two\nlines")), QByteArray("// two lines\n"
                                                                       "$colour-1: #FF7F50;\n"
                                                                       "$colour-2: #123456;\n"
                                                                       "$colour-3: #FF7F51;\n"));
}

// A second colour nearest to one name gets the name with -2.
void PaletteWritersTest::tailwind()
{
    // Tailwind takes theme colours from variables that begin with --color-, hence the other
    // spelling than in css(). The names must differ, as a second --color-coral would replace the
    // first.
    QCOMPARE(bytesOf(Palette::tailwind(colours, "TINTORA")),
             QByteArray("/* TINTORA */\n"
                        "@theme {\n"
                        "  --color-coral: #FF7F50;\n"
                        "  --color-midnightblue: #123456;\n"
                        "  --color-coral-2: #FF7F51;\n"
                        "}\n"));
}

void PaletteWritersTest::json()
{
    // Each colour is an object of its own, so coral can repeat without a suffix. The last entry
    // has no comma, which JSON would not allow.
    QCOMPARE(bytesOf(Palette::json(colours)),
             QByteArray("[\n"
                        "  {\"code\": \"FF7F50\", \"name\": \"coral\"},\n"
                        "  {\"code\": \"123456\", \"name\": \"midnightblue\"},\n"
                        "  {\"code\": \"FF7F51\", \"name\": \"coral\"}\n"
                        "]\n"));
}

// The file's header, then a group named by the palette holding one global RGB colour a block,
// each block's length the bytes after it.
void PaletteWritersTest::aseLayout()
{
    const std::string bytes = Palette::ase(colours, "TINTORA");
    AseReader reader(bytes);
    QCOMPARE(reader.ascii(4), std::string("ASEF"));
    QCOMPARE(reader.uint16(), 1u);
    QCOMPARE(reader.uint16(), 0u);
    // Five blocks: the group's start, three colours and the group's end.
    QCOMPARE(reader.uint32(), 5u);

    QCOMPARE(reader.uint16(), 0xC001u);
    const unsigned groupLength = reader.uint32();
    const std::size_t groupStart = reader.at();
    QCOMPARE(reader.name(), std::u16string(u"TINTORA"));
    // The group's length covers its name alone: 2 bytes of count and 8 units of 2 bytes, 18 in
    // all. The colours follow as blocks of their own, outside that length.
    QCOMPARE(reader.at() - groupStart, std::size_t(groupLength));

    for (const Colour::Rgb &colour : colours) {
        QCOMPARE(reader.uint16(), 0x0001u);
        const unsigned length = reader.uint32();
        const std::size_t start = reader.at();
        const std::string code = '#' + Colour::webCode(colour);
        // The code is plain ASCII, so each char widens to one UTF-16 unit of the same value.
        QCOMPARE(reader.name(), std::u16string(code.begin(), code.end()));
        QCOMPARE(reader.ascii(4), std::string("RGB "));
        QCOMPARE(reader.float32(), colour.red / 255.0f);
        QCOMPARE(reader.float32(), colour.green / 255.0f);
        QCOMPARE(reader.float32(), colour.blue / 255.0f);
        QCOMPARE(reader.uint16(), 0u); // global
        // For a code such as #FF7F50 this is 2 + 16 bytes of name, 4 of colour model, 12 of
        // channels and 2 of type: 36.
        QCOMPARE(reader.at() - start, std::size_t(length));
    }
    QCOMPARE(reader.uint16(), 0xC002u);
    QCOMPARE(reader.uint32(), 0u);
    QVERIFY(reader.atEnd());
}

// One colour, byte for byte: 1.0f is 3F800000, 0.5f 3F000000.
void PaletteWritersTest::aseBytes()
{
    // The lengths can be followed by hand: 00000006 is the count, P and the zero at 2 bytes each,
    // and 00000024 is the 36 bytes of a colour block.
    const QByteArray expected = QByteArray::fromHex("41534546"
                                                    "0001"
                                                    "0000"
                                                    "00000003"
                                                    "c001"
                                                    "00000006"
                                                    "0002"
                                                    "0050"
                                                    "0000"
                                                    "0001"
                                                    "00000024"
                                                    "0008"
                                                    "0023004600460030003000300030"
                                                    "0000"
                                                    "52474220"
                                                    "3f800000"
                                                    "00000000"
                                                    "00000000"
                                                    "0000"
                                                    "c002"
                                                    "00000000");
    QCOMPARE(bytesOf(Palette::ase({{255, 0, 0}}, "P")), expected);
}

// The palette's name in UTF-16: beyond the first plane as a surrogate pair, a byte that belongs
// to no character as U+FFFD.
void PaletteWritersTest::aseNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("read");

    QTest::newRow("Cyrillic") << QByteArray("Палитра") << QStringLiteral("Палитра");
    // The character is U+1F3A8, stored as the units D83C DFA8, so the name's count must go by
    // units and not by characters.
    QTest::newRow("beyond the first plane")
        << QByteArray("a\xF0\x9F\x8E\xA8") << QStringLiteral("a🎨");
    // The literal is split because a hex escape takes in all the hex digits after it, and b is
    // one.
    QTest::newRow("a stray byte") << QByteArray("a\xFF"
                                                "b")
                                  << QStringLiteral("a\uFFFDb");
    QTest::newRow("a cut character") << QByteArray("a\xD0") << QStringLiteral("a\uFFFD");
    // Neither byte can stand in valid UTF-8, so each is replaced by itself; the slash they would
    // spell must not appear.
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("\uFFFD\uFFFD");
    // These bytes would decode to U+D800, half a surrogate pair, which UTF-8 does not allow; again
    // there is one U+FFFD for each byte.
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80")
                                 << QStringLiteral("\uFFFD\uFFFD\uFFFD");
}

void PaletteWritersTest::aseNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, read);
    const std::string bytes = Palette::ase({}, name.toStdString());
    AseReader reader(bytes);
    // Skips to the group's name: signature, two version numbers and block count make 12 bytes,
    // then the block's type and length 6 more.
    reader.ascii(4 + 2 + 2 + 4 + 2 + 4);
    QCOMPARE(QString::fromStdU16String(reader.name()), read);
}

void PaletteWritersTest::empty()
{
    QCOMPARE(bytesOf(Palette::json({})), QByteArray("[]\n"));
    QCOMPARE(bytesOf(Palette::css({}, "x")), QByteArray("/* x */\n:root {\n}\n"));
    // 12 bytes of header, 6 for the group's type and length, 6 for the name x with its count and
    // zero, and 6 for the group's end. A palette without colours still has its group.
    QCOMPARE(Palette::ase({}, "x").size(), std::size_t(12 + 6 + 6 + 6));
}

QTEST_APPLESS_MAIN(PaletteWritersTest)
#include "tst_palettewriters.moc"
