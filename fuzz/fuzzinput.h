#pragma once

// What every fuzz target shares: the input bytes read as text, and the checks that stop the
// run loudly when an invariant breaks.

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops with a message; libFuzzer keeps the input that did it, the replay names the file.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", what, __FILE__, __LINE__);      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// UTF-8 as written, except that surrogates encoded on their own (ED A0..BF xx) are kept as
// lone surrogates, so the fuzzer can reach them; any other malformed sequence is U+FFFD.
inline QString textFrom(const uint8_t *data, size_t size)
{
    QString text;
    text.reserve(qsizetype(size));
    size_t at = 0;
    while (at < size) {
        const uint8_t lead = data[at];
        const int length = lead < 0x80    ? 1
            : lead >= 0xF0 && lead < 0xF5 ? 4
            : lead >= 0xE0 && lead < 0xF0 ? 3
            : lead >= 0xC2 && lead < 0xE0 ? 2
                                          : 0;
        char32_t value = length == 1 ? lead
            : length == 2            ? lead & 0x1F
            : length == 3            ? lead & 0x0F
                                     : lead & 0x07;
        bool valid = length > 0 && at + size_t(length) <= size;
        for (int i = 1; valid && i < length; ++i) {
            valid = (data[at + size_t(i)] & 0xC0) == 0x80;
            value = (value << 6) | (data[at + size_t(i)] & 0x3F);
        }
        const char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        valid = valid && value >= smallest[length] && value <= 0x10FFFF;
        if (!valid) {
            text.append(QChar(0xFFFD));
            ++at;
            continue;
        }
        if (value >= 0x10000) {
            text.append(QChar::highSurrogate(value));
            text.append(QChar::lowSurrogate(value));
        } else {
            text.append(QChar(char16_t(value)));
        }
        at += size_t(length);
    }
    return text;
}

inline bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

inline bool splitsSurrogatePair(QStringView text, qsizetype position)
{
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate()
        && text[position].isLowSurrogate();
}

// Whether the invariants that the work takes linear time are checked. The clock makes a
// verdict depend on the machine's load, so the gating run (scripts/fuzz without a time)
// switches them off with QUORVEL_FUZZ_UNTIMED=1 and leaves them to exploration.
inline bool checksTime()
{
    static const bool checks = std::getenv("QUORVEL_FUZZ_UNTIMED") == nullptr;
    return checks;
}

// Milliseconds since `start`.
inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Time allowed for linear work on `units` UTF-16 units: generous, as sanitizers slow every
// step, but far below what quadratic work on a long input takes.
inline double linearBudgetMs(qsizetype units)
{
    return 200.0 + 40.0 * double(units) / 1024.0;
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
