#include "colourmenu.h"

#include "colour/qtcolour.h"
#include "colourdescription.h"
#include "desktop/colourtransfer.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <algorithm>

// The window is both the parent that deletes this object and the later parent of the menu.
ColourMenu::ColourMenu(QWidget *window) : QObject(window), m_window(window) {}

void ColourMenu::popup(const QPoint &globalPosition, const Colour::Rgb &colour,
                       const std::vector<Colour::Rgb> &recent)
{
    if (!m_menu)
        build();
    for (const auto &[form, item] : m_copyItems) {
        const QString written = QString::fromStdString(form.written(colour));
        item->setText(tr("Копировать %1").arg(written));
        item->setData(written);
    }
    for (const auto &[form, item] : m_copyAsItems) {
        const QString written = QString::fromStdString(form.written(colour));
        item->setText(written);
        item->setData(written);
    }
    m_pasteItem->setEnabled(ColourTransfer::fromClipboard().colour.has_value());
    m_copiedByKey = nullptr;
    fillRecent(recent);
    m_menu->popup(globalPosition);
}

void ColourMenu::build()
{
    m_menu = new QMenu(m_window);
    m_menu->setFont(m_window->font());
    using Colour::ColourForm;
    // The built-in forms where their table puts them: the four used most here, the rest below.
    for (const Colour::BuiltInForm &form : Colour::builtInForms()) {
        if (form.mostUsed)
            m_copyItems.emplace_back(ColourForm(form, ColourForm::Separator::Commas),
                                     addCopyItem(m_menu));
    }
    QMenu *copyAs = m_menu->addMenu(tr("Копировать как"));
    copyAs->setFont(m_window->font());
    m_menu->installEventFilter(this);
    copyAs->installEventFilter(this);
    for (const Colour::BuiltInForm &form : Colour::builtInForms()) {
        if (form.copyAs)
            m_copyAsItems.emplace_back(ColourForm(form), addCopyItem(copyAs));
    }
    m_menu->addSeparator();
    m_recentMenu = m_menu->addMenu(tr("Недавние цвета"));
    m_recentMenu->setFont(m_window->font());
    m_pasteItem = m_menu->addAction(tr("Вставить\tCtrl+V"), this, &ColourMenu::pasteRequested);
    m_menu->addAction(tr("Взять цвет с экрана\tCtrl+P"), this, &ColourMenu::pickRequested);
    m_menu->addSeparator();
    m_menu->addAction(tr("Свернуть"), this, &ColourMenu::minimiseRequested);
    m_menu->addAction(tr("Контраст…\tF2"), this, &ColourMenu::contrastRequested);
    m_menu->addAction(tr("О программе...\tF1"), this, &ColourMenu::aboutRequested);
}

// An item that copies its data, the colour written in one form.
QAction *ColourMenu::addCopyItem(QMenu *menu)
{
    QAction *item = menu->addAction(QString());
    connect(item, &QAction::triggered, this, [this, item] {
        if (item != m_copiedByKey)
            ColourTransfer::copyText(item->data().toString());
        m_copiedByKey = nullptr;
        emit copied();
    });
    return item;
}

// A copy item chosen by Enter copies while its menu is still open. A menu triggers its item
// once it has closed, and KWin takes no clipboard from a program between its menu's closing and
// the next key the program gets: the colour would never reach the clipboard.
bool ColourMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QAction *item = static_cast<QMenu *>(watched)->activeAction();
        const auto isItem = [item](const auto &entry) { return entry.second == item; };
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && item->isEnabled() &&
            (std::any_of(m_copyItems.begin(), m_copyItems.end(), isItem) ||
             std::any_of(m_copyAsItems.begin(), m_copyAsItems.end(), isItem))) {
            ColourTransfer::copyText(item->data().toString());
            m_copiedByKey = item;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

QIcon swatchIcon(const Colour::Rgb &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Colour::toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 16 by 16
    // is shrunk to 15 by 15; otherwise the right and bottom edges would fall outside the picture.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

// Each colour is named by its description, so a screen reader says the colour's name as well.
void ColourMenu::fillRecent(const std::vector<Colour::Rgb> &recent)
{
    m_recentMenu->clear();
    m_recentMenu->menuAction()->setEnabled(!recent.empty());
    for (const Colour::Rgb &colour : recent) {
        m_recentMenu->addAction(swatchIcon(colour), colourDescription(colour), this,
                                [this, colour] { emit recentChosen(colour); });
    }
    m_recentMenu->addSeparator();
    m_recentMenu->addAction(tr("Сохранить палитру…"), this, &ColourMenu::savePaletteRequested);
    m_recentMenu->addAction(tr("Очистить"), this, &ColourMenu::clearRecentRequested);
}
