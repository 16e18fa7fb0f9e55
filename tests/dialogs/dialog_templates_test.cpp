// The four dialog templates, built: every control where the template puts it, with its
// text, and OK as the default button.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/resource.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// Opens the four dialogs by name through ExecDialog and compares them, while open, with the
// templates they were built from. The lambda given to AnswerWith walks the template's controls,
// has Built find the matching widget, and checks the Qt class of radio buttons and edit fields.
// TextOf hides where a widget type keeps its text and gives "" for the rest, which matches a
// template entry without text. The lambda ends with Cancel, and that is the result ExecDialog must
// return.
std::string TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
    return "";
}

// The built control of this template entry, or nullptr: same id, same place, same text.
QWidget* Built(QDialog* d, const ControlTemplate& c) {
    // Template units are doubled into pixels: an entry at x 10 with width 40 must sit at 20 and be
    // 80 wide.
    const QRect expected(c.x * 2, c.y * 2, c.w * 2, c.h * 2);
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if (!w->property("controlId").isValid() || w->property("controlId").toInt() != c.id) {
            continue;
        }
        // A mismatch doesn't end the search, so controls that share an id are told apart by place
        // and text.
        if (w->geometry() == expected && TextOf(w) == (c.text != nullptr ? c.text : "")) return w;
    }
    return nullptr;
}

class BuiltTemplate : public DialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuiltTemplate, BuildsEveryControl) {
    const DialogTemplate* tmpl = FindDialogTemplate(GetParam());
    ASSERT_NE(tmpl, nullptr);
    AnswerWith([tmpl](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), tmpl->caption);
        for (const ControlTemplate& c : tmpl->controls) {
            QWidget* w = Built(d, c);
            EXPECT_NE(w, nullptr) << "control " << c.id << " \"" << (c.text ? c.text : "") << '"';
            if (w != nullptr && c.kind == ControlKind::AutoRadioButton) {
                EXPECT_NE(qobject_cast<QRadioButton*>(w), nullptr) << c.id;
            }
            if (w != nullptr && c.kind == ControlKind::Edit) {
                EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr) << c.id;
            }
        }
        auto* ok = qobject_cast<QPushButton*>(ControlOf(d, IDOK));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        ClickControl(d, IDCANCEL);
    });
    EXPECT_EQ(GetModule()->ExecDialog(new TDialog(keypad, GetParam())), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Templates, BuiltTemplate,
                         ::testing::Values("STORE", "RECALL", "PREF", "EEKAMOUSE"));

}  // namespace
