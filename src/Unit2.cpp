#include "Unit2.h"
#include "ui_Unit2.h"

#include "skin/windowcolour.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::FormCreate()
{
    Skin::setWindowColour(this);
}
