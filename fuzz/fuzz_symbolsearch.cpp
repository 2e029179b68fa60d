// The symbol finder's search over the whole compiled table: any query is answered, in time, with
// entries that exist, each once, best first; symbols pasted into it are found as themselves.
#include "fuzzinput.h"

#include "text/symbolcatalogue.h"

#include <QSet>

#include <ctime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString query = fuzz::textFrom(data, size);
    const SymbolCatalogue &catalogue = SymbolCatalogue::instance();
    // Processor time, not the clock's: on a busy machine the clock counts other programs too.
    const std::clock_t start = std::clock();
    const QList<SymbolSearch::Match> matches = catalogue.searcher().find(query);
    const double milliseconds = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    // A keystroke's search: a pasted page of text must not hold the dialog up either.
    FUZZ_CHECK(!fuzz::checksTime() || milliseconds <= fuzz::linearBudgetMs(query.size()),
        "the search takes time linear in the query");
    QSet<int> seen;
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const SymbolSearch::Match &match = matches[i];
        FUZZ_CHECK(match.index >= 0 && match.index < catalogue.size(), "results are entries");
        FUZZ_CHECK(match.rank.index == match.index, "a result's rank is its own");
        FUZZ_CHECK(!seen.contains(match.index), "no entry comes twice");
        seen.insert(match.index);
        FUZZ_CHECK(i == 0 || matches[i - 1].rank < match.rank, "results come best first");
    }
    // Without a single word there is nothing to look for.
    FUZZ_CHECK(!foldForSearch(query).isEmpty() || matches.isEmpty(),
        "a query without words finds nothing");

    // The finder's search adds the symbols pasted into the query: each once, and a skin-tone
    // variant only where it was pasted (words find the emoji without tones).
    const QList<int> found = catalogue.search(query);
    FUZZ_CHECK(
        QSet<int>(found.begin(), found.end()).size() == found.size(), "no entry comes twice");
    for (const int id : found) {
        FUZZ_CHECK(id >= 0 && id < catalogue.size(), "results are entries");
        FUZZ_CHECK(catalogue.baseOf(id) == id || query.contains(catalogue.textOf(id)),
            "a skin-tone variant is found only as itself");
    }
    return 0;
}
