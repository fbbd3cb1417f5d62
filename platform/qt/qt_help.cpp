// The help window: the program's HTML pages in a text browser, with Back,
// Forward and Index on a tool bar.  One window serves the whole run: each
// request shows its page there and brings the window to the front; closing
// it only hides it, and HELP_QUIT (sent when the main window goes) deletes
// it.  It has no owner, so a modal dialog whose Help button opened it does
// not block it.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "platform/qt/qt_parts.h"

namespace {

// A browser that shows the example files the pages link to (point files,
// plain text) as they are, line by line, under their name.
class PagesBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QString suffix = QFileInfo(name.path()).suffix().toLower();
        if (type != QTextDocument::HtmlResource || suffix == "html" || suffix == "htm" || !name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        QFile file(name.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) return QVariant();
        const QString title = QFileInfo(file).fileName().toHtmlEscaped();
        const QString text = QString::fromUtf8(file.readAll()).replace("\r\n", "\n").toHtmlEscaped();
        return QString("<html><head><title>%1</title></head><body><pre>%2</pre></body></html>").arg(title, text);
    }
};

}  // namespace

class HelpWindow : public QMainWindow {
public:
    HelpWindow() {
        setObjectName("help");
        browser = new PagesBrowser(this);
        browser->setOpenExternalLinks(true);
        setCentralWidget(browser);

        QToolBar* bar = addToolBar("Navigation");
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QAction* back =
            bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "Back", browser, &QTextBrowser::backward);
        back->setShortcut(QKeySequence::Back);
        back->setEnabled(false);
        QAction* forward =
            bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "Forward", browser, &QTextBrowser::forward);
        forward->setShortcut(QKeySequence::Forward);
        forward->setEnabled(false);
        QAction* index = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), "Index", this,
                                        [this] { browser->setSource(indexPage); });
        index->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
        connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        connect(browser, &QTextBrowser::sourceChanged, this, [this] { ShowTitle(); });

        auto* close = new QAction(this);
        close->setShortcut(QKeySequence::Close);
        connect(close, &QAction::triggered, this, &QWidget::hide);
        addAction(close);
        auto* larger = new QAction(this);
        larger->setShortcut(QKeySequence::ZoomIn);
        connect(larger, &QAction::triggered, browser, [this] { browser->zoomIn(); });
        addAction(larger);
        auto* smaller = new QAction(this);
        smaller->setShortcut(QKeySequence::ZoomOut);
        connect(smaller, &QAction::triggered, browser, [this] { browser->zoomOut(); });
        addAction(smaller);

        resize(780, 700);
        ShowTitle();
    }

    // False when the page could not be read.
    bool ShowPage(const QUrl& page, const QUrl& index) {
        indexPage = index;
        if (browser->source() == page)
            browser->reload();
        else
            browser->setSource(page);
        if (browser->document()->isEmpty()) return false;
        show();
        raise();
        activateWindow();
        return true;
    }

private:
    void ShowTitle() {
        const QString page = browser->documentTitle();
        setWindowTitle(page.isEmpty() ? QString("Tessoral Help") : "Tessoral Help - " + page);
    }

    QTextBrowser* browser = nullptr;
    QUrl indexPage;
};

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

bool HelpViewer::Show(const std::string& page, const std::string& index) {
    if (!window) window = std::make_unique<HelpWindow>();
    return window->ShowPage(QUrl::fromLocalFile(FromLocal(page)), QUrl::fromLocalFile(FromLocal(index)));
}

void HelpViewer::Close() { window.reset(); }

QWidget* HelpViewer::Window() const { return window.get(); }
