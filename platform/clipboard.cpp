// The system clipboard and global memory blocks. The clipboard is the desktop's own
// (QClipboard), so text copied here pastes into any other program and back.

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

struct HGLOBAL__ {
    std::vector<char> bytes;
    int locks = 0;
    bool clipboards = false;  // the clipboard's block: the program never frees it
};

namespace {

struct ClipboardState {
    bool open = false;
    std::unique_ptr<HGLOBAL__> given;    // the block last handed over by SetClipboardData
    std::unique_ptr<HGLOBAL__> fetched;  // the text GetClipboardData handed out, until closed
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

QClipboard* SystemClipboard() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    return QGuiApplication::clipboard();
}

// The clipboard's text as CF_TEXT. Only plain 7-bit text without zero characters qualifies:
// it is the one character set every program reads alike. Text in any other script is data
// of another format, as the calculator could only misread it.
std::optional<QByteArray> TextOnClipboard() {
    QClipboard* clipboard = SystemClipboard();
    if (clipboard == nullptr) return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    const QString text = data->text();
    for (QChar c : text) {
        if (c.unicode() == 0 || c.unicode() > 127) return std::nullopt;
    }
    return text.toLatin1();
}

}  // namespace

HGLOBAL GlobalAlloc(unsigned, size_t bytes) {
    auto* block = new (std::nothrow) HGLOBAL__;
    if (block == nullptr) return nullptr;
    try {
        block->bytes.assign(bytes, '\0');  // always zero-filled
    } catch (const std::bad_alloc&) {
        delete block;
        return nullptr;
    }
    return block;
}

void* GlobalLock(HGLOBAL block) {
    if (block == nullptr || block->bytes.empty()) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

bool GlobalUnlock(HGLOBAL block) {
    if (block == nullptr || block->locks == 0) return false;
    --block->locks;
    return block->locks > 0;
}

size_t GlobalSize(HGLOBAL block) {
    return block != nullptr ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (block == nullptr) return nullptr;
    if (block->clipboards) return block;  // refused: the clipboard frees its own
    delete block;
    return nullptr;
}

char* lstrcpy(char* destination, const char* source) {
    return std::strcpy(destination, source);
}

bool OpenClipboard(HWND) {
    ClipboardState& state = State();
    if (state.open || SystemClipboard() == nullptr) return false;
    state.open = true;
    return true;
}

bool EmptyClipboard() {
    ClipboardState& state = State();
    if (!state.open) return false;
    SystemClipboard()->clear();
    state.given.reset();
    return true;
}

HGLOBAL SetClipboardData(unsigned format, HGLOBAL block) {
    ClipboardState& state = State();
    if (!state.open || format != CF_TEXT || block == nullptr || block->clipboards) return nullptr;
    const size_t length = strnlen(block->bytes.data(), block->bytes.size());
    const QString text = QString::fromUtf8(block->bytes.data(), static_cast<qsizetype>(length));
    QClipboard* clipboard = SystemClipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // Where the desktop has a primary selection, a middle click pastes the copy too.
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
    block->clipboards = true;
    state.given.reset(block);
    return block;
}

bool IsClipboardFormatAvailable(unsigned format) {
    return format == CF_TEXT && TextOnClipboard().has_value();
}

HGLOBAL GetClipboardData(unsigned format) {
    ClipboardState& state = State();
    if (!state.open || format != CF_TEXT) return nullptr;
    const std::optional<QByteArray> text = TextOnClipboard();
    if (!text.has_value()) return nullptr;
    HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(text->size()) + 1);
    if (block == nullptr) return nullptr;
    std::memcpy(block->bytes.data(), text->constData(), static_cast<size_t>(text->size()));
    block->clipboards = true;
    state.fetched.reset(block);
    return block;
}

bool CloseClipboard() {
    ClipboardState& state = State();
    if (!state.open) return false;
    state.open = false;
    state.fetched.reset();
    return true;
}
