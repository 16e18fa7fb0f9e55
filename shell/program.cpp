// Abacord: a scientific calculator in Reverse Polish Notation, from its command line to the
// end of its run.
//
// The command line is read, and the display looked for, before the application object is
// made: Qt's own answer to a missing display is an abort with a hint to reinstall.

#include "shell/program.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "shell/geodex_app.h"

namespace {

constexpr int ExitNoDisplay = 1;
constexpr int ExitBadOption = 2;

constexpr const char* Usage =
    "Usage: abacord [--help | --version]\n"
    "Opens the Abacord keypad, a scientific calculator in Reverse Polish Notation.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -display DISPLAY, are passed on to Qt.\n"
    "Abacord needs a graphical desktop: an X11 display (DISPLAY) or a Wayland one\n"
    "(WAYLAND_DISPLAY).\n";

constexpr const char* NoDisplay =
    "abacord: no graphical display to open the keypad on: Abacord needs a graphical desktop "
    "(set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland)\n";

// The options Qt's application object takes from the command line itself, with one dash or
// two. A value is the next argument, or for some what follows an '='.
enum class Value { None, Next, NextOrEquals, Equals };
struct QtOption {
    std::string_view name;
    Value value;
};
constexpr QtOption QtOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowtitle", Value::Next},
    {"qwindowicon", Value::Next},
    {"session", Value::Next},
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"qmljsdebugger", Value::Equals},
    {"reverse", Value::None},
    {"nograb", Value::None},
    {"dograb", Value::None},
    {"sync", Value::None},
    {"widgetcount", Value::None},
};

enum class Request { Run, Help, Version, Bad };

struct CommandLine {
    Request request = Request::Run;
    std::string platform;  // named with -platform, else empty
    std::string display;   // named with -display, else empty
    std::string fault;     // what was wrong with a bad command line
};

const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& option : QtOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

CommandLine Asking(Request request, std::string fault = "") {
    CommandLine line;
    line.request = request;
    line.fault = std::move(fault);
    return line;
}

CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") return Asking(Request::Help);
        if (arg == "--version") return Asking(Request::Version);
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        std::string_view value;
        const bool attached = name.find('=') != std::string_view::npos;
        if (attached) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const QtOption* option = arg.starts_with('-') ? FindQtOption(name) : nullptr;
        // Only the ways Qt itself reads a value count: after '=' for some, else next.
        const bool valueFits =
            option != nullptr &&
            (attached ? option->value == Value::NextOrEquals || option->value == Value::Equals
                      : option->value != Value::Equals);
        if (!valueFits) return Asking(Request::Bad, "unknown option '" + std::string(arg) + "'");
        if (!attached && option->value != Value::None) {
            if (i + 1 == argc) {
                return Asking(Request::Bad, "option '" + std::string(arg) + "' needs a value");
            }
            value = argv[++i];
        }
        if (name == "platform") line.platform = value;
        if (name == "display") line.display = value;
    }
    return line;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool HasX11Display(const CommandLine& line) {
    return !line.display.empty() || !Environment("DISPLAY").empty();
}

// As the Wayland client library looks for its compositor: a socket handed over, or the
// socket named by WAYLAND_DISPLAY (wayland-0 by default) in XDG_RUNTIME_DIR.
bool HasWaylandDisplay() {
    if (!Environment("WAYLAND_SOCKET").empty()) return true;
    std::string socket = Environment("WAYLAND_DISPLAY");
    if (socket.empty()) socket = "wayland-0";
    if (socket.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        socket = runtime + "/" + socket;
    }
    struct stat status;
    return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Whether one of the platforms Qt would try reaches a display. The window-system platforms
// need one; any other (offscreen, minimal, vnc, eglfs...) needs none of ours and is left to
// Qt. With no platform named, Qt takes X11 or Wayland.
bool DisplayAvailable(const CommandLine& line) {
    std::string platforms = !line.platform.empty() ? line.platform : Environment("QT_QPA_PLATFORM");
    if (platforms.empty()) return HasX11Display(line) || HasWaylandDisplay();
    for (std::string_view rest = platforms; !rest.empty();) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest = entry.size() < rest.size() ? rest.substr(entry.size() + 1) : std::string_view();
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (HasX11Display(line)) return true;
        } else if (name.starts_with("wayland")) {
            if (HasWaylandDisplay()) return true;
        } else if (!name.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int AbacordMain(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.request) {
        case Request::Help: std::fputs(Usage, stdout); return EXIT_SUCCESS;
        case Request::Version: std::puts("Abacord " ABACORD_VERSION); return EXIT_SUCCESS;
        case Request::Bad:
            std::fprintf(stderr, "abacord: %s\n%s", line.fault.c_str(), Usage);
            return ExitBadOption;
        case Request::Run: break;
    }
    if (!DisplayAvailable(line)) {
        std::fputs(NoDisplay, stderr);
        return ExitNoDisplay;
    }
    TGeodexApp app("Calc", argc, argv);
    app.Run();
    return app.Status;
}
