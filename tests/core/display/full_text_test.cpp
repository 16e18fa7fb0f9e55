// A value in full as text: it reads back as the same value, and fits what Paste accepts.

#include "core/display/full_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// The longest text Paste takes, its terminator not counted.
constexpr size_t MostPastedCharacters = 31;

// What the calculator reads a value's text back as: a double when a double holds the value.
bool ReadsBack(long double value, const std::string& text) {
    // A value that a double holds exactly gets the shortest text for that double, which need not
    // identify the long double. For 0.1 the text is "0.1", and strtold would read that as a nearer
    // long double, unequal to the value held.
    if (static_cast<long double>(static_cast<double>(value)) == value) {
        return std::strtod(text.c_str(), nullptr) == static_cast<double>(value);
    }
    return std::strtold(text.c_str(), nullptr) == value;
}

TEST(FullValueText, ShortestTextOfTheValueAsHeld) {
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {5, "5"},
        {static_cast<long double>(0.1), "0.1"},
        {-1234.5678L, "-1234.5678"},
        {2.0L / 3.0L, "0.6666666666666666667"},
        {static_cast<long double>(1e100), "1e+100"},
        {-0.0L, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FullValueText(c.value), c.text);
    // These arguments are doubles: the quotient now ends in 6, where the long double quotient
    // above needs more digits and ends in 7.
    EXPECT_EQ(FullValueText(1234.5678), "1234.5678");
    EXPECT_EQ(FullValueText(2.0 / 3.0), "0.6666666666666666");
}

TEST(FullValueText, EveryValueReadsBackAndFitsAPaste) {
    using Extended = std::numeric_limits<long double>;
    using Double = std::numeric_limits<double>;
    std::vector<long double> values{
        Extended::max(), Extended::min(), Extended::denorm_min(), -1.2345678901234567891e-4000L,
        Double::max(),   Double::min(),   Double::denorm_min(),   1e-300L * 1e-300L};
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937_64 random(19);
    for (int i = 0; i < 5000; ++i) {
        long double value = 0;
        // Builds an 80-bit extended number by hand. Its leading significand bit is stored
        // explicitly, and without it most of these patterns would not be valid numbers.
        const uint64_t significand = random() | (1ull << 63);
        // The remainder runs from 0 to 0x7ffe, which leaves out 0x7fff, the exponent of infinities
        // and NaNs. A NaN would fail the comparison, being unequal to itself. The sign goes into
        // bit 15.
        const uint16_t signAndExponent =
            static_cast<uint16_t>(random() % 0x7fff) | static_cast<uint16_t>((random() & 1) << 15);
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
                    sizeof signAndExponent);
        values.push_back(value);
        // Extended exponents reach far beyond those of a double, so many of these become zero or
        // infinity, and those have to read back too.
        values.push_back(static_cast<double>(value));
    }
    size_t longest = 0;
    for (long double v : {1.0L, -1.0L}) {
        for (long double value : values) {
            const std::string text = FullValueText(v * value);
            EXPECT_TRUE(ReadsBack(v * value, text)) << text;
            longest = std::max(longest, text.size());
        }
    }
    // A sign, 21 significant digits, a point and an exponent such as e-4000 make 1 + 21 + 1 + 6 =
    // 29 characters.
    EXPECT_LE(longest, 29u);
    EXPECT_LE(longest, MostPastedCharacters);
}

}  // namespace
