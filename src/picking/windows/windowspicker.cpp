#include "windowspicker.h"

#include "picking/loupefollower.h"
#include "windowsscreen.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <windows.h>

namespace {

// Hooks are the whole desktop's: one pick at a time has them, and ColourPicker runs one at a time.
WindowsPicker *hooksOwner = nullptr;

LRESULT CALLBACK mouseHook(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION && hooksOwner) {
        const auto *event = reinterpret_cast<const MSLLHOOKSTRUCT *>(data);
        const int wheelDelta = short(HIWORD(event->mouseData));
        if (hooksOwner->mouseEvent(unsigned(message), QPoint(event->pt.x, event->pt.y), wheelDelta))
            return 1;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK keyboardHook(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION && hooksOwner) {
        const auto *event = reinterpret_cast<const KBDLLHOOKSTRUCT *>(data);
        if (hooksOwner->keyEvent(unsigned(message), unsigned(event->vkCode)))
            return 1;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

} // namespace

WindowsPicker::WindowsPicker(bool applyProfiles, QObject *parent)
    : Picker(parent), m_applyProfiles(applyProfiles), m_screen(std::make_unique<WindowsScreen>()),
      m_follower(std::make_unique<LoupeFollower>(*m_screen))
{
    m_follower->endPickOf(this, [this] { stop(); });
}

WindowsPicker::~WindowsPicker()
{
    stop();
}

void WindowsPicker::start()
{
    closePopups();
    const HINSTANCE module = GetModuleHandleW(nullptr);
    m_mouseHook = SetWindowsHookExW(WH_MOUSE_LL, mouseHook, module, 0);
    m_keyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHook, module, 0);
    if (!m_mouseHook || !m_keyboardHook) {
        stop();
        emit unavailable(tr("Взять цвет с экрана сейчас нельзя: Windows не даёт следить за мышью "
                            "и клавиатурой."));
        return;
    }
    hooksOwner = this;
    m_screen->readProfiles(m_applyProfiles);
    m_shiftHeld = GetAsyncKeyState(VK_SHIFT) & 0x8000;
    m_follower->begin(sampleSize());
}

// A menu open while the pick starts would take the first click for itself.
void WindowsPicker::closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Moves go on to where they were going, so that the pointer moves; buttons are the pick's. The
// pick ends with the button's release, so that no window is left a release without a press, and
// from the event loop, not from inside the hook.
bool WindowsPicker::mouseEvent(unsigned message, const QPoint &at, int wheelDelta)
{
    switch (message) {
    case WM_MOUSEMOVE:
        m_follower->follow(at);
        return false;
    case WM_MOUSEWHEEL:
        // With Shift held the wheel sizes the square taken.
        if (m_shiftHeld && wheelDelta != 0)
            m_follower->resizeSample(wheelDelta > 0 ? 1 : -1);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        m_pressedButton = message;
        m_pressedAt = at;
        return true;
    case WM_LBUTTONUP:
        if (m_pressedButton == WM_LBUTTONDOWN)
            QTimer::singleShot(0, this, [this, at = m_pressedAt] { m_follower->takeAt(at); });
        return true;
    case WM_RBUTTONUP:
        if (m_pressedButton == WM_RBUTTONDOWN)
            QTimer::singleShot(0, m_follower.get(), &LoupeFollower::cancel);
        return true;
    default:
        return true;
    }
}

bool WindowsPicker::keyEvent(unsigned message, unsigned virtualKey)
{
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (virtualKey == VK_SHIFT || virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT)
        m_shiftHeld = down;
    if (!down)
        return true;
    switch (virtualKey) {
    case VK_LEFT:
        warpBy(-1, 0);
        break;
    case VK_RIGHT:
        warpBy(1, 0);
        break;
    case VK_UP:
        warpBy(0, -1);
        break;
    case VK_DOWN:
        warpBy(0, 1);
        break;
    case VK_OEM_PLUS: // the key with + on it
    case VK_ADD:
        m_follower->resizeSample(1);
        break;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        m_follower->resizeSample(-1);
        break;
    case VK_RETURN:
        QTimer::singleShot(0, this, [this] { m_follower->takeAt(m_screen->pointer()); });
        break;
    case VK_ESCAPE:
        QTimer::singleShot(0, m_follower.get(), &LoupeFollower::cancel);
        break;
    }
    return true;
}

// Moves the pointer by physical pixels, from wherever it is.
void WindowsPicker::warpBy(int dx, int dy)
{
    const QPoint to = m_screen->pointer() + QPoint(dx, dy);
    SetCursorPos(to.x(), to.y());
    m_follower->follow(m_screen->pointer());
}

void WindowsPicker::stop()
{
    m_follower->stop();
    m_pressedButton = 0;
    if (hooksOwner == this)
        hooksOwner = nullptr;
    if (m_mouseHook)
        UnhookWindowsHookEx(static_cast<HHOOK>(m_mouseHook));
    if (m_keyboardHook)
        UnhookWindowsHookEx(static_cast<HHOOK>(m_keyboardHook));
    m_mouseHook = m_keyboardHook = nullptr;
}
