#pragma once

// A PCRE2 expression compiled with the JIT for UTF-16 texts, to time the matcher against: it
// counts the leftmost non-overlapping matches of the expression in a text.

#define PCRE2_CODE_UNIT_WIDTH 16
#include <ctime>
#include <pcre2.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar::bench {

class Pcre2Scan {
public:
    explicit Pcre2Scan(std::u16string_view expression) {
        int error = 0;
        PCRE2_SIZE at = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
                              PCRE2_UTF, &error, &at, nullptr);
        if (!code_)
            throw std::runtime_error("PCRE2 refused a benchmark expression");
        if (pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) != 0)
            throw std::runtime_error("PCRE2 has no JIT here");
        data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Pcre2Scan() {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
    }
    Pcre2Scan(const Pcre2Scan&) = delete;
    Pcre2Scan& operator=(const Pcre2Scan&) = delete;

    // The number of matches in `text`, each search starting where the previous match ended.
    long long count(std::u16string_view text) const {
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        long long n = 0;
        PCRE2_SIZE from = 0;
        while (from <= text.size()) {
            const int rc = pcre2_jit_match(code_, subject, text.size(), from, PCRE2_NO_UTF_CHECK,
                                           data_, nullptr);
            if (rc < 0)
                break;
            ++n;
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
            from = ov[1] > ov[0] ? ov[1] : ov[0] + 1;
        }
        return n;
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

// The processor time of this thread, in milliseconds: on a machine shared with other work the
// wall clock says more about the neighbours than about the code.
inline double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds (thread time) per run of `run`, the best of several rounds of repeated runs
// (about 20 ms each; fewer rounds when one run takes long).
template <typename Run> double bestMilliseconds(Run run) {
    double best = 1e300;
    const double begin = threadMilliseconds();
    for (int round = 0; round < 5 && threadMilliseconds() - begin < 1000; ++round) {
        int runs = 0;
        const double start = threadMilliseconds();
        double now = start;
        do {
            run();
            ++runs;
            now = threadMilliseconds();
        } while (now - start < 20);
        const double ms = (now - start) / runs;
        if (ms < best)
            best = ms;
    }
    return best;
}

} // namespace mizwar::bench
