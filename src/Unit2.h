#pragma once

#include "skin/picturebutton.h"
#include "skin/urlaction.h"
#include "skin/windowdrag.h"

#include <QDialog>

#include <memory>

class QLabel;
class QMouseEvent;

namespace Ui {
class TForm2;
}

// The About window: the program's credits as a picture, with links to the author's mail and
// the maker's site. It is shown modally over the main window and only hidden when closed.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();

    void Image1MouseDown(QMouseEvent *event);
    void Image2MouseDown();
    void Image2MouseUp();
    void Image2Click();
    void Image4MouseDown();
    void Image4MouseUp();
    void Image4Click();
    void Label1Click();
    void Label2Click();
    void Label4Click();

    std::unique_ptr<Ui::TForm2> ui;
    std::unique_ptr<PictureButton> m_closeButton;
    std::unique_ptr<PictureButton> m_minimiseButton;
    WindowDrag m_drag{this};
    UrlAction BrowseURL1;
    UrlAction BrowseURL2;
    bool m_shownBefore = false;
};

// The one About window: each TForm2 publishes itself here when made and withdraws when destroyed.
extern TForm2 *Form2;
