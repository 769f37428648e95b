#include "Unit2.h"
#include "ui_Unit2.h"

#include "buildsettings.h"
#include "shell/windowarrangement.h"
#include "skin/picturebutton.h"
#include "skin/windowskin.h"

#include <QAccessibleWidget>

namespace {

QUrl mailtoUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

// Writes an address into its line of the picture, shortened with an ellipsis if it is too long.
void showAddress(QLabel *line, const QString &address)
{
    line->setText(line->fontMetrics().elidedText(address, Qt::ElideRight, line->width()));
}

// Assistive technology sees the About window as a dialog, modal while it is.
class AccessibleAboutWindow : public QAccessibleWidget
{
public:
    explicit AccessibleAboutWindow(TForm2 *window) : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String(TForm2::staticMetaObject.className()))
        return nullptr;
    return new AccessibleAboutWindow(static_cast<TForm2 *>(object));
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()),
      BrowseURL1(QUrl(QString::fromLatin1(BuildSettings::siteUrl))),
      BrowseURL2(mailtoUrl(QString::fromLatin1(BuildSettings::authorEmail)))
{
    // The window's own accessibility, installed with the first one made.
    static const bool accessibilityInstalled =
        (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(accessibilityInstalled)
    ui->setupUi(this);
    new PictureButton(ui->Image2, ui->Image3, Skin::Glyph::Close);
    new PictureButton(ui->Image4, ui->Image5, Skin::Glyph::Minimise);

    m_drag.watch(ui->Image1);
    connect(ui->Image2, &MouseLabel::clicked, this, &TForm2::Image2Click);
    connect(ui->Image4, &MouseLabel::clicked, this, &TForm2::Image4Click);
    connect(ui->Label1, &MouseLabel::clicked, this, &TForm2::Label1Click);
    connect(ui->Label2, &MouseLabel::clicked, this, &TForm2::Label2Click);
    connect(ui->Label4, &MouseLabel::clicked, this, &TForm2::Label4Click);
    ui->Label1->setAccessibleName(BrowseURL2.title());
    ui->Label2->setAccessibleName(BrowseURL1.title());
    ui->Label4->setAccessibleName(BrowseURL1.title());
    FormCreate();
}

TForm2::~TForm2() = default;

// The first showing covers the main window; later ones keep wherever the window was put. It is
// placed before its native window is made, which happens before the show event: made where it
// will show, it is made on that monitor and at its scale. Placed only in the show event, it is
// made on the monitor under its top left corner and moved to another scale before it is mapped,
// and it maps at the screen's corner at the old scale's size.
void TForm2::setVisible(bool visible)
{
    if (visible && !m_shownBefore)
        WindowArrangement::placeCentred(this, parentWidget()->geometry());
    QDialog::setVisible(visible);
}

// The addresses are laid out at the first showing, not at start-up, when this window is not
// needed yet.
void TForm2::showEvent(QShowEvent *event)
{
    if (!m_shownBefore) {
        showAddress(ui->EmailText, BrowseURL2.url().path());
        showAddress(ui->SiteText, BrowseURL1.url().host());
        m_shownBefore = true;
    }
    QDialog::showEvent(event);
    // The links take the focus by Tab only, so none shows a focus frame as the window opens.
    setFocus();
}

// Windows brings a minimised program back by the window it activates, which may be this one
// alone: the main window, disabled while this one is shown, comes back with it.
void TForm2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowArrangement::restoreOwnerOf(this);
}

void TForm2::FormCreate()
{
    Skin::dressWindow(this);
}

void TForm2::Image2Click()
{
    reject();
}

void TForm2::Image4Click()
{
    WindowArrangement::minimiseAll();
}

void TForm2::Label1Click()
{
    BrowseURL2.execute();
}

void TForm2::Label2Click()
{
    BrowseURL1.execute();
}

void TForm2::Label4Click()
{
    BrowseURL1.execute();
}
