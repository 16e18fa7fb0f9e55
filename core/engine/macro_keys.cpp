// Macro files: text files of keystrokes, replayed through the key dispatcher line by line.

#include <cinttypes>
#include <cstdio>
#include <limits>

#include "core/engine/abacord.h"
#include "core/engine/macro_run.h"
#include "core/exchange/macro_file.h"
#include "core/terms/keys.h"
#include "core/terms/messages.h"

namespace {

constexpr char MacroPattern[] = "*.abk";

}  // namespace

void TAbacord::LoadFile() {
    FileName = MacroPattern;
    std::string chosen = FileName;
    if (!panel.AskMacroFile(chosen)) return;
    LoadMacro(chosen);
}

// A file that does not open is reported twice, once by OpenFile and once here, as the Load key
// always did.
bool TAbacord::LoadMacro(const std::string& path) {
    FileName = path;
    if (OpenFile(FileName.c_str()) != 1) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return false;
    }
    Loaded = 1;
    return true;
}

int TAbacord::OpenFile(const char* name) {
    FILE* file = OpenMacro(name);
    if (file == nullptr) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return 0;
    }
    std::fclose(file);
    return 1;
}

bool TAbacord::StartRun() {
    if (Loaded == 0) {
        ShowMessage(panel, MessageName::NothingLoaded);
        return false;
    }
    FILE* file = OpenMacro(FileName.c_str());
    if (file == nullptr) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return false;
    }
    BeginRun(file);
    return true;
}

void TAbacord::BeginRun(std::FILE* macro) {
    run_.reset(new MacroRun(*this, panel, macro));
    panel.MacroRunStarts();
}

// The run is over (no longer MacroRunning) before the panel hears of its end, and a bad escape
// is reported once the panel has.
int TAbacord::EndRun() {
    const int64_t badDataLine = run_->BadDataLine();
    const int readError = run_->ReadError();
    run_.reset();
    panel.MacroRunEnds();
    if (badDataLine != 0) ShowMessage(panel, MessageName::BadData, badDataLine);
    return readError;
}

int TAbacord::RunToEnd() {
    while (run_->Continue(std::numeric_limits<std::size_t>::max())) {
    }
    return EndRun();
}

void TAbacord::RunFile() {
    if (StartRun()) RunToEnd();
}

int TAbacord::RunMacro(std::FILE* macro) {
    BeginRun(macro);
    const int readError = RunToEnd();
    ClosingSteps(KeyCode::Run);
    return readError;
}

void MacroRunDeleter::operator()(MacroRun* run) const {
    delete run;
}

bool TAbacord::ContinueKey(std::size_t keys) {
    if (run_ == nullptr) return false;
    if (run_->Continue(keys)) return true;
    const int64_t stoppedAt = run_->StoppedAtLine();
    EndRun();
    ClosingSteps(KeyCode::Run);
    // After the closing steps, which show X: the next key that refreshes the display shows the
    // number again, as after "Macro in use...".
    if (stoppedAt != 0) {
        StringToShow = MessageText(MessageName::RunStopped, stoppedAt);
        StringDisplay();
    }
    return false;
}

void TAbacord::StopMacroRun() {
    if (MacroRunning()) run_->Stop();
}

void TAbacord::CMMac() {
    StringToShow = FileName;
    StringDisplay();
}
