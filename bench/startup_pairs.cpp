// Times two commands in alternating pairs, from fork to exit, and reports each one's median
// and the median of the pairs' ratios. Absolute times drift a lot on a shared machine; a
// ratio taken within a pair, run back to back, drifts far less.
//
//   startup_pairs RUNS "program-a args" "program-b args"
//
// Each command is split at blanks. A run that fails, or lasts longer than ten seconds, ends
// the measurement with an error.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/pair_statistics.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned TimeoutSeconds = 10;

std::vector<std::string> Words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void OnAlarm(int) {}

// Milliseconds from fork to exit, or a negative value when the run failed.
double TimeOnce(const std::vector<std::string>& words) {
    std::vector<char*> args;
    for (const std::string& w : words) args.push_back(const_cast<char*>(w.c_str()));
    args.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        execvp(args[0], args.data());
        _exit(127);
    }
    alarm(TimeoutSeconds);
    int status = 0;
    const pid_t done = waitpid(child, &status, 0);
    alarm(0);
    if (done < 0 && errno == EINTR) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::fprintf(stderr, "startup_pairs: %s ran longer than %u s\n", args[0], TimeoutSeconds);
        return -1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (done != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_pairs: %s failed (status %d)\n", args[0], status);
        return -1;
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: startup_pairs RUNS \"command a\" \"command b\"\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> a = Words(argv[2]);
    const std::vector<std::string> b = Words(argv[3]);
    if (a.empty() || b.empty()) return 2;

    struct sigaction action {};
    action.sa_handler = OnAlarm;  // no SA_RESTART: the alarm interrupts waitpid
    sigaction(SIGALRM, &action, nullptr);

    // One unmeasured pair first, so that both start from a warm file cache.
    if (TimeOnce(a) < 0 || TimeOnce(b) < 0) return 1;

    std::vector<double> timesA, timesB, ratios;
    for (int i = 0; i < runs; ++i) {
        double ta, tb;
        // The order flips from pair to pair, so that neither command always runs second.
        if (i % 2 == 0) {
            ta = TimeOnce(a);
            tb = TimeOnce(b);
        } else {
            tb = TimeOnce(b);
            ta = TimeOnce(a);
        }
        if (ta < 0 || tb < 0) return 1;
        timesA.push_back(ta);
        timesB.push_back(tb);
        ratios.push_back(ta / tb);
    }

    std::printf("pairs:            %d\n", runs);
    std::printf("A median:         %.1f ms (min %.1f)  %s\n", Median(timesA),
                *std::min_element(timesA.begin(), timesA.end()), argv[2]);
    std::printf("B median:         %.1f ms (min %.1f)  %s\n", Median(timesB),
                *std::min_element(timesB.begin(), timesB.end()), argv[3]);
    std::printf("A/B ratio median: %.3f (quartiles %.3f to %.3f)\n", Median(ratios),
                Quantile(ratios, 0.25), Quantile(ratios, 0.75));
    return 0;
}
