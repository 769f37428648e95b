#include "Unit3.h"
#include "ui_Unit3.h"

#include "colour/colourtext.h"
#include "colour/contrast.h"
#include "colour/contrastform.h"
#include "colour/qtcolour.h"
#include "desktop/colourtransfer.h"
#include "language/contrasttext.h"
#include "language/refusaltext.h"
#include "picking/colourpicker.h"
#include "shell/windowarrangement.h"
#include "skin/picturebutton.h"
#include "skin/windowskin.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolTip>

TForm3::TForm3(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm3>()), m_background(m_kept.colour())
{
    ui->setupUi(this);
    new PictureButton(ui->Image2, ui->Image3, Skin::Glyph::Close);
    new PictureButton(ui->Image4, ui->Image5, Skin::Glyph::Minimise);
    for (MouseLabel *surface : findChildren<MouseLabel *>()) {
        if (!surface->isPushButton() && surface->focusPolicy() == Qt::NoFocus)
            m_drag.watch(surface);
    }
    m_drag.watch(ui->Image1);
    connect(ui->Image2, &MouseLabel::clicked, this, &TForm3::Image2Click);
    connect(ui->Image4, &MouseLabel::clicked, this, &TForm3::Image4Click);
    connect(ui->Label6, &MouseLabel::clicked, this, &TForm3::Label6Click);
    connect(ui->Label7, &MouseLabel::clicked, this, &TForm3::Label7Click);
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, &TForm3::ComboBox1Change);
    connect(ui->ComboBox1, &QComboBox::activated, this, &TForm3::ComboBox1Select);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &TForm3::ComboBox1Enter);
    ui->ComboBox1->lineEdit()->setAcceptDrops(false);

    const auto bind = [this](const QKeySequence &key, void (TForm3::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    bind(Qt::CTRL | Qt::Key_R, &TForm3::Label6Click);
    bind(Qt::CTRL | Qt::Key_P, &TForm3::Label7Click);
    FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::setTextColour(const Colour::Rgb &colour)
{
    m_text = colour;
    showContrast();
}

Colour::Rgb TForm3::background() const
{
    return m_background;
}

// First shown beside the main window, on its right where there is room; later where it was put.
void TForm3::setVisible(bool visible)
{
    if (visible && !m_shownBefore)
        WindowArrangement::placeBeside(this, parentWidget());
    QDialog::setVisible(visible);
}

// The recent colours are offered afresh at each showing: the main window keeps them meanwhile.
void TForm3::showEvent(QShowEvent *event)
{
    m_shownBefore = true;
    const QSignalBlocker quiet(ui->ComboBox1);
    ui->ComboBox1->clear();
    for (const Colour::Rgb &colour : m_recent.colours())
        ui->ComboBox1->addItem(QString::fromStdString(Colour::webCode(colour)));
    ui->ComboBox1->setEditText(QString::fromStdString(Colour::webCode(m_background)));
    showContrast();
    QDialog::showEvent(event);
    ui->ComboBox1->setFocus();
    ui->ComboBox1->lineEdit()->selectAll();
}

void TForm3::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->possibleActions().testFlag(Qt::CopyAction) &&
        ColourTransfer::fromMimeData(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TForm3::dropEvent(QDropEvent *event)
{
    if (!event->possibleActions().testFlag(Qt::CopyAction))
        return;
    if (const auto dropped = ColourTransfer::fromMimeData(event->mimeData())) {
        setBackground(*dropped);
        m_recent.keep(*dropped);
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TForm3::FormCreate()
{
    Skin::dressWindow(this);
}

void TForm3::Image2Click()
{
    reject();
}

void TForm3::Image4Click()
{
    WindowArrangement::minimiseAll();
}

void TForm3::Label6Click()
{
    const Colour::Rgb text = m_text;
    const Colour::Rgb background = m_background;
    m_text = background;
    setBackground(text);
    emit textColourChosen(background);
}

void TForm3::Label7Click()
{
    if (!m_picker) {
        m_picker = ColourPicker::forWindow(this);
        connect(m_picker, &ColourPicker::picked, this, &TForm3::BackgroundPicked);
    }
    m_picker->start();
}

// What is typed or pasted sets the background as soon as it reads as a colour.
void TForm3::ComboBox1Change(const QString &text)
{
    if (const auto colour = Colour::readColourText(text.toStdString()))
        setBackground(*colour, true);
}

// Enter on a text that is no colour says why, as a paste into the main window does.
void TForm3::ComboBox1Enter()
{
    const QString text = ui->ComboBox1->currentText();
    const Colour::ColourReading reading = Colour::readColour(text.toStdString());
    if (reading.colour) {
        m_recent.keep(*reading.colour);
        return;
    }
    QApplication::beep();
    QToolTip::showText(ui->ComboBox1->mapToGlobal(QPoint(0, ui->ComboBox1->height())),
                       RefusalText::of(reading.refusal), ui->ComboBox1);
}

void TForm3::ComboBox1Select(int index)
{
    if (const auto colour = Colour::readColourText(ui->ComboBox1->itemText(index).toStdString()))
        setBackground(*colour);
}

void TForm3::BackgroundPicked(const Colour::Rgb &colour)
{
    setBackground(colour);
    m_recent.keep(colour);
}

// A colour typed keeps its text as typed; any other is written as its code.
void TForm3::setBackground(const Colour::Rgb &colour, bool typed)
{
    if (!typed) {
        const QSignalBlocker quiet(ui->ComboBox1);
        ui->ComboBox1->setEditText(QString::fromStdString(Colour::webCode(colour)));
    }
    if (colour == m_background)
        return;
    m_background = colour;
    m_kept.keep(colour);
    showContrast();
    // Said as it changes: the focus is in the field's line edit, whose description does not change.
    ui->Announcement1->announce(ui->ComboBox1->accessibleDescription());
}

// Shows the samples, the figures and the verdicts, and tells a screen reader what changed.
void TForm3::showContrast()
{
    const auto paint = [](QLabel *sample, const Colour::Rgb &text, const Colour::Rgb &under) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, Colour::toQColor(under));
        palette.setColor(QPalette::WindowText, Colour::toQColor(text));
        sample->setPalette(palette);
    };
    paint(ui->Label1, m_text, m_background);
    paint(ui->Label2, m_text, m_background);
    paint(ui->Label3, m_background, m_text);
    paint(ui->Label4, m_background, m_text);

    const Colour::ContrastFigures figures =
        Colour::contrastOf(Colour::encoded(m_text), Colour::encoded(m_background));
    using Colour::ContrastRequirement;
    // Each verdict is named with its requirement, as a screen reader reviewing the window reads it.
    const auto verdict = [&figures](QLabel *label, ContrastRequirement requirement) {
        label->setText(Colour::meets(figures.ratio, requirement) ? tr("проходит") : tr("нет"));
        label->setAccessibleName(
            tr("%1: %2").arg(ContrastText::requirement(requirement), label->text()));
    };
    verdict(ui->Label14, ContrastRequirement::AA);
    verdict(ui->Label15, ContrastRequirement::AALarge);
    verdict(ui->Label17, ContrastRequirement::AAA);
    verdict(ui->Label18, ContrastRequirement::AAALarge);
    verdict(ui->Label20, ContrastRequirement::UserInterface);
    ui->Label8->setText(ContrastText::ratio(figures.ratio));
    ui->Label9->setText(tr("APCA Lc %1")
                            .arg(QString::fromStdString(
                                Colour::ContrastForm::roundedLightness(figures.lightness))));

    // The background's field and the ratio are described by the whole verdict, read as the focus
    // comes to them.
    const QString summary = ContrastText::summary(figures);
    if (ui->ComboBox1->accessibleDescription() != summary) {
        ui->ComboBox1->setAccessibleDescription(summary);
        ui->Label8->setAccessibleDescription(summary);
    }
}
