#pragma once

#include <QAbstractSpinBox>

class ClickableLineEdit;

// A numeric field that keeps whatever the user typed or pasted, like a classic spin edit:
// its value is read from the text each time, writes clamp into the range, and a change of
// the text, by the user or the program, is reported by changed(). A write that leaves the
// text as it was reports nothing.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ value WRITE setValue)
    // The names under which assistive technology reads a spin box's range.
    Q_PROPERTY(int minimum READ minValue)
    Q_PROPERTY(int maximum READ maxValue)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int minValue() const { return m_minValue; }
    void setMinValue(int minValue) { m_minValue = minValue; }
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int maxValue) { m_maxValue = maxValue; }

    // The integer in the text; minValue when the text holds none.
    int value() const;
    void setValue(int value);

    void stepBy(int steps) override;

signals:
    void changed();
    void clicked();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool refusesTyping(const QString &typed) const;
    void announceValue();

    int m_minValue = 0;
    int m_maxValue = 100;
};
