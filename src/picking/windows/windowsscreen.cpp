/*
 * Reads the Windows desktop through GDI: the pointer, the monitors and the pixels are asked of
 * Windows at each call. The only state kept between calls is the set of colour profiles, which
 * readProfiles replaces and profileAt looks up. A rectangle reaching past the desktop is still
 * answered in its full size, with grey where nothing was copied.
 */
#include "windowsscreen.h"

#ifdef TINTORA_DISPLAY_PROFILES
#include "windowsmonitorprofiles.h"
#endif

#include <windows.h>

#include <algorithm>

namespace {

// Its left or top is negative where a monitor stands left of or above the primary one.
QRect virtualScreen()
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

} // namespace

WindowsScreen::WindowsScreen() = default;

WindowsScreen::~WindowsScreen() = default;

void WindowsScreen::readProfiles([[maybe_unused]] bool apply)
{
#ifdef TINTORA_DISPLAY_PROFILES
    m_profiles = apply ? std::make_unique<WindowsMonitorProfiles>() : nullptr;
#endif
}

QPoint WindowsScreen::pointer() const
{
    POINT at = {};
    GetCursorPos(&at);
    return {at.x, at.y};
}

QRect WindowsScreen::monitorAt(const QPoint &point) const
{
    MONITORINFO info = {};
    // GetMonitorInfoW fails unless the size is filled in first.
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint({point.x(), point.y()}, MONITOR_DEFAULTTONEAREST), &info))
        return virtualScreen();
    const RECT &area = info.rcMonitor;
    // A RECT's right and bottom lie one past the last pixel, while QRect's second corner is the
    // last pixel itself: 0 to 1920 becomes 0 to 1919, still 1920 wide.
    return QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
}

QImage WindowsScreen::read(const QRect &area) const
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
            // Wraps the bitmap's own memory without copying it, so it must not be used once the
            // bitmap is deleted.
            const QImage captured(static_cast<const uchar *>(bits), shown.width(), shown.height(),
                                  QImage::Format_RGB32);
            for (int row = 0; row < shown.height(); ++row) {
                // With area starting at x = -3 and the desktop at 0, the copy starts at column 3
                // and columns 0 to 2 stay grey.
                const QPoint to = shown.topLeft() - area.topLeft() + QPoint(0, row);
                std::copy_n(reinterpret_cast<const QRgb *>(captured.constScanLine(row)),
                            shown.width(),
                            reinterpret_cast<QRgb *>(pixels.scanLine(to.y())) + to.x());
            }
        }
        // A bitmap must not be deleted while a device context has it selected, so the previous one
        // goes back first.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

#ifdef TINTORA_DISPLAY_PROFILES
const DisplayProfile *WindowsScreen::profileAt(const QPoint &point) const
{
    return m_profiles ? m_profiles->at(point) : nullptr;
}
#endif
