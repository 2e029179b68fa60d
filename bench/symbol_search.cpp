// What one keystroke in "Simge bul" costs over the whole table: every one- and two-letter
// Turkish prefix, fifty words people look for and a few pasted symbols, each typed as its last
// key. Measured twice:
// the search alone, and the keystroke as the dialog takes it (search, grid and caption).
// Prints the median and the worst over all queries; each query's time is the median of
// five runs, so that one preemption on a shared machine does not stand for the search.
#include "platform/application.h"
#include "sources/symbolfinderdialog.h"
#include "text/symbolcatalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kAlphabet = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz");

const char *const kWords[] = { "taç", "yıldız", "yildiz", "kalp", "kırmızı kalp", "kalp kırmızı",
    "çiçek", "gül", "ay", "güneş", "müzik", "nota", "şimşek", "bayrak", "türkiye", "kedi", "köpek",
    "yüz", "gülen yüz", "ağlayan", "ateş", "su", "kar", "yağmur", "bulut", "ok", "sağ ok", "yukarı",
    "aşağı", "el", "black star", "star", "heart", "arrow", "flower", "crown", "moon", "hilal",
    "ay yıldız", "kitap", "telefon", "araba", "uçak", "pasta", "hediye", "para", "saat", "göz",
    "öpücük", "dünya", "★", "👍🏽", "🇹🇷", "kalp ❤️" };

QStringList queries()
{
    QStringList all;
    for (const QChar first : kAlphabet) {
        all << QString(first);
        for (const QChar second : kAlphabet)
            all << QString(first) + second;
    }
    for (const char *word : kWords)
        all << QString::fromUtf8(word);
    return all;
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeMs(const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    QList<double> runs;
    for (int run = 0; run < 5; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        runs << double(timer.nsecsElapsed()) / 1e6;
    }
    return medianOf(runs);
}

void report(const char *what, const QStringList &all, const QList<double> &times)
{
    const auto worst = std::max_element(times.begin(), times.end());
    std::printf("%-24s %4lld queries  median %.3f ms  worst %.3f ms (\"%s\")\n", what,
        static_cast<long long>(times.size()), medianOf(times), *worst,
        qPrintable(all[worst - times.begin()]));
}

void typeLastKey(QLineEdit *edit, const QString &query)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, query.right(1));
    QCoreApplication::sendEvent(edit, &press);
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    const QStringList all = queries();
    const SymbolCatalogue &catalogue = SymbolCatalogue::instance();

    QList<double> searchTimes;
    for (const QString &query : all)
        searchTimes << timeMs([&] { catalogue.search(query); });
    report("search", all, searchTimes);

    SymbolFinderDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    QList<double> keyTimes;
    for (const QString &query : all)
        keyTimes << timeMs([&] { typeLastKey(edit, query); },
            [&] {
                // What was typed before the last key, and the grid drawn for it.
                edit->setText(query.chopped(1));
                QCoreApplication::processEvents();
            });
    report("keystroke in the dialog", all, keyTimes);

    const double worst = std::max(*std::max_element(searchTimes.begin(), searchTimes.end()),
        *std::max_element(keyTimes.begin(), keyTimes.end()));
    return worst <= 4.0 ? 0 : 1;
}
