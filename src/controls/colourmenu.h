#pragma once

#include "colour/colour.h"
#include "colour/colourforms.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The main window's context menu: the colour copied out in the forms other tools want (the
// four used most, and every other form TINTORA writes in "Копировать как"), a
// colour pasted in, taken from the screen or chosen again from the recent ones, minimising, and
// the contrast and About windows: with it, the
// keyboard reaches everything the picture buttons do. The menu is made when it is
// first opened.
class ColourMenu : public QObject
{
    Q_OBJECT

public:
    explicit ColourMenu(QWidget *window);

    // Opens the menu at a point of the screen, its items written for the colour shown and the
    // recent colours, newest first.
    void popup(const QPoint &globalPosition, const Colour::Rgb &colour,
               const std::vector<Colour::Rgb> &recent);

signals:
    void copied();
    void recentChosen(Colour::Rgb colour);
    void clearRecentRequested();
    void savePaletteRequested();
    void pasteRequested();
    void pickRequested();
    void minimiseRequested();
    void aboutRequested();
    void contrastRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QAction *addCopyItem(QMenu *menu);
    void fillRecent(const std::vector<Colour::Rgb> &recent);

    QWidget *m_window;
    QMenu *m_menu = nullptr;
    std::vector<std::pair<Colour::ColourForm, QAction *>> m_copyItems;
    std::vector<std::pair<Colour::ColourForm, QAction *>> m_copyAsItems;
    QAction *m_pasteItem = nullptr;
    QMenu *m_recentMenu = nullptr;
    // The copy item chosen by a key whose colour is on the clipboard already.
    QAction *m_copiedByKey = nullptr;
};
