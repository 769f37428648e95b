/*
 * Reads every monitor's ICC profile once, in the constructor, and afterwards answers by point from
 * memory. Enumeration first collects each monitor's area and device name; the device then leads to
 * a profile path, and the path to the file's contents. A failure at any of these steps leaves the
 * monitor without a profile, and at() returns null for it.
 */
#include "windowsmonitorprofiles.h"

#include <QFile>
#include <QString>

#include <windows.h>

#include <icm.h>

#include <string>
#include <utility>

namespace {

// The path of the ICC profile set for a display device; empty where it has none.
QString deviceProfilePath(const wchar_t *device)
{
    HDC context = CreateDCW(L"DISPLAY", device, nullptr, nullptr);
    if (!context)
        return {};
    DWORD length = 0;
    // The first call only asks for the length, and the second fills a buffer of that size.
    GetICMProfileW(context, &length, nullptr);
    std::wstring path(length, L'\0');
    const bool found = length > 0 && GetICMProfileW(context, &length, path.data());
    DeleteDC(context);
    // c_str() ends the text at the first null, so the terminator counted in length stays out of
    // the path.
    return found ? QString::fromWCharArray(path.c_str()) : QString();
}

QString standardSrgbPath()
{
    wchar_t path[MAX_PATH] = {};
    // The size is in bytes, not characters: 520 for the 260 of MAX_PATH.
    DWORD size = sizeof path;
    if (!GetStandardColorSpaceProfileW(nullptr, LCS_sRGB, path, &size))
        return {};
    return QString::fromWCharArray(path);
}

// A monitor's profile in sRGB's terms; none where it is sRGB itself or cannot be read.
std::optional<DisplayProfile> readProfile(const wchar_t *device)
{
    const QString path = deviceProfilePath(device);
    // Windows paths ignore case. If the standard path is unknown it comes back empty and matches
    // nothing here, so the profile is read.
    if (path.isEmpty() || path.compare(standardSrgbPath(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return DisplayProfile::fromIcc({bytes.constData(), std::size_t(bytes.size())});
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM monitors)
{
    MONITORINFOEXW info = {};
    // The size tells Windows that this is the extended structure, the one with szDevice.
    info.cbSize = sizeof info;
    // TRUE carries on with the next monitor; FALSE would end the enumeration.
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    const RECT &area = info.rcMonitor;
    // RECT's right and bottom lie one past the area, while QRect's corners lie inside it: a right
    // of 1920 becomes 1919, keeping the width at 1920. The cast must name the exact type of the
    // constructor's devices.
    reinterpret_cast<std::vector<std::pair<QRect, std::wstring>> *>(monitors)->emplace_back(
        QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)), info.szDevice);
    return TRUE;
}

} // namespace

WindowsMonitorProfiles::WindowsMonitorProfiles()
{
    std::vector<std::pair<QRect, std::wstring>> devices;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&devices));
    for (const auto &[area, device] : devices)
        m_monitors.push_back({area, readProfile(device.c_str())});
}

const DisplayProfile *WindowsMonitorProfiles::at(const QPoint &point) const
{
    for (const Monitor &monitor : m_monitors) {
        // The first monitor containing the point decides, with or without a profile. The pointer
        // leads into m_monitors, so it lasts only as long as this object.
        if (monitor.area.contains(point))
            return monitor.profile ? &*monitor.profile : nullptr;
    }
    return nullptr;
}
