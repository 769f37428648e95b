#include "spinedit.h"

#include "clickablelineedit.h"
#include "core/fieldtext.h"
#include "skin/lateactivation.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    auto *edit = new ClickableLineEdit(this);
    setLineEdit(edit);
    connect(edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(edit, &QLineEdit::textChanged, this, &SpinEdit::announceValue);
    connect(edit, &ClickableLineEdit::clicked, this, &SpinEdit::clicked);
}

int SpinEdit::value() const
{
    return FieldText::readValue(text().toStdString(), m_minValue);
}

void SpinEdit::setValue(int value)
{
    const QString newText = QString::number(FieldText::clampValue(value, m_minValue, m_maxValue));
    if (newText != text())
        lineEdit()->setText(newText);
}

void SpinEdit::stepBy(int steps)
{
    setValue(
        FieldText::clampValue(static_cast<long long>(value()) + steps, m_minValue, m_maxValue));
}

// A screen reader following the focus speaks the new value.
void SpinEdit::announceValue()
{
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
}

// Every text is kept as typed; the value is read from it when needed.
QValidator::State SpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const int current = value();
    StepEnabled enabled = StepNone;
    // Off the limit, a step also brings a value from outside the range back into it.
    if (current != m_maxValue)
        enabled |= StepUpEnabled;
    if (current != m_minValue)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        return;
    default:
        break;
    }
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && refusesTyping(event->text())) {
        QApplication::beep();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// Typing takes digits, signs and the decimal separator; control keys pass.
bool SpinEdit::refusesTyping(const QString &typed) const
{
    const QString separator = locale().decimalPoint();
    for (const QChar c : typed) {
        const bool accepted = !c.isPrint() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
                              separator.contains(c);
        if (!accepted)
            return true;
    }
    return false;
}

// A click selects through the clicked() handler; a context menu must keep the selection, and so
// must the activation of a window that was never left, made for a key it was given.
void SpinEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool typingOn = reason == Qt::ActiveWindowFocusReason && LateActivation::forKey();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && !typingOn)
        selectAll();
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    const int current = value();
    if (FieldText::clampValue(current, m_minValue, m_maxValue) != current)
        setValue(current);
    QAbstractSpinBox::focusOutEvent(event);
}
