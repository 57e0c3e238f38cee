/*
 * Exercises the number-analysis window in its two modes: factorisation into primes, and listing
 * all divisors. Its notices are collected by scripted prompts. A number goes in through editNumber
 * and is acted on by run, which the Window helper pairs as enter; only digits are taken,
 * Arabic-Indic ones included. Long factorisations go to a FactorisationJob, which the tests drive
 * themselves with step or run before reporting its end through jobEnded, and only then is the
 * result shown. ReadNumber, tested last, reads a number given whole with the same limits and
 * refusals.
 */
#include "support/scripted_prompts.h"
#include "tools/number_analysis.h"
#include "tools/number_analysis_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using Mode = NumberAnalysisMode;

// These are the notices the window raises when a typed number is over its mode's limit, the first
// for factors and the second for divisors.
constexpr std::u16string_view kFactorsLimit = u"أكبر عدد ممكن معالجته هو 807 775 854 036 372 223 9";
constexpr std::u16string_view kDivisorsLimit = u"أكبر عدد ممكن معالجته لا يتجاوز 11 رقما";
// It is a prime, so trial division runs all the way to its square root; the tests use it to get a
// job still running after several steps.
constexpr std::int64_t kLargestPrime = 9223372036854775783LL; // 2^63 - 25

// Widens each char to char16_t, which is right only for ASCII text such as std::to_string digits.
std::u16string ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// The test's own factorisation text: every divisor from 2 upwards.
std::u16string plainFactorText(std::int64_t n) {
    // Each d is divided out while d <= n / d, a test that cannot overflow the way d * d can near
    // 2^63; whatever is left above 1 is the last prime factor. 360 gives 2.2.2.3.3.5, while 97
    // leaves the loop unchanged and is added whole.
    std::string out;
    auto add = [&](std::int64_t f) { out += (out.empty() ? "" : ".") + std::to_string(f); };
    for (std::int64_t d = 2; d <= n / d; ++d)
        while (n % d == 0) {
            add(d);
            n /= d;
        }
    if (n > 1)
        add(n);
    return ascii(out);
}

// The numbers listed after the line break of the divisors sentence.
std::vector<std::int64_t> listedDivisors(const std::u16string& memo) {
    std::vector<std::int64_t> numbers;
    // Reading starts after the first newline, and the index runs one past the end so the last
    // number is flushed. value -1 means "no digits yet", so two spaces in a row add no entry. A
    // memo with no newline gives an empty list.
    const std::size_t start = memo.find(u'\n');
    if (start == std::u16string::npos)
        return numbers;
    std::int64_t value = -1;
    for (std::size_t i = start + 1; i <= memo.size(); ++i) {
        if (i < memo.size() && memo[i] >= u'0' && memo[i] <= u'9') {
            value = (value < 0 ? 0 : value * 10) + (memo[i] - u'0');
        } else if (value >= 0) {
            numbers.push_back(value);
            value = -1;
        }
    }
    return numbers;
}

struct Window {
    ScriptedPrompts prompts;
    // prompts is declared first, so it exists when window is built from it.
    NumberAnalysisWindow window{prompts};

    // Types a number and presses Enter.
    void enter(std::u16string_view number) {
        window.editNumber(number);
        window.run();
    }
};

TEST(NumberAnalysisWindow, ModesSetTheirTexts) {
    Window w;
    // The window opens in factors mode, with the divisors memo hidden.
    EXPECT_EQ(w.window.mode(), Mode::Factors);
    EXPECT_EQ(w.window.texts().instruction, u"تحليل عدد طبيعي إلى جداء عوامل أولية");
    EXPECT_EQ(w.window.texts().tabName, u"factorsPage");
    EXPECT_EQ(w.window.texts().tabCaption, u"التحليل");
    EXPECT_EQ(w.window.title(), u"تحليل عدد طبيعي");
    EXPECT_FALSE(w.window.memoVisible());

    w.window.applyMode(Mode::Divisors);
    EXPECT_EQ(w.window.texts().instruction, u"البحث عن كل قواسم عدد طبيعي");
    EXPECT_EQ(w.window.texts().tabName, u"divisorsPage");
    EXPECT_EQ(w.window.texts().tabCaption, u"القواسم");
    EXPECT_EQ(w.window.title(), u"قواسم عدد طبيعي");
    EXPECT_TRUE(w.window.memoVisible());
    EXPECT_TRUE(w.prompts.notices().empty());
}

TEST(NumberAnalysisWindow, TitleCountsTheDigitsWithAtLeastTwo) {
    Window w;
    // The title adds the digit count, padded to two places: five digits show 05 and twelve show
    // 12. Once cleared, the base title returns.
    w.window.editNumber(u"12345");
    EXPECT_EQ(w.window.title(), u"تحليل عدد طبيعي  عدد الأرقام 05");
    w.window.editNumber(u"123456789012");
    EXPECT_EQ(w.window.title(), u"تحليل عدد طبيعي  عدد الأرقام 12");
    w.window.clear();
    EXPECT_EQ(w.window.title(), u"تحليل عدد طبيعي");
    EXPECT_EQ(w.window.number(), u"");
}

TEST(NumberAnalysisWindow, OnlyDigitsAreTaken) {
    Window w;
    // Each rejected edit raises a notice and leaves the last good number in place.
    ASSERT_TRUE(w.window.editNumber(u"36"));
    EXPECT_FALSE(w.window.editNumber(u"36a"));
    EXPECT_FALSE(w.window.editNumber(u"3 6"));
    EXPECT_FALSE(w.window.editNumber(u"-36"));
    EXPECT_EQ(w.window.number(), u"36");
    ASSERT_EQ(w.prompts.notices().size(), 3u);
    EXPECT_EQ(w.prompts.notices()[0], u"الكتابة غير صحيحة للأرقام");
    // Arabic-Indic digits are the same digits.
    EXPECT_TRUE(w.window.editNumber(u"٣٦٠"));
    EXPECT_EQ(w.window.number(), u"360");
}

TEST(NumberAnalysisWindow, FactorisationsOfTypedNumbers) {
    struct Case {
        std::u16string_view typed;
        std::u16string_view shown;
    };
    // Leading zeros are ignored. 0 and 1, even written as 19 characters, give the refusal text in
    // place of factors and raise no notice.
    const Case cases[] = {
        {u"2", u"2"},
        {u"4", u"2.2"},
        {u"9", u"3.3"},
        {u"12", u"2.2.3"},
        {u"97", u"97"},
        {u"360", u"2.2.2.3.3.5"},
        {u"0360", u"2.2.2.3.3.5"},
        {u"9223372036854775807", u"7.7.73.127.337.92737.649657"},
        {u"1000006000009", u"1000003.1000003"},
        {u"0", u"لا يمكن ذلك"},
        {u"1", u"لا يمكن ذلك"},
        {u"0000000000000000001", u"لا يمكن ذلك"},
    };
    for (const Case& c : cases) {
        Window w;
        w.enter(c.typed);
        // Only some inputs start a job. When one is running, running it whole and reporting its
        // end puts the result into factorText.
        if (w.window.running()) {
            w.window.job()->run();
            w.window.jobEnded(*w.window.job());
        }
        EXPECT_EQ(w.window.factorText(), c.shown) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_TRUE(w.prompts.notices().empty());
    }
}

TEST(NumberAnalysisWindow, FactorisationsAgreeWithPlainTrialDivision) {
    Window w;
    // Each of 2 to 5000 is checked right after enter with no job run, so each must finish within
    // enter.
    for (std::int64_t n = 2; n <= 5000; ++n) {
        w.enter(ascii(std::to_string(n)));
        ASSERT_EQ(w.window.factorText(), plainFactorText(n)) << n;
    }
    // These are a product of two primes near a million, a prime squared times another prime, and a
    // twelve-digit composite, any of which may need a job.
    for (std::int64_t n : {999983LL * 999979LL, 65521LL * 65521LL * 65519LL, 600851475143LL}) {
        w.enter(ascii(std::to_string(n)));
        if (w.window.running()) {
            w.window.job()->run();
            w.window.jobEnded(*w.window.job());
        }
        EXPECT_EQ(w.window.factorText(), plainFactorText(n)) << n;
    }
}

TEST(NumberAnalysisWindow, LimitsAreCheckedBeforeAnyConversion) {
    struct Case {
        Mode mode;
        std::u16string_view typed;
        std::u16string_view notice; // empty: taken
    };
    // Limits are checked on the typed characters: factors take at most 19, so 20 characters of
    // leading zeros are refused though the value is 12, while 19 pass. Divisors take at most 11. A
    // 19-character value above the int64 maximum gets the factors notice too.
    const Case cases[] = {
        {Mode::Factors, u"00000000000000000012", kFactorsLimit}, // 20 characters
        {Mode::Factors, u"99999999999999999999999", kFactorsLimit},
        {Mode::Factors, u"9223372036854775808", kFactorsLimit},
        {Mode::Factors, u"9999999999999999999", kFactorsLimit},
        {Mode::Factors, u"0000000000000000012", u""},      // 19 characters
        {Mode::Divisors, u"100000000000", kDivisorsLimit}, // 12 characters
        {Mode::Divisors, u"000000000012", kDivisorsLimit},
        {Mode::Divisors, u"99999999999", u""},
    };
    for (const Case& c : cases) {
        Window w;
        w.window.applyMode(c.mode);
        w.enter(c.typed);
        const std::string label(c.typed.begin(), c.typed.end());
        // A refusal must leave both outputs empty and no job running.
        if (c.notice.empty()) {
            EXPECT_TRUE(w.prompts.notices().empty()) << label;
        } else {
            ASSERT_EQ(w.prompts.notices().size(), 1u) << label;
            EXPECT_EQ(w.prompts.notices()[0], c.notice) << label;
            EXPECT_EQ(w.window.factorText(), u"") << label;
            EXPECT_EQ(w.window.memoText(), u"") << label;
            EXPECT_FALSE(w.window.running()) << label;
        }
    }
}

TEST(NumberAnalysisWindow, ALimitMessageClearsAConversionErrorsResult) {
    Window w;
    w.enter(u"12");
    ASSERT_EQ(w.window.factorText(), u"2.2.3");
    // Nineteen characters pass the length check; the value does not fit.
    w.enter(u"9223372036854775808");
    // The earlier 2.2.3 is cleared, and only the limit notice is raised, not a second one for the
    // failed conversion.
    EXPECT_EQ(w.window.factorText(), u"");
    EXPECT_EQ(w.prompts.notices().size(), 1u);
}

TEST(NumberAnalysisWindow, EmptyInputClearsTheResults) {
    Window w;
    w.enter(u"12");
    // An empty box clears the last result without raising a notice.
    w.window.editNumber(u"");
    w.window.run();
    EXPECT_EQ(w.window.factorText(), u"");
    EXPECT_TRUE(w.prompts.notices().empty());
}

TEST(NumberAnalysisWindow, DivisorsInAscendingOrder) {
    struct Case {
        std::u16string_view typed;
        std::u16string_view count;
        std::vector<std::int64_t> divisors;
    };
    // The sentence repeats the typed text as written, leading zeros included, as with 0036.
    const Case cases[] = {
        {u"1", u"1", {1}},
        {u"12", u"6", {1, 2, 3, 4, 6, 12}},
        {u"36", u"9", {1, 2, 3, 4, 6, 9, 12, 18, 36}},
        {u"97", u"2", {1, 97}},
        {u"0036", u"9", {1, 2, 3, 4, 6, 9, 12, 18, 36}},
    };
    for (const Case& c : cases) {
        Window w;
        w.window.applyMode(Mode::Divisors);
        w.enter(c.typed);
        const std::u16string expectedHead = u"عدد قواسم العدد " + std::u16string(c.typed) +
                                            u" هو " + std::u16string(c.count) +
                                            u" وهي على الترتيب :\n";
        EXPECT_TRUE(w.window.memoText().starts_with(expectedHead));
        EXPECT_EQ(listedDivisors(w.window.memoText()), c.divisors);
    }
    Window w;
    w.window.applyMode(Mode::Divisors);
    // The divisors of 12 pair as 1·12, 2·6 and 3·4. The small half is 1, 2, 3, and the partners 4,
    // 6, 12 follow in rising order.
    w.enter(u"12");
    // The small half each between two spaces, then the partners each followed by one.
    EXPECT_EQ(w.window.memoText(), u"عدد قواسم العدد 12 هو 6 وهي على الترتيب :\n 1  2  3  4 6 12 ");
}

TEST(NumberAnalysisWindow, DivisorsOfElevenDigitsAndOfZero) {
    Window w;
    w.window.applyMode(Mode::Divisors);
    w.enter(u"0");
    // Zero gets a fixed sentence in place of a divisor list.
    EXPECT_EQ(w.window.memoText(), u"كل الأعداد الطبيعية عدا الصفر");

    // 99,999,999,999 = 3^2 * 21649 * 513239: each listed number divides it, they rise, and there
    // are (2+1)(1+1)(1+1) of them.
    const std::int64_t n = 99999999999LL;
    ASSERT_EQ(plainFactorText(n), u"3.3.21649.513239");
    w.enter(u"99999999999");
    const std::vector<std::int64_t> listed = listedDivisors(w.window.memoText());
    ASSERT_EQ(listed.size(), 12u);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(n % listed[i], 0) << listed[i];
        if (i > 0) {
            EXPECT_LT(listed[i - 1], listed[i]);
        }
    }
    EXPECT_EQ(listed.front(), 1);
    EXPECT_EQ(listed.back(), n);
    EXPECT_TRUE(w.prompts.notices().empty());
}

TEST(NumberAnalysisWindow, TabSwitchKeepsTheNumber) {
    Window w;
    w.window.editNumber(u"123456789012345");
    // switchTab keeps the typed number and shows its 15 digits in the new mode's title. That is
    // over the divisors limit, so run only raises the notice.
    w.window.switchTab(Mode::Divisors);
    EXPECT_EQ(w.window.number(), u"123456789012345");
    EXPECT_EQ(w.window.title(), u"قواسم عدد طبيعي  عدد الأرقام 15");
    w.window.run();
    ASSERT_EQ(w.prompts.notices().size(), 1u);
    EXPECT_EQ(w.prompts.notices()[0], kDivisorsLimit);

    // Back to the factors: the results are cleared, the number stays.
    w.window.editNumber(u"36");
    w.window.run();
    ASSERT_FALSE(w.window.memoText().empty());
    // Switching back clears the memo but keeps 36, whose two digits show in the title.
    w.window.switchTab(Mode::Factors);
    EXPECT_EQ(w.window.number(), u"36");
    EXPECT_EQ(w.window.memoText(), u"");
    EXPECT_EQ(w.window.title(), u"تحليل عدد طبيعي  عدد الأرقام 02");

    // An empty box carries nothing over: the title is the base title.
    w.window.clear();
    w.window.switchTab(Mode::Divisors);
    EXPECT_EQ(w.window.title(), u"قواسم عدد طبيعي");

    // The menu items clear the number.
    w.window.editNumber(u"36");
    // applyMode, the menu path, clears the number, unlike switchTab.
    w.window.applyMode(Mode::Factors);
    EXPECT_EQ(w.window.number(), u"");
}

TEST(NumberAnalysisWindow, LongFactorisationWaitsAndRunsInSlices) {
    Window w;
    // 999983 × 1000003 is too long to finish inside enter, so a job is left running behind a
    // waiting text. step returns true on the slice that finishes, and each false return counts one
    // more slice.
    w.enter(ascii(std::to_string(999983LL * 1000003LL)));
    ASSERT_TRUE(w.window.running());
    EXPECT_EQ(w.window.factorText(), u"...انتظر من فضلك");
    const std::shared_ptr<FactorisationJob> job = w.window.job();
    int slices = 0;
    while (!job->step())
        ++slices;
    EXPECT_GT(slices, 0);
    w.window.jobEnded(*job);
    EXPECT_FALSE(w.window.running());
    EXPECT_EQ(w.window.factorText(), u"999983.1000003");
}

TEST(NumberAnalysisWindow, ClearStopsARunningFactorisation) {
    Window w;
    w.enter(ascii(std::to_string(kLargestPrime)));
    ASSERT_TRUE(w.window.running());
    const std::shared_ptr<FactorisationJob> job = w.window.job();
    EXPECT_FALSE(job->step());
    EXPECT_FALSE(job->step());
    // clear flags the shared job as cancelled and ends the window's run at once, though the job
    // has not yet stepped to its end.
    w.window.clear();
    EXPECT_FALSE(w.window.running());
    EXPECT_TRUE(job->cancelled());
    // The next slice sees the flag and ends the job without its factors.
    EXPECT_TRUE(job->step());
    EXPECT_FALSE(job->complete());
    // Reporting the cancelled job's end adds no factors, and the cleared number stays empty.
    w.window.jobEnded(*job);
    EXPECT_EQ(w.window.factorText(), u"");
    EXPECT_EQ(w.window.number(), u"");
}

TEST(NumberAnalysisWindow, EnterOrAMenuItemDuringARunStopsItFirst) {
    Window w;
    w.enter(ascii(std::to_string(kLargestPrime)));
    const std::shared_ptr<FactorisationJob> first = w.window.job();
    ASSERT_TRUE(first);
    // Entering a new number cancels the running job first, then works on 12, which finishes at
    // once.
    w.enter(u"12");
    EXPECT_TRUE(first->cancelled());
    EXPECT_EQ(w.window.factorText(), u"2.2.3");
    // The stopped job's end, reported late, changes nothing.
    first->step();
    w.window.jobEnded(*first);
    EXPECT_EQ(w.window.factorText(), u"2.2.3");

    w.enter(ascii(std::to_string(kLargestPrime)));
    const std::shared_ptr<FactorisationJob> second = w.window.job();
    // A mode change from the menu also cancels a running job.
    w.window.applyMode(Mode::Divisors);
    EXPECT_TRUE(second->cancelled());
    EXPECT_FALSE(w.window.running());
}

// The largest prime below 2^63: about a thousand million trial divisions, and the run ends with
// the number itself (a stop test of d * d > n would overflow here and never end).
TEST(NumberAnalysisWindow, LargestPrimeRunsToTheEnd) {
    Window w;
    w.enter(u"9223372036854775783");
    ASSERT_TRUE(w.window.running());
    // run drives the job to completion in one call, and the factors appear only once its end is
    // reported.
    w.window.job()->run();
    w.window.jobEnded(*w.window.job());
    EXPECT_FALSE(w.window.running());
    EXPECT_EQ(w.window.factorText(), u"9223372036854775783");
}

TEST(NumberAnalysisWindow, MoveButtonToggles) {
    Window w;
    // The move button's caption flips each time the aside state toggles.
    EXPECT_EQ(w.window.moveCaption(), u"--->");
    w.window.toggleAside();
    EXPECT_TRUE(w.window.pushedAside());
    EXPECT_EQ(w.window.moveCaption(), u"<---");
    w.window.toggleAside();
    EXPECT_FALSE(w.window.pushedAside());
}

// A number given whole (the command line): the window's sentences, and leading zeros that do
// not count toward the limit.
TEST(NumberAnalysisWindow, ANumberGivenWholeIsReadAsTheWindowReadsIt) {
    // Leading zeros are dropped before the limit here. 0009223372036854775807 has 22 characters
    // yet is taken, and divisors take 000000000012, which the typed path refuses.
    const struct {
        std::u16string typed;
        Mode mode;
        std::int64_t value; // -1: refused
        std::u16string_view refusal;
    } cases[] = {
        {u"360", Mode::Factors, 360, {}},
        {u"٣٦٠", Mode::Factors, 360, {}},
        {u"0", Mode::Factors, -1, kBelowTwo},
        {u"1", Mode::Factors, -1, kBelowTwo},
        {u"0001", Mode::Factors, -1, kBelowTwo},
        {u"2", Mode::Factors, 2, {}},
        {u"9223372036854775807", Mode::Factors, 9223372036854775807LL, {}},
        {u"0009223372036854775807", Mode::Factors, 9223372036854775807LL, {}},
        {u"9223372036854775808", Mode::Factors, -1, kFactorsLimit},
        {u"99999999999999999999", Mode::Factors, -1, kFactorsLimit},
        {u"12a", Mode::Factors, -1, kNotDigits},
        {u"-5", Mode::Factors, -1, kNotDigits},
        {u"", Mode::Factors, -1, kNotDigits},
        {u"000000000012", Mode::Divisors, 12, {}},
        {u"99999999999", Mode::Divisors, 99999999999LL, {}},
        {u"100000000000", Mode::Divisors, -1, kDivisorsLimit},
        {u"0", Mode::Divisors, -1, kDivisorsOfZero},
        {u"0000", Mode::Divisors, -1, kDivisorsOfZero},
        {u"1", Mode::Divisors, 1, {}},
        {u"1.5", Mode::Divisors, -1, kNotDigits},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++row);
        const NumberReading r = ReadNumber(c.typed, c.mode);
        EXPECT_EQ(r.value.value_or(-1), c.value);
        EXPECT_TRUE(r.refusal == c.refusal);
    }
    // digits holds the number without leading zeros, keeping a single 0 when the input is all
    // zeros.
    EXPECT_EQ(ReadNumber(u"000000000012", Mode::Divisors).digits, u"12");
    EXPECT_EQ(ReadNumber(u"0000", Mode::Divisors).digits, u"0");
}

} // namespace
} // namespace mizwar
