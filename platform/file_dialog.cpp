// The open-file dialog on Qt's edit and list widgets. Names and paths are kept as the bytes
// the file system holds, so the file chosen is the file that opens.

#include "platform/file_dialog.h"

#include <fnmatch.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <filesystem>
#include <system_error>

#include "platform/controls.h"
#include "platform/window_objects.h"

namespace fs = std::filesystem;

namespace {

// Where the next dialog opens: where the last one was left.
std::string& LastDirectory() {
    static std::string directory;
    return directory;
}

bool HasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// Case is ignored so that names written on other systems ("SUM.ABK") are offered too;
// hidden files are not.
bool Matches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD | FNM_CASEFOLD) == 0;
}

template <class T>
T* ControlOf(TDialog* dialog, int id) {
    HWND handle = GetDlgItem(dialog->HWindow, id);
    return handle != nullptr ? qobject_cast<T*>(handle->widget.data()) : nullptr;
}

void AddItem(QListWidget* list, const std::string& name) {
    auto* item = new QListWidgetItem(QString::fromStdString(name), list);
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
}

// The name behind an item, byte for byte, even where it is no valid UTF-8.
std::string NameOf(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

QListWidgetItem* Selected(QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

}  // namespace

TFileDialog::TFileDialog(TDialog* parent, const char* templateName, std::string& filePath)
    : TDialog(parent, templateName), filePath_(filePath) {}

void TFileDialog::SetupWindow() {
    auto* name = ControlOf<QLineEdit>(this, FileNameField);
    auto* files = ControlOf<QListWidget>(this, FileList);
    auto* directories = ControlOf<QListWidget>(this, DirectoryList);
    if (name == nullptr || files == nullptr || directories == nullptr) return;

    for (QListWidget* list : {files, directories}) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, name, [list, name] {
            if (QListWidgetItem* item = Selected(list)) name->setText(item->text());
        });
    }
    QObject::connect(files, &QListWidget::itemDoubleClicked, files, [this] {
        if (auto* ok = ControlOf<QPushButton>(this, IDOK)) ok->click();
    });
    QObject::connect(directories, &QListWidget::itemDoubleClicked, directories,
                     [this](QListWidgetItem* item) {
                         if (EnterDirectory((fs::path(directory_) / NameOf(item)).string()))
                             Refill();
                     });

    std::error_code error;
    if (!EnterDirectory(LastDirectory()) && !EnterDirectory(fs::current_path(error).string()))
        EnterDirectory("/");
    TakePattern(filePath_);
    Refill();
    name->setFocus();
}

bool TFileDialog::CanClose() {
    const std::string typed = TypedName();
    if (typed.empty()) return false;
    if (TakePattern(typed)) {
        Refill();
        return false;
    }
    const fs::path path = fs::path(directory_) / typed;
    if (HasWildcard(path.filename().string())) return false;  // a pattern in no directory
    if (EnterDirectory(path.string())) {
        Refill();
        return false;
    }
    filePath_ = WithPatternExtension(path.string());
    return true;
}

bool TFileDialog::EnterDirectory(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error || !fs::is_directory(real, error)) return false;
    directory_ = real.string();
    LastDirectory() = directory_;
    return true;
}

// A name with wildcards, perhaps behind a directory ("macros/*.abk"): moves there and
// filters by it. False when the text is no pattern or its directory does not exist.
bool TFileDialog::TakePattern(const std::string& text) {
    const fs::path path = fs::path(directory_) / text;
    const std::string pattern = path.filename().string();
    if (!HasWildcard(pattern) || !EnterDirectory(path.parent_path().string())) return false;
    pattern_ = pattern;
    return true;
}

void TFileDialog::Refill() {
    auto* name = ControlOf<QLineEdit>(this, FileNameField);
    auto* files = ControlOf<QListWidget>(this, FileList);
    auto* directories = ControlOf<QListWidget>(this, DirectoryList);
    if (name == nullptr || files == nullptr || directories == nullptr) return;
    {
        const QSignalBlocker quietFiles(files);
        const QSignalBlocker quietDirectories(directories);
        files->clear();
        directories->clear();
        const fs::path here(directory_);
        if (here != here.root_path()) AddItem(directories, "..");
        std::error_code error;
        for (fs::directory_iterator entry(here, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string entryName = entry->path().filename().string();
            std::error_code kind;
            if (entry->is_directory(kind)) {
                if (entryName.front() != '.') AddItem(directories, entryName);
            } else if (Matches(pattern_, entryName)) {
                AddItem(files, entryName);
            }
        }
    }
    name->setText(QString::fromStdString(pattern_));
    name->selectAll();
    if (auto* label = ControlOf<QLabel>(this, DirectoryText)) {
        // A long path shows its end, where the directory's own name is.
        const QString full = QString::fromStdString(directory_);
        const QString shown = label->fontMetrics().elidedText(full, Qt::ElideLeft, label->width());
        SetWindowText(GetDlgItem(HWindow, DirectoryText), shown.toUtf8().constData());
        label->setToolTip(full);
    }
}

// The name field's text; when it is the name of the selected item, that item's own bytes.
std::string TFileDialog::TypedName() {
    auto* name = ControlOf<QLineEdit>(this, FileNameField);
    if (name == nullptr) return {};
    const QString text = name->text();
    for (int id : {FileList, DirectoryList}) {
        auto* list = ControlOf<QListWidget>(this, id);
        QListWidgetItem* item = list != nullptr ? Selected(list) : nullptr;
        if (item != nullptr && item->text() == text) return NameOf(item);
    }
    return text.toStdString();
}

// A name typed without extension takes the pattern's when only the name with it exists: a
// file that exists as typed is never passed over.
std::string TFileDialog::WithPatternExtension(const std::string& path) const {
    const fs::path chosen(path);
    const std::string extension = fs::path(pattern_).extension().string();
    if (!chosen.extension().empty() || extension.empty() || HasWildcard(extension)) return path;
    fs::path extended = chosen;
    extended += extension;
    std::error_code error;
    if (!fs::exists(chosen, error) && fs::is_regular_file(extended, error))
        return extended.string();
    return path;
}
