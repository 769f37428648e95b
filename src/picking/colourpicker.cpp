/*
 * Runs one pick at a time: start() gets a back end from PickerLoader, and run() passes its outcome
 * on as this object's own signal and disposes of it. The profile setting and the sample size are
 * static, so a size changed during one pick starts the next, whichever ColourPicker runs it.
 */
#include "colourpicker.h"

#include "picker.h"
#include "pickerloader.h"

#include <QMessageBox>
#include <QWidget>

bool ColourPicker::s_displayProfilesApplied = true;
int ColourPicker::s_sampleSize = 1;

ColourPicker::ColourPicker(QObject *parent) : QObject(parent) {}

ColourPicker *ColourPicker::forWindow(QWidget *window)
{
    auto *picker = new ColourPicker(window);
    connect(picker, &ColourPicker::unavailable, window, [window](const QString &message) {
        QMessageBox::warning(window, window->windowTitle(), message);
    });
    return picker;
}

void ColourPicker::setDisplayProfilesApplied(bool applied)
{
    s_displayProfilesApplied = applied;
}

void ColourPicker::setSampleSize(int size)
{
    s_sampleSize = size;
}

int ColourPicker::sampleSize()
{
    return s_sampleSize;
}

void ColourPicker::start()
{
    if (m_picking)
        return;
    m_picking = true;
    run(PickerLoader::load(s_displayProfilesApplied, this));
}

void ColourPicker::run(Picker *picker)
{
    // Called before the outcome is emitted, so that a slot may call start() again at once. The
    // picker is still inside its own signal here, hence deleteLater() and not delete.
    const auto finish = [this, picker] {
        m_picking = false;
        picker->deleteLater();
    };
    connect(picker, &Picker::picked, this, [this, finish](Colour::Rgb colour) {
        finish();
        emit picked(colour);
    });
    connect(picker, &Picker::cancelled, this, [this, finish] {
        finish();
        emit cancelled();
    });
    connect(picker, &Picker::sampleSizeChanged, this, [](int size) { s_sampleSize = size; });
    connect(picker, &Picker::unavailable, this, [this, finish](const QString &message) {
        finish();
        emit unavailable(message);
    });
    picker->setSampleSize(s_sampleSize);
    // Even a refusal comes from the event loop, never from inside start().
    QMetaObject::invokeMethod(
        picker, [picker] { picker->start(); }, Qt::QueuedConnection);
}
