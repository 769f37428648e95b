/*
 * Runs one pick through the loupe, from begin() until a take, a cancel or stop(). Pointer moves
 * and a refresh timer both go through follow(), which moves the loupe and then reads the screen,
 * either at once or after a short wait if the loupe was covering pixels it needs. A take waits for
 * the same timer. m_loupe also marks a running pick: follow(), resizeSample(), takeAt() and
 * cancel() do nothing without it.
 */
#include "loupefollower.h"

#include "colour/pickedcolour.h"
#include "colour/samplearea.h"
#include "loupe.h"
#include "picker.h"
#include "screensource.h"

#include <vector>

namespace {

// Time for the window beneath to paint what the loupe uncovers as it moves away.
constexpr int repaintWaitInterval = 50;
// The screen changes under a still pointer too: the loupe reads it again this often, so that what
// it shows is what a click or Enter takes.
constexpr int refreshInterval = 100;

// Size 5 around (10, 10) gives half = 2, so the square covers 8 to 12 on both axes with the centre
// in the middle.
QRect squareAround(const QPoint &centre, int size)
{
    const int half = size / 2;
    return {centre - QPoint(half, half), QSize(size, size)};
}

} // namespace

LoupeFollower::LoupeFollower(const ScreenSource &screen, QObject *parent)
    : QObject(parent), m_screen(screen)
{
    m_repaintWait.setSingleShot(true);
    m_repaintWait.setInterval(repaintWaitInterval);
    // showAroundPointer() uses m_loupe unchecked; that holds because stop() stops this timer
    // before it drops the loupe.
    connect(&m_repaintWait, &QTimer::timeout, this, [this] {
        showAroundPointer();
        if (m_takeWhenRepainted)
            take();
    });
    m_refresh.setInterval(refreshInterval);
    connect(&m_refresh, &QTimer::timeout, this, [this] { follow(m_screen.pointer()); });
}

// Defined here, where Loupe is a complete type, because unique_ptr needs that to delete it.
LoupeFollower::~LoupeFollower() = default;

void LoupeFollower::begin(int sampleSize)
{
    m_sampleSize = Colour::steppedSampleSize(sampleSize, 0);
    m_loupe = std::make_unique<Loupe>();
    // Following first gives the loupe its place and pixels before the window is shown.
    follow(m_screen.pointer());
    m_loupe->show();
    m_refresh.start();
}

// The loupe is read from the screen like everything else, so where the pointer's square lands on
// the loupe's last place the pixels are read only once the window beneath has painted them again.
void LoupeFollower::follow(const QPoint &pointer)
{
    if (!m_loupe)
        return;
    m_pointer = pointer;
    const QRect read = Loupe::nativeAreaAround(pointer) | squareAround(pointer, m_sampleSize);
    // Tested before placeBeside(), which replaces the geometry compared here. Another overlap
    // during the wait starts the wait over.
    if (m_loupe->nativeGeometry().intersects(read))
        m_repaintWait.start();
    m_loupe->placeBeside(pointer, m_screen.monitorAt(pointer));
    if (!m_repaintWait.isActive())
        showAroundPointer();
}

void LoupeFollower::resizeSample(int steps)
{
    const int size = Colour::steppedSampleSize(m_sampleSize, steps);
    if (!m_loupe || size == m_sampleSize)
        return;
    m_sampleSize = size;
    emit sampleSizeChanged(size);
    follow(m_pointer);
}

void LoupeFollower::showAroundPointer()
{
    m_loupe->showPixels(m_screen.read(Loupe::nativeAreaAround(m_pointer)));
    bool converted = false;
    const Colour::Rgb colour = sampleAt(m_pointer, &converted);
    m_loupe->showSample(colour, m_sampleSize, converted ? tr("профиль") : QString());
}

Colour::Rgb LoupeFollower::sampleAt(const QPoint &centre, bool *converted) const
{
    // Clipped so that a neighbouring monitor adds nothing to the average: size 5 on a monitor's
    // top-left pixel leaves 3 x 3, nine pixels. If nothing is left, the centre pixel alone is
    // read.
    QRect square = squareAround(centre, m_sampleSize) & m_screen.monitorAt(centre);
    if (square.isEmpty())
        square = QRect(centre, QSize(1, 1));
    const QImage pixels = m_screen.read(square);
    std::vector<Colour::Rgb> colours;
    colours.reserve(std::size_t(square.width()) * std::size_t(square.height()));
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            const Colour::Rgb pixel = Colour::fromPixel(pixels.pixel(x, y));
            // The image counts from the square's corner, while the profile is looked up by a place
            // on the screen.
            const auto profiled = m_screen.profileColour(square.topLeft() + QPoint(x, y), pixel);
            if (profiled && converted)
                *converted = true;
            colours.push_back(profiled.value_or(pixel));
        }
    }
    return Colour::averageInLinearLight(colours);
}

void LoupeFollower::takeAt(const QPoint &pointer)
{
    if (!m_loupe)
        return;
    m_takeAt = pointer;
    // During the wait the loupe may still be in the picture, so the timer's handler makes the take
    // instead, at the point kept in m_takeAt even if the pointer has moved on.
    if (m_repaintWait.isActive())
        m_takeWhenRepainted = true;
    else
        take();
}

void LoupeFollower::take()
{
    const Colour::Rgb colour = sampleAt(m_takeAt);
    // The pick is over before the signal goes out, so a receiver finds isActive() false.
    stop();
    emit taken(colour);
}

void LoupeFollower::cancel()
{
    if (!m_loupe)
        return;
    stop();
    emit cancelled();
}

void LoupeFollower::stop()
{
    m_repaintWait.stop();
    m_refresh.stop();
    m_takeWhenRepainted = false;
    m_loupe.reset();
}

void LoupeFollower::endPickOf(Picker *picker, const std::function<void()> &stop)
{
    // The stop called here is the caller's function, not this class's, which has already run by
    // now. Each call adds connections, so a second call for the same picker would pass every
    // signal on twice.
    connect(this, &LoupeFollower::taken, picker, [picker, stop](Colour::Rgb colour) {
        stop();
        emit picker->picked(colour);
    });
    connect(this, &LoupeFollower::cancelled, picker, [picker, stop] {
        stop();
        emit picker->cancelled();
    });
    connect(this, &LoupeFollower::sampleSizeChanged, picker, &Picker::sampleSizeChanged);
}
