/*
 * Checks which of two languages is picked from four environment settings, and which from a single
 * language tag. Each _data() method fills a table, and QTest runs the test of the same name once
 * for each row, fetching the columns by name. Results are compared as a bool, Russian or not.
 * Together the rows fix the precedence: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
 */
#include "core/languagechoice.h"

#include <QTest>

// Which language TINTORA speaks: Russian where none is set or Russian is asked for, else English.
class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void forEnvironment_data();
    void forEnvironment();
    void forUiLanguage_data();
    void forUiLanguage();
};

void LanguageChoiceTest::forEnvironment_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("russian");

    // Stands for a variable with nothing in it: forEnvironment() turns it into an empty
    // std::string, so unset and empty are one case here.
    const QByteArray none;
    QTest::newRow("nothing") << none << none << none << none << true;
    QTest::newRow("LANG=C") << none << none << none << QByteArray("C") << true;
    QTest::newRow("LANG=C.UTF-8") << none << none << none << QByteArray("C.UTF-8") << true;
    QTest::newRow("LANG=POSIX") << none << none << none << QByteArray("POSIX") << true;
    QTest::newRow("LANG=ru") << none << none << none << QByteArray("ru_RU.UTF-8") << true;
    QTest::newRow("LANG=de") << none << none << none << QByteArray("de_DE.UTF-8") << false;
    QTest::newRow("LC_ALL=C over LANG=de")
        << none << QByteArray("C") << none << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_MESSAGES=C over LANG=de")
        << none << none << QByteArray("C") << QByteArray("de_DE.UTF-8") << true;
    // The first filled locale variable decides alone: LC_ALL asks for German, so the answer is
    // English although LC_MESSAGES asks for Russian.
    QTest::newRow("LC_ALL=de over LC_MESSAGES=ru")
        << none << QByteArray("de_DE.UTF-8") << QByteArray("ru_RU.UTF-8") << none << false;
    QTest::newRow("LC_MESSAGES=de over LANG=C")
        << none << none << QByteArray("de_DE.UTF-8") << QByteArray("C") << false;
    QTest::newRow("LANGUAGE=en with LANG=ru")
        << QByteArray("en") << none << none << QByteArray("ru_RU.UTF-8") << false;
    // LANGUAGE counts even where LANG is C, which by itself would give Russian.
    QTest::newRow("LANGUAGE=en with LANG=C")
        << QByteArray("en") << none << none << QByteArray("C") << false;
    QTest::newRow("LANGUAGE=ru with LANG=de")
        << QByteArray("ru") << none << none << QByteArray("de_DE.UTF-8") << true;
    // gettext's list: the first language TINTORA has.
    QTest::newRow("uk:ru") << QByteArray("uk:ru") << none << none << QByteArray("uk_UA.UTF-8")
                           << true;
    QTest::newRow("de:ru") << QByteArray("de:ru") << none << none << none << true;
    QTest::newRow("be:ru:en") << QByteArray("be:ru:en") << none << none << none << true;
    // de is passed over, en_GB matches English, and the ru after it is not reached.
    QTest::newRow("de:en_GB:ru") << QByteArray("de:en_GB:ru") << none << none << none << false;
    QTest::newRow("empty entries") << QByteArray("::ru_UA:") << none << none << none << true;
    // A filled list without a known language ends in English. LANG is not asked, or ru_RU would
    // make this row true.
    QTest::newRow("only others") << QByteArray("de:uk") << none << none << QByteArray("ru_RU")
                                 << false;
    // rue is a language code of its own, so the code has to be compared whole: a test for the
    // prefix ru would answer Russian.
    QTest::newRow("rue, not Russian") << QByteArray("rue:en") << none << none << none << false;
    // C in the list asks for the texts as written, as LANG=C does.
    QTest::newRow("LANGUAGE=C") << QByteArray("C") << none << none << QByteArray("de_DE.UTF-8")
                                << true;
    QTest::newRow("de:C:en") << QByteArray("de:C:en") << none << none << none << true;
}

void LanguageChoiceTest::forEnvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, russian);
    // The braces fill the argument by position. All four are strings, so a changed order would
    // still compile and only the rows would show it.
    QCOMPARE(Language::forEnvironment({language.toStdString(), lcAll.toStdString(),
                                       lcMessages.toStdString(), lang.toStdString()}) ==
                 Language::Language::Russian,
             russian);
}

void LanguageChoiceTest::forUiLanguage_data()
{
    QTest::addColumn<QByteArray>("uiLanguage");
    QTest::addColumn<bool>("russian");

    QTest::newRow("none") << QByteArray() << true;
    QTest::newRow("ru") << QByteArray("ru") << true;
    QTest::newRow("ru-RU") << QByteArray("ru-RU") << true;
    // A hyphen and an underscore both end the language part, and the region after them does not
    // change the answer.
    QTest::newRow("ru_UA") << QByteArray("ru_UA") << true;
    QTest::newRow("en-US") << QByteArray("en-US") << false;
    QTest::newRow("de-DE") << QByteArray("de-DE") << false;
    QTest::newRow("uk-UA") << QByteArray("uk-UA") << false;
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
