// Static controls as assistive tools read them: what a label shows is its accessible name
// and its text on the Text interface, so a screen reader hears the number on the display
// itself by whichever it asks, and each change is told once the new text is in place.

#include "platform/readable_label.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "platform/accessibility.h"
#include "platform/accessible_factory.h"
#include "platform/screen_pixels_accessible.h"

namespace {

// What the bus was last told of a readable label, and when. Kept beside the labels, not as
// their dynamic properties: a property is looked up by name, which at every key cost more
// than the rest of the key.
struct Told {
    QString text;
    qint64 at = 0;  // milliseconds on the clock of Now()
};

QHash<const QObject*, Told>& ReadableLabels() {
    static QHash<const QObject*, Told> labels;
    return labels;
}

// QLabel reports a name change itself on every new text unless the widget has an accessible
// name of its own. A readable label's changes are told by AnnounceLabelText instead, which a
// burst can hold back, so the widget carries this name; its interface never shows it.
const char* const QuietName = "readable label";

// During a burst a label's change is told at most this often: about as often as a reader
// can speak a number.
constexpr qint64 BurstIntervalMilliseconds = 1000;

int OpenBursts = 0;
QList<QPointer<QLabel>> HeldBack;  // labels changed during a burst and not told since

qint64 Now() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// "&&" shows one ampersand; "&x" shows x underlined.
QString WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Where a label draws its text of one line, in the label's coordinates.
QRect TextLine(const QLabel* label, const QString& text, const QFontMetrics& metrics) {
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                               label->contentsRect());
}

class LabelAccessible : public ScreenPixelsWidgetAccessible, public QAccessibleTextInterface {
  public:
    explicit LabelAccessible(QLabel* label)
        : ScreenPixelsWidgetAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return ReadableText(Label());
        return QAccessibleWidget::text(t);
    }
    // A label with a buddy names the control it goes with.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy() != nullptr) {
            related.append(
                {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        }
        return related;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = ReadableText(Label());
        const auto size = static_cast<int>(all.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = std::clamp(endOffset, start, size);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(ReadableText(Label()).size()); }
    QRect characterRect(int offset) const override {
        const QString all = ReadableText(Label());
        if (offset < 0 || offset >= all.size()) return QRect();
        const QFontMetrics metrics(Label()->font());
        const QRect line = TextLine(Label(), all, metrics);
        const QPoint topLeft(line.left() + metrics.horizontalAdvance(all.left(offset)), line.top());
        return ToScreenPixels(
            QRect(Label()->mapToGlobal(topLeft),
                  QSize(metrics.horizontalAdvance(all.at(offset)), line.height())),
            Label());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) return offset;
        }
        return -1;
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Nothing to select, no caret, nothing to scroll.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

  private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

bool IsReadable(const QObject* object) {
    return object != nullptr && ReadableLabels().contains(object);
}

// A text change (the old text removed, the new one inserted) and a name change.
void Tell(QLabel* label, const QString& told, const QString& now) {
    Told& last = ReadableLabels()[label];
    last.text = now;
    last.at = Now();
    QAccessibleTextUpdateEvent textChange(label, 0, told, now);
    QAccessible::updateAccessibility(&textChange);
    QAccessibleEvent nameChange(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChange);
}

void TellIfChanged(QLabel* label) {
    const QString told = ReadableLabels().value(label).text;
    const QString now = ReadableText(label);
    if (now != told) Tell(label, told, now);
}

}  // namespace

QString ReadableText(const QLabel* label) {
    const QString text =
        label->buddy() != nullptr ? WithoutMnemonics(label->text()) : label->text();
    return text.trimmed().isEmpty() ? QString() : text;
}

void MakeLabelReadable(QLabel* label) {
    if (label == nullptr) return;
    if (!IsReadable(label)) {
        QObject::connect(label, &QObject::destroyed,
                         [](QObject* gone) { ReadableLabels().remove(gone); });
    }
    ReadableLabels()[label] = Told{ReadableText(label), 0};
    UseOurInterface<LabelAccessible>(label);
    label->setAccessibleName(QuietName);
}

QAccessibleInterface* ReadableLabelInterface(QObject* object) {
    if (!IsReadable(object)) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label != nullptr ? new LabelAccessible(label) : nullptr;
}

void AnnounceLabelText(QLabel* label) {
    // With no assistive tool listening there is nobody to tell, nor a pace to keep.
    if (!QAccessible::isActive()) return;
    const auto last = ReadableLabels().constFind(label);
    if (last == ReadableLabels().cend()) return;
    if (OpenBursts == 0 || Now() - last->at >= BurstIntervalMilliseconds) {
        TellIfChanged(label);
    } else if (!HeldBack.contains(label)) {
        HeldBack.append(label);
    }
}

void BeginAccessibleBurst() {
    ++OpenBursts;
}

void EndAccessibleBurst() {
    if (OpenBursts == 0 || --OpenBursts > 0) return;
    for (const QPointer<QLabel>& label : std::exchange(HeldBack, {})) {
        if (label) TellIfChanged(label);
    }
}
