#include "text/symbolcatalogue.h"

#include "text/emoticons.h"

namespace {

int emoticonCount()
{
    return int(emoticons().size());
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

const SymbolCatalogue &SymbolCatalogue::instance()
{
    static const SymbolCatalogue catalogue;
    return catalogue;
}

SymbolCatalogue::SymbolCatalogue()
{
    // The emoticons are found by their description, and by their code's letters.
    m_emoticonWords.reserve(emoticons().size());
    for (const Emoticon &emoticon : emoticons()) {
        m_emoticonWords.push_back(
            (foldForSearch(QString::fromUtf16(emoticon.picture)) + QLatin1Char('\t')
                + foldForSearch(QString::fromLatin1(emoticon.code)) + QLatin1Char('\t'))
                .toStdString());
    }
    for (const std::string &words : m_emoticonWords)
        m_search.add(words);
    // A variant in a skin tone is found as its emoji without tones; its entry has no words.
    for (int index = 0; index < symbolCount(); ++index)
        m_search.add(symbolBase(index) == index ? symbolAt(index).folded : std::string_view());
}

int SymbolCatalogue::size() const
{
    return emoticonCount() + symbolCount();
}

SymbolCatalogue::Entry SymbolCatalogue::entry(int id) const
{
    if (id < emoticonCount()) {
        const Emoticon &emoticon = emoticons()[id];
        return { QString::fromLatin1(emoticon.code), QString::fromUtf16(emoticon.picture),
            QString::fromLatin1(emoticon.code), QString(), id, false };
    }
    const int index = id - emoticonCount();
    const SymbolRecord record = symbolAt(index);
    return { fromUtf8(record.text), fromUtf8(record.name),
        fromUtf8(record.keywords).replace(QStringLiteral(" | "), QStringLiteral(", ")),
        fromUtf8(record.english), -1, isEmojiSymbol(index) };
}

QString SymbolCatalogue::textOf(int id) const
{
    if (id < emoticonCount())
        return QString::fromLatin1(emoticons()[id].code);
    return fromUtf8(symbolAt(id - emoticonCount()).text);
}

QString SymbolCatalogue::spokenName(int id) const
{
    const Entry e = entry(id);
    if (e.emoticon >= 0)
        return e.text + QLatin1Char(' ') + e.name;
    return e.name.isEmpty() ? e.english : e.name;
}

QString SymbolCatalogue::caption(int id) const
{
    const Entry e = entry(id);
    const QString name = e.name.isEmpty() ? e.english : e.name;
    return e.keywords.isEmpty() ? name : name + QStringLiteral(" — ") + e.keywords;
}

QList<int> SymbolCatalogue::emoticonIds() const
{
    QList<int> ids;
    for (int id = 0; id < emoticonCount(); ++id)
        ids.append(id);
    return ids;
}

QList<int> SymbolCatalogue::members(SymbolSet set) const
{
    QList<int> ids;
    const std::span<const quint16> members = symbolSetMembers(set);
    ids.reserve(qsizetype(members.size()));
    for (const quint16 index : members)
        ids.append(emoticonCount() + index);
    return ids;
}

QList<int> SymbolCatalogue::search(QStringView query) const
{
    QList<int> found = symbolsIn(query);
    for (const int id : m_search.findIndexes(query)) {
        if (!found.contains(id))
            found.append(id);
    }
    return found;
}

QList<int> SymbolCatalogue::symbolsIn(QStringView query) const
{
    // Enough for a few pasted symbols; a pasted page is searched by its words alone.
    constexpr qsizetype kLongestQuery = 256;
    if (query.size() > kLongestQuery)
        return {};
    const QByteArray utf8 = query.toUtf8();
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    QList<int> ids;
    for (std::size_t at = 0; at < text.size();) {
        const auto [id, length] = longestSymbolAt(text.substr(at));
        if (id >= 0 && !ids.contains(id))
            ids.append(id);
        at += length;
    }
    return ids;
}

std::pair<int, std::size_t> SymbolCatalogue::longestSymbolAt(std::string_view text) const
{
    const auto byte = uchar(text.front());
    const bool beginsCharacter = (byte & 0xC0) != 0x80;
    // Every table entry is more than plain ASCII: it begins beyond it, or is a keycap.
    const bool mayBegin
        = byte >= 0x80 || byte == '#' || byte == '*' || (byte >= '0' && byte <= '9');
    if (beginsCharacter && mayBegin) {
        byText(); // made, with the longest length, before it is read
        // Longest first: 👍🏽 before 👍, 🇹🇷 before its first letter.
        for (std::size_t length = std::min(m_longestText, text.size()); length > 0; --length) {
            const int id = idOfUtf8(text.substr(0, length));
            if (id >= 0)
                return { id, length };
        }
    }
    return { -1, 1 };
}

const std::unordered_map<std::string_view, int> &SymbolCatalogue::byText() const
{
    if (m_byText.empty()) {
        m_byText.reserve(std::size_t(symbolCount()));
        for (int index = 0; index < symbolCount(); ++index) {
            const std::string_view text = symbolAt(index).text;
            m_byText.emplace(text, emoticonCount() + index);
            m_longestText = std::max(m_longestText, text.size());
        }
    }
    return m_byText;
}

int SymbolCatalogue::idOfUtf8(std::string_view text) const
{
    const auto found = byText().find(text);
    return found == byText().end() ? -1 : found->second;
}

int SymbolCatalogue::idOf(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    for (int id = 0; id < emoticonCount(); ++id) {
        if (wanted == emoticons()[id].code)
            return id;
    }
    return idOfUtf8(wanted);
}

int SymbolCatalogue::baseOf(int id) const
{
    return id < emoticonCount() ? id : emoticonCount() + symbolBase(id - emoticonCount());
}

int SymbolCatalogue::skinToneOf(int id) const
{
    return id < emoticonCount() ? kNoSkinTone : symbolSkinTone(id - emoticonCount());
}

int SymbolCatalogue::inSkinTone(int id, int tone) const
{
    if (id < emoticonCount())
        return tone == kNoSkinTone ? id : -1;
    const int index = symbolInSkinTone(id - emoticonCount(), tone);
    return index < 0 ? -1 : emoticonCount() + index;
}

QList<int> SymbolCatalogue::genderForms(int id) const
{
    QList<int> ids;
    if (id < emoticonCount())
        return ids;
    for (const quint16 index : symbolGenderForms(id - emoticonCount()))
        ids.append(emoticonCount() + index);
    return ids;
}

bool SymbolCatalogue::hasVariants(int id) const
{
    return inSkinTone(id, 1) >= 0 || !genderForms(id).isEmpty();
}
