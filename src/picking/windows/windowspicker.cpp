#include "windowspicker.h"

#include "colour/pickedcolour.h"
#include "picking/loupe.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace {

// Time for the window beneath to paint what the loupe uncovers as it moves away.
constexpr int repaintWaitInterval = 50;
// The screen changes under a still pointer too: the loupe reads it again this often, so that what
// it shows is what a click or Enter takes.
constexpr int refreshInterval = 100;

// Hooks are the whole desktop's: one pick at a time has them, and ColourPicker runs one at a time.
WindowsPicker *hooksOwner = nullptr;

LRESULT CALLBACK mouseHook(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION && hooksOwner) {
        const auto *event = reinterpret_cast<const MSLLHOOKSTRUCT *>(data);
        if (hooksOwner->mouseEvent(unsigned(message), QPoint(event->pt.x, event->pt.y)))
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

QPoint cursorPosition()
{
    POINT at = {};
    GetCursorPos(&at);
    return {at.x, at.y};
}

QRect virtualScreen()
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The monitor showing a point, in physical pixels; the nearest where none does.
QRect monitorAt(const QPoint &point)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint({point.x(), point.y()}, MONITOR_DEFAULTTONEAREST), &info))
        return virtualScreen();
    const RECT &area = info.rcMonitor;
    return QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
}

// The screen's pixels in area as 0xFFRRGGBB, read as the desktop shows them; those outside every
// monitor are left grey.
QImage readScreen(const QRect &area)
{
    QImage pixels(area.size(), QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    const QRect shown = area & virtualScreen();
    if (shown.isEmpty())
        return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = shown.width();
    format.bmiHeader.biHeight = -shown.height(); // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // CAPTUREBLT: layered windows too, as the desktop shows them.
        if (BitBlt(memory, 0, 0, shown.width(), shown.height(), screen, shown.x(), shown.y(),
                   SRCCOPY | CAPTUREBLT)) {
            const QImage read(static_cast<const uchar *>(bits), shown.width(), shown.height(),
                              QImage::Format_RGB32);
            for (int row = 0; row < shown.height(); ++row) {
                const QPoint to = shown.topLeft() - area.topLeft() + QPoint(0, row);
                std::copy_n(reinterpret_cast<const QRgb *>(read.constScanLine(row)), shown.width(),
                            reinterpret_cast<QRgb *>(pixels.scanLine(to.y())) + to.x());
            }
        }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

} // namespace

WindowsPicker::WindowsPicker(QObject *parent) : Picker(parent)
{
    m_repaintWait.setSingleShot(true);
    m_repaintWait.setInterval(repaintWaitInterval);
    connect(&m_repaintWait, &QTimer::timeout, this, [this] {
        showAroundPointer();
        if (m_takeWhenRepainted)
            take();
    });
    m_refresh.setInterval(refreshInterval);
    connect(&m_refresh, &QTimer::timeout, this, [this] { follow(cursorPosition()); });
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
    m_loupe = std::make_unique<Loupe>();
    follow(cursorPosition());
    m_loupe->show();
    m_refresh.start();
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
bool WindowsPicker::mouseEvent(unsigned message, const QPoint &at)
{
    switch (message) {
    case WM_MOUSEMOVE:
        follow(at);
        return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        m_pressedButton = message;
        m_pressedAt = at;
        return true;
    case WM_LBUTTONUP:
        if (m_pressedButton == WM_LBUTTONDOWN)
            QTimer::singleShot(0, this, [this, at = m_pressedAt] { takeAt(at); });
        return true;
    case WM_RBUTTONUP:
        if (m_pressedButton == WM_RBUTTONDOWN)
            QTimer::singleShot(0, this, &WindowsPicker::cancel);
        return true;
    default:
        return true;
    }
}

bool WindowsPicker::keyEvent(unsigned message, unsigned virtualKey)
{
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)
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
    case VK_RETURN:
        QTimer::singleShot(0, this, [this] { takeAt(cursorPosition()); });
        break;
    case VK_ESCAPE:
        QTimer::singleShot(0, this, &WindowsPicker::cancel);
        break;
    }
    return true;
}

// Moves the pointer by physical pixels, from wherever it is.
void WindowsPicker::warpBy(int dx, int dy)
{
    const QPoint to = cursorPosition() + QPoint(dx, dy);
    SetCursorPos(to.x(), to.y());
    follow(cursorPosition());
}

// The loupe is read from the screen like everything else, so where the pointer lands on the
// loupe's last place the pixels are read only once the window beneath has painted them again.
void WindowsPicker::follow(const QPoint &pointer)
{
    if (!m_loupe)
        return;
    m_pointer = pointer;
    if (m_loupe->nativeGeometry().intersects(Loupe::nativeAreaAround(pointer)))
        m_repaintWait.start();
    m_loupe->placeBeside(pointer, monitorAt(pointer));
    if (!m_repaintWait.isActive())
        showAroundPointer();
}

void WindowsPicker::showAroundPointer()
{
    const QImage pixels = readScreen(Loupe::nativeAreaAround(m_pointer));
    m_loupe->showPixels(pixels);
    m_loupe->showCentre(Colour::fromPixel(pixels.pixel(Loupe::radius, Loupe::radius)), QString());
}

// A second click or Enter may come before the first one's pick has ended: it takes nothing.
void WindowsPicker::takeAt(const QPoint &pointer)
{
    if (!m_loupe)
        return;
    m_takeAt = pointer;
    if (m_repaintWait.isActive())
        m_takeWhenRepainted = true;
    else
        take();
}

void WindowsPicker::take()
{
    const QImage pixel = readScreen(QRect(m_takeAt, QSize(1, 1)));
    stop();
    emit picked(Colour::fromPixel(pixel.pixel(0, 0)));
}

void WindowsPicker::cancel()
{
    if (!m_loupe)
        return;
    stop();
    emit cancelled();
}

void WindowsPicker::stop()
{
    m_repaintWait.stop();
    m_refresh.stop();
    m_takeWhenRepainted = false;
    m_pressedButton = 0;
    if (hooksOwner == this)
        hooksOwner = nullptr;
    if (m_mouseHook)
        UnhookWindowsHookEx(static_cast<HHOOK>(m_mouseHook));
    if (m_keyboardHook)
        UnhookWindowsHookEx(static_cast<HHOOK>(m_keyboardHook));
    m_mouseHook = m_keyboardHook = nullptr;
    m_loupe.reset();
}
