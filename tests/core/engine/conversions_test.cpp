// H.MS notation to and from decimal hours, and degrees to and from radians.

#include <cmath>
#include <functional>

#include "tests/support/core_fixture.h"

namespace {

// Each row names one conversion method of TAbacord, which is called directly with a plain double,
// so no key, stack or display takes part. A tolerance of 0 selects exact comparison, and any other
// value is the greatest difference allowed.
struct ConversionCase {
    const char* name;
    double (TAbacord::*convert)(double);
    double in;
    double out;
    double tolerance;  // 0: exactly that double
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name << '(' << c.in << ") -> " << c.out;
}

class Conversion : public CoreTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, GivesItsFigure) {
    const ConversionCase& c = GetParam();
    // Not (calc->*member)(): GCC 12's UBSan reports a bad vptr there, wrongly.
    const double result = std::invoke(c.convert, *calc, c.in);
    if (c.tolerance == 0) {
        EXPECT_EQ(result, c.out);
    } else {
        EXPECT_NEAR(result, c.out, c.tolerance);
    }
}

// In H.MS the two digits after the point are minutes and the next two seconds: 2.4536 is 2 + 45/60
// + 36/3600 = 2.76 hours. Minutes above 59 still count, so 1.75 gives 2.25. The input
// 29.999999999999982 must be taken as 30; read digit by digit, 99 minutes and 99 seconds would
// make it about 30.68. Rows near 12 allow 1e-14 because neighbouring doubles there are already
// about 1.8e-15 apart. The angle rows rest on 3.14159274 as half a turn, which is why M_PI comes
// back slightly under 180.
INSTANTIATE_TEST_SUITE_P(
    Figures, Conversion,
    ::testing::Values(
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 1.30, 1.5, 1e-15},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 2.4536, 2.76, 1e-15},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 12.3030, 12 + 30.5 / 60, 1e-14},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 0.0030, 30.0 / 3600, 1e-15},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 1.75, 2.25, 1e-15},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, 29.999999999999982, 30, 1e-12},
        ConversionCase{"HMSToHour", &TAbacord::HMSToHour, -1.30, -1.5, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 1.5, 1.3, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 2.76, 2.4536, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 1.2575, 1.1527, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 0.1, 0.06, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 1.0 / 3, 0.2, 1e-15},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, 12 + 30.5 / 60, 12.3030, 1e-14},
        ConversionCase{"HourToHMS", &TAbacord::HourToHMS, -1.5, -1.3, 1e-15},
        ConversionCase{"ToRad", &TAbacord::ToRad, 180, 3.14159274, 0},
        ConversionCase{"ToHour", &TAbacord::ToHour, M_PI, 179.999995049, 1e-9},
        ConversionCase{"ToHourRad", &TAbacord::ToHourRad, 30.30, 0.5323254365, 1e-10}));

}  // namespace
