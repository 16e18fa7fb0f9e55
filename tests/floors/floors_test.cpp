// The program's folders stand on a ladder. The core (the calculator, no window) and the
// platform layer are the two foundations and know nothing of each other; above them the
// program's resources and the batch tool, then the dialogs, then the keypad window. Inside the
// core each folder stands on a step of its own: the terms (keys, modes, messages, the panel),
// then the number formats, the statistics and the files, which know nothing of the
// calculator and nothing of each other, then the calculator itself, then the history.
//
// A folder uses only its own files and those of lower floors, or lower steps inside the core:
// by its includes, read from the sources, and by the symbols its object files take from
// others, read with nm from the built program, so that a call back up fails as an include
// does. And no file of the core includes a Qt header.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rung {
    std::string folder;
    int floor;
    int step;  // inside the core; 0 elsewhere
};

const Rung Ladder[] = {
    {"core/terms", 0, 0},  {"core/display", 0, 1}, {"core/stats", 0, 1}, {"core/exchange", 0, 1},
    {"core/engine", 0, 2}, {"core/history", 0, 3}, {"platform", 0, 0},   {"resources", 1, 0},
    {"cli", 1, 0},         {"dialogs", 2, 0},      {"shell", 3, 0},
};

// The rung of the folder a path of the program lies in, or none for any other path.
const Rung* RungOf(const std::string& path) {
    for (const Rung& rung : Ladder) {
        if (path.compare(0, rung.folder.size() + 1, rung.folder + "/") == 0) return &rung;
    }
    return nullptr;
}

std::string House(const std::string& folder) {
    return folder.substr(0, folder.find('/'));
}

// Whether a file of `from` may use a file of `to`: its own folder; a lower step of its own
// house; a lower floor of another house.
bool MayUse(const Rung& from, const Rung& to) {
    if (from.folder == to.folder) return true;
    if (House(from.folder) == House(to.folder)) return to.step < from.step;
    return to.floor < from.floor;
}

bool MayUse(const std::string& fromPath, const std::string& toPath) {
    const Rung* from = RungOf(fromPath);
    const Rung* to = RungOf(toPath);
    return from == nullptr || to == nullptr || MayUse(*from, *to);
}

struct UseCase {
    const char* from;
    const char* to;
    bool allowed;
};

void PrintTo(const UseCase& c, std::ostream* os) {
    *os << c.from << " uses " << c.to;
}

class LadderRule : public ::testing::TestWithParam<UseCase> {};

TEST_P(LadderRule, AllowsOnlyWhatLiesBelow) {
    EXPECT_EQ(MayUse(GetParam().from, GetParam().to), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, LadderRule,
    ::testing::Values(UseCase{"core/engine/process.cpp", "core/engine/abacord.h", true},
                      UseCase{"core/engine/process.cpp", "core/stats/statistics.h", true},
                      UseCase{"core/history/tape.cpp", "core/exchange/macro_pieces.h", true},
                      UseCase{"core/stats/statistics.cpp", "core/terms/messages.h", true},
                      UseCase{"core/display/display.cpp", "core/engine/abacord.h", false},
                      UseCase{"core/stats/statistics.cpp", "core/display/display_text.h", false},
                      UseCase{"core/engine/state.cpp", "core/history/history.h", false},
                      UseCase{"core/terms/messages.cpp", "core/engine/abacord.h", false},
                      UseCase{"core/engine/process.cpp", "platform/types.h", false},
                      UseCase{"platform/menu.cpp", "core/terms/keys.h", false},
                      UseCase{"cli/main.cpp", "core/history/history.h", true},
                      UseCase{"cli/main.cpp", "resources/index.h", false},
                      UseCase{"dialogs/sto_dialog.cpp", "resources/window_ids.h", true},
                      UseCase{"dialogs/sto_dialog.cpp", "shell/program.h", false},
                      UseCase{"shell/paint.cpp", "platform/gdi.h", true},
                      UseCase{"core/engine/process.cpp", "<cstdio>", true}));

// The header an #include line names, or "" for any other line.
std::string IncludedHeader(const std::string& line) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]*)[>"])");
    std::smatch match;
    return std::regex_search(line, match, include) ? match[1].str() : "";
}

// Qt's headers are its classes (QString, QtCore/QString) and their lowercase forms (qstring.h;
// GCC's quadmath.h is no Qt header).
bool IsQtHeader(const std::string& header) {
    static const std::regex qt(R"(^(Q[A-Za-z]|q(?!uadmath)[a-z0-9_]*\.h$))");
    return std::regex_search(header, qt);
}

struct HeaderCase {
    const char* line;
    bool qt;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.line;
}

class IncludeLine : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(IncludeLine, TellsQtApart) {
    EXPECT_EQ(IsQtHeader(IncludedHeader(GetParam().line)), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(Lines, IncludeLine,
                         ::testing::Values(HeaderCase{"#include <QString>", true},
                                           HeaderCase{"#include <QtCore/QString>", true},
                                           HeaderCase{"  #  include <qglobal.h>", true},
                                           HeaderCase{"#include \"core/engine/abacord.h\"", false},
                                           HeaderCase{"#include <cstdio>", false},
                                           HeaderCase{"#include <quadmath.h>", false},
                                           HeaderCase{"// a comment about <QString>", false}));

std::vector<std::string> SourcesOf(const std::string& folder) {
    std::vector<std::string> sources;
    const fs::path root = fs::path(ABACORD_SOURCE_DIR) / folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            sources.push_back(fs::relative(entry.path(), ABACORD_SOURCE_DIR).string());
        }
    }
    return sources;
}

TEST(Floors, NoIncludeRunsBackUp) {
    size_t scanned = 0;
    for (const Rung& rung : Ladder) {
        for (const std::string& source : SourcesOf(rung.folder)) {
            ++scanned;
            std::ifstream file(fs::path(ABACORD_SOURCE_DIR) / source);
            std::string line;
            for (int number = 1; std::getline(file, line); ++number) {
                const std::string header = IncludedHeader(line);
                EXPECT_TRUE(MayUse(source, header))
                    << source << ":" << number << " includes " << header;
                if (House(rung.folder) == "core") {
                    EXPECT_FALSE(IsQtHeader(header))
                        << source << ":" << number << " includes " << header;
                }
            }
        }
    }
    EXPECT_GE(scanned, 150u) << "the program's files were not found under " << ABACORD_SOURCE_DIR;
}

// What one object file defines and takes from others, by mangled name.
struct ObjectSymbols {
    std::string source;  // the file it was compiled from, from the project's root
    std::string objectFile;
    std::set<std::string> defined;
    std::set<std::string> undefined;
};

struct BackUse {
    std::string user;
    std::string definer;
    std::string symbol;
};

// The uses of a symbol defined in a folder that the user's folder may not use.
std::vector<BackUse> UsesBackUp(const std::vector<ObjectSymbols>& objects) {
    std::map<std::string, std::string> definedIn;
    for (const ObjectSymbols& object : objects) {
        for (const std::string& symbol : object.defined) definedIn.emplace(symbol, object.source);
    }
    std::vector<BackUse> found;
    for (const ObjectSymbols& object : objects) {
        for (const std::string& symbol : object.undefined) {
            const auto definer = definedIn.find(symbol);
            if (definer != definedIn.end() && !MayUse(object.source, definer->second)) {
                found.push_back({object.source, definer->second, symbol});
            }
        }
    }
    return found;
}

TEST(Floors, ACallBackUpIsFound) {
    const std::vector<ObjectSymbols> objects = {
        {"core/engine/showing.cpp",
         "",
         {"_ZN8TAbacord10SetDisplayEd"},
         {"_Z21RememberedDisplayTextd"}},
        {"core/display/display.cpp", "", {"_Z21RememberedDisplayTextd"}, {}},
        {"core/stats/statistics.cpp", "", {}, {"_ZN8TAbacord10SetDisplayEd", "memcpy"}},
        {"shell/paint.cpp", "", {}, {"_ZN8TAbacord10SetDisplayEd"}},
    };
    const std::vector<BackUse> found = UsesBackUp(objects);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].user, "core/stats/statistics.cpp");
    EXPECT_EQ(found[0].definer, "core/engine/showing.cpp");
}

std::string Demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : symbol;
}

// The objects of the built program and the sources they came from: each line of the list
// names a target's source folder and its object files.
std::vector<ObjectSymbols> ProgramObjects() {
    std::vector<ObjectSymbols> objects;
    std::ifstream list(ABACORD_PROGRAM_OBJECTS);
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string folder, path;
        words >> folder;
        while (words >> path) {
            const size_t dir = path.find(".dir/");
            if (dir == std::string::npos || path.size() < 2) continue;
            std::string source = path.substr(dir + 5, path.size() - dir - 5 - 2);  // less ".o"
            if (source.compare(0, 2, "./") == 0) source.erase(0, 2);
            if (folder != ".") source = folder + "/" + source;
            if (RungOf(source) != nullptr) objects.push_back({source, path, {}, {}});
        }
    }
    return objects;
}

// Reads each object's global symbols with one nm: defined in its code, data or read-only
// data, or taken from elsewhere. Weak symbols (inline functions, templates) come from
// headers, which the includes check.
void ReadSymbols(std::vector<ObjectSymbols>& objects) {
    std::map<std::string, ObjectSymbols*> byFile;
    std::string command = "nm -g -A";
    for (ObjectSymbols& object : objects) {
        byFile[object.objectFile] = &object;
        command += " '" + object.objectFile + "'";
    }
    std::unique_ptr<FILE, int (*)(FILE*)> nm(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(nm, nullptr) << command;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, nm.get()) != nullptr) {
        const std::string line = buffer;
        const size_t colon = line.find(".o:") + 2;  // nm -A puts "file:" before each symbol
        if (colon == std::string::npos + 2 || byFile.count(line.substr(0, colon)) == 0) continue;
        ObjectSymbols& object = *byFile[line.substr(0, colon)];
        std::istringstream fields(line.substr(colon + 1));
        std::string first, second, third;
        fields >> first >> second >> third;
        if (first == "U") {
            object.undefined.insert(second);
        } else if (!third.empty() && std::string("TDBR").find(second) != std::string::npos) {
            object.defined.insert(third);
        }
    }
}

TEST(Floors, NoCallRunsBackUp) {
    std::vector<ObjectSymbols> objects = ProgramObjects();
    ASSERT_GE(objects.size(), 80u)
        << "the program's objects were not listed in " << ABACORD_PROGRAM_OBJECTS;
    ReadSymbols(objects);
    size_t defined = 0;
    for (const ObjectSymbols& object : objects) defined += object.defined.size();
    ASSERT_GE(defined, 500u) << "nm read too few symbols";
    for (const BackUse& use : UsesBackUp(objects)) {
        ADD_FAILURE() << use.user << " uses " << Demangled(use.symbol) << " of " << use.definer;
    }
}

}  // namespace
