// The cost of one colour change as the user makes it, repaint included: a slider step and a
// typed digit. Run with -callgrind for instruction counts that do not drift with machine load.
#include "Unit1.h"
#include "shell/startup.h"
#include "controls/spinedit.h"
#include "controls/trackbar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Qt Test runs initTestCase before the benchmarks and cleanupTestCase after them, so both
// benchmarks work on the same shown form.
class UpdateBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sliderStep();
    void typedDigit();

private:
    std::unique_ptr<TForm1> m_form;
};

void UpdateBench::initTestCase()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void UpdateBench::cleanupTestCase()
{
    m_form.reset();
}

void UpdateBench::sliderStep()
{
    auto *slider = m_form->findChild<TrackBar *>("TrackBar2");
    auto *field = m_form->findChild<SpinEdit *>("SpinEdit2");
    slider->setFocus();
    // The direction outlives one pass of the benchmark body. It turns round at either end, where
    // another step the same way would leave the value unchanged and measure no update.
    Qt::Key step = Qt::Key_Right;
    QBENCHMARK {
        if (slider->value() == slider->maximum())
            step = Qt::Key_Left;
        else if (slider->value() == slider->minimum())
            step = Qt::Key_Right;
        QTest::keyClick(slider, step);
        QCoreApplication::processEvents();
    }
    // The paired field must have followed the slider, which shows that the steps reached the rest
    // of the form.
    QCOMPARE(field->value(), slider->value());
}

void UpdateBench::typedDigit()
{
    auto *field = m_form->findChild<SpinEdit *>("SpinEdit1");
    auto *text = field->findChild<QLineEdit *>();
    field->setFocus();
    // The digit cycles through 1 to 9, since 9 % 9 + 1 is 1 again. Two passes in a row never type
    // the same one, so each replaces the selected text with a different value.
    int digit = 0;
    QBENCHMARK {
        text->selectAll();
        digit = digit % 9 + 1;
        QTest::keyClick(field, char('0' + digit));
        QCoreApplication::processEvents();
    }
    QCOMPARE(field->text(), QString::number(digit));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setUp(app);
    UpdateBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_update.moc"
