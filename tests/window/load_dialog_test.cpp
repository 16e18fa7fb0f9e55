// The Load key's open-file dialog on the keypad window: what is typed or picked in it is the
// file the calculator remembers and runs, and the keypad's Load and Run buttons and its
// "Macro in use..." item reach the calculator.

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "core/terms/keys.h"
#include "platform/file_dialog.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/support/calculator_fixture.h"

namespace {

namespace fs = std::filesystem;

// An id that names no list widget gives an empty vector, the same as an empty list, so a
// comparison with expected names fails either way instead of crashing.
std::vector<std::string> Items(QDialog* dialog, int id) {
    auto* list = qobject_cast<QListWidget*>(ControlOf(dialog, id));
    std::vector<std::string> items;
    if (list == nullptr) return items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
}

// Matches the whole text of an item, and gives null both when the control is no list and when no
// item has that text.
QListWidgetItem* ItemOf(QDialog* dialog, int id, const std::string& text) {
    auto* list = qobject_cast<QListWidget*>(ControlOf(dialog, id));
    if (list == nullptr) return nullptr;
    const QList<QListWidgetItem*> found =
        list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// The ASSERT leaves only this helper, so the caller's steps go on after a missing item. The clicks
// go to the viewport because visualItemRect is in its coordinates. The list and the point are
// taken before the first click and the item is not touched after it, as a click that changes
// directory may refill the list.
void ClickItem(QDialog* dialog, int id, const std::string& text, bool twice) {
    QListWidgetItem* item = ItemOf(dialog, id, text);
    ASSERT_NE(item, nullptr) << "no item " << text;
    QListWidget* list = item->listWidget();
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) {  // as a mouse reports it: a click, then a double-click and a release
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
}

std::string FieldText(QDialog* dialog) {
    return qobject_cast<QLineEdit*>(ControlOf(dialog, FileNameField))->text().toStdString();
}

// Resolves symbolic links, which the path of a temporary directory may hold. It throws if the path
// does not exist, so the directory has to be made first.
std::string Canonical(const std::string& path) {
    return fs::canonical(path).string();
}

class LoadDialogTest : public CalculatorTest {
  protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes files
        // without a directory.
        ASSERT_TRUE(dir.isValid());
    }

    std::string Dir() const { return dir.path().toStdString(); }

    // Writes a file into the test's own directory; its full path.
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = Dir() + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Answers the next Load dialog with the steps, which must close it.
    void AnswerLoad(std::function<void(QDialog*)> steps) {
        // The steps are copied into the answer because they run later, inside the call that opens
        // the dialog. Rejecting a dialog still open lets that call return, so steps that go wrong
        // end in a failed test and not in a hang.
        modals->Answer([steps](QDialog* d) {
            steps(d);
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
    }

    // Answers the next Load dialog by typing a name and choosing OK.
    void AnswerLoad(const std::string& typed) {
        AnswerLoad([typed](QDialog* d) {
            SetEditText(d, FileNameField, typed);
            ClickControl(d, IDOK);
        });
    }

    void Command(int id) { keypad->Window()->Command(id); }

    // Each test has a fixture object of its own and so its own directory, removed with its
    // contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// Button 92 runs and button 93 loads. The test takes the remembered file through three states:
// none, one typed in the dialog, and the bare pattern left after Cancel.
TEST_F(LoadDialogTest, TheMacroButtonsAndMacroInUseReachTheCalculator) {
    QWidget* top = keypad->Window()->top;
    ClickControl(top, 92);
    ExpectMessage("Run Error", "No Macro has been loaded.");
    Command(MenuCommand::MacroInUse);
    EXPECT_EQ(Display(), "No file loaded.");

    // The macro enters 2 and adds 3, so running it must leave 5 in X.
    const std::string path = Write("sum.abk", "2\n3+");
    AnswerLoad(path);
    ClickControl(top, 93);
    EXPECT_EQ(calc->Loaded, 1);
    Command(MenuCommand::MacroInUse);
    EXPECT_EQ(Display(), path);
    ClickControl(top, 92);
    EXPECT_EQ(stack.X, 5);

    modals->Answer([](QDialog* d) { ClickControl(d, IDCANCEL); });
    ClickControl(top, 93);
    Command(MenuCommand::MacroInUse);
    EXPECT_EQ(Display(), "*.abk") << "Cancel keeps no file";
}

// The dialog hands back a name that names no file; the calculator then refuses it.
TEST_F(LoadDialogTest, ATypedNameOfNoFileIsHandedBack) {
    const std::string missing = Dir() + "/missing.abk";
    AnswerLoad(missing);
    Press({KeyCode::Load});
    ExpectMessage("File Error", "Unable to open file");
    ExpectMessage("File Error", "Unable to open file");
    EXPECT_EQ(FileName, missing);
}

// "plain" names no file, so ".abk" is added; "both" does name one and is taken as it stands,
// although both.abk exists too.
TEST_F(LoadDialogTest, TypedNamesAreTakenInTheDialogsDirectory) {
    Write("plain.abk", "1");
    Write("both", "2");
    Write("both.abk", "3");
    fs::create_directory(Dir() + "/sub");
    Write("sub/inner.abk", "4");
    struct {
        const char* typed;
        const char* chosen;
    } const cases[] = {
        {"plain.abk", "plain.abk"},
        {"plain", "plain.abk"},
        {"both", "both"},
        {"sub/inner.abk", "sub/inner.abk"},
        {"sub/../both.abk", "sub/../both.abk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case first moves to the test's directory, because a dialog opens where the last one
        // was left. Capturing c by reference holds, as Press below runs these steps within the
        // same turn of the loop.
        AnswerLoad([this, &c](QDialog* d) {
            SetEditText(d, FileNameField, Dir());
            ClickControl(d, IDOK);  // moves there
            SetEditText(d, FileNameField, c.typed);
            ClickControl(d, IDOK);
        });
        Press({KeyCode::Load});
        // The directory comes back with its links resolved, the typed part unchanged:
        // "sub/../both.abk" is not shortened to "both.abk".
        EXPECT_EQ(FileName, Canonical(Dir()) + "/" + c.chosen);
    }
    EXPECT_EQ(calc->Loaded, 1);
}

TEST_F(LoadDialogTest, DialogListsMacrosAndMovesThroughDirectories) {
    Write("a.abk", "1");
    Write("B.ABK", "2");
    Write("notes.txt", "");
    Write(".hidden.abk", "");
    fs::create_directories(Dir() + "/sub/deeper");
    fs::create_directory(Dir() + "/.config");
    Write("sub/c.abk", "2\n3+");
    const std::string here = Canonical(Dir());
    // These steps run only when Press below opens the dialog. A failed ASSERT among them leaves
    // the steps, not the test, and AnswerLoad then rejects the dialog.
    AnswerLoad([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Load file containing Macro:");
        EXPECT_EQ(FieldText(d), "*.abk");
        SetEditText(d, FileNameField, Dir());
        ClickControl(d, IDOK);
        ASSERT_TRUE(d->isVisible()) << "OK on a directory enters it";
        // The pattern "*.abk" matches B.ABK, so matching ignores case while the order does not:
        // capital B comes before a. The names starting with a dot, .hidden.abk here and .config
        // among the directories, are left out.
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"B.ABK", "a.abk"}));
        EXPECT_EQ(Items(d, 4092), (std::vector<std::string>{"..", "sub"}));
        EXPECT_EQ(FieldText(d), "*.abk");
        EXPECT_EQ(ControlOf(d, 4094)->toolTip().toStdString(), here);

        ClickItem(d, 4092, "sub", true);
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"c.abk"}));
        EXPECT_EQ(Items(d, 4092), (std::vector<std::string>{"..", "deeper"}));
        EXPECT_EQ(ControlOf(d, 4094)->toolTip().toStdString(), here + "/sub");

        // A single click only puts the name in the field, and OK then moves; the double-click
        // above did both at once.
        ClickItem(d, 4092, "..", false);
        EXPECT_EQ(FieldText(d), "..");
        ClickControl(d, IDOK);
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"B.ABK", "a.abk"}));

        SetEditText(d, FileNameField, "*.txt");
        ClickControl(d, IDOK);
        ASSERT_TRUE(d->isVisible()) << "a pattern refilters";
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"notes.txt"}));

        // A directory before the pattern moves and filters in one step. The double-click on a file
        // then closes the dialog, where one on a directory left it open.
        SetEditText(d, FileNameField, "sub/*.abk");
        ClickControl(d, IDOK);
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"c.abk"}));
        ClickItem(d, 4093, "c.abk", true);
    });
    Press({KeyCode::Load});
    EXPECT_EQ(FileName, here + "/sub/c.abk");
    Press({KeyCode::Run});
    EXPECT_EQ(stack.X, 5);

    modals->Answer([&](QDialog* d) {
        EXPECT_EQ(Items(d, 4093), (std::vector<std::string>{"c.abk"}))
            << "the next dialog opens where the last was left";
        ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Load});
}

// The two files differ only in the case of their names and in their result: Sum.abk leaves 5 and
// sum.abk would leave 7, so X tells which one ran. This needs a file system that keeps both names
// apart.
TEST_F(LoadDialogTest, ALongPathRunsExactlyTheFileChosen) {
    std::string deep = Dir();
    // Nine folders of 30 characters, 15 bytes for the last folder in UTF-8 and 8 for "/Sum.abk"
    // make 293; the temporary directory's own path takes the total past 300.
    for (int i = 0; i < 9; ++i) deep += "/Macros Folder " + std::to_string(i) + " With Capitals";
    deep += "/Zähler ÄÖÜ";
    fs::create_directories(deep);
    const std::string chosen = deep + "/Sum.abk";
    std::ofstream(chosen) << "2\n3+\n";
    std::ofstream(deep + "/sum.abk") << "7\n";
    ASSERT_GT(chosen.size(), 300u);

    AnswerLoad(chosen);
    Press({KeyCode::Load});
    EXPECT_EQ(FileName, chosen);
    Command(MenuCommand::MacroInUse);
    EXPECT_EQ(StringToShow, chosen);
    Press({KeyCode::Run});
    EXPECT_EQ(stack.X, 5);
}

}  // namespace
