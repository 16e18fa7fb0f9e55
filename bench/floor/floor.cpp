// The floor that start-up and memory are measured against: a bare Qt window of the keypad's
// shape (its push buttons, labels and group boxes, the menu bar, the blue background and the
// pictures of the picture keys and legend strips) with no calculator behind it.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "resources/templates.h"

namespace {

// Builds one window from CalcTemplate and then idles in the event loop, with no action or button
// connected to anything. main stacks the menu bar over a Keypad, whose constructor turns each
// template entry into a child widget and draws the pictures once into images. Painting then only
// fills the background and copies those images, beneath the child widgets. A QApplication has to
// exist first, since widgets and text drawing depend on it.
constexpr int PixelsPerUnit = 2;
const QColor Blue(0, 0, 255);
const QColor LightGrey(192, 192, 192);
const QColor DarkGrey(128, 128, 128);

// The size of at also selects the part of image that is copied, so image must be at least that
// large.
struct Picture {
    QRect at;
    QImage image;
};

// A key picture as the keypad shows it released: black frame, grey face, white top-left
// edge, dark-grey bottom-right edge, and its symbol.
QImage KeyPicture(int w, int h, const QString& symbol) {
    // The pixels start uninitialised, so the grey fill has to cover the whole image.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), LightGrey);
    p.fillRect(1, 1, w - 2, 2, Qt::white);
    p.fillRect(1, 1, 2, h - 2, Qt::white);
    // For a height of 24 this covers rows 21 and 22, leaving row 23 to the frame. Drawn after the
    // white, the dark edges win the two corners they share.
    p.fillRect(1, h - 3, w - 2, 2, DarkGrey);
    p.fillRect(w - 3, 1, 2, h - 2, DarkGrey);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one past the given size, hence the minus one: 35 by 23 frames a
    // 36 by 24 key.
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawText(image.rect(), Qt::AlignCenter, symbol);
    return image;
}

// A legend strip: white texts on blue.
QImage Strip(const QStringList& legends) {
    QImage image(288, 15, QImage::Format_RGB32);
    image.fill(Blue);
    QPainter p(&image);
    p.setPen(Qt::white);
    for (int i = 0; i < legends.size(); ++i) {
        // Columns are 42 pixels wide: the sixth legend spans 222 to 264, while a seventh would run
        // past the 288-pixel image.
        p.drawText(QRect(12 + 42 * i, 0, 42, 15), Qt::AlignCenter, legends[i]);
    }
    return image;
}

class Keypad : public QWidget {
  public:
    explicit Keypad(QWidget* parent) : QWidget(parent) {
        // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(CalcTemplate.w * PixelsPerUnit, CalcTemplate.h * PixelsPerUnit);
        QFont small = font();
        small.setPixelSize(12);
        setFont(small);
        QWidget* panel = nullptr;
        for (const ControlTemplate& c : CalcTemplate.controls) {
            QWidget* control = AddControl(c);
            // The template's first control is taken as the panel, so its order matters and it must
            // not be empty.
            if (panel == nullptr) panel = control;
        }
        // This must follow the loop, because AddControl sends each group box to the bottom as well
        // and the last one lowered ends up lowest.
        panel->lower();  // the grey panel lies behind the group boxes it carries
        // These rectangles are in pixels, not template units, so changing PixelsPerUnit would not
        // move them.
        pictures_ = {
            {QRect(0, 146, 280, 15), Strip({"x²", "10ˣ", "eˣ", "yˣ", "π", "->hms"})},
            {QRect(0, 188, 280, 15), Strip({"sin-1", "cos-1", "tan-1", "hyp", "->deg"})},
            {QRect(12, 162, 36, 24), KeyPicture(36, 24, "√")},
            {QRect(12, 276, 36, 102), KeyPicture(36, 102, "E\nN\nT\nE\nR")},
            {QRect(222, 246, 36, 24), KeyPicture(36, 24, "↓")},
            {QRect(210, 312, 48, 30), KeyPicture(48, 30, "Σ+")},
            {QRect(210, 348, 48, 30), KeyPicture(48, 30, "Σ−")},
        };
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Blue);
        for (const Picture& picture : pictures_) {
            // Source and target sizes match, so nothing is scaled; a 288-pixel strip just loses
            // its last 8 columns.
            p.drawImage(picture.at, picture.image, QRect(QPoint(0, 0), picture.at.size()));
        }
    }

  private:
    QWidget* AddControl(const ControlTemplate& c) {
        const QString text = QString::fromUtf8(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
            case ControlKind::PushButton: widget = new QPushButton(text, this); break;
            case ControlKind::GroupBox: widget = new QGroupBox(text, this); break;
            // Every other kind becomes a label. Centring is tested before right alignment, and a
            // style with neither goes left.
            default: {
                auto* label = new QLabel(text, this);
                label->setAlignment((c.style & SS_CENTER)  ? Qt::AlignCenter
                                    : (c.style & SS_RIGHT) ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
                QPalette palette = label->palette();
                palette.setColor(QPalette::Window, LightGrey);
                palette.setColor(QPalette::WindowText, Qt::black);
                label->setPalette(palette);
                // Without this the label would not paint its grey Window colour.
                label->setAutoFillBackground(true);
                widget = label;
            }
        }
        widget->setGeometry(c.x * PixelsPerUnit, c.y * PixelsPerUnit, c.w * PixelsPerUnit,
                            c.h * PixelsPerUnit);
        // Controls are siblings of the box, not its children, so a box created after them would
        // otherwise cover them.
        if (c.kind == ControlKind::GroupBox) widget->lower();
        return widget;
    }

    std::vector<Picture> pictures_;
};

void AddMenus(QMenuBar* bar) {
    QMenu* data = bar->addMenu("&Data");
    data->addAction("&Copy to Clipboard");
    data->addAction("&Paste from Clipboard");
    QMenu* statistics = bar->addMenu("&Statistics");
    // Qt shows the text after a tab in the menu's shortcut column.
    for (const char* item : {"Number of Observations", "Mean ( x )", "Mean ( y )", "sum ( x )",
                             "sum ( x**2 )", "sum ( y )", "sum ( y**2 )", "sum ( x times y )",
                             "Std. Dev. ( x ) \t(sample)", "Std. Dev. ( x ) \t(population)",
                             "Std. Dev. ( y ) \t(sample)", "Std. Dev. ( y ) \t(population)"}) {
        statistics->addAction(item);
    }
    QMenu* module = bar->addMenu("&Module");
    module->addAction("Surveying")->setEnabled(false);
    module->addAction("Civil Engineering")->setEnabled(false);
    module->addSeparator();
    module->addAction("Macro in use...");
    QMenu* help = bar->addMenu("&Help");
    help->addAction("&Index");
    help->addAction("&Using help");
    help->addSeparator();
    help->addAction("&About...");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Abacord floor");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(&window);
    AddMenus(bar);
    // The layout reserves the bar's height above the keypad, so the two do not overlap.
    layout->setMenuBar(bar);
    layout->addWidget(new Keypad(&window));
    window.show();
    return app.exec();
}
