#include "colourmenu.h"

#include "core/colourtext.h"
#include "services/colourtransfer.h"

#include <QMenu>
#include <QWidget>

ColourMenu::ColourMenu(QWidget *window) : QObject(window), m_window(window) {}

void ColourMenu::popup(const QPoint &globalPosition, const Colour::Rgb &colour)
{
    if (!m_menu)
        build();
    const std::array<std::string, 4> forms = {Colour::webCode(colour), Colour::hashCode(colour),
                                              Colour::rgbFunction(colour),
                                              Colour::hslFunction(colour)};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const QString form = QString::fromStdString(forms[i]);
        m_copyItems[i]->setText(QStringLiteral("Копировать %1").arg(form));
        m_copyItems[i]->setData(form);
    }
    m_pasteItem->setEnabled(ColourTransfer::fromClipboard().has_value());
    m_menu->popup(globalPosition);
}

void ColourMenu::build()
{
    m_menu = new QMenu(m_window);
    m_menu->setFont(m_window->font());
    for (QAction *&item : m_copyItems) {
        item = m_menu->addAction(QString());
        connect(item, &QAction::triggered, this,
                [item] { ColourTransfer::copyText(item->data().toString()); });
    }
    m_menu->addSeparator();
    m_pasteItem =
        m_menu->addAction(QStringLiteral("Вставить\tCtrl+V"), this, &ColourMenu::pasteRequested);
    m_menu->addAction(QStringLiteral("Взять цвет с экрана\tCtrl+P"), this,
                      &ColourMenu::pickRequested);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Свернуть"), this, &ColourMenu::minimiseRequested);
    m_menu->addAction(QStringLiteral("О программе...\tF1"), this, &ColourMenu::aboutRequested);
}
