#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "platform/application.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

QLineEdit *nickField(const WindowSet &windows)
{
    return windows.composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QString nickOfSize(qsizetype size)
{
    return QString(size, QChar(u'ş'));
}

void createWindowSet(benchmark::State &state)
{
    for (auto _ : state)
        WindowSet windows;
}
BENCHMARK(createWindowSet)->Unit(benchmark::kMillisecond);

// The yardstick: what it costs the edit itself to take the wrapped text.
void bareSetText(benchmark::State &state)
{
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString text = nickOfSize(state.range(0));
    const QString wrapped = QStringLiteral("[b]") + text + QStringLiteral("[/b]");
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(text);
        state.ResumeTiming();
        edit.setText(wrapped);
    }
    state.SetComplexityN(state.range(0));
}

void wrapNick(benchmark::State &state)
{
    WindowSet windows;
    const QString text = nickOfSize(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        nickField(windows)->setText(text);
        state.ResumeTiming();
        windows.composer()->wrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
    }
    state.SetComplexityN(state.range(0));
}

void appendToNick(benchmark::State &state)
{
    WindowSet windows;
    const QString text = nickOfSize(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        nickField(windows)->setText(text);
        state.ResumeTiming();
        windows.composer()->appendToNick(QStringLiteral("[b][/b]"));
    }
    state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = { 1 << 10, 64 << 10, 1 << 20 };

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int64_t size : kSizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK(bareSetText)->Apply(sizes);
BENCHMARK(wrapNick)->Apply(sizes);
BENCHMARK(appendToNick)->Apply(sizes);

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
    return 0;
}
