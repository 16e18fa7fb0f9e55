/*
 * Builds a temporary install tree for each case, puts the help file beside the program, in the
 * shared folder, in both or in neither, and compares what LocateHelpFile returns with the expected
 * path. SetUp makes the tree and TearDown deletes it, so no case sees another's files. A separate
 * test checks ProgramDirectory against the folder of the running test binary.
 */
#include "platform/help_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

enum class Place { None, BesideProgram, SharedData, Both, FolderBesideFileShared };

struct HelpCase {
    const char* name;
    Place place;
    const char* found;  // relative to the prefix, "" for none
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpLocationTest : public ::testing::TestWithParam<HelpCase> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "abacord-help-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer;
        // afterwards pattern holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefix = pattern;
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share" / "abacord");
    }
    void TearDown() override { fs::remove_all(prefix); }

    void PutFile(const fs::path& path) { std::ofstream(path) << "help\n"; }

    fs::path prefix;
};

TEST_P(HelpLocationTest, FirstExistingFileWins) {
    const HelpCase& c = GetParam();
    const fs::path beside = prefix / "bin" / "ABACORD.HLP";
    const fs::path shared = prefix / "share" / "abacord" / "ABACORD.HLP";
    if (c.place == Place::BesideProgram || c.place == Place::Both) PutFile(beside);
    if (c.place == Place::SharedData || c.place == Place::Both) PutFile(shared);
    if (c.place == Place::FolderBesideFileShared) {
        // A folder would satisfy a plain existence check, so this case passes only if the lookup
        // insists on a file and goes on to the shared one.
        fs::create_directory(beside);
        PutFile(shared);
    }
    // The empty case is kept apart because joining "" to the prefix gives the prefix with a
    // trailing slash, not an empty string.
    const std::string expected = *c.found ? (prefix / c.found).string() : std::string();
    EXPECT_EQ(LocateHelpFile((prefix / "bin").string(), "abacord", "ABACORD.HLP"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, HelpLocationTest,
    ::testing::Values(HelpCase{"nowhere", Place::None, ""},
                      HelpCase{"beside the program", Place::BesideProgram, "bin/ABACORD.HLP"},
                      HelpCase{"in the shared data folder", Place::SharedData,
                               "share/abacord/ABACORD.HLP"},
                      HelpCase{"both: beside wins", Place::Both, "bin/ABACORD.HLP"},
                      HelpCase{"a folder of that name beside", Place::FolderBesideFileShared,
                               "share/abacord/ABACORD.HLP"}));

TEST(ProgramDirectoryTest, HoldsTheRunningTest) {
    EXPECT_TRUE(fs::exists(fs::path(ProgramDirectory()) / "desktop_tests"));
}

}  // namespace
