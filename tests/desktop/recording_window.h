#pragma once
// A window built from a template that records the mouse messages and commands it receives,
// in place of a calculator behind it.

#include <ostream>
#include <vector>

#include "platform/classlib.h"

struct SeenMouse {
    unsigned message;
    int x, y;
    bool operator==(const SeenMouse&) const = default;
};

inline void PrintTo(const SeenMouse& m, std::ostream* os) {
    *os << (m.message == WM_LBUTTONDOWN ? "down"
            : m.message == WM_LBUTTONUP ? "up"
                                        : "other")
        << " at " << m.x << "," << m.y;
}

class RecordingWindow : public TDialog {
  public:
    explicit RecordingWindow(const char* templateName) : TDialog(nullptr, templateName) {}

    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override {
        if (kind == ResponseKind::Command) {
            commands.push_back(static_cast<int>(id));
            return true;
        }
        if (kind == ResponseKind::Message && (id == WM_LBUTTONDOWN || id == WM_LBUTTONUP)) {
            mouse.push_back({id, msg.LP.Lo, msg.LP.Hi});
            return true;
        }
        return false;
    }

    std::vector<int> commands;
    std::vector<SeenMouse> mouse;
};
