// The help viewer: a window of its own beside the keypad, showing the program's help file or
// its own short help on how to use it.

#include "platform/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "platform/help_location.h"
#include "platform/window_objects.h"
#include "platform/window_placement.h"

namespace {

// Both help commands share one viewer window, which is created on first use and then reused with a
// new title and new content. WinHelp picks the content: the program's help file, looked up beside
// the program and in its shared data folder, or the built-in text here. A help file that cannot be
// found gives a page naming the places searched.
const char* const ViewerHelp = R"(<h2>Using help</h2>
<p>The help window shows the program's help while the program stays ready to use beside it.</p>
<ul>
<li>Underlined words are links: click one to go to that topic. With the keyboard, Tab moves
from link to link and Enter follows the link.</li>
<li>Alt+Left goes back to the topic you came from, Alt+Right forward again, and Alt+Up back to
the first page you opened.</li>
<li>The arrow keys, Page Up, Page Down and the mouse wheel scroll the text.</li>
<li>Escape closes the help window; the program keeps running.</li>
</ul>
<p>To open the help's contents, choose <b>Index</b> from the program's <b>Help</b> menu.</p>
)";

// Becomes null by itself when the viewer is destroyed along with its parent window, so the next
// request builds a new one.
QPointer<QTextBrowser> Viewer;

QTextBrowser* OpenViewer(HWND window) {
    if (!Viewer) {
        Viewer = new QTextBrowser(TopWidgetOf(window));
        // A widget with a parent would otherwise be drawn inside it; the flag makes it a separate
        // window that the parent still owns.
        Viewer->setWindowFlag(Qt::Window);
        // The program ends when its main window closes, whether help is open or not.
        Viewer->setAttribute(Qt::WA_QuitOnClose, false);
        Viewer->resize(520, 560);
        PlaceBesideOwner(Viewer, TopWidgetOf(window),
                         {Side::Right, Side::Left, Side::Below, Side::Above});
        // Closing only hides the viewer, so reopening it skips this block and keeps the size and
        // place the user gave it.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), Viewer);
        QObject::connect(close, &QShortcut::activated, Viewer.data(), &QWidget::close);
    }
    // Also needed for an existing viewer, which may be hidden or lie behind other windows.
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
    return Viewer;
}

QString OwnerTitle(HWND window) {
    const QWidget* owner = TopWidgetOf(window);
    // With no top window to name, the title falls back to the application name.
    return owner != nullptr ? owner->windowTitle() : QCoreApplication::applicationName();
}

// The help is named after the window that asked for it ("Abacord Help").
void ShowHelpFile(QTextBrowser* viewer, const QString& owner, const QString& name) {
    viewer->setWindowTitle(owner + " Help");
    const std::string programDir = ProgramDirectory();
    const QString dataFolder = QCoreApplication::applicationName();
    const std::string place =
        LocateHelpFile(programDir, dataFolder.toStdString(), name.toStdString());
    if (!place.empty()) {
        // The path may hold "..", which cleanPath folds: /opt/bin/../share becomes /opt/share. The
        // explicit type has the file read as HTML whatever its extension.
        viewer->setSource(QUrl::fromLocalFile(QDir::cleanPath(QString::fromStdString(place))),
                          QTextDocument::HtmlResource);
        // The anchor can be found only once the source is loaded, so this comes second.
        viewer->scrollToAnchor("index");
        return;
    }
    const QDir dir(QString::fromStdString(programDir));
    // Names and paths are escaped so that "&" or "<" in them shows as text. One arg call fills all
    // four places, so a "%1" inside a path is not replaced in turn.
    viewer->setHtml(QString("<p>The help file %1 could not be found.</p>"
                            "<p>%2 looks for it in %3 and in %4.</p>")
                        .arg(name.toHtmlEscaped(), owner.toHtmlEscaped(),
                             QDir::cleanPath(dir.filePath(name)).toHtmlEscaped(),
                             QDir::cleanPath(dir.filePath("../share/" + dataFolder + "/" + name))
                                 .toHtmlEscaped()));
}

}  // namespace

bool WinHelp(HWND window, const char* helpFile, unsigned command, uintptr_t) {
    switch (command) {
        case HELP_INDEX:
            // A missing file still returns true, since the viewer opens and says so; false means
            // only that the command is not handled.
            ShowHelpFile(OpenViewer(window), OwnerTitle(window),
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
