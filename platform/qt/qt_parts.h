// The Qt backend's pieces: the widgets that stand for the program's windows,
// and the helpers they share.  Only platform/qt includes this.
#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/menu_model.h"
#include "platform/resource_types.h"
#include "platform/types.h"

#include "platform/clipboard.h"
#include "platform/gdi_device.h"

class QAction;
class QMenu;

class QPrinter;
// The print dialog: the chosen printer's page, or nullptr when cancelled.
std::unique_ptr<DrawingDevice> ChooseQtPrinter(QWidget* owner);
// The page of a printer set up elsewhere (the dialog, or a test).
std::unique_ptr<DrawingDevice> PrinterPage(std::unique_ptr<QPrinter> printer);
// Puts the picture's SVG and PNG forms on the system clipboard.
bool PlaceQtClipboardPicture(const ClipboardPicture& picture);

class HelpWindow;
// The run's help window (qt_help.cpp), made on first use.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    // Shows the page file `page` in the window, `index` being its folder's
    // index page; false when the page cannot be read.
    bool Show(const std::string& page, const std::string& index);
    // Deletes the window.
    void Close();
    QWidget* Window() const;  // nullptr while there is none

private:
    std::unique_ptr<HelpWindow> window;
};

QString FromLocal(const std::string& text);
std::string ToLocal(const QString& text);

// A key event reported to the program as WM_KEYDOWN / WM_SYSKEYDOWN;
// false when the key means nothing to it (a modifier on its own).
bool ReportKey(HWND window, const QKeyEvent& event);

// The icon drawn at size x size pixels.
QPixmap IconPixmap(const IconResource& icon, int size);

// The main window: a menu bar built from the menu model and a white client area.
class MainWindowWidget : public QMainWindow {
public:
    MainWindowWidget(HWND window, const MenuModel* menu);
    QWidget* ClientArea() const { return client; }
    void ShowMenu(const MenuModel& menu);
    // The menu bar's keys (pressed or released): F10 or Alt alone selects its
    // first title without opening it, Alt with a position's first letter
    // opens that position (or chooses it, for a command).  False for any
    // other key.
    bool MenuKey(const QKeyEvent& event);
    // The title selected on the bar without its menu open, or nullptr.
    QAction* SelectedMenuTitle() const;
    // The client area's picture, kept between paints: the device to draw on
    // (client size, at the screen's pixel ratio) and the end of a drawing.
    DrawingDevice* BeginDrawing();
    void EndDrawing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files from a file manager: taken when every one is a local file.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RestoreFocusLater();
    void BuildMenu(const MenuModel& menu);
    // The actions of `items` added to `popup`, submenus with theirs.
    void AddItems(QMenu* popup, const std::vector<MenuModel::Item>& items);
    // Brings the actions of `items` up to date, submenus filled again when theirs changed.
    void ShowItems(const std::vector<MenuModel::Item>& items);
    static const MenuModel::Item* ShownItem(const MenuModel& menu, UINT id);
    void OpenMenuPosition(std::size_t position);
    void SelectMenuTitle(int position);  // -1: none
    bool SelectedTitleKey(const QKeyEvent& event);
    int LetterPosition(int key) const;
    bool altAlone = false;   // Alt is down and no other key came since
    int selectedTitle = -1;  // the bar position selected without its menu open
    HWND window;
    QWidget* client = nullptr;
    MenuModel shown;                       // the model the actions show
    std::map<UINT, QAction*> itemActions;  // by command id
    std::map<UINT, QMenu*> submenus;       // by the submenu's id
    std::vector<QAction*> barActions;      // by menu-bar position
};

// A dialog built from a template; buttons report WM_COMMAND with their id.
class DialogWidget : public QDialog {
public:
    DialogWidget(HWND window, const DialogTemplate& resource, QWidget* owner, bool modal);
    QWidget* Control(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}  // closing is the program's decision

private:
    HWND window;
    std::map<int, QWidget*> controls;
};
