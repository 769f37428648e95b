#pragma once

#include "colour/colour.h"
#include "desktop/keptbackground.h"
#include "desktop/recentcolours.h"
#include "skin/windowdrag.h"

#include <QDialog>

#include <memory>

class ColourPicker;

namespace Ui {
class TForm3;
}

// The contrast window: text in the main window's colour on a background of another, and the
// reverse, with WCAG 2.2's ratio and verdicts and APCA's Lc. It is shown beside the main window,
// not modally, and follows its colour.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent);
    ~TForm3() override;

    void setTextColour(const Colour::Rgb &colour);
    Colour::Rgb background() const;
    void setVisible(bool visible) override;

signals:
    // The colours swapped: the main window's colour is to be this, the old background.
    void textColourChosen(Colour::Rgb colour);

protected:
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormCreate();

    void Image2Click();
    void Image4Click();
    void Label6Click();
    void Label7Click();
    void ComboBox1Change(const QString &text);
    void ComboBox1Enter();
    void ComboBox1Select(int index);
    void BackgroundPicked(const Colour::Rgb &colour);

    void setBackground(const Colour::Rgb &colour, bool typed = false);
    void showContrast();

    std::unique_ptr<Ui::TForm3> ui;
    KeptBackground m_kept;
    Colour::Rgb m_text;
    Colour::Rgb m_background;
    WindowDrag m_drag{this};
    ColourPicker *m_picker = nullptr;
    RecentColours m_recent;
    bool m_shownBefore = false;
};
