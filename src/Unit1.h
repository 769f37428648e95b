#pragma once

#include <QWidget>

#include <memory>

class SpinEdit;
class TrackBar;

namespace Ui {
class TForm1;
}

// The main window: three colour channels, the web-colour code and the swatch.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

private:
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

    void updateChannel(SpinEdit *field, TrackBar *slider);

    std::unique_ptr<Ui::TForm1> ui;
};
