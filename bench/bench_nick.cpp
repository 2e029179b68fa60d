#include "app/windowset.h"
#include "composer/ana_frm.h"
#include "platform/application.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

QLineEdit *Nick()
{
    return ana_frm->findChild<QLineEdit *>(QStringLiteral("nick"));
}

QString Text(qsizetype size)
{
    return QString(size, QChar(u'ş'));
}

void CreateWindowSet(benchmark::State &state)
{
    for (auto _ : state)
        WindowSet windows;
}
BENCHMARK(CreateWindowSet)->Unit(benchmark::kMillisecond);

// The yardstick: what it costs the edit itself to take the wrapped text.
void BareSetText(benchmark::State &state)
{
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString text = Text(state.range(0));
    const QString wrapped = QStringLiteral("[b]") + text + QStringLiteral("[/b]");
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(text);
        state.ResumeTiming();
        edit.setText(wrapped);
    }
    state.SetComplexityN(state.range(0));
}

void WrapNick(benchmark::State &state)
{
    WindowSet windows;
    const QString text = Text(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Nick()->setText(text);
        state.ResumeTiming();
        ana_frm->WrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
    }
    state.SetComplexityN(state.range(0));
}

void AppendToNick(benchmark::State &state)
{
    WindowSet windows;
    const QString text = Text(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Nick()->setText(text);
        state.ResumeTiming();
        ana_frm->AppendToNick(QStringLiteral("[b][/b]"));
    }
    state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1 << 10, 64 << 10, 1 << 20};

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int64_t size : kSizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK(BareSetText)->Apply(Sizes);
BENCHMARK(WrapNick)->Apply(Sizes);
BENCHMARK(AppendToNick)->Apply(Sizes);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Application app(argc, argv);
    PrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
