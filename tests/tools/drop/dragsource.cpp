// Another program to drag from, for the drop tests. Its window title always says what it holds,
// so a test reads it with the window manager's tools:
//   dragsource text TEXT          a text editor holding TEXT, all of it selected: Qt's own text
//                                 drag, which offers Copy and Move and proposes Move
//   dragsource colour NAME        a patch of that colour, dragged as Qt drags colours; after
//                                 each drag the title names the action the target took:
//                                 "dragsource: copy", "move" or "ignore"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString actionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return QStringLiteral("copy");
    case Qt::MoveAction:
        return QStringLiteral("move");
    default:
        return QStringLiteral("ignore");
    }
}

// A patch of a colour, dragged as Qt drags colours (application/x-color), offering Copy only.
class ColourPatch : public QLabel
{
public:
    explicit ColourPatch(const QString &name) : m_colour(QColor::fromString(name))
    {
        setText(name);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { m_pressed = true; }
    void mouseReleaseEvent(QMouseEvent *) override { m_pressed = false; }
    void mouseMoveEvent(QMouseEvent *) override
    {
        if (!m_pressed)
            return;
        m_pressed = false;
        auto *data = new QMimeData;
        data->setColorData(m_colour);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction taken = drag->exec(Qt::CopyAction);
        window()->setWindowTitle(QStringLiteral("dragsource: ") + actionName(taken));
    }

private:
    QColor m_colour;
    bool m_pressed = false;
};

QWidget *textEditor(const QString &text, QWidget *window)
{
    auto *editor = new QTextEdit;
    editor->setMinimumHeight(0);
    const auto showText = [editor, window] {
        window->setWindowTitle(QStringLiteral("dragsource: ") + editor->toPlainText());
    };
    QObject::connect(editor, &QTextEdit::textChanged, window, showText);
    editor->setPlainText(text);
    // In the middle, where the test presses to start the drag.
    editor->selectAll();
    editor->setAlignment(Qt::AlignCenter);
    return editor;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString &mode = arguments[1];

    QWidget window;
    window.setWindowTitle(QStringLiteral("dragsource"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    if (mode == QLatin1String("text")) {
        layout->addWidget(textEditor(arguments[2], &window));
    } else if (mode == QLatin1String("colour")) {
        layout->addWidget(new ColourPatch(arguments[2]));
    } else {
        return 2;
    }
    // Without a frame, so that the window manager's tools give its place exactly.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(240, 34);
    window.move(40, 40);
    window.show();
    return app.exec();
}
