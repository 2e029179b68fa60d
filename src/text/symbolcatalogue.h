#pragma once

#include "text/symbolsearch.h"
#include "text/symboltable.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

// Everything the symbol finder offers, each under one id: the palette's 75 emoticons first
// (chosen, they give their code, as a click on the palette does), then the compiled table.
class SymbolCatalogue
{
public:
    struct Entry
    {
        QString text; // what choosing it appends: the character(s), or the emoticon's code
        QString name; // Turkish name; empty where CLDR has none
        QString keywords; // Turkish keywords, ", " between them; an emoticon's code
        QString english;
        int emoticon = -1; // index in the palette, or -1
        bool emoji = false;
    };

    // Made on first use (nothing of it is needed before the finder opens).
    static const SymbolCatalogue &instance();

    int size() const;
    Entry entry(int id) const;
    QString textOf(int id) const;
    // What a screen reader says for it: its Turkish name, or its English one where it has
    // none; an emoticon's code and description.
    QString spokenName(int id) const;
    // The name and keywords shown for it: "taç — giyim", or "BLACK STAR" without a Turkish name.
    QString caption(int id) const;

    QList<int> emoticonIds() const;
    QList<int> members(SymbolSet set) const;
    QList<int> search(QStringView query) const;
    const SymbolSearch &searcher() const { return m_search; }
    // The id of the entry that appends exactly `text`, or -1.
    int idOf(const QString &text) const;

private:
    SymbolCatalogue();

    std::vector<std::string> m_emoticonWords;
    SymbolSearch m_search;
};
