// Switching the target and working out its figures on a megabyte of decorated nickname, beside
// a bare QLineEdit::setText of the same text. The nickname is read once, as the program's one
// reading of it is shared; a switch writes the target's copy, counts it and looks for what the
// place refuses. Prints each target's ratio last (we hold them to 2).
#include "text/emoticons.h"
#include "text/markuppreview.h"
#include "text/targets.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// Tags of every kind, Turkish text, emoticon codes, emoji with skin tones and joiners, styled
// letters, spaces in rows and a web address.
QString decoratedMegabyte()
{
    const QString piece = QStringLiteral(
        "[b]Çağrı[/b] [c=#FF0000]şeker[/c] [c=#0000ff]gözlük ışığı[/c=#00FF00] (L) :) "
        "[i][u]İyi  günler[/u][/i] 👍🏽 👨‍👩‍👧 🇹🇷 𝐊𝐚𝐥ı𝐧 "
        "x\u0301 "
        "quorvel.com.tr/ana ");
    QString text;
    text.reserve((1 << 20) + piece.size());
    while (text.size() < (1 << 20))
        text += piece;
    return text;
}

const QString &megabyte()
{
    static const QString text = decoratedMegabyte();
    return text;
}

const ParsedNickname &reading()
{
    static const ParsedNickname parsed = [] {
        QStringList codes;
        for (const Emoticon &emoticon : emoticons())
            codes.append(QString::fromLatin1(emoticon.code));
        return MarkupPreview(codes).parse(megabyte());
    }();
    return parsed;
}

QLineEdit &edit()
{
    static QLineEdit field;
    field.setMaxLength(std::numeric_limits<int>::max());
    return field;
}

// The yardstick: the edit taking the text, from empty.
void setTextOnce()
{
    edit().clear();
    edit().setText(megabyte());
}

TargetCheck switchTo(Target target)
{
    return checkForTarget(target, megabyte(), reading());
}

void bareSetText(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        edit().clear();
        state.ResumeTiming();
        edit().setText(megabyte());
    }
}

void switchTarget(benchmark::State &state)
{
    const Target target = targets()[int(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(switchTo(target));
    state.SetLabel(targetKey(target).toStdString());
}

BENCHMARK(bareSetText)->Unit(benchmark::kMillisecond);
BENCHMARK(switchTarget)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// The processor time of one call, in milliseconds: on a machine busy with other work this
// varies far less than the time on the clock.
template<typename Work> double cpuMilliseconds(Work work)
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    reading();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The best of several runs of each, taken in turns so that a busy machine weighs on both.
    for (const Target target : targets()) {
        double bare = 1e9;
        double switched = 1e9;
        for (int run = 0; run < 5; ++run) {
            bare = std::min(bare, cpuMilliseconds(setTextOnce));
            switched = std::min(switched, cpuMilliseconds([target] { switchTo(target); }));
        }
        std::printf("1 MiB decorated, %s: setText %.1f ms, switch and count %.1f ms, ratio %.2f "
                    "(held to 2.00)\n",
            qPrintable(targetKey(target)), bare, switched, switched / bare);
    }
    benchmark::Shutdown();
    return 0;
}
