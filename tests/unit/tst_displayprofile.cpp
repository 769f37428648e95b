/*
 * Checks the conversion of a monitor's device colours to sRGB through ICC profiles, and the
 * refusal of bytes that hold no usable monitor profile. Rows pair a profile's file name with a
 * device colour and the expected result; each run loads the profile anew, converts the colour and
 * compares web codes. Without the installed profiles the first step skips the whole class.
 */
#include "picking/displayprofile.h"

#include <QFile>
#include <QTest>

// Lets Rgb be stored in a QVariant, which QTest needs for a data column of this type.
Q_DECLARE_METATYPE(Colour::Rgb)

namespace {

const QString profilesDir = QStringLiteral(PROFILES_DIR);

// A file that cannot be opened gives an empty array, so in toSrgb() it shows up as a missing
// profile, not as a read error.
QByteArray profileBytes(const QString &name)
{
    QFile file(profilesDir + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<DisplayProfile> profileFrom(const QByteArray &bytes)
{
    // Passes a view of the bytes, not a copy. toSrgb() hands in a temporary array that is gone
    // before the profile is used, so the profile may not keep the view.
    return DisplayProfile::fromIcc({bytes.constData(), std::size_t(bytes.size())});
}

QByteArray codeOf(const Colour::Rgb &colour)
{
    return QByteArray::fromStdString(Colour::webCode(colour));
}

} // namespace

class DisplayProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toSrgb_data();
    void toSrgb();
    void unreadableProfile_data();
    void unreadableProfile();
};

void DisplayProfileTest::initTestCase()
{
    if (!QFile::exists(profilesDir + QStringLiteral("/sRGB.icc")))
        QSKIP("needs colord's test profiles (Debian's colord-data)");
}

// Against transicc's conversions, from fixtures/make-profile-fixtures.sh.
void DisplayProfileTest::toSrgb_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<Colour::Rgb>("device");
    QTest::addColumn<Colour::Rgb>("srgb");

    QFile fixtures(QStringLiteral(FIXTURES_DIR "/display-profiles.tsv"));
    QVERIFY(fixtures.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!fixtures.atEnd()) {
        const QList<QByteArray> fields = fixtures.readLine().trimmed().split('\t');
        // One name, then three channels for each of the two colours. A blank line splits into a
        // single field and stops the loading here.
        QCOMPARE(fields.size(), 7);
        const Colour::Rgb device{fields[1].toInt(), fields[2].toInt(), fields[3].toInt()};
        const Colour::Rgb srgb{fields[4].toInt(), fields[5].toInt(), fields[6].toInt()};
        QTest::addRow("%s %s", fields[0].constData(), codeOf(device).constData())
            << QString::fromLatin1(fields[0]) << device << srgb;
    }
    // sRGB's own profile changes nothing.
    for (const Colour::Rgb colour : {Colour::Rgb{0, 0, 0}, Colour::Rgb{18, 52, 86},
                                     Colour::Rgb{255, 128, 0}, Colour::Rgb{255, 255, 255}})
        QTest::addRow("sRGB.icc %s", codeOf(colour).constData())
            << QStringLiteral("sRGB.icc") << colour << colour;
}

void DisplayProfileTest::toSrgb()
{
    QFETCH(QString, profile);
    QFETCH(Colour::Rgb, device);
    QFETCH(Colour::Rgb, srgb);

    const std::optional<DisplayProfile> display = profileFrom(profileBytes(profile));
    QVERIFY(display);
    QCOMPARE(codeOf(display->toSrgb(device)), codeOf(srgb));
}

void DisplayProfileTest::unreadableProfile_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not a profile") << QByteArray("not a colour profile, only some text");
    // 128 bytes is the length of an ICC header, so the tag table and all the colour data are cut
    // off.
    QTest::newRow("header only") << profileBytes(QStringLiteral("AdobeRGB1998.icc")).left(128);
    // A profile, but of named colours in Lab, not of a monitor's RGB.
    QTest::newRow("named colours") << profileBytes(QStringLiteral("Crayons.icc"));
}

void DisplayProfileTest::unreadableProfile()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!profileFrom(bytes));
}

QTEST_APPLESS_MAIN(DisplayProfileTest)
#include "tst_displayprofile.moc"
