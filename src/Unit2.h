#pragma once

#include "skin/urlaction.h"
#include "skin/windowdrag.h"

#include <QDialog>

#include <memory>

class QLabel;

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
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();

    void Image2Click();
    void Image4Click();
    void Label1Click();
    void Label2Click();
    void Label4Click();

    std::unique_ptr<Ui::TForm2> ui;
    WindowDrag m_drag{this};
    UrlAction BrowseURL1;
    UrlAction BrowseURL2;
    bool m_shownBefore = false;
};
