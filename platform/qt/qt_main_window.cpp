// The main window on Qt: the menu bar from the menu model, a white client
// area, and the user's actions reported as the program's messages.
//
// The client area shows the picture the program drew into its image; until
// the first paint, and wherever the image does not reach, it is white.
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/dropped_files.h"
#include "platform/native_events.h"
#include "platform/qt/qt_parts.h"
#include "platform/qt/qt_surface_image.h"

namespace {

// Menu texts: the backspace that right-aligns a shortcut becomes Qt's tab;
// ampersands are shown as they are.
QString MenuText(const std::string& text) {
    QString converted = FromLocal(text);
    converted.replace('&', "&&");
    converted.replace('\b', '\t');
    return converted;
}

void ShowItem(QAction* action, bool checked, bool grayed) {
    // Only checked items are checkable, so unchecked ones show no empty box.
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setEnabled(!grayed);
}

// The menu bar's style: a separator puts the items after it at the right
// end, so that "Help" sits right and is still a position of the same bar.
// Alt is the program's own business (MenuKey), not the style's.  A title
// selected from the keyboard, its menu not open, is drawn as the highlighted
// title of an open menu is.
class MenuBarStyle : public QProxyStyle {
public:
    explicit MenuBarStyle(const MainWindowWidget* owner) : owner(owner) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator) return 1;
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        QAction* selected = owner->SelectedMenuTitle();
        if (element == CE_MenuBarItem && bar && selected && option->rect == bar->actionGeometry(selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem highlighted = *item;
                highlighted.state |= State_Selected | State_Sunken | State_HasFocus;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const MainWindowWidget* owner;
};

// The first item of a menu a user can choose, highlighted when the menu is
// opened from the keyboard.
QAction* FirstChoosable(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled()) return action;
    return nullptr;
}

class ClientWidget : public QWidget {
public:
    ClientWidget(HWND window, QWidget* parent) : QWidget(parent), window(window) {
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
        setObjectName("client");
    }

    ImageDevice* BeginDrawing() {
        const double ratio = devicePixelRatioF();
        if (!picture || picture->Width() != width() || picture->Height() != height() || picture->PixelRatio() != ratio)
            picture = std::make_unique<ImageDevice>(width(), height(), ratio);
        picture->Open();
        return picture.get();
    }

    void EndDrawing() {
        if (!picture) return;
        picture->Close();
        update();
    }

    // What the program last drew, for tests that look at the screen.
    const ImageDevice* Picture() const { return picture.get(); }

protected:
    void resizeEvent(QResizeEvent*) override { NativeExposed(window); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
        const QPoint at = event->position().toPoint();
        NativeMouseDown(window, event->button() == Qt::RightButton, at.x(), at.y());
    }
    void keyPressEvent(QKeyEvent* event) override {
        auto* main = static_cast<MainWindowWidget*>(QWidget::window());
        if (main->MenuKey(*event)) return;
        if (!ReportKey(this->window, *event)) QWidget::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        auto* main = static_cast<MainWindowWidget*>(QWidget::window());
        if (!main->MenuKey(*event)) QWidget::keyReleaseEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        if (!picture) return;  // the white background shows
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), picture->Image());
    }

private:
    HWND window;
    std::unique_ptr<ImageDevice> picture;
};

}  // namespace

MainWindowWidget::MainWindowWidget(HWND window, const MenuModel* menu) : window(window) {
    client = new ClientWidget(window, this);
    setCentralWidget(client);
    if (menu) BuildMenu(*menu);
    client->setFocus();
}

void MainWindowWidget::BuildMenu(const MenuModel& menu) {
    shown = menu;
    QMenuBar* bar = menuBar();
    auto* style = new MenuBarStyle(this);
    style->setParent(bar);
    bar->setStyle(style);
    bar->installEventFilter(this);
    connect(bar, &QMenuBar::triggered, this, &MainWindowWidget::RestoreFocusLater);
    bool rightPart = false;  // the items whose text starts with "\b" follow a separator
    for (std::size_t position = 0; position < menu.bar.size(); ++position) {
        const MenuModel::BarItem& entry = menu.bar[position];
        QAction* barAction = nullptr;
        if (entry.items.empty()) {
            const bool right = !entry.text.empty() && entry.text[0] == '\b';
            barAction = new QAction(MenuText(right ? entry.text.substr(1) : entry.text), this);
            if (right && !rightPart) {
                bar->addSeparator();
                rightPart = true;
            }
            bar->addAction(barAction);
            const UINT id = entry.id;
            connect(barAction, &QAction::triggered, this, [this, id, position] {
                const MenuModel::BarItem& state = shown.bar[position];
                ShowItem(barActions[position], state.checked, state.shownGrayed);
                NativeCommand(window, id);
            });
        } else {
            QMenu* popup = bar->addMenu(MenuText(entry.text));
            connect(popup, &QMenu::aboutToHide, this, &MainWindowWidget::RestoreFocusLater);
            barAction = popup->menuAction();
            AddItems(popup, entry.items);
        }
        barAction->setObjectName(entry.items.empty() ? QString("command%1").arg(entry.id)
                                                     : QString("menu%1").arg(position));
        barActions.push_back(barAction);
    }
    ShowMenu(menu);
}

void MainWindowWidget::AddItems(QMenu* popup, const std::vector<MenuModel::Item>& items) {
    for (const MenuModel::Item& item : items) {
        if (item.separator) {
            popup->addSeparator();
            continue;
        }
        const UINT id = item.id;
        if (item.submenu) {
            QMenu* inner = popup->addMenu(MenuText(item.text));
            inner->menuAction()->setObjectName(QString("command%1").arg(id));
            itemActions[id] = inner->menuAction();
            submenus[id] = inner;
            AddItems(inner, item.items);
            continue;
        }
        QAction* action = popup->addAction(MenuText(item.text));
        action->setObjectName(QString("command%1").arg(id));
        itemActions[id] = action;
        connect(action, &QAction::triggered, this, [this, id] {
            // Qt has just toggled the mark; the program decides what it shows.
            if (const MenuModel::Item* same = ShownItem(shown, id))
                ShowItem(itemActions[id], same->checked, same->grayed);
            NativeCommand(window, id);
        });
    }
}

const MenuModel::Item* MainWindowWidget::ShownItem(const MenuModel& menu, UINT id) {
    std::vector<const std::vector<MenuModel::Item>*> lists;
    for (const MenuModel::BarItem& entry : menu.bar) lists.push_back(&entry.items);
    while (!lists.empty()) {
        const std::vector<MenuModel::Item>* items = lists.back();
        lists.pop_back();
        for (const MenuModel::Item& item : *items) {
            if (!item.separator && item.id == id) return &item;
            if (item.submenu) lists.push_back(&item.items);
        }
    }
    return nullptr;
}

void MainWindowWidget::ShowItems(const std::vector<MenuModel::Item>& items) {
    for (const MenuModel::Item& item : items) {
        if (item.separator) continue;
        if (item.submenu) {
            // A submenu whose items changed is filled again.
            QMenu* inner = submenus[item.id];
            QStringList now, wanted;
            for (const QAction* action : inner->actions()) now << action->text();
            for (const MenuModel::Item& entry : item.items)
                wanted << (entry.separator ? QString() : MenuText(entry.text));
            if (now != wanted) {
                for (QAction* action : inner->actions()) {
                    itemActions.erase(UINT(action->objectName().mid(7).toUInt()));
                    inner->removeAction(action);
                    action->deleteLater();
                }
                AddItems(inner, item.items);
            }
            itemActions[item.id]->setEnabled(!item.grayed);
            ShowItems(item.items);
            continue;
        }
        const auto found = itemActions.find(item.id);
        if (found != itemActions.end()) ShowItem(found->second, item.checked, item.grayed);
    }
}

void MainWindowWidget::ShowMenu(const MenuModel& menu) {
    shown = menu;
    for (std::size_t position = 0; position < menu.bar.size() && position < barActions.size(); ++position) {
        const MenuModel::BarItem& entry = menu.bar[position];
        barActions[position]->setEnabled(!entry.shownGrayed);
        if (entry.items.empty()) ShowItem(barActions[position], entry.checked, entry.shownGrayed);
        ShowItems(entry.items);
    }
}

DrawingDevice* MainWindowWidget::BeginDrawing() { return static_cast<ClientWidget*>(client)->BeginDrawing(); }

void MainWindowWidget::EndDrawing() { static_cast<ClientWidget*>(client)->EndDrawing(); }

void MainWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();  // the program destroys the window when it is ready to
    NativeCloseRequest(window);
}

bool MainWindowWidget::MenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (event.type() == QEvent::KeyRelease) {
        // Alt pressed and released with nothing in between selects the bar's first title.
        const bool alone = altAlone && key == Qt::Key_Alt;
        altAlone = false;
        if (alone && menuBar()->activeAction() == nullptr && !barActions.empty()) SelectMenuTitle(0);
        return alone;
    }
    altAlone = key == Qt::Key_Alt && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier);
    if (altAlone) return true;
    if (key == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        if (!barActions.empty()) SelectMenuTitle(0);
        return true;
    }
    if (modifiers != Qt::AltModifier) return false;
    const int position = LetterPosition(key);
    if (position < 0) return false;
    OpenMenuPosition(std::size_t(position));
    return true;
}

int MainWindowWidget::LetterPosition(int key) const {
    if (key < Qt::Key_A || key > Qt::Key_Z) return -1;
    // The texts carry no mnemonics: the first letter of a position serves.
    const QChar letter = QChar('a' + (key - Qt::Key_A));
    for (std::size_t position = 0; position < barActions.size(); ++position) {
        const QString text = barActions[position]->text();
        if (!text.isEmpty() && text[0].toLower() == letter) return int(position);
    }
    return -1;
}

QAction* MainWindowWidget::SelectedMenuTitle() const {
    return selectedTitle >= 0 && std::size_t(selectedTitle) < barActions.size() ? barActions[selectedTitle] : nullptr;
}

void MainWindowWidget::SelectMenuTitle(int position) {
    selectedTitle = position;
    QMenuBar* bar = menuBar();
    if (position >= 0) bar->setFocus(Qt::MenuBarFocusReason);  // the bar takes the keys while a title is selected
    bar->update();
}

bool MainWindowWidget::SelectedTitleKey(const QKeyEvent& event) {
    const int key = event.key();
    const int count = int(barActions.size());
    altAlone = key == Qt::Key_Alt;  // a second Alt alone leaves the bar, on its release
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: SelectMenuTitle((selectedTitle + (key == Qt::Key_Right ? 1 : count - 1)) % count); break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (barActions[selectedTitle]->menu()) OpenMenuPosition(std::size_t(selectedTitle));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: OpenMenuPosition(std::size_t(selectedTitle)); break;
    case Qt::Key_Escape:
    case Qt::Key_F10:
        SelectMenuTitle(-1);
        client->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Alt: break;
    default: {
        // A title's first letter, with or without Alt, opens it.
        const int position = LetterPosition(key);
        if (position >= 0) OpenMenuPosition(std::size_t(position));
        break;
    }
    }
    return true;
}

void MainWindowWidget::OpenMenuPosition(std::size_t position) {
    SelectMenuTitle(-1);
    QAction* action = barActions[position];
    if (!action->isEnabled()) return;
    if (action->menu() == nullptr) {
        action->trigger();
        return;
    }
    // With the bar holding the focus, the arrows keep moving along it when
    // they reach a position without a menu ("About", "Help"), and Escape
    // leaves it.  As on every desktop, a menu opened from the keyboard shows
    // its first item highlighted.
    QMenuBar* bar = menuBar();
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(action);
    if (QAction* first = FirstChoosable(*action->menu())) action->menu()->setActiveAction(first);
}

void MainWindowWidget::RestoreFocusLater() {
    // Once the bar is left (Escape, a choice), the keys go to the client area again.
    QTimer::singleShot(0, this, [this] {
        QMenuBar* bar = menuBar();
        if (bar->hasFocus() && bar->activeAction() == nullptr && selectedTitle < 0 &&
            QApplication::activePopupWidget() == nullptr)
            client->setFocus(Qt::OtherFocusReason);
    });
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    QMenuBar* bar = menuBar();
    if (watched == bar) {
        const QEvent::Type type = event->type();
        // A click, or the focus going elsewhere, ends a selection made from the keyboard.
        if ((type == QEvent::MouseButtonPress || type == QEvent::FocusOut) && selectedTitle >= 0) SelectMenuTitle(-1);
        if (type == QEvent::KeyRelease && selectedTitle >= 0) {
            const bool alone = altAlone && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
            altAlone = false;
            if (alone) {
                SelectMenuTitle(-1);
                client->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
    }
    if (watched == bar && event->type() == QEvent::KeyPress) {
        RestoreFocusLater();
        if (selectedTitle >= 0) return SelectedTitleKey(*static_cast<QKeyEvent*>(event));
        // A highlighted position: Enter chooses a command, Enter or Down opens a menu.
        const int key = static_cast<QKeyEvent*>(event)->key();
        QAction* active = bar->activeAction();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (active && (enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
            if (active->menu() == nullptr) {
                if (enter) {
                    bar->setActiveAction(nullptr);
                    active->trigger();
                }
            } else {
                const auto found = std::find(barActions.begin(), barActions.end(), active);
                if (found != barActions.end()) OpenMenuPosition(std::size_t(found - barActions.begin()));
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {
// The local files a drag carries; empty when it carries anything else.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        paths.push_back(ToLocal(url.toLocalFile()));
    }
    return paths;
}
}  // namespace

void MainWindowWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindowWidget::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = DroppedFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    NativeFilesDropped(window, paths);
}

void MainWindowWidget::keyReleaseEvent(QKeyEvent* event) {
    if (!MenuKey(*event)) QMainWindow::keyReleaseEvent(event);
}

void MainWindowWidget::keyPressEvent(QKeyEvent* event) {
    if (MenuKey(*event)) return;
    if (!ReportKey(window, *event)) QMainWindow::keyPressEvent(event);
}
