// What a scripter reads about abacord-batch does what it says: every example of its manual
// page, of the README's section on it and of its --help, run as it is written, prints what
// it shows (and the dc program beside it prints the same); the three give the same dc
// comparison; and the manual's key table names every key a macro can press, and no other.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;

constexpr char CommandPrompt[] = "$ ";
constexpr char ContinuationPrompt[] = "> ";
constexpr char Comment[] = "  # ";  // a dc program beside the command, printing the same

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a shell command prints, standard error and output together.
std::string Printed(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    pclose(pipe);
    return text;
}

// A shell session as the documents show one: "$ " before a command, "> " before each further
// line of it, then what it prints.
struct Example {
    std::string commandLine;  // the first line as shown, its comment included
    std::string command;      // the whole command, to run
    std::string peer;         // the command of its comment, which prints the same; or none
    std::string printed;
};

std::vector<Example> ExamplesIn(const std::vector<std::string>& lines) {
    std::vector<Example> examples;
    for (const std::string& line : lines) {
        if (line.starts_with(CommandPrompt)) {
            Example example;
            example.commandLine = line;
            std::string command = line.substr(std::strlen(CommandPrompt));
            const std::size_t comment = command.find(Comment);
            if (comment != std::string::npos) {
                example.peer = command.substr(comment + std::strlen(Comment));
                command.erase(comment);
            }
            example.command = command;
            examples.push_back(example);
        } else if (!examples.empty() && line.starts_with(ContinuationPrompt) &&
                   examples.back().printed.empty()) {
            examples.back().command += "\n" + line.substr(std::strlen(ContinuationPrompt));
        } else if (!examples.empty()) {
            examples.back().printed += line + "\n";
        }
    }
    return examples;
}

// The manual's text as man shows it, for the few escapes its examples use; anything else is
// left marked, so that a test fails on it.
std::string Unescaped(const std::string& line) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\e", "\\"},  {"\\-", "-"},   {"\\(aq", "'"}, {"\\(dq", "\""},
        {"\\(ha", "^"}, {"\\(ti", "~"}, {"\\(ga", "`"}, {"\\&", ""},
    };
    std::string text;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] != '\\') {
            text += line[i++];
            continue;
        }
        bool known = false;
        for (const auto& [escape, shown] : escapes) {
            if (line.compare(i, std::strlen(escape), escape) == 0) {
                text += shown;
                i += std::strlen(escape);
                known = true;
                break;
            }
        }
        if (!known) {
            text += "<unknown escape>";
            ++i;
        }
    }
    return text;
}

struct Block {
    std::string name;
    std::vector<std::string> lines;
};

void PrintTo(const Block& block, std::ostream* os) {
    *os << block.name;
}

// The manual's examples: its .EX ... .EE blocks.
std::vector<Block> ManualBlocks() {
    std::vector<Block> blocks;
    bool inside = false;
    for (const std::string& line : Lines(Contents(ABACORD_MANUAL))) {
        if (line == ".EX") {
            blocks.push_back({"Manual" + std::to_string(blocks.size() + 1), {}});
            inside = true;
        } else if (line == ".EE") {
            inside = false;
        } else if (inside) {
            blocks.back().lines.push_back(Unescaped(line));
        }
    }
    return blocks;
}

// The README's examples of abacord-batch: the shell blocks of its section.
std::vector<Block> ReadmeBlocks() {
    std::vector<Block> blocks;
    bool inSection = false, inside = false;
    for (const std::string& line : Lines(Contents(ABACORD_README))) {
        if (line.starts_with("## ")) inSection = line == "## Running macro files from a terminal";
        if (!inSection) continue;
        if (line == "```sh") {
            blocks.push_back({"Readme" + std::to_string(blocks.size() + 1), {}});
            inside = true;
        } else if (line == "```") {
            inside = false;
        } else if (inside) {
            blocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

// The examples at the end of --help, each line indented by two.
Block HelpBlock() {
    Block block{"Help", {}};
    bool inside = false;
    for (const std::string& line : Lines(Printed(ABACORD_BATCH_PROGRAM " --help"))) {
        if (line.starts_with("Examples")) {
            inside = true;
        } else if (inside && line.starts_with("  ")) {
            block.lines.push_back(line.substr(2));
        }
    }
    return block;
}

std::vector<Block> AllBlocks() {
    std::vector<Block> blocks = ManualBlocks();
    for (Block& block : ReadmeBlocks()) blocks.push_back(std::move(block));
    blocks.push_back(HelpBlock());
    return blocks;
}

class ExampleTest : public testing::TestWithParam<Block> {
  protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("abacord-batch-examples-" + std::to_string(getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // Runs the command in the work folder, which keeps the files the block's commands write,
    // with the program built beside this test first on the path.
    std::string Run(const std::string& command) {
        const fs::path script = work_ / "command.sh";
        std::ofstream(script, std::ios::binary) << command << "\n";
        const std::string programs = fs::path(ABACORD_BATCH_PROGRAM).parent_path().string();
        return Printed("cd '" + work_.string() + "' && PATH='" + programs +
                       "':\"$PATH\" bash command.sh");
    }

    fs::path work_;
};

TEST_P(ExampleTest, PrintsWhatItShows) {
    const std::vector<Example> examples = ExamplesIn(GetParam().lines);
    ASSERT_FALSE(examples.empty());
    for (const Example& example : examples) {
        SCOPED_TRACE(example.commandLine);
        EXPECT_EQ(example.commandLine.find("<unknown escape>"), std::string::npos);
        EXPECT_EQ(Run(example.command), example.printed);
        if (!example.peer.empty()) {
            EXPECT_EQ(Run(example.peer), example.printed) << example.peer;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, ExampleTest, testing::ValuesIn(AllBlocks()),
                         [](const testing::TestParamInfo<Block>& info) { return info.param.name; });

// The examples shown beside a dc program, with what they print.
std::vector<std::string> DcComparison(const std::vector<Block>& blocks) {
    std::vector<std::string> shown;
    for (const Block& block : blocks) {
        for (const Example& example : ExamplesIn(block.lines)) {
            if (!example.peer.empty())
                shown.push_back(example.commandLine + "\n" + example.printed);
        }
    }
    return shown;
}

TEST(DcComparison, TheSameInTheManualTheReadmeAndTheHelp) {
    const std::vector<std::string> manual = DcComparison(ManualBlocks());
    EXPECT_FALSE(manual.empty());
    EXPECT_EQ(DcComparison(ReadmeBlocks()), manual);
    EXPECT_EQ(DcComparison({HelpBlock()}), manual);
}

// The characters of the first column of the manual's key table: plain keys, and the
// characters after a backslash.
struct KeyTable {
    std::set<int> plain;
    std::set<int> escaped;
};

KeyTable ManualKeyTable() {
    KeyTable table;
    bool inside = false, header = true;
    for (const std::string& line : Lines(Contents(ABACORD_MANUAL))) {
        if (line == ".TS") inside = true;
        if (line == ".TE") inside = false;
        const std::size_t tab = line.find('\t');
        if (!inside || tab == std::string::npos || line.starts_with("T}")) continue;
        if (std::exchange(header, false)) continue;  // the column heads
        std::istringstream cell(Unescaped(line.substr(0, tab)));
        for (std::string entry; std::getline(cell, entry, ',');) {
            if (entry.starts_with(" ")) entry.erase(0, 1);
            if (entry == "line end") continue;
            if (entry == "0 to 9") {
                for (int d = '0'; d <= '9'; ++d) table.plain.insert(d);
            } else if (entry.starts_with("byte ")) {
                table.plain.insert(std::stoi(entry.substr(5)));
            } else if (entry.size() == 2 && entry[0] == '\\') {
                table.escaped.insert(static_cast<unsigned char>(entry[1]));
            } else if (entry.size() == 1) {
                table.plain.insert(static_cast<unsigned char>(entry[0]));
            } else {
                ADD_FAILURE() << "a key table entry of no form: '" << entry << "'";
            }
        }
    }
    return table;
}

// The characters, one macro each, that the program says something of, as it says it.
std::set<int> Refused(const std::vector<int>& characters, const std::string& prefix,
                      const std::string& word) {
    std::string command = ABACORD_BATCH_PROGRAM;
    for (const int c : characters) {
        std::string text = prefix + static_cast<char>(c);
        std::string quoted;
        for (const char t : text) quoted += t == '\'' ? std::string("'\\''") : std::string(1, t);
        command += " -e '" + quoted + "'";
    }
    std::set<int> refused;
    for (const std::string& line : Lines(Printed(command + " </dev/null"))) {
        const std::size_t at = line.find("-e #");
        if (at == std::string::npos || line.find(word) == std::string::npos) continue;
        refused.insert(characters[std::stoul(line.substr(at + 4)) - 1]);
    }
    return refused;
}

// Every ASCII character but the line feed and the backslash is a key or no key; every one
// after a backslash an escape or bad data. The table holds exactly the keys and escapes.
TEST(ManualKeys, TheTableHoldsEveryKeyAndNoOther) {
    std::vector<int> characters;
    for (int c = 1; c < 128; ++c) {
        if (c != '\n' && c != '\\') characters.push_back(c);
    }
    const std::set<int> noKeys = Refused(characters, "", "is no key");
    const std::set<int> badEscapes = Refused(characters, "\\", "Bad data");
    std::set<int> keys, escapes;
    for (const int c : characters) {
        if (!noKeys.contains(c)) keys.insert(c);
        if (!badEscapes.contains(c)) escapes.insert(c);
    }
    ASSERT_FALSE(keys.empty());
    ASSERT_FALSE(escapes.empty());
    const KeyTable table = ManualKeyTable();
    EXPECT_EQ(table.plain, keys);
    EXPECT_EQ(table.escaped, escapes);
}

}  // namespace
