#pragma once

#include "text/symbolsearch.h"
#include "text/symboltable.h"

#include <QList>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Everything the symbol finder offers, each under one id: the palette's 75 emoticons first
// (chosen, they give their code, as a click on the palette does), then the compiled table.
// An emoji's skin-tone variants have ids of their own, but only the emoji without tones is
// listed and searched: one cell per emoji, its variants asked for through it.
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
    // The symbols the query holds itself (a pasted 👍🏽 or ★), in its order, then the entries
    // its words find, best first.
    QList<int> search(QStringView query) const;
    const SymbolSearch &searcher() const { return m_search; }
    // The id of the entry that appends exactly `text`, or -1.
    int idOf(const QString &text) const;

    // Skin tones and gender forms, as symboltable.h has them: the id without tones, the
    // tone of an id, the same emoji in another tone (-1 where it has none), its person, man
    // and woman forms.
    int baseOf(int id) const;
    int skinToneOf(int id) const;
    int inSkinTone(int id, int tone) const;
    QList<int> genderForms(int id) const;
    // Whether the emoji has forms to choose from: skin tones, or gender forms.
    bool hasVariants(int id) const;

private:
    SymbolCatalogue();
    QList<int> symbolsIn(QStringView query) const;
    // The id of the longest entry `text` begins with, and its length; -1 and 1 for none.
    std::pair<int, std::size_t> longestSymbolAt(std::string_view text) const;
    const std::unordered_map<std::string_view, int> &byText() const;
    int idOfUtf8(std::string_view text) const;

    std::vector<std::string> m_emoticonWords;
    SymbolSearch m_search;
    // Every entry of the table by its text, made when first needed.
    mutable std::unordered_map<std::string_view, int> m_byText;
    mutable std::size_t m_longestText = 0;
};
