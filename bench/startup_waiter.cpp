// Times two programs from fork until their window is on the screen fully painted, as a user
// sees it, in alternating pairs, and reports when each window was mapped and painted and the
// ratio of the two.
//
//   startup_waiter RUNS "program-a args" "program-b args"
//
// Each command is split at blanks. A program's window is the first top-level window mapped
// after the fork whose process id (_NET_WM_PID) is the child's, or that names none. It is
// painted when what the screen shows of it differs from its reference in at most 1 % of the
// pixels (a blinking caret); the reference is what the screen showed of it two seconds after
// it first showed anything, taken once for each program before the timed runs. So a paint
// that is drawn but still held back is not painted, nor a window another still covers. The
// screen is looked at every 2 ms, through shared memory (MIT-SHM). A program is ended by its
// process id once painted. A run that ends early, or is not painted within 15 s, ends the
// measurement with an error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <signal.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/pair_statistics.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::milliseconds LookEvery{2};
constexpr std::chrono::seconds Settle{2};
constexpr std::chrono::seconds Patience{15};
constexpr std::chrono::milliseconds PatienceToEnd{500};
constexpr double Tolerance = 0.01;  // of the pixels that may differ from the reference
constexpr uint32_t ColourMask = 0xffffff;

using Command = std::vector<std::string>;

// Ends the measurement; thrown, so that the program of the run is ended on the way out.
struct Failure {
    std::string why;
};

bool XErrorSeen = false;

int OnXError(Display*, XErrorEvent*) {
    XErrorSeen = true;  // the window went away while it was being read
    return 0;
}

Command Words(const std::string& command) {
    std::istringstream in(command);
    Command words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // rows top to bottom, colour only
};

bool HasTwoColours(const Picture& picture) {
    return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                       [&](uint32_t p) { return p != picture.pixels.front(); });
}

double ShareDiffering(const Picture& picture, const Picture& reference) {
    if (picture.width != reference.width || picture.height != reference.height) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        if (picture.pixels[i] != reference.pixels[i]) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(picture.pixels.size());
}

// The private X display the programs start on: which window a process maps, and what the
// screen shows of it.
class Desktop {
  public:
    Desktop() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) throw Failure{"cannot open the display"};
        int major, minor;
        Bool pixmaps;
        if (!XShmQueryVersion(display_, &major, &minor, &pixmaps)) throw Failure{"no MIT-SHM"};
        XSetErrorHandler(OnXError);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Desktop() {
        FreeImage();
        XCloseDisplay(display_);
    }

    int Connection() const { return ConnectionNumber(display_); }

    // Reads what the display has sent: the window the process maps, once it is mapped and
    // while it stays so.
    void Watch(pid_t process, Window& window) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && window == None && IsTopLevelOf(event.xmap, process)) {
                window = event.xmap.window;
            } else if ((event.type == UnmapNotify && window == event.xunmap.window) ||
                       (event.type == DestroyNotify && window == event.xdestroywindow.window)) {
                window = None;
            }
        }
    }

    // What the screen shows of the window now; nothing while it cannot be read.
    std::optional<Picture> Grab(Window window) {
        XErrorSeen = false;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) || XErrorSeen ||
            attributes.map_state != IsViewable) {
            return std::nullopt;
        }
        if (image_ == nullptr || image_->width != attributes.width ||
            image_->height != attributes.height) {
            MakeImage(attributes);
        }
        if (!XShmGetImage(display_, window, image_, 0, 0, AllPlanes)) return std::nullopt;
        XSync(display_, False);
        if (XErrorSeen) return std::nullopt;
        Picture picture{image_->width, image_->height, {}};
        picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(image_->data + y * image_->bytes_per_line);
            for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(row[x] & ColourMask);
        }
        return picture;
    }

  private:
    bool IsTopLevelOf(const XMapEvent& map, pid_t process) {
        if (map.event != root_ || map.override_redirect) return false;
        XErrorSeen = false;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, map.window, &attributes) || XErrorSeen) return false;
        if (attributes.width <= 1 || attributes.height <= 1) return false;
        const std::optional<long> owner = ProcessOf(map.window);
        return !owner || *owner == process;
    }

    std::optional<long> ProcessOf(Window window) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::optional<long> process;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && count == 1 && format == 32) {
            process = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
        if (data != nullptr) XFree(data);
        return process;
    }

    void MakeImage(const XWindowAttributes& attributes) {
        FreeImage();
        image_ = XShmCreateImage(display_, attributes.visual, attributes.depth, ZPixmap, nullptr,
                                 &segment_, attributes.width, attributes.height);
        if (image_ == nullptr || image_->bits_per_pixel != 32) {
            throw Failure{"a window not of 32-bit pixels"};
        }
        segment_.shmid =
            shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                   IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
    }

    void FreeImage() {
        if (image_ == nullptr) return;
        XShmDetach(display_, &segment_);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        image_ = nullptr;
    }

    Display* display_;
    Window root_;
    Atom pidAtom_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

// A program started for one run, and what the screen shows of its window; ended when the run
// is over.
class Program {
  public:
    Program(const Command& command, Desktop& desktop)
        : command_(command), desktop_(desktop), start_(Clock::now()) {
        std::vector<char*> args;
        for (const std::string& w : command) args.push_back(const_cast<char*>(w.c_str()));
        args.push_back(nullptr);
        process_ = fork();
        if (process_ < 0) throw Failure{command.front() + " could not be started"};
        if (process_ == 0) {
            close(desktop.Connection());
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Program() {
        if (Ended()) return;
        kill(process_, SIGTERM);
        const Clock::time_point deadline = Clock::now() + PatienceToEnd;
        while (!Ended() && Clock::now() < deadline) std::this_thread::sleep_for(LookEvery);
        if (!Ended()) {
            kill(process_, SIGKILL);
            waitpid(process_, nullptr, 0);
        }
    }

    // What the screen shows of the window at the next look; nothing while it is not mapped.
    std::optional<Picture> LookAgain() {
        pollfd events{desktop_.Connection(), POLLIN, 0};
        poll(&events, 1, static_cast<int>(LookEvery.count()));
        if (Ended()) throw Failure{command_.front() + " ended before its window was painted"};
        if (Clock::now() > start_ + Patience) {
            throw Failure{command_.front() + " was not painted in time"};
        }
        const bool wasMapped = window_ != None;
        desktop_.Watch(process_, window_);
        if (window_ == None) return std::nullopt;
        if (!wasMapped) mapped_ = Since();
        return desktop_.Grab(window_);
    }

    double Mapped() const { return mapped_; }
    double Since() const { return Milliseconds(Clock::now() - start_).count(); }

  private:
    bool Ended() {
        if (!ended_) ended_ = waitpid(process_, nullptr, WNOHANG) == process_;
        return ended_;
    }

    const Command& command_;
    Desktop& desktop_;
    const Clock::time_point start_;
    pid_t process_;
    bool ended_ = false;
    Window window_ = None;
    double mapped_ = 0;
};

// The program's window as the screen shows it two seconds after it first shows anything.
Picture Reference(Desktop& desktop, const Command& command) {
    Program program(command, desktop);
    for (std::optional<Picture> shown; !shown || !HasTwoColours(*shown);) {
        shown = program.LookAgain();
    }
    std::this_thread::sleep_for(Settle);
    for (;;) {
        if (std::optional<Picture> settled = program.LookAgain()) return std::move(*settled);
    }
}

struct Timeline {
    double mapped;   // ms from fork
    double painted;  // ms from fork
};

Timeline Run(Desktop& desktop, const Command& command, const Picture& reference) {
    Program program(command, desktop);
    for (;;) {
        const std::optional<Picture> shown = program.LookAgain();
        if (shown && ShareDiffering(*shown, reference) <= Tolerance) {
            return {program.Mapped(), program.Since()};
        }
    }
}

struct Runs {
    std::vector<double> mapped, painted;
    void Add(const Timeline& t) {
        mapped.push_back(t.mapped);
        painted.push_back(t.painted);
    }
};

void Report(const char* name, const Runs& runs, const char* command) {
    std::printf("%s painted median: %.1f ms (min %.1f), mapped %.1f ms  %s\n", name,
                Median(runs.painted), *std::min_element(runs.painted.begin(), runs.painted.end()),
                Median(runs.mapped), command);
}

void Measure(int pairs, const Command& a, const Command& b, const char* nameA, const char* nameB) {
    Desktop desktop;
    const Picture referenceA = Reference(desktop, a);
    const Picture referenceB = Reference(desktop, b);
    // One unmeasured pair first, so that both start from a warm file cache.
    Run(desktop, a, referenceA);
    Run(desktop, b, referenceB);

    Runs runsA, runsB;
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        Timeline ta, tb;
        // The order flips from pair to pair, so that neither program always runs second.
        if (i % 2 == 0) {
            ta = Run(desktop, a, referenceA);
            tb = Run(desktop, b, referenceB);
        } else {
            tb = Run(desktop, b, referenceB);
            ta = Run(desktop, a, referenceA);
        }
        runsA.Add(ta);
        runsB.Add(tb);
        ratios.push_back(ta.painted / tb.painted);
    }

    std::printf("pairs: %d\n", pairs);
    Report("A", runsA, nameA);
    Report("B", runsB, nameB);
    std::printf("A/B painted, ratio of the medians: %.2f\n",
                Median(runsA.painted) / Median(runsB.painted));
    std::printf("A/B painted, median of the pairs' ratios: %.3f (quartiles %.3f to %.3f)\n",
                Median(ratios), Quantile(ratios, 0.25), Quantile(ratios, 0.75));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: startup_waiter RUNS \"command a\" \"command b\"\n");
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const Command a = Words(argv[2]);
    const Command b = Words(argv[3]);
    if (a.empty() || b.empty()) return 2;
    try {
        Measure(pairs, a, b, argv[2], argv[3]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "startup_waiter: %s\n", failure.why.c_str());
        return 1;
    }
    return 0;
}
