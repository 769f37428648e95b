#pragma once

#include "colour/colour.h"
#include "desktop/recentcolours.h"
#include "skin/contextclick.h"
#include "skin/urlaction.h"
#include "skin/windowdrag.h"

#include <QWidget>

#include <array>
#include <memory>

class ColourMenu;
class ColourPicker;
class SpinEdit;
class TForm2;
class TForm3;
class TrackBar;

namespace Ui {
class TForm1;
}

// The main window: three colour channels, the web-colour code and the swatch, on a painted
// borderless skin with close, minimise and About buttons.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Colour::Rgb colour() const;
    // Makes the colour the window's own and shows it everywhere: every input, from a field, a
    // slider, a paste, a drop, a pick or the recent colours, ends here.
    void setColour(const Colour::Rgb &colour);
    // Takes the colour from the screen; it is set when taken, and nothing changes on a cancel.
    void PickColour();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectConverter();
    void connectSkin();
    void connectColourTransfer();
    void connectKeys();

    void FormCreate();

    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void SpinEdit1Click();
    void SpinEdit2Click();
    void SpinEdit3Click();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void Edit1Click();

    void Image2Click();
    void Image4Click();
    void Image6Click();
    void Label4Click();
    void ContrastWindowShow();

    void Edit1Paste();
    void Edit1Copy();
    void ColourMenuCopy();
    void ColourPicked(const Colour::Rgb &colour);
    void RecentColourChosen(const Colour::Rgb &colour);
    void RecentColoursClear();
    void RecentColoursSave();
    void ColourMenuPopup(const QPoint &globalPosition);
    void ColourMenuKey();

    // One colour channel: its part of the colour, its field and slider, and their handlers.
    struct ChannelControls
    {
        int Colour::Rgb::*channel;
        SpinEdit *field;
        TrackBar *slider;
        void (TForm1::*fieldChange)();
        void (TForm1::*fieldClick)();
        void (TForm1::*sliderChange)();
    };
    std::array<ChannelControls, 3> channelControls() const;
    void takeField(const ChannelControls &controls);
    void takeSlider(const ChannelControls &controls);
    void showColour(const SpinEdit *typedIn = nullptr);

    std::unique_ptr<Ui::TForm1> ui;
    Colour::Rgb m_colour;
    WindowDrag m_drag{this};
    ContextClick m_contextClick{this};
    ColourMenu *m_colourMenu;
    ColourPicker *m_picker = nullptr;
    RecentColours m_recent;
    UrlAction BrowseURL1;
    TForm2 *m_aboutWindow;
    // Made when first asked for: starting the program does not pay for it.
    TForm3 *m_contrastWindow = nullptr;
};
