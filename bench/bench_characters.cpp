// The character segmentation on a megabyte of decorated nicknames, beside Qt's grapheme
// finder alone: what mending the finder costs. Prints the ratio last (we hold it to 1.5).
#include "text/characters.h"

#include <QTextBoundaryFinder>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// What nicknames hold: Turkish, Tamil and Arabic decorations, Thai digits, emoji with skin
// tones and joiners, flags, styled letters, marks.
QString decoratedMegabyte()
{
    const QString pieces[] = {
        QStringLiteral("ஜ۩۞۩ஜ Çağrı İçin Şeker ஜ۩۞۩ஜ "),
        QStringLiteral("★彡 Ayşe 彡★ 👍🏽 👨‍👩‍👧‍👦 🇹🇷 🇦🇿 "),
        QStringLiteral("๑۩๑ Güneş ๑۩๑ ❤️ 1️⃣ "),
        QStringLiteral("𝐊𝐚𝐥ı𝐧 𝓮𝓵 ᴋɪ\u0307ᴛᴀᴘ ¡ɐʎunp "),
        QStringLiteral("(¯`·._.·İ·._.·´¯) x\u0301 ▄︻┻═┳一 "),
        QStringLiteral("pijamalı hasta yağız şoföre çabucak güvendi "),
    };
    QString text;
    text.reserve(1 << 20);
    for (size_t i = 0; text.size() < (1 << 20); ++i)
        text += pieces[i % std::size(pieces)];
    return text;
}

const QString &megabyte()
{
    static const QString text = decoratedMegabyte();
    return text;
}

qsizetype walkQtFinder(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

qsizetype walkCharacterBoundaries(const QString &text)
{
    const CharacterBoundaries bounds(text);
    qsizetype count = 0;
    for (qsizetype at = bounds.next(0); at != -1; at = bounds.next(at))
        ++count;
    return count;
}

void qtGraphemeFinder(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(walkQtFinder(megabyte()));
}

void characterBoundaries(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(walkCharacterBoundaries(megabyte()));
}

BENCHMARK(qtGraphemeFinder)->Unit(benchmark::kMillisecond);
BENCHMARK(characterBoundaries)->Unit(benchmark::kMillisecond);

// The processor time of one walk, in milliseconds: on a machine busy with other work this
// varies far less than the time on the clock.
double cpuMilliseconds(qsizetype (*walk)(const QString &))
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    benchmark::DoNotOptimize(walk(megabyte()));
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    double qt = 1e9;
    double ours = 1e9;
    // The best of several runs of each, taken in turns so that a busy machine weighs on both.
    for (int run = 0; run < 9; ++run) {
        qt = std::min(qt, cpuMilliseconds(walkQtFinder));
        ours = std::min(ours, cpuMilliseconds(walkCharacterBoundaries));
    }
    std::printf("1 MiB decorated: Qt's finder %.1f ms (%lld characters), CharacterBoundaries "
                "%.1f ms (%lld characters), ratio %.2f (held to 1.50)\n",
        qt, static_cast<long long>(walkQtFinder(megabyte())), ours,
        static_cast<long long>(walkCharacterBoundaries(megabyte())), ours / qt);
    return 0;
}
