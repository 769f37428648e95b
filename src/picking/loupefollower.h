#pragma once

#include "colour/colour.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class Loupe;
class Picker;
class ScreenSource;

// One pick through TINTORA's own loupe, for the back ends that read the screen themselves: the
// loupe follows the pointer and reads the screen again as it changes, and a take reads the
// colour under the pointer, a single pixel or the average of a square around it. The back end
// feeds it the pointer's moves and the person's choices, and lets go of its input when the pick
// ends.
class LoupeFollower : public QObject
{
    Q_OBJECT

public:
    explicit LoupeFollower(const ScreenSource &screen, QObject *parent = nullptr);
    ~LoupeFollower() override;

    // Shows the loupe at the pointer; sampleSize: the square's side in screen pixels.
    void begin(int sampleSize);
    bool isActive() const { return m_loupe != nullptr; }

    void follow(const QPoint &pointer);
    // Makes the square steps sizes larger, or smaller where negative.
    void resizeSample(int steps);
    // Takes the colour at pointer, once the screen there shows no loupe any more. A take or a
    // cancel while none is going on does nothing.
    void takeAt(const QPoint &pointer);
    void cancel();
    // Ends the pick without a signal.
    void stop();

    // Makes picker's pick end as this one does, stop (the back end letting go of its input)
    // first; the size the person chooses is picker's too.
    void endPickOf(Picker *picker, const std::function<void()> &stop);

signals:
    void taken(Colour::Rgb colour);
    void cancelled();
    void sampleSizeChanged(int sampleSize);

private:
    void showAroundPointer();
    // The colour of the square around centre, of the pixels on centre's monitor; converted: set
    // where a monitor's profile turned them.
    Colour::Rgb sampleAt(const QPoint &centre, bool *converted = nullptr) const;
    void take();

    const ScreenSource &m_screen;
    std::unique_ptr<Loupe> m_loupe;
    QTimer m_repaintWait;
    QTimer m_refresh;
    QPoint m_pointer;
    QPoint m_takeAt;
    bool m_takeWhenRepainted = false;
    int m_sampleSize = 1;
};
