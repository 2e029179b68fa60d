// "Biçimli yapıştır" on a mebibyte of each form "Farklı kopyala" writes, beside what a bare
// QLineEdit and QTextEdit take to be given the same text. Prints each form's ratio to the
// line edit last (we hold it to 2).
#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "platform/application.h"
#include "text/emoticons.h"
#include "text/formreader.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"

#include <QLineEdit>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// A decorated nickname as people build them, written in `form`, cut to a mebibyte.
QString writtenMebibyte(OutputForm form)
{
    const QString piece = QStringLiteral(
        "[b]Çağrı[/b] [c=#FF0000]şeker[/c] [c=#0000FF]gözlük ışığı[/c=#00FF00] (L) :) "
        "[i][u]İyi günler[/u][/i] [s]<x> & *y*[/s] ");
    const MarkupPreview reader(paletteEmoticonCodes());
    const QString unit = convertNickname(reader.parse(piece), form);
    return unit.repeated((1 << 20) / unit.size() + 1).left(1 << 20);
}

void readBack(benchmark::State &state)
{
    const OutputForm form = outputForms()[int(state.range(0))];
    const QString text = writtenMebibyte(form);
    const QStringList codes = paletteEmoticonCodes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDecoratedText(text, {}, codes));
    state.SetLabel(outputFormKey(form).toStdString());
}

void lineEditSetText(benchmark::State &state)
{
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString text = writtenMebibyte(OutputForm::BBCode);
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        edit.setText(text);
    }
}

void textEditSetText(benchmark::State &state)
{
    QTextEdit edit;
    const QString text = writtenMebibyte(OutputForm::BBCode);
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        edit.setPlainText(text);
    }
}

BENCHMARK(readBack)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(lineEditSetText)->Unit(benchmark::kMillisecond);
BENCHMARK(textEditSetText)->Unit(benchmark::kMillisecond);

double cpuMilliseconds(const std::function<void()> &work)
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

// The best of several runs of the reading and of the edit's setText, taken in turns so that a
// busy machine weighs on both; processor time, which load disturbs less than the clock.
void printRatios()
{
    const QStringList codes = paletteEmoticonCodes();
    for (const OutputForm form : outputForms()) {
        const QString text = writtenMebibyte(form);
        double reading = 1e9;
        double setText = 1e9;
        for (int run = 0; run < 5; ++run) {
            reading = std::min(reading, cpuMilliseconds([&] {
                benchmark::DoNotOptimize(readDecoratedText(text, {}, codes));
            }));
            QLineEdit edit;
            edit.setMaxLength(std::numeric_limits<int>::max());
            setText = std::min(setText, cpuMilliseconds([&] { edit.setText(text); }));
        }
        std::printf("1 MiB %-12s read back %7.1f ms, QLineEdit::setText %7.1f ms, ratio %.2f "
                    "(held to 2.00)\n",
            qPrintable(outputFormKey(form)), reading, setText, reading / setText);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Application app(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
