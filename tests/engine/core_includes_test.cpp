// The calculator core knows no window: no file of engine/, display/, stats/ or exchange/
// includes a Qt header or a file of the window side (shell/, dialogs/).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const CoreFolders[] = {"engine", "display", "stats", "exchange"};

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
        R"(^(Q[A-Za-z]|q(?!uadmath)[a-z0-9_]*\.h$|(\.\./)*(shell|dialogs)/))");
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
                                           IncludeCase{"#include \"shell/platform/services.h\"",
                                                       true},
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

}  // namespace
