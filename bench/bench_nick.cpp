#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "composer/nicknamepreview.h"
#include "platform/application.h"
#include "platform/controls.h"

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

// A nickname as people write them: tags of every kind, Turkish text and emoticon codes.
QString mixedNick(qsizetype size)
{
    const QString piece = QStringLiteral(
        "[b]Çağrı[/b] [c=#FF0000]şeker[/c] [c=#0000ff]gözlük ışığı[/c=#00FF00] (L) :) "
        "[i][u]İyi günler[/u][/i] 8-) (brb) ");
    QString text;
    while (text.size() + piece.size() <= size)
        text += piece;
    return text + QString(size - text.size(), QChar(u'ş'));
}

// The composer's own emoticons, read from its palette as the preview will be given them.
QList<PreviewEmoticon> paletteEmoticons(const WindowSet &windows)
{
    QList<PreviewEmoticon> emoticons;
    const auto *palette = windows.composer()->findChild<QWidget *>(QStringLiteral("emoticonPalette"));
    for (const PictureBox *box : palette->findChildren<PictureBox *>()) {
        emoticons.append({ box->accessibleName().section(u' ', 0, 0),
            QPixmap(QStringLiteral(":/emoticons/%1.png").arg(box->objectName())) });
    }
    return emoticons;
}

// The yardstick for the preview: the edit taking the same mixed nickname after one more
// character has been typed.
void bareSetTextMixed(benchmark::State &state)
{
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString text = mixedNick(state.range(0));
    const QString appended = text + u'x';
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(text);
        state.ResumeTiming();
        edit.setText(appended);
    }
    state.SetComplexityN(state.range(0));
}

// Parsing, counting and laying out again after one more character.
void previewAfterAppend(benchmark::State &state)
{
    WindowSet windows;
    NicknamePreview preview;
    preview.setEmoticons(paletteEmoticons(windows));
    preview.resize(337, 50);
    const QString text = mixedNick(state.range(0));
    const QString appended = text + u'x';
    for (auto _ : state) {
        state.PauseTiming();
        preview.setNickname(text);
        state.ResumeTiming();
        preview.setNickname(appended);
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
BENCHMARK(bareSetTextMixed)->Apply(sizes);
BENCHMARK(previewAfterAppend)->Apply(sizes);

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
