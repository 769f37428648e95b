/*
 * Checks two decisions: whether the locale variables leave the language unset, and whether a UI
 * language tag means Russian. The first takes four values in order of precedence, LANGUAGE,
 * LC_ALL, LC_MESSAGES, LANG, and the first that is not empty decides. The second looks at the tag
 * alone. Rows pass the values as arguments and do not change the environment of the test run.
 */
#include "core/languagechoice.h"

#include <QTest>

// Which language TINTORA speaks: Russian where none is set or Russian is asked for, else English.
class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void noLanguageSet_data();
    void noLanguageSet();
    void forUiLanguage_data();
    void forUiLanguage();
};

void LanguageChoiceTest::noLanguageSet_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("unset");

    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                             << true;
    // C and POSIX, with or without a charset, name no language, so they count as unset just as an
    // empty value does.
    QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C")
                            << true;
    QTest::newRow("LANG=C.UTF-8") << QByteArray() << QByteArray() << QByteArray()
                                  << QByteArray("C.UTF-8") << true;
    QTest::newRow("LANG=POSIX") << QByteArray() << QByteArray() << QByteArray()
                                << QByteArray("POSIX") << true;
    QTest::newRow("LANG=de") << QByteArray() << QByteArray() << QByteArray()
                             << QByteArray("de_DE.UTF-8") << false;
    // LC_ALL outranks LANG: its C decides, and the German below it does not count.
    QTest::newRow("LC_ALL=C over LANG=de")
        << QByteArray() << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_MESSAGES=C over LANG=de")
        << QByteArray() << QByteArray() << QByteArray("C") << QByteArray("de_DE.UTF-8") << true;
    // The reverse: ru in LC_ALL settles it before the C in LC_MESSAGES. False means only that some
    // language is set, whichever it is.
    QTest::newRow("LC_ALL=ru over LC_MESSAGES=C")
        << QByteArray() << QByteArray("ru_RU.UTF-8") << QByteArray("C") << QByteArray() << false;
    QTest::newRow("LC_MESSAGES=de over LANG=C")
        << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("C") << false;
    QTest::newRow("LANGUAGE alone")
        << QByteArray("en") << QByteArray() << QByteArray() << QByteArray() << false;
    // LANGUAGE counts even beside LANG=C, where gettext itself would ignore it.
    QTest::newRow("LANGUAGE with LANG=C")
        << QByteArray("en") << QByteArray() << QByteArray() << QByteArray("C") << false;
}

void LanguageChoiceTest::noLanguageSet()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, unset);
    // The braces fill the argument by position. All four values are text, so a swapped pair would
    // still compile but change the precedence.
    QCOMPARE(Language::noLanguageSet({language.toStdString(), lcAll.toStdString(),
                                      lcMessages.toStdString(), lang.toStdString()}),
             unset);
}

void LanguageChoiceTest::forUiLanguage_data()
{
    QTest::addColumn<QByteArray>("uiLanguage");
    QTest::addColumn<bool>("russian");

    QTest::newRow("none") << QByteArray() << true;
    QTest::newRow("ru") << QByteArray("ru") << true;
    QTest::newRow("ru-RU") << QByteArray("ru-RU") << true;
    // Hyphen and underscore both end the language part, and the region does not matter: ru_UA is
    // Russian, uk-UA is not.
    QTest::newRow("ru_UA") << QByteArray("ru_UA") << true;
    QTest::newRow("en-US") << QByteArray("en-US") << false;
    QTest::newRow("de-DE") << QByteArray("de-DE") << false;
    QTest::newRow("uk-UA") << QByteArray("uk-UA") << false;
    // The language part has to match whole: rue begins with ru but is a different language.
    QTest::newRow("rue, not Russian") << QByteArray("rue") << false;
}

void LanguageChoiceTest::forUiLanguage()
{
    QFETCH(QByteArray, uiLanguage);
    QFETCH(bool, russian);
    QCOMPARE(Language::forUiLanguage(uiLanguage.toStdString()) == Language::Language::Russian,
             russian);
}

QTEST_APPLESS_MAIN(LanguageChoiceTest)
#include "tst_languagechoice.moc"
