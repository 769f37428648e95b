#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// How assistive technology sees the program's line edits (the code field and the fields of the
// spin edits): as Qt's own line edits, but with their text as one run of text attributes. Qt
// reports each offset's run as empty (it starts and ends at the offset), and Orca, joining the
// runs to speak a line, then ends the line one character short ("0D000" for "0D0000").
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *lineEdit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QLineEdit *lineEdit() const;
};
