/*
 * Answers assistive technology's questions about a line edit by asking the widget each time, so no
 * copy of its text, selection or cursor can grow stale. QAccessibleWidget supplies the general
 * part, and interface_cast() hands out this same object as the text interface. Offsets are
 * positions in the edit's text, with the end offset not included, while points and rectangles are
 * in screen coordinates.
 */
#include "lineeditaccessible.h"

#include <QLineEdit>
#include <QStyle>

LineEditAccessible::LineEditAccessible(QLineEdit *lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the text interface must come before the pointer becomes void: with two base
    // classes, that part lies at another address than the object's start.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags are set from the same question, so they never contradict each other.
    state.readOnly = lineEdit()->isReadOnly();
    state.editable = !lineEdit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const
{
    // The content is given as the value; names and descriptions still come from the base class.
    if (kind == QAccessible::Value)
        return lineEdit()->text();
    return QAccessibleWidget::text(kind);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0. For another number, or with nothing
    // selected, both offsets stay 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// With room for one selection, adding replaces the one there is.
void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 2 to 5 become a start of 2 and a length of 3.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // The second argument is a length too: offsets 2 to 5 give the three characters at 2, 3 and 4.
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(lineEdit()->text().size());
}

// The line edit keeps where it draws its text to itself; the fields' text is never longer than
// they are, so it is never scrolled and sits where its alignment puts it in the contents, give or
// take the line edit's own small inner margin.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = lineEdit()->text();
    // The place after the last character has no rectangle, nor does an offset out of range; this
    // also keeps text.at() within bounds.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(lineEdit()->font());
    const QRect contents = lineEdit()->contentsRect().marginsRemoved(lineEdit()->textMargins());
    // The box of the whole text, placed in the contents by alignment and layout direction.
    const QRect whole =
        QStyle::alignedRect(lineEdit()->layoutDirection(), lineEdit()->alignment(),
                            QSize(metrics.horizontalAdvance(text), metrics.height()), contents);
    // The text before the character gives its left edge: at offset 2, the width of the first two
    // characters is added.
    const QRect character(whole.left() + metrics.horizontalAdvance(text.left(offset)), whole.top(),
                          metrics.horizontalAdvance(text.at(offset)), whole.height());
    // The box was reckoned in the widget's coordinates, while callers expect the screen's.
    return character.translated(lineEdit()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    // The reverse of the step above: the screen point is brought into the widget before it is
    // looked up.
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The edit scrolls to keep its cursor in view. Going to the end first and the start last
    // leaves the start visible, even where the whole range does not fit. The cursor stays at
    // startIndex.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

// A line edit has no text attributes: its whole text is one run.
QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Whatever the offset, the run is the whole text: for "0D0000" it is 0 to 6, so a reader that
    // joins runs gets the last character too.
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
