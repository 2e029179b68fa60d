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
    for (int index = 0; index < symbolCount(); ++index)
        m_search.add(symbolAt(index).folded);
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
    return m_search.findIndexes(query);
}

int SymbolCatalogue::idOf(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    for (int id = 0; id < emoticonCount(); ++id) {
        if (wanted == emoticons()[id].code)
            return id;
    }
    for (int index = 0; index < symbolCount(); ++index) {
        if (symbolAt(index).text == wanted)
            return emoticonCount() + index;
    }
    return -1;
}
