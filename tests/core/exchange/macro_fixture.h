#pragma once
// What the macro tests share: a directory of the test's own for the files, and the state a run
// leaves, to compare.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "core/engine/abacord.h"

namespace macro_testing {

namespace fs = std::filesystem;

inline constexpr int Ent = -1;  // in a key list: ENTER as a line end presses it (no closing steps)

struct Levels {
    long double x, y, z, t, s;
    bool operator==(const Levels&) const = default;
};

struct CalculatorState {
    Levels levels;
    std::string number;
    int lastKey, shf, hyp;
    bool operator==(const CalculatorState&) const = default;
};

inline void PrintTo(const CalculatorState& c, std::ostream* os) {
    *os << "X " << static_cast<double>(c.levels.x) << " Y " << static_cast<double>(c.levels.y)
        << " Z " << static_cast<double>(c.levels.z) << " T " << static_cast<double>(c.levels.t)
        << " S " << static_cast<double>(c.levels.s) << " \"" << c.number << "\" LastKey "
        << c.lastKey << " shf " << c.shf << " hyp " << c.hyp;
}

inline void ExpectLevels(const Levels& want) {
    EXPECT_EQ(stack.X, want.x);
    EXPECT_EQ(stack.Y, want.y);
    EXPECT_EQ(stack.Z, want.z);
    EXPECT_EQ(stack.T, want.t);
    EXPECT_EQ(stack.S, want.s);
}

// A directory of the test's own, removed with everything in it.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::string name = (fs::temp_directory_path() / "abacord-macro-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    bool IsValid() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Writes a file into the directory; its full path.
inline std::string WriteFile(const std::string& dir, const std::string& name,
                             const std::string& content) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

inline CalculatorState StateOf(const TAbacord& calc) {
    return {{stack.X, stack.Y, stack.Z, stack.T, stack.S},
            calc.Number,
            calc.LastKey,
            calc.shf,
            calc.hyp};
}

}  // namespace macro_testing
