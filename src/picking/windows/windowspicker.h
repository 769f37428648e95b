#pragma once

#include "picking/picker.h"

#include <QImage>
#include <QPoint>
#include <QTimer>

#include <memory>

class Loupe;

// Picking on Windows: while a pick lasts, low-level mouse and keyboard hooks take every click
// and key of the desktop, as a grab does on X11, and a loupe follows the pointer. The pointer and
// the screen are read in physical pixels (the program is per-monitor DPI aware), so that every
// pixel of every monitor is reachable whatever its scale.
class WindowsPicker : public Picker
{
    Q_OBJECT

public:
    explicit WindowsPicker(QObject *parent = nullptr);
    ~WindowsPicker() override;

    void start() override;

    // From the hooks, on the program's own thread; true where the event is the pick's alone.
    bool mouseEvent(unsigned message, const QPoint &at);
    bool keyEvent(unsigned message, unsigned virtualKey);

private:
    void closePopups();
    void warpBy(int dx, int dy);
    void follow(const QPoint &pointer);
    void showAroundPointer();
    void takeAt(const QPoint &pointer);
    void take();
    void cancel();
    void stop();

    std::unique_ptr<Loupe> m_loupe;
    void *m_mouseHook = nullptr;
    void *m_keyboardHook = nullptr;
    QPoint m_pointer;
    QTimer m_repaintWait;
    QTimer m_refresh;
    bool m_takeWhenRepainted = false;
    QPoint m_takeAt;
    unsigned m_pressedButton = 0;
    QPoint m_pressedAt;
};
