#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "composer/nicknamepreview.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "text/emoticons.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <limits>

namespace {

QLineEdit *nickField(const WindowSet &windows)
{
    return windows.composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QString nickOfSize(qsizetype size)
{
    return QString(size, QChar(u'ş'));
}

// Lets the window draw what the last step changed, as the event loop does after a command.
void settle()
{
    QCoreApplication::processEvents();
}

// Runs the event loop for a while, so that whatever the program leaves for after start-up
// (and the last command) is done.
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The composer on screen and active, with the keyboard in the nickname field, as a user
// leaves it after typing.
void focusNickField(const WindowSet &windows)
{
    windows.composer()->show();
    windows.composer()->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != windows.composer() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    nickField(windows)->setFocus();
    settle();
}

void pressPaste(QLineEdit *edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(edit, &release);
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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

// The yardstick as the user meets it: the edit shown, until it is drawn again.
void bareSetTextShown(benchmark::State &state)
{
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.resize(353, 21);
    edit.show();
    settle();
    const QString text = nickOfSize(state.range(0));
    const QString wrapped = QStringLiteral("[b]") + text + QStringLiteral("[/b]");
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(text);
        settle();
        state.ResumeTiming();
        edit.setText(wrapped);
        settle();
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
    preview.resize(337, 64);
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

// "Farklı kopyala": reading the mixed nickname and writing it in one form, as the menu does.
// The yardstick is bareSetTextMixed at the same size.
void copyAsForm(benchmark::State &state)
{
    const OutputForm form = outputForms()[int(state.range(0))];
    const MarkupPreview reader(paletteEmoticonCodes());
    const QString text = mixedNick(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(convertNickname(reader.parse(text), form));
    state.SetLabel(outputFormKey(form).toStdString());
}

// What the user waits for: a click on Bold in the shown window, the keyboard moving from the
// field to the button, until the window is drawn again.
void boldCommandShown(benchmark::State &state)
{
    WindowSet windows;
    focusNickField(windows);
    auto *bold = windows.composer()->findChild<QPushButton *>(QStringLiteral("boldButton"));
    const QString text = nickOfSize(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        nickField(windows)->setText(text);
        nickField(windows)->setFocus();
        settle();
        state.ResumeTiming();
        bold->setFocus(Qt::MouseFocusReason);
        bold->click();
        settle();
    }
    state.SetComplexityN(state.range(0));
}

// Ctrl+V into the empty, focused field, until the field is drawn again.
void pasteIntoNick(benchmark::State &state)
{
    WindowSet windows;
    focusNickField(windows);
    QLineEdit *edit = nickField(windows);
    QApplication::clipboard()->setText(nickOfSize(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        settle();
        state.ResumeTiming();
        pressPaste(edit);
        settle();
    }
    if (edit->text().size() != state.range(0))
        state.SkipWithError("the paste did not arrive whole");
    state.SetComplexityN(state.range(0));
}

// The share of one core the program takes over five seconds while it waits with the
// keyboard in a field holding a long nickname (the caret blinks meanwhile).
void idleWithLongNick(benchmark::State &state)
{
    WindowSet windows;
    focusNickField(windows);
    nickField(windows)->setText(nickOfSize(state.range(0)));
    runEventLoop(1000);
    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoop(5000);
        state.counters["cpu_percent"]
            = 100.0 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    }
}

constexpr int64_t kSizes[] = { 1 << 10, 64 << 10, 1 << 20 };
constexpr int64_t kHugeSizes[] = { 1 << 20, 20 << 20 };

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int64_t size : kSizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

// One run each: at 20 MiB a single step takes seconds.
void hugeSizes(benchmark::internal::Benchmark *benchmark)
{
    for (int64_t size : kHugeSizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(bareSetText)->Apply(sizes);
BENCHMARK(wrapNick)->Apply(sizes);
BENCHMARK(appendToNick)->Apply(sizes);
BENCHMARK(bareSetTextMixed)->Apply(sizes);
BENCHMARK(previewAfterAppend)->Apply(sizes);
BENCHMARK(copyAsForm)
    ->ArgsProduct({ { 0, 1, 2, 3, 4, 5 }, { 1 << 16, 1 << 20 } })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareSetText)->Name("bareSetText/huge")->Apply(hugeSizes);
BENCHMARK(bareSetTextShown)->Apply(hugeSizes);
BENCHMARK(boldCommandShown)->Apply(hugeSizes);
BENCHMARK(pasteIntoNick)->Apply(hugeSizes);
// A short nickname for comparison, and the longest QLineEdit still draws itself.
BENCHMARK(idleWithLongNick)
    ->Arg(16)
    ->Arg(4095)
    ->Arg(1 << 20)
    ->Arg(20 << 20)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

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
