// The calculator core knows no window: no file of engine/, display/, stats/ or exchange/
// includes a Qt header or a file of the window side (shell/, dialogs/, resources/, platform/).
// And the folders stand on floors: no file includes one of a floor above its own, and the two
// foundations, engine/ and platform/, know nothing of each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const CoreFolders[] = {"engine", "display", "stats", "exchange", "history"};

// The header an #include line names, or "" for any other line.
std::string IncludedHeader(const std::string& line) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]*)[>"])");
    std::smatch match;
    return std::regex_search(line, match, include) ? match[1].str() : "";
}

// Qt's headers are its classes (QString, QtCore/QString) and their lowercase forms (qstring.h;
// GCC's quadmath.h is no Qt header); the window side is reached by its folders, also through
// a relative path.
bool IsWindowSide(const std::string& header) {
    static const std::regex windowSide(
        R"(^(Q[A-Za-z]|q(?!uadmath)[a-z0-9_]*\.h$|(\.\./)*(shell|dialogs|resources|platform)/))");
    return std::regex_search(header, windowSide);
}

struct IncludeCase {
    const char* line;
    bool windowSide;
};

void PrintTo(const IncludeCase& c, std::ostream* os) {
    *os << c.line;
}

class IncludeLine : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeLine, IsToldApart) {
    EXPECT_EQ(IsWindowSide(IncludedHeader(GetParam().line)), GetParam().windowSide);
}

INSTANTIATE_TEST_SUITE_P(Lines, IncludeLine,
                         ::testing::Values(IncludeCase{"#include <QString>", true},
                                           IncludeCase{"#include <QtCore/QString>", true},
                                           IncludeCase{"  #  include <qglobal.h>", true},
                                           IncludeCase{"#include \"shell/abacord_window.h\"", true},
                                           IncludeCase{"#include \"platform/services.h\"", true},
                                           IncludeCase{"#include \"dialogs/pref_dialog.h\"", true},
                                           IncludeCase{"#include \"../shell/bitmap_keys.h\"", true},
                                           IncludeCase{"#include \"engine/abacord.h\"", false},
                                           IncludeCase{"#include <cstdio>", false},
                                           IncludeCase{"#include <sys/stat.h>", false},
                                           IncludeCase{"#include <quadmath.h>", false},
                                           IncludeCase{"// a comment about <QString>", false}));

TEST(CoreIncludes, NoFileOfTheCoreIncludesTheWindowSide) {
    int scanned = 0;
    for (const char* folder : CoreFolders) {
        const fs::path root = fs::path(ABACORD_SOURCE_DIR) / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            ++scanned;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number) {
                const std::string header = IncludedHeader(line);
                EXPECT_FALSE(IsWindowSide(header))
                    << fs::relative(entry.path(), ABACORD_SOURCE_DIR).string() << ":" << number
                    << " includes " << header;
            }
        }
    }
    EXPECT_GE(scanned, 10) << "the core's files were not found under " << ABACORD_SOURCE_DIR;
}

// The floor of each folder of the program: a file may include files of its own folder and of
// lower floors, never of a higher one; on the ground floor, only of its own folder.
const std::map<std::string, int> Floors = {
    {"engine", 0},  {"platform", 0}, {"display", 1}, {"stats", 1},     {"exchange", 1},
    {"history", 1}, {"cli", 1},      {"dialogs", 1}, {"resources", 1}, {"shell", 2},
};

// The program's folder an #include names ("engine" for "engine/abacord.h"), or "".
std::string IncludedFolder(const std::string& header) {
    const size_t slash = header.find('/');
    if (slash == std::string::npos) return "";
    const std::string folder = header.substr(0, slash);
    return Floors.count(folder) != 0 ? folder : "";
}

bool RunsBackUp(const std::string& from, const std::string& to) {
    if (to.empty() || to == from) return false;
    const int floor = Floors.at(from);
    return Floors.at(to) > floor || (floor == 0 && Floors.at(to) == 0);
}

TEST(Floors, NoIncludeRunsBackUpAFloor) {
    EXPECT_TRUE(RunsBackUp("engine", "platform")) << "the two foundations stay apart";
    EXPECT_TRUE(RunsBackUp("platform", "resources"));
    EXPECT_TRUE(RunsBackUp("dialogs", "shell"));
    EXPECT_FALSE(RunsBackUp("shell", "platform"));
    EXPECT_FALSE(RunsBackUp("cli", "exchange"));
    int scanned = 0;
    for (const auto& [folder, floor] : Floors) {
        const fs::path root = fs::path(ABACORD_SOURCE_DIR) / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            ++scanned;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number) {
                const std::string to = IncludedFolder(IncludedHeader(line));
                EXPECT_FALSE(RunsBackUp(folder, to))
                    << fs::relative(entry.path(), ABACORD_SOURCE_DIR).string() << ":" << number
                    << " includes a file of " << to << "/";
            }
        }
    }
    EXPECT_GE(scanned, 80) << "the program's files were not found under " << ABACORD_SOURCE_DIR;
}

}  // namespace
