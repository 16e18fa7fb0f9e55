// The display text of many doubles, held to a second formatter written from the rules.

#include "tests/core/display/format_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/core_fixture.h"

namespace {

using Limits = std::numeric_limits<double>;

// Appends five values: v, then two steps of one representable double outwards on each side. Past
// the largest finite double the upward steps give infinity, and infinity stays there, so repeats
// can occur.
void AddWithNeighbours(std::vector<double>& values, double v) {
    values.push_back(v);
    double below = v, above = v;
    for (int step = 0; step < 2; ++step) {
        below = std::nextafter(below, -Limits::infinity());
        above = std::nextafter(above, Limits::infinity());
        values.push_back(below);
        values.push_back(above);
    }
}

// The values the rules single out, each with its nearest neighbours on both sides.
std::vector<double> HandPicked() {
    // These three go in alone, since stepping from a NaN only gives NaN again.
    std::vector<double> values{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()};
    for (double v : {0.0,
                     Limits::denorm_min(),
                     Limits::min(),
                     Limits::max(),
                     1e100,
                     1e-100,
                     5e150,
                     123.456,
                     2.0 / 3.0,
                     1410065407.0,
                     1410065408.0,
                     0.00004,
                     0.00025,
                     3e-9,
                     12345.678,
                     1234567.891,
                     1234567.123456789,
                     0.000012,
                     1e-8,
                     1409999999.5,
                     1409999999.9999999,
                     9999999.999999998,
                     1234567.001953125,
                     999999999.99995}) {
        AddWithNeighbours(values, v);
        // Negating 0.0 gives negative zero, which the reference tells apart by its sign bit and
        // expects to be shown as negative.
        AddWithNeighbours(values, -v);
    }
    for (int fix = 1; fix <= 9; ++fix) {
        const double unit = std::pow(10.0, -fix);
        for (double k : {0.0, 1.0, 2.0, 9.0, 99.0, 12345.0, 99999.0}) {
            // Halves at the last shown place: with fix 2 and k 2 this is about 0.025, between 0.02
            // and 0.03, and the neighbours fall on either side of the tie.
            AddWithNeighbours(values, (k + 0.5) * unit);
            // Negative halves need their own cases because the reference rounds by floor(x + 0.5):
            // 2.5 units become 3, but -2.5 units become -2.
            AddWithNeighbours(values, -(k + 0.5) * unit);
        }
        // One unit of the last place is where ReferenceDisplay allows both the fixed and the
        // scientific form.
        AddWithNeighbours(values, unit);
        AddWithNeighbours(values, -unit);
        AddWithNeighbours(values, 1 - unit / 2);
        // Rounding up carries through every nine and adds an integer digit: with fix 2, 99.995
        // becomes 100.00, which widens the fixed form.
        AddWithNeighbours(values, std::pow(10.0, fix) - unit / 2);
    }
    return values;
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// Random doubles of the kinds a calculator meets: any bit pattern, any magnitude, typed
// entries, halves at a rounding place, and quotients.
std::vector<double> RandomValues(int each) {
    // The constant seed lets a failing value come up again on the next run. Adding or reordering
    // draws changes the values after them.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::vector<double> values;
    for (int i = 0; i < each; ++i) {
        const double sign = random() % 2 == 0 ? 1.0 : -1.0;

        const uint64_t bits = random();
        double any;
        // Copying the bytes reinterprets the bits without an aliasing violation; the result may be
        // a NaN, an infinity or a subnormal of either sign.
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);

        // The remainder is cast to int before 12 is taken off, as an unsigned subtraction would
        // wrap; exponents run from -12 to 11.
        values.push_back(sign * unit(random) *
                         std::pow(10.0, static_cast<int>(random() % 24) - 12));

        const int length = 1 + static_cast<int>(random() % 15);
        std::string typed = RandomDigits(random, length);
        // The point may land before the first digit or after the last; strtod accepts both ".5"
        // and "5.".
        typed.insert(random() % (typed.size() + 1), ".");
        values.push_back(sign * std::strtod(typed.c_str(), nullptr));

        // Digits "12" and exponent 3 give "12.5e-3", that is 0.0125, a tie at FIX 3. The exponents
        // 1 to 9 match the FIX values tested.
        const std::string half = RandomDigits(random, 1 + static_cast<int>(random() % 12)) +
                                 ".5e-" + std::to_string(1 + random() % 9);
        values.push_back(sign * std::strtod(half.c_str(), nullptr));

        const long double a = static_cast<long double>(random() % 100000000);
        // Starting at 1 keeps the divisor from being zero.
        const long double b = static_cast<long double>(1 + random() % 100000);
        values.push_back(static_cast<double>(sign * a / b));
    }
    return values;
}

std::string Describe(double value, int fix, TDisplayMode mode) {
    char text[80];
    // Seventeen significant digits identify a double uniquely, and %a shows its binary value
    // exactly.
    std::snprintf(text, sizeof text, "%.17g (%a) FIX %d %s", value, value, fix,
                  mode == SCIENTIFIC ? "sci" : "fixed");
    return text;
}

using FormatReferenceTest = CoreTest;

TEST_F(FormatReferenceTest, EveryValueShowsAsTheRulesSay) {
    std::vector<double> values = HandPicked();
    for (double v : RandomValues(2500)) values.push_back(v);

    int mismatches = 0;
    for (double value : values) {
        for (int fix = 1; fix <= 9; ++fix) {
            for (TDisplayMode mode : {ISFIXED, SCIENTIFIC}) {
                // Both settings must be in place before SetDisplay runs, as its result depends on
                // them as well as on the value.
                FIX = static_cast<int16_t>(fix);
                DisplayMode = mode;
                calc->SetDisplay(value);
                // This has to be an ASSERT placed before Number is read as a string: without a
                // terminator, the reads below would run past the array.
                ASSERT_NE(std::memchr(calc->Number, '\0', sizeof calc->Number), nullptr)
                    << Describe(value, fix, mode);
                const DisplayOutcome shown{calc->Number, HoldDisplayMode, calc->Negative};
                const std::vector<DisplayOutcome> allowed = ReferenceDisplay(value, fix, mode);
                // Text, hold mode and sign must all match the same allowed outcome; a mix of
                // fields from two outcomes does not count.
                const bool agrees =
                    std::any_of(allowed.begin(), allowed.end(), [&](const DisplayOutcome& o) {
                        return o.text == shown.text && o.hold == shown.hold &&
                               o.negative == shown.negative;
                    });
                // Every mismatch is counted, but only the first ten are described, so that a
                // widespread failure stays readable.
                if (!agrees && ++mismatches <= 10) {
                    std::string expected;
                    for (const DisplayOutcome& o : allowed) {
                        expected += " \"" + o.text + "\" hold " + std::to_string(o.hold) +
                                    " negative " + std::to_string(o.negative);
                    }
                    ADD_FAILURE() << Describe(value, fix, mode) << ": shows \"" << shown.text
                                  << "\" hold " << shown.hold << " negative " << shown.negative
                                  << "; the rules give" << expected;
                }
                EXPECT_LE(std::strlen(calc->Number), sizeof calc->Number - 1);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
