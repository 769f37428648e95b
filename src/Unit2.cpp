#include "Unit2.h"
#include "ui_Unit2.h"

#include "buildsettings.h"
#include "shell/windows.h"
#include "skin/windowskin.h"

TForm2 *Form2 = nullptr;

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

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()),
      BrowseURL1(QUrl(QString::fromLatin1(BuildSettings::siteUrl))),
      BrowseURL2(mailtoUrl(QString::fromLatin1(BuildSettings::authorEmail)))
{
    ui->setupUi(this);
    m_closeButton = std::make_unique<PictureButton>(ui->Image2, ui->Image3, Skin::Glyph::Close);
    m_minimiseButton =
        std::make_unique<PictureButton>(ui->Image4, ui->Image5, Skin::Glyph::Minimise);

    connect(ui->Image1, &MouseLabel::mouseDown, this, &TForm2::Image1MouseDown);
    connect(ui->Image2, &MouseLabel::mouseDown, this, &TForm2::Image2MouseDown);
    connect(ui->Image2, &MouseLabel::mouseUp, this, &TForm2::Image2MouseUp);
    connect(ui->Image2, &MouseLabel::clicked, this, &TForm2::Image2Click);
    connect(ui->Image4, &MouseLabel::mouseDown, this, &TForm2::Image4MouseDown);
    connect(ui->Image4, &MouseLabel::mouseUp, this, &TForm2::Image4MouseUp);
    connect(ui->Image4, &MouseLabel::clicked, this, &TForm2::Image4Click);
    connect(ui->Label1, &MouseLabel::clicked, this, &TForm2::Label1Click);
    connect(ui->Label2, &MouseLabel::clicked, this, &TForm2::Label2Click);
    connect(ui->Label4, &MouseLabel::clicked, this, &TForm2::Label4Click);
    ui->Label1->setAccessibleName(BrowseURL2.title());
    ui->Label2->setAccessibleName(BrowseURL1.title());
    ui->Label4->setAccessibleName(BrowseURL1.title());
    FormCreate();
    Form2 = this;
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// The first showing covers the main window; later ones keep wherever the window was put. It is
// placed before its native window is made, which happens before the show event: made where it
// will show, it is made on that monitor and at its scale. Placed only in the show event, it is
// made on the monitor under its top left corner and moved to another scale before it is mapped,
// and it maps at the screen's corner at the old scale's size.
void TForm2::setVisible(bool visible)
{
    if (visible && !m_shownBefore)
        Windows::placeCentred(this, parentWidget()->geometry());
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

void TForm2::FormCreate()
{
    Skin::dressWindow(this);
}

void TForm2::Image1MouseDown(QMouseEvent *event)
{
    m_drag.start(ui->Image1, event);
}

void TForm2::Image2MouseDown()
{
    m_closeButton->press();
}

void TForm2::Image2MouseUp()
{
    m_closeButton->release();
}

void TForm2::Image2Click()
{
    reject();
}

void TForm2::Image4MouseDown()
{
    m_minimiseButton->press();
}

void TForm2::Image4MouseUp()
{
    m_minimiseButton->release();
}

void TForm2::Image4Click()
{
    Windows::minimiseAll();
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
