#include "text/symbolsearch.h"

#include <algorithm>

namespace {

constexpr char kWordBreak = ' ';
constexpr char kFieldBreak = '\t';
constexpr int kNoField = 3;

bool isBreak(char c)
{
    return c == kWordBreak || c == kFieldBreak;
}

// How well one query word matched an entry: in which part first, and whether as a whole word.
struct WordMatch
{
    int field = kNoField;
    bool whole = false;
};

WordMatch matchWord(std::string_view entry, std::string_view word)
{
    // Jumps from one occurrence of the word's first letter to the next (a memchr), which
    // is what keeps a keystroke over the whole table within a millisecond or two.
    const std::size_t firstTab = entry.find(kFieldBreak);
    const std::size_t secondTab = entry.find(kFieldBreak, firstTab + 1);
    WordMatch best;
    for (std::size_t at = entry.find(word.front()); at != std::string_view::npos;
         at = entry.find(word.front(), at + 1)) {
        if (at > 0 && !isBreak(entry[at - 1]))
            continue; // inside a word
        if (entry.compare(at, word.size(), word) != 0)
            continue;
        const int field = at < firstTab ? 0 : at < secondTab ? 1 : 2;
        const std::size_t end = at + word.size();
        const bool whole = end == entry.size() || isBreak(entry[end]);
        if (field < best.field || (field == best.field && whole && !best.whole))
            best = { field, whole };
        if (best.field == 0 && best.whole)
            break;
    }
    return best;
}

std::string_view part(std::string_view entry, int field)
{
    for (int i = 0; i < field; ++i) {
        const std::size_t tab = entry.find(kFieldBreak);
        if (tab == std::string_view::npos)
            return {};
        entry.remove_prefix(tab + 1);
    }
    return entry.substr(0, entry.find(kFieldBreak));
}

std::vector<std::string> splitWords(const QString &folded)
{
    std::vector<std::string> words;
    for (const QString &word : folded.split(QLatin1Char(kWordBreak), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

// The words that decide whether an entry matches: once each, and none that begins another of
// them (wherever "kalp" begins a word, "ka" does too). No two of these can begin the same word
// of an entry, which bounds how many an entry can match.
std::vector<std::string> decisiveWords(std::vector<std::string> words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::vector<std::string> decisive;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Sorted, a word that begins another comes right before one it begins.
        if (i + 1 < words.size() && words[i + 1].starts_with(words[i]))
            continue;
        decisive.push_back(words[i]);
    }
    // Longest first: rarer words narrow the candidates sooner.
    std::stable_sort(decisive.begin(), decisive.end(),
        [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    return decisive;
}

int countWords(std::string_view folded)
{
    int words = 0;
    bool inWord = false;
    for (const char c : folded) {
        if (isBreak(c))
            inWord = false;
        else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

} // namespace

QString foldForSearch(QStringView text)
{
    // Turkish dotted and dotless i, in either case, are one letter; done before the
    // decomposition, which would give İ a combining dot.
    QString unified = text.toString();
    for (QChar &c : unified) {
        if (c == u'I' || c == u'\u0130' || c == u'\u0131')
            c = u'i';
    }
    const QString decomposed = unified.normalized(QString::NormalizationForm_D);

    QString folded;
    folded.reserve(decomposed.size());
    bool wordOpen = false;
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if (!QChar::isLetterOrNumber(c)) {
            wordOpen = false;
            continue;
        }
        if (!wordOpen && !folded.isEmpty())
            folded += QLatin1Char(kWordBreak);
        wordOpen = true;
        const char32_t lower = QChar::toLower(c);
        if (QChar::requiresSurrogates(lower)) {
            folded += QChar(QChar::highSurrogate(lower));
            folded += QChar(QChar::lowSurrogate(lower));
        } else {
            folded += QChar(char16_t(lower));
        }
    }
    return folded;
}

std::strong_ordering SymbolSearch::Rank::operator<=>(const Rank &other) const
{
    if (exact != other.exact)
        return exact ? std::strong_ordering::less : std::strong_ordering::greater;
    if (const auto order = field <=> other.field; order != 0)
        return order;
    if (const auto order = partialWords <=> other.partialWords; order != 0)
        return order;
    return index <=> other.index;
}

void SymbolSearch::add(std::string_view folded)
{
    m_entries.push_back(folded);
    m_mostWords = std::max(m_mostWords, countWords(folded));
}

QList<SymbolSearch::Match> SymbolSearch::find(QStringView query) const
{
    const QString foldedQuery = foldForSearch(query);
    const std::vector<std::string> words = decisiveWords(splitWords(foldedQuery));
    // More decisive words than any entry has words: nothing can match them all.
    if (words.empty() || int(words.size()) > m_mostWords)
        return {};

    QList<Match> matches;
    const std::string phrase = foldedQuery.toStdString();
    for (int index = 0; index < int(m_entries.size()); ++index) {
        const std::string_view entry = m_entries[index];
        Rank rank { false, 0, 0, index };
        bool matched = true;
        for (const std::string &word : words) {
            const WordMatch match = matchWord(entry, word);
            if (match.field == kNoField) {
                matched = false;
                break;
            }
            rank.field = std::max(rank.field, match.field);
            rank.partialWords += match.whole ? 0 : 1;
        }
        if (!matched)
            continue;
        rank.exact = part(entry, 0) == phrase || part(entry, 2) == phrase;
        matches.append({ index, rank });
    }
    std::sort(matches.begin(), matches.end(),
        [](const Match &a, const Match &b) { return a.rank < b.rank; });
    return matches;
}

QList<int> SymbolSearch::findIndexes(QStringView query) const
{
    QList<int> indexes;
    for (const Match &match : find(query))
        indexes.append(match.index);
    return indexes;
}
