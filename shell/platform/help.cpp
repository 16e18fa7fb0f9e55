// The help viewer: a window of its own beside the keypad, showing the program's help file or
// its own short help on how to use it.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "shell/platform/help_location.h"
#include "shell/platform/services.h"
#include "shell/platform/window_objects.h"

namespace {

const char* const ViewerHelp = R"(<h2>Using help</h2>
<p>The help window shows Abacord's help while the calculator stays ready to use beside it.</p>
<ul>
<li>Underlined words are links: click one to go to that topic. With the keyboard, Tab moves
from link to link and Enter follows the link.</li>
<li>Alt+Left goes back to the topic you came from, Alt+Right forward again, and Alt+Up back to
the first page you opened.</li>
<li>The arrow keys, Page Up, Page Down and the mouse wheel scroll the text.</li>
<li>Escape closes the help window; the calculator keeps running.</li>
</ul>
<p>To open the help's contents, choose <b>Index</b> from the calculator's <b>Help</b> menu.</p>
)";

// Goes null by itself when Qt deletes the viewer along with its parent, so OpenViewer then builds
// a new one.
QPointer<QTextBrowser> Viewer;

// Builds the viewer on first use and reuses it after that: closing only hides it, since it is not
// set to be deleted on close.
QTextBrowser* OpenViewer(HWND window) {
    if (!Viewer) {
        Viewer = new QTextBrowser(TopWidgetOf(window));
        // Having a parent would place the browser inside the keypad; this flag makes it a separate
        // window that the parent still owns.
        Viewer->setWindowFlag(Qt::Window);
        // The calculator ends when its keypad closes, whether help is open or not.
        Viewer->setAttribute(Qt::WA_QuitOnClose, false);
        Viewer->resize(520, 560);
        if (QWidget* keypad = TopWidgetOf(window)) {
            // With a frame 300 wide at x 100, the right edge is 399 and the viewer starts at 407.
            Viewer->move(keypad->frameGeometry().topRight() + QPoint(8, 0));
        }
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), Viewer);
        QObject::connect(close, &QShortcut::activated, Viewer.data(), &QWidget::close);
    }
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
    return Viewer;
}

void ShowHelpFile(QTextBrowser* viewer, const QString& name) {
    viewer->setWindowTitle("Abacord Help");
    const std::string programDir = ProgramDirectory();
    const std::string place = LocateHelpFile(programDir, name.toStdString());
    if (!place.empty()) {
        // The resource type is given so that the file is read as HTML whatever its suffix.
        viewer->setSource(QUrl::fromLocalFile(QDir::cleanPath(QString::fromStdString(place))),
                          QTextDocument::HtmlResource);
        // Has to follow setSource, as the anchor is looked up in the loaded page.
        viewer->scrollToAnchor("index");
        return;
    }
    const QDir dir(QString::fromStdString(programDir));
    // One arg call with all three texts fills the places in a single pass, so a %2 inside a file
    // name stays as it is.
    viewer->setHtml(
        QString("<p>The help file %1 could not be found.</p>"
                "<p>Abacord looks for it in %2 and in %3.</p>")
            .arg(name.toHtmlEscaped(), QDir::cleanPath(dir.filePath(name)).toHtmlEscaped(),
                 QDir::cleanPath(dir.filePath("../share/abacord/" + name)).toHtmlEscaped()));
}

}  // namespace

// True means the viewer was opened, even if it shows only the message that the file was not found.
// Other commands open nothing and give false.
bool WinHelp(HWND window, const char* helpFile, unsigned command, uintptr_t) {
    switch (command) {
        case HELP_INDEX:
            ShowHelpFile(OpenViewer(window),
                         QString::fromUtf8(helpFile != nullptr ? helpFile : ""));
            return true;
        case HELP_HELPONHELP: {
            QTextBrowser* viewer = OpenViewer(window);
            viewer->setWindowTitle("Using Help");
            viewer->setHtml(ViewerHelp);
            return true;
        }
        default: return false;
    }
}
