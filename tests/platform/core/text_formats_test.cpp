/*
 * Checks how values turn into text and back: format strings, strict parsing, UTF-8, JSON records
 * and the game's clocks. The JSON tests read a text into a record declared here, write it out
 * again and compare the texts, so one comparison covers the fields, their order and the defaults.
 * Input that does not fit a field is noted in a list of problems and reading goes on, whereas a
 * text that is broken or has no object at the top throws. The clock tests step a world, or a clock
 * alone, by chosen lengths.
 */
#include <limits>

#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

TEST(Format, FillsInNumbersAndDates) {
    // Halves round away from zero, so 4.5 gives 05. The float 0.775f lies slightly below 0.775,
    // yet 78% is expected, so rounding must go by its short decimal text and not by its exact
    // value. A negative number that rounds to zero loses its sign. Doubled braces stand for one.
    const struct {
        const char* format;
        FormatArg value;
        const char* text;
    } cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{{{0}}}", -7, "{-7}"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 125, "125"},
        {"{0:00}", 4.5f, "05"},
        {"{0:P0}", 0.775f, "78%"},
        {"{0:N4}", 1234.5, "1,234.5000"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:.##}", 1.5, "1.5"},
        {"{0:.##}", 1.0, "1"},
        {"{0:yyyy年M月dd日}", DateTime::Parse("2027-02-03 04:05"), "2027年2月03日"},
    };
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(Format(format, value), text) << format;
    // An index without an argument and a brace left open are different errors, and a caller can
    // tell them apart by type.
    EXPECT_THROW(Format("{1}", 1), std::out_of_range);
    EXPECT_THROW(Format("{0", 1), ParseError);
}

TEST(Parsing, RefusesWhatIsNotWhollyAValue) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than an int holds: parsing refuses it, where reading it from JSON
    // into a field brings it to the limit.
    for (const char* text : {"", "1.5", "12a", "2147483648", "+-1"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
    for (const char* text : {"2027-02-30", "2027-257-01", "2027-01-01 24:00", "2027-01", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    // The two bytes after 玉 begin a three-byte character that breaks off, and the last two are an
    // overlong form. Either pair becomes one replacement character, not one for a byte, and the
    // text after the broken one is still read.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a玉\xE7\x8E😀\xC0\x80")), "a玉\uFFFD😀\uFFFD");
}

struct Shelf {
    int level = 1;
    std::string label;
    // ToJson writes the members in the order in which they stand here.
    FIELDS(level, label)
};

// The since field is left out of COUNTS, so it may be negative: -3 is kept there, while -5000
// coins become 0.
struct Till {
    int coins = 0;
    std::int64_t since = 0;
    float change = 0;
    FIELDS(coins, since, change)
    COUNTS(coins, change)
};

struct Store {
    std::int64_t openedAt = 0;
    float share = 0;
    std::shared_ptr<Shelf> best;
    std::vector<std::shared_ptr<Shelf>> shelves;
    FIELDS(openedAt, share, best, shelves)
};

TEST(Json, WritesMembersInOrderAndAnAbsentRecordAsADefaultOne) {
    // The null best is written as a default Shelf, level 1 and an empty label. openedAt needs more
    // than 32 bits, which checks that it does not pass through an int.
    const Store store{5'000'000'000, 0.1f, nullptr, {std::make_shared<Shelf>(Shelf{2, "玉\"\n"})}};
    const std::string text = ToJson(store);
    EXPECT_EQ(text, R"({"openedAt":5000000000,"share":0.1,"best":{"level":1,"label":""},)"
                    R"("shelves":[{"level":2,"label":"玉\"\n"}]})");
    Store read;
    FromJson(text, read);
    EXPECT_EQ(ToJson(read), text);
}

TEST(Json, PassesOverWhatDoesNotFit) {
    Store store;
    std::vector<std::string> problems;
    // The null shelf is dropped, so one shelf remains of two, but problems count positions as in
    // the text: the one that is kept is still called shelves.1. Its level falls back to the
    // default 1, and its label is read all the same.
    FromJson(R"({"extra":1,"share":"x","shelves":[null,{"level":"two","label":"kept"}]})", store, &problems);
    EXPECT_EQ(ToJson(store.shelves), R"([{"level":1,"label":"kept"}])");
    EXPECT_THAT(problems, testing::ElementsAre("extra is no field", "share has the wrong type",
                                               "shelves.0 has the wrong type", "shelves.1.level has the wrong type"));
    EXPECT_THROW(FromJson("[]", store), JsonError);
    EXPECT_THROW(FromJson(R"({"share":)", store), JsonError);
}

// A number is of the right type, only too large or not whole for its field: it is brought into it, and a count that
// is below 0 is taken as 0; a number written as text is read as that number; all noted. One beyond what any number can
// be is noted, and brought into its field as the largest of its sign.
TEST(Json, BringsANumberIntoItsField) {
    // Four hundred digits are beyond the range of a double, about 1.8e308, without any exponent.
    // The doubled braces are fmt's way of writing single ones.
    const std::string digits400 = fmt::format(R"({{"coins":{0},"since":-{0}}})", std::string(400, '9'));
    // A field may add several problems. "44680.5" as text adds two, for being text and for not
    // being whole; a change of -1e300 adds two, for its size and for being below 0; 1e999 adds two
    // in any of the fields. A fraction of zero, as in 44680.0, adds none, and neither does a
    // number too small to tell from 0.
    const struct {
        const char* text;
        const char* read;
        size_t problems;
    } cases[] = {
        {R"({"coins":44680,"since":-3,"change":0.5})", R"({"coins":44680,"since":-3,"change":0.5})", 0},
        {R"({"coins":44680.0})", R"({"coins":44680,"since":0,"change":0})", 0},
        {R"({"coins":44680.5,"since":1.4})", R"({"coins":44681,"since":1,"change":0})", 2},
        {R"({"coins":2147483648,"since":9223372036854775808})",
         R"({"coins":2147483647,"since":9223372036854775807,"change":0})", 2},
        {R"({"coins":1e30,"since":-1e30,"change":1e300})",
         R"({"coins":2147483647,"since":-9223372036854775808,"change":3.4028235e+38})", 3},
        {R"({"coins":-5000,"change":-1e300})", R"({"coins":0,"since":0,"change":0})", 3},
        {R"({"coins":"44680","since":" 7 ","change":"0.5"})", R"({"coins":44680,"since":7,"change":0.5})", 3},
        {R"({"coins":"44680.5"})", R"({"coins":44681,"since":0,"change":0})", 2},
        {R"({"coins":"many","since":"7x"})", R"({"coins":0,"since":0,"change":0})", 2},
        {R"({"coins":1e999,"since":-1E+999,"change":1e999})",
         R"({"coins":2147483647,"since":-9223372036854775808,"change":3.4028235e+38})", 6},
        {digits400.c_str(), R"({"coins":2147483647,"since":-9223372036854775808,"change":0})", 4},
        {R"({"coins":1e-999,"since":0.0000e99999,"change":3.4028235e+38})",
         R"({"coins":0,"since":0,"change":3.4028235e+38})", 0},
    };
    for (const auto& [text, read, problemCount] : cases) {
        // A fresh record for each case, so that a member the text leaves out shows its default and
        // not the value of the case before.
        Till till;
        std::vector<std::string> problems;
        FromJson(text, till, &problems);
        EXPECT_EQ(ToJson(till), read) << text;
        EXPECT_EQ(problems.size(), problemCount) << text << "\n" << Join(problems, "\n");
    }
}

struct Extremes {
    int whole = 0;
    std::int64_t moment = 0;
    float share = 0;
    double ratio = 0;
    std::vector<float> shares;
    FIELDS(whole, moment, share, ratio, shares)
};

// What is written of any value is read back as it was, and taken whole.
TEST(Json, ReadsNumbersAtTheirLimitsBackAsWritten) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    // For floating types min() is the smallest normal number above 0, so the negative end is
    // lowest(). The denormals check that tiny values are written with enough digits and are not
    // read as 0.
    const Extremes cases[] = {
        {Int::max(), Long::max(), Float::max(), Double::max(), {Float::max(), Float::lowest()}},
        {Int::min(), Long::min(), Float::lowest(), Double::lowest(), {Float::denorm_min(), -Float::min()}},
        {0, 0, Float::denorm_min(), Double::denorm_min(), {}},
        {-1, -1, -Float::min(), -Double::min(), {0.1f}},
    };
    for (const Extremes& written : cases) {
        const std::string text = ToJson(written);
        Extremes read;
        std::vector<std::string> problems;
        FromJson(text, read, &problems);
        EXPECT_EQ(ToJson(read), text);
        EXPECT_THAT(problems, testing::IsEmpty()) << text;
    }
}

TEST(Json, NotesAMemberGivenTwiceAndTakesTheLast) {
    Store store;
    std::vector<std::string> problems;
    // One member is repeated at the top and one inside a list. The problem for the second names
    // its place with * instead of the index 1, and the order of the two problems is left open.
    FromJson(R"({"share":0.5,"shelves":[{"level":2,"label":"a"},{"level":3,"level":4}],"share":0.25})", store,
             &problems);
    EXPECT_EQ(ToJson(store), R"({"openedAt":0,"share":0.25,"best":{"level":1,"label":""},)"
                             R"("shelves":[{"level":2,"label":"a"},{"level":4,"label":""}]})");
    EXPECT_THAT(problems, testing::UnorderedElementsAre("shelves.*.level is given twice: the last is taken",
                                                        "share is given twice: the last is taken"));
}

// A text is cut at the last whole character, or escape, that fits in the length as written.
TEST(Json, CutsATextLongerThanAskedAndNotesIt) {
    // The length counts bytes as written between the quotes. 玉 takes three, so 5 leaves room for
    // one of them. The escaped pair for 😀 takes 12, or 13 with the a, and at 12 it goes as a
    // whole, since half a pair is no character.
    const struct {
        const char* written;
        size_t longest;
        const char* read;
    } cases[] = {
        {"玉玉", 6, "玉玉"},
        {"玉玉", 5, "玉"},
        {"ab\\nc", 3, "ab"},
        {"ab\\nc", 4, "ab\\n"},
        {"a\\ud83d\\ude00", 12, "a"},
        {"a\\ud83d\\ude00", 13, "a😀"},
        {"玉", 0, ""},
    };
    for (const auto& [written, longest, read] : cases) {
        Shelf shelf;
        std::vector<std::string> problems;
        FromJson(fmt::format(R"({{"label":"{}"}})", written), shelf, &problems, nullptr, longest);
        // Quoting the label again turns a newline back into its escape, so it can be compared with
        // the table's written form.
        EXPECT_EQ(JsonQuoted(shelf.label), fmt::format("\"{}\"", read)) << written << " in " << longest;
        const bool cut = std::string_view(written).size() > longest;
        EXPECT_EQ(problems.size(), cut ? 1 : 0) << written << " in " << longest;
    }
}

using Clocks = WorldTest;

TEST_F(Clocks, UnscaledTimeIsTheFramesLengthAndGameTimeStopsAtAThirdOfASecond) {
    const double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    // Game time is limited first and scaled afterwards: a frame of 1 s at scale 2 gives 2/3, not
    // 1/3. Unscaled time has its own, longer limit. A negative or NaN frame counts as no time on
    // both.
    const struct {
        double frame;
        float scale, unscaled, scaled;
    } cases[] = {
        {1.0 / 60, 1, 1.0f / 60, 1.0f / 60},
        {0.1, 1, 0.1f, 0.1f},
        {0.1, 2, 0.1f, 0.2f},
        {1, 1, 1, 1.0f / 3},
        {1, 2, 1, 2.0f / 3},
        {3600, 1, Clock::kLongestRealStep, 1.0f / 3},
        {-1, 1, 0, 0},
        {kNotANumber, 1, 0, 0},
    };
    for (const auto& [frame, scale, unscaled, scaled] : cases) {
        Time::SetScale(scale);
        // The elapsed time adds up over the cases, so a case is measured by the difference.
        const double unscaledBefore = Time::UnscaledElapsed();
        world.Step(frame);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), unscaled) << frame;
        EXPECT_FLOAT_EQ(Time::Delta(), scaled) << frame << " at " << scale;
        EXPECT_FLOAT_EQ(Time::UnscaledElapsed() - unscaledBefore, unscaled) << frame;
    }
}

TEST_F(Clocks, TheWallGoesOnThroughALongFrameAndCanBeSetBack) {
    const DateTime before = DateTime::Now();
    // No frame lies between the two readings, so the wall clock also runs on within a frame.
    EXPECT_NE(DateTime::Now(), before);
    // Longer than the limit on unscaled time, yet the wall must take in the full two hours.
    world.Step(7200);
    EXPECT_NEAR(DateTime::Now() - before, 7200, 0.01);

    // Two hours on and three back end at 09:00, so the test world's day begins at 10:00.
    Service<Clock>().ShiftWall(-3 * 3600);
    EXPECT_EQ(DateTime::Now().ToString("HH:mm"), "09:00");
}

// An absence of an hour is heard of only after it: the machine's clock has passed it, while a set wall moves only with
// the game. On either the game leaves at the frame before it and comes back an hour later.
TEST(Clock, AnAbsenceThatHasPassedIsLeftAtTheFrameBeforeItOnEitherWall) {
    const struct {
        bool set;
        double leftAt, backAt;
    } cases[] = {{false, -3600, 0}, {true, 0, 3600}};
    for (const auto& [set, leftAt, backAt] : cases) {
        SCOPED_TRACE(set ? "a set wall" : "the machine's clock");
        Clock clock;
        if (set)
            clock.SetWall(DateTime::Parse("2027-01-01 10:00"), 1);
        // The reading before the absence is the zero that leftAt and backAt count from, in
        // seconds. The tolerance of 1 covers the time that passes between readings.
        const DateTime heard = clock.ReadWall();
        clock.BeginAbsence(3600);
        EXPECT_NEAR(clock.ReadWall() - heard, leftAt, 1);
        clock.EndAbsence(3600);
        EXPECT_NEAR(clock.ReadWall() - heard, backAt, 1);
    }
}

} // namespace
} // namespace Quorvane
