/*
 * Keeps one RGB colour in m_colour and mirrors it in three number fields, three sliders, a code
 * line, a swatch and, once made, the contrast window. A field or slider replaces one channel
 * through takeField or takeSlider; a paste, drop, pick, menu choice or colour from the contrast
 * window replaces the whole colour through setColour. Both paths finish in showColour, which
 * writes to the controls with their signals blocked, so an update does not come back as input. The
 * connect functions run once, after setupUi has made the controls. Recent colours are kept by the
 * individual handlers, not by setColour.
 */
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "buildsettings.h"
#include "colour/qtcolour.h"
#include "controls/colourdescription.h"
#include "controls/colourmenu.h"
#include "core/fieldtext.h"
#include "desktop/colourtransfer.h"
#include "desktop/palettefile.h"
#include "language/refusaltext.h"
#include "picking/colourpicker.h"
#include "shell/windowarrangement.h"
#include "skin/picturebutton.h"
#include "skin/windowskin.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolTip>

namespace {

// Assistive technology sees the main window as a window frame.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    // Qt puts its accessibility queries to the installed factories by class name. Null for any
    // other name lets Qt look further, and the match is what makes the static_cast below valid.
    if (className != QLatin1String(TForm1::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<TForm1 *>(object), QAccessible::Window);
}

} // namespace

// The order matters: setupUi makes the controls that the later lines read and connect, and
// m_colour takes its start value from the fields. m_aboutWindow is set last, and changeEvent reads
// it once the window is active, so the window must not be shown from in here.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), m_colourMenu(new ColourMenu(this)),
      BrowseURL1(QUrl(QString::fromLatin1(BuildSettings::siteUrl)))
{
    // The window's own accessibility, installed with the first one made.
    static const bool accessibilityInstalled =
        (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(accessibilityInstalled)
    ui->setupUi(this);
    // The layout starts with a colour shown everywhere already.
    m_colour = {ui->SpinEdit1->value(), ui->SpinEdit2->value(), ui->SpinEdit3->value()};
    new PictureButton(ui->Image2, ui->Image3, Skin::Glyph::Close);
    new PictureButton(ui->Image4, ui->Image5, Skin::Glyph::Minimise);
    new PictureButton(ui->Image6, ui->Image7, Skin::Glyph::About);
    connectConverter();
    connectSkin();
    connectColourTransfer();
    connectKeys();
    ui->Label4->setAccessibleName(BrowseURL1.title());
    ui->SpinEdit1->setFocus();
    FormCreate();
    m_aboutWindow = new TForm2(this);
}

// Defaulted here and not in the header, where Ui::TForm1 is only declared: the unique_ptr needs
// the complete type to delete it.
TForm1::~TForm1() = default;

Colour::Rgb TForm1::colour() const
{
    return m_colour;
}

// Replaces all three channels together and takes the values as they are, without clamping. It does
// not touch the recent colours: a caller that wants the colour kept calls m_recent.keep itself.
void TForm1::setColour(const Colour::Rgb &colour)
{
    m_colour = colour;
    showColour();
}

// The colour shown at the end is kept with the recent ones.
void TForm1::closeEvent(QCloseEvent *event)
{
    // Fields and sliders never add to the recent colours, so values passed on the way do not fill
    // the list. A colour reached that way is recorded here, when the window closes.
    m_recent.keepAtEnd(colour());
    QWidget::closeEvent(event);
}

namespace {

void acceptAsCopy(QDropEvent *event)
{
    // The action is set first and then accepted with accept(): acceptProposedAction() would put
    // the source's proposed action back, which may be a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

// TINTORA only reads what is dropped, so it takes a copy: a text editor proposes a move, and
// would delete the text it gave. A drag that offers no copy is refused. The action taken on
// entering stays for the moves that follow.
void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->possibleActions().testFlag(Qt::CopyAction) &&
        ColourTransfer::fromMimeData(event->mimeData()))
        acceptAsCopy(event);
}

void TForm1::dropEvent(QDropEvent *event)
{
    // Checked again at the drop itself; returning without accepting leaves the source told that
    // nothing was taken.
    if (!event->possibleActions().testFlag(Qt::CopyAction))
        return;
    if (const auto dropped = ColourTransfer::fromMimeData(event->mimeData())) {
        setColour(*dropped);
        m_recent.keep(*dropped);
        acceptAsCopy(event);
    }
}

void TForm1::connectConverter()
{
    // Each control reports to its own handler without arguments, and the handler finds its row of
    // the table again by index.
    for (const ChannelControls &controls : channelControls()) {
        connect(controls.field, &SpinEdit::changed, this, controls.fieldChange);
        connect(controls.field, &SpinEdit::clicked, this, controls.fieldClick);
        connect(controls.slider, &TrackBar::changed, this, controls.sliderChange);
    }
    connect(ui->Edit1, &ClickableLineEdit::clicked, this, &TForm1::Edit1Click);
}

// Red, green and blue, in that order.
std::array<TForm1::ChannelControls, 3> TForm1::channelControls() const
{
    // The handlers rely on this order: SpinEdit1Change and TrackBar1Change use row 0, the second
    // pair row 1, the third row 2. The table is built anew at each call from the ui pointers, so
    // it can be used only after setupUi.
    return {{{&Colour::Rgb::red, ui->SpinEdit1, ui->TrackBar1, &TForm1::SpinEdit1Change,
              &TForm1::SpinEdit1Click, &TForm1::TrackBar1Change},
             {&Colour::Rgb::green, ui->SpinEdit2, ui->TrackBar2, &TForm1::SpinEdit2Change,
              &TForm1::SpinEdit2Click, &TForm1::TrackBar2Change},
             {&Colour::Rgb::blue, ui->SpinEdit3, ui->TrackBar3, &TForm1::SpinEdit3Change,
              &TForm1::SpinEdit3Click, &TForm1::TrackBar3Change}}};
}

void TForm1::connectSkin()
{
    const QList<MouseLabel *> surfaces{ui->Image1, ui->Label1, ui->Label2,
                                       ui->Label3, ui->Label7, ui->Panel1};
    for (MouseLabel *surface : surfaces)
        m_drag.watch(surface);
    connect(ui->Image2, &MouseLabel::clicked, this, &TForm1::Image2Click);
    connect(ui->Image4, &MouseLabel::clicked, this, &TForm1::Image4Click);
    connect(ui->Image6, &MouseLabel::clicked, this, &TForm1::Image6Click);
    connect(ui->Label4, &MouseLabel::clicked, this, &TForm1::Label4Click);
}

void TForm1::connectColourTransfer()
{
    auto *paste = new QAction(ui->Edit1);
    paste->setShortcuts(QKeySequence::Paste);
    // Limits the paste keys to the moments when the code line itself has the focus. With a wider
    // context they would also be caught while a channel field is being edited, and replace the
    // whole colour.
    paste->setShortcutContext(Qt::WidgetShortcut);
    ui->Edit1->addAction(paste);
    connect(paste, &QAction::triggered, this, &TForm1::Edit1Paste);

    const QList<QWidget *> surfaces{ui->Image1, ui->Label1, ui->Label2, ui->Label3,
                                    ui->Label7, ui->Panel1, ui->Edit1};
    for (QWidget *surface : surfaces)
        m_contextClick.watch(surface);
    const QList<QWidget *> controls{ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->TrackBar1,
                                    ui->TrackBar2, ui->TrackBar3, ui->Label4};
    for (QWidget *control : controls)
        m_contextClick.dropKeyboardRequests(control);
    connect(&m_contextClick, &ContextClick::clicked, this, &TForm1::ColourMenuPopup);
    connect(m_colourMenu, &ColourMenu::pasteRequested, this, &TForm1::Edit1Paste);
    connect(m_colourMenu, &ColourMenu::pickRequested, this, &TForm1::PickColour);
    connect(m_colourMenu, &ColourMenu::minimiseRequested, this, &TForm1::Image4Click);
    connect(m_colourMenu, &ColourMenu::aboutRequested, this, &TForm1::Image6Click);
    connect(m_colourMenu, &ColourMenu::contrastRequested, this, &TForm1::ContrastWindowShow);
    connect(m_colourMenu, &ColourMenu::copied, this, &TForm1::ColourMenuCopy);
    connect(m_colourMenu, &ColourMenu::recentChosen, this, &TForm1::RecentColourChosen);
    connect(m_colourMenu, &ColourMenu::clearRecentRequested, this, &TForm1::RecentColoursClear);
    connect(m_colourMenu, &ColourMenu::savePaletteRequested, this, &TForm1::RecentColoursSave);
    connect(ui->Edit1, &ClickableLineEdit::copied, this, &TForm1::Edit1Copy);

    // A colour dropped anywhere sets all three channels, so the fields leave drops to the window.
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        edit->setAcceptDrops(false);
}

void TForm1::connectKeys()
{
    // An action's shortcut works only once the action is added to a widget. Added to the window
    // with the default context, it answers whichever child has the focus.
    const auto bind = [this](const QList<QKeySequence> &keys, void (TForm1::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    bind({Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}, &TForm1::ColourMenuKey);
    bind({Qt::CTRL | Qt::Key_P}, &TForm1::PickColour);
    bind({Qt::Key_F1}, &TForm1::Image6Click);
    bind({Qt::Key_F2}, &TForm1::ContrastWindowShow);
}

void TForm1::FormCreate()
{
    Skin::dressWindow(this);
}

void TForm1::SpinEdit1Change()
{
    takeField(channelControls()[0]);
}

void TForm1::SpinEdit2Change()
{
    takeField(channelControls()[1]);
}

void TForm1::SpinEdit3Change()
{
    takeField(channelControls()[2]);
}

void TForm1::SpinEdit1Click()
{
    // With the whole text selected, the next digit typed replaces the number instead of being
    // inserted into it.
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
    takeSlider(channelControls()[0]);
}

void TForm1::TrackBar2Change()
{
    takeSlider(channelControls()[1]);
}

void TForm1::TrackBar3Change()
{
    takeSlider(channelControls()[2]);
}

void TForm1::Edit1Click()
{
    ui->Edit1->selectAll();
}

// While the About window is shown it keeps the keyboard: a compositor without modal windows
// (KWin under Wayland) activates the main window when the program is restored after
// minimising, and the About window then takes it back, once Qt has done with the activation.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange comes both on gaining and on losing activation; isActiveWindow() lets only
    // the gain through. The queued call below has the About window as its context, so it is
    // dropped if that window is destroyed first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        m_aboutWindow->isVisible()) {
        QMetaObject::invokeMethod(
            m_aboutWindow, [about = m_aboutWindow] { about->activateWindow(); },
            Qt::QueuedConnection);
    }
}

void TForm1::Image2Click()
{
    close();
}

void TForm1::Image4Click()
{
    WindowArrangement::minimiseAll();
}

void TForm1::Image6Click()
{
    // Does not return until the About window is closed. The same window object serves each
    // showing.
    m_aboutWindow->exec();
}

void TForm1::Label4Click()
{
    BrowseURL1.execute();
}

void TForm1::ContrastWindowShow()
{
    // Made and connected once. The text colour is handed over here because showColour passes it on
    // only when the window exists. When the contrast window swaps black on white, it emits white;
    // setColour then sends white back through setTextColour, which emits nothing, so the exchange
    // ends there.
    if (!m_contrastWindow) {
        m_contrastWindow = new TForm3(this);
        m_contrastWindow->setTextColour(m_colour);
        connect(m_contrastWindow, &TForm3::textColourChosen, this, [this](Colour::Rgb colour) {
            setColour(colour);
            m_recent.keep(colour);
        });
    }
    m_contrastWindow->show();
    // A window that is already open is not moved by show(), so it is also raised and activated to
    // come out from behind others.
    m_contrastWindow->raise();
    m_contrastWindow->activateWindow();
}

void TForm1::Edit1Paste()
{
    const Colour::ColourReading pasted = ColourTransfer::fromClipboard();
    // A reading without a colour carries the reason instead. In that case the window's colour and
    // the recent ones stay as they are, and the reason appears just below the code line.
    if (pasted.colour) {
        setColour(*pasted.colour);
        m_recent.keep(*pasted.colour);
        return;
    }
    QApplication::beep();
    QToolTip::showText(ui->Edit1->mapToGlobal(QPoint(0, ui->Edit1->height())),
                       RefusalText::of(pasted.refusal), ui->Edit1);
}

void TForm1::Edit1Copy()
{
    m_recent.keep(colour());
}

void TForm1::ColourMenuCopy()
{
    m_recent.keep(colour());
}

void TForm1::ColourPicked(const Colour::Rgb &colour)
{
    setColour(colour);
    m_recent.keep(colour);
}

void TForm1::RecentColourChosen(const Colour::Rgb &colour)
{
    // Unlike a paste, drop or pick, this does not call keep: the colour comes from the recent ones
    // already.
    setColour(colour);
}

void TForm1::RecentColoursClear()
{
    m_recent.clear();
}

void TForm1::RecentColoursSave()
{
    const QStringList filters = PaletteFile::filters();
    // Goes into the dialog as the preselected filter and comes back as the one the user left
    // chosen, which helps decide the target below. first() needs at least one filter in the list.
    QString chosenFilter = filters.first();
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Сохранить палитру"), QString(),
                                     filters.join(QStringLiteral(";;")), &chosenFilter);
    // An empty path means the dialog was cancelled, so nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    const PaletteFile::Target target = PaletteFile::target(path, chosenFilter);
    QString error;
    if (!PaletteFile::save(target, m_recent.colours(), &error))
        QMessageBox::warning(this, windowTitle(),
                             tr("Палитру не сохранить в «%1»: %2.")
                                 .arg(QDir::toNativeSeparators(target.path), error));
}

void TForm1::PickColour()
{
    // The connection is made together with the picker, once. Connecting at each start would make
    // one pick run ColourPicked several times.
    if (!m_picker) {
        m_picker = ColourPicker::forWindow(this);
        connect(m_picker, &ColourPicker::picked, this, &TForm1::ColourPicked);
    }
    m_picker->start();
}

void TForm1::ColourMenuPopup(const QPoint &globalPosition)
{
    // The menu is given the current colour and the recent ones at each opening, so nothing has to
    // update it while it is closed.
    m_colourMenu->popup(globalPosition, colour(), m_recent.colours());
}

// From the keyboard the menu opens under the control that has the focus.
void TForm1::ColourMenuKey()
{
    // focusWidget() is null when no child has taken the focus; the code line then stands in. The
    // point is the control's lower left corner, in screen coordinates.
    const QWidget *anchor = focusWidget() ? focusWidget() : ui->Edit1;
    ColourMenuPopup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

// A typed value that leaves the channel as it was, and needs no clamping, keeps the text as
// typed ("05" after 5, or nothing for 0); anything else shows the number.
void TForm1::takeField(const ChannelControls &controls)
{
    const int typed = controls.field->value();
    const int value =
        FieldText::clampValue(typed, controls.field->minValue(), controls.field->maxValue());
    // Must be worked out before the channel is overwritten on the next line, or the second
    // comparison would always hold. With the channel at 5, typing "05" gives 5 and 5, so the text
    // stays. With the channel at 12, "05" changes it, and the field is rewritten as 5. With a
    // maximum of 255, typing 300 gives 255, which differs from what was typed, so 255 is shown.
    const bool keepText = value == typed && value == m_colour.*controls.channel;
    m_colour.*controls.channel = value;
    showColour(keepText ? controls.field : nullptr);
}

void TForm1::takeSlider(const ChannelControls &controls)
{
    // The slider's position is taken unclamped, so its range must stay within that of the channel.
    // No field is named to showColour, so the matching field gets the new number too.
    m_colour.*controls.channel = controls.slider->value();
    showColour();
}

// Shows the window's colour in every control, once: what is written here notifies nothing back.
void TForm1::showColour(const SpinEdit *typedIn)
{
    for (const ChannelControls &controls : channelControls()) {
        // Without the blockers, setValue could emit changed, which runs takeField or takeSlider
        // and enters showColour again in the middle of this loop. They unblock at the end of each
        // pass.
        const QSignalBlocker fieldQuiet(controls.field);
        const QSignalBlocker sliderQuiet(controls.slider);
        const int value = m_colour.*controls.channel;
        // Only the field being typed in is left alone; its slider, the code and the swatch are
        // still brought up to date.
        if (controls.field != typedIn)
            controls.field->setValue(value);
        controls.slider->setValue(value);
    }

    ui->Edit1->setText(QString::fromStdString(Colour::webCode(m_colour)));
    QPalette swatch = ui->Panel1->palette();
    swatch.setColor(QPalette::Window, Colour::toQColor(m_colour));
    ui->Panel1->setPalette(swatch);
    if (m_contrastWindow)
        m_contrastWindow->setTextColour(m_colour);

    // A screen reader tabbing to the code hears the colour's name too; worked out only while
    // one is listening.
    if (QAccessible::isActive())
        ui->Edit1->setAccessibleDescription(colourDescription(m_colour));
}
