#pragma once
// The answers given with --answer, handed to the dialogs in the order they open, and how
// each dialog reads its answer.

#include <cstdint>
#include <string>
#include <vector>

#include "core/terms/panel.h"

class CommandLineAnswers {
  public:
    explicit CommandLineAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {}

    // The next answer; false when they have run out.
    bool Next(std::string& answer);
    // Every answer given, and how many of them the dialogs took: the ones after are unused.
    const std::vector<std::string>& All() const { return answers_; }
    std::size_t Taken() const { return next_; }

  private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

// A register number, 0 to 19, as the register dialogs offer.
bool ReadRegisterAnswer(const std::string& text, int& reg);

// A power of ten from -99 to 99 but 0, as the exponent dialog takes.
bool ReadExponentAnswer(const std::string& text, int16_t& exponent);

// "deg|rad|hms,fix|sci,N" with N from 1 to 9, as --fix reads it: every field of the
// Preferences dialog.
bool ReadPreferencesAnswer(const std::string& text, Preferences& choice);
