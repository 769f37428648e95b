#include "Unit1.h"
#include "ui_Unit1.h"

#include "skin/windowcolour.h"

#include "core/colour.h"

TForm1::TForm1(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);

    connect(ui->SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit2Change);
    connect(ui->SpinEdit3, &SpinEdit::changed, this, &TForm1::SpinEdit3Change);
    connect(ui->SpinEdit1, &SpinEdit::clicked, this, &TForm1::SpinEdit1Click);
    connect(ui->SpinEdit2, &SpinEdit::clicked, this, &TForm1::SpinEdit2Click);
    connect(ui->SpinEdit3, &SpinEdit::clicked, this, &TForm1::SpinEdit3Click);
    connect(ui->TrackBar1, &TrackBar::changed, this, &TForm1::TrackBar1Change);
    connect(ui->TrackBar2, &TrackBar::changed, this, &TForm1::TrackBar2Change);
    connect(ui->TrackBar3, &TrackBar::changed, this, &TForm1::TrackBar3Change);
    connect(ui->Edit1, &ClickableLineEdit::clicked, this, &TForm1::Edit1Click);

    ui->SpinEdit1->setFocus();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Skin::setWindowColour(this);
}

void TForm1::SpinEdit1Change()
{
    updateChannel(ui->SpinEdit1, ui->TrackBar1);
}

void TForm1::SpinEdit2Change()
{
    updateChannel(ui->SpinEdit2, ui->TrackBar2);
}

void TForm1::SpinEdit3Change()
{
    updateChannel(ui->SpinEdit3, ui->TrackBar3);
}

void TForm1::SpinEdit1Click()
{
    ui->SpinEdit1->selectAll();
}

void TForm1::SpinEdit2Click()
{
    ui->SpinEdit2->selectAll();
}

void TForm1::SpinEdit3Click()
{
    ui->SpinEdit3->selectAll();
}

void TForm1::TrackBar1Change()
{
    ui->SpinEdit1->setValue(ui->TrackBar1->value());
}

void TForm1::TrackBar2Change()
{
    ui->SpinEdit2->setValue(ui->TrackBar2->value());
}

void TForm1::TrackBar3Change()
{
    ui->SpinEdit3->setValue(ui->TrackBar3->value());
}

void TForm1::Edit1Click()
{
    ui->Edit1->selectAll();
}

// Each step reads the fields afresh: a write below may change a field again, through the
// nested notifications of the field and its slider, before the next step runs.
void TForm1::updateChannel(SpinEdit *field, TrackBar *slider)
{
    if (field->value() > field->maxValue())
        field->setValue(field->maxValue());
    if (field->value() < field->minValue())
        field->setValue(field->minValue());

    ui->Edit1->setText(QString::fromStdString(
        Colour::webCode(ui->SpinEdit1->value(), ui->SpinEdit2->value(), ui->SpinEdit3->value())));
    slider->setValue(field->value());

    const std::uint32_t colour =
        Colour::colourValue(ui->SpinEdit1->value(), ui->SpinEdit2->value(), ui->SpinEdit3->value());
    QPalette swatch = ui->Panel1->palette();
    swatch.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
    ui->Panel1->setPalette(swatch);
}
