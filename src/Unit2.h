#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// The About window, shown modally over the main window.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TForm2> ui;
};

// The one About window, created at start-up.
extern TForm2 *Form2;
