#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// Where the characters a person sees begin and end: a letter with its combining marks, an
// emoji sequence, a flag, an Indic syllable. Every piece of the program that walks text
// character by character goes through this, so none of them splits what a reader sees as one.
//
// It is Qt's grapheme finder with its faults mended, the same on every platform:
// - never a boundary inside a surrogate pair;
// - regional indicators pair into flags counted from the first of each unbroken row;
// - a combining mark with no letter before it (at the start, or after a line break) stays
//   with the character that follows it;
// - the scripts Qt tailors (Indic, Tibetan, Myanmar, Khmer) keep their syllables, but the
//   tailoring no longer spills over the emoji, spaces and symbols around them; Thai, whose
//   tailoring depends on a library Windows does not have, follows Unicode's plain rules.
class CharacterBoundaries
{
public:
    explicit CharacterBoundaries(QStringView text);

    qsizetype textSize() const { return qsizetype(m_boundary.size()) - 1; }
    // 0 and textSize() are boundaries; so is every position between two characters.
    bool isBoundary(qsizetype position) const
    {
        return position >= 0 && position <= textSize() && m_boundary[size_t(position)];
    }
    // The first boundary after `position`, or -1 when `position` is the end or past it.
    qsizetype next(qsizetype position) const;
    // The last boundary before `position`, or -1 when `position` is 0 or before it.
    qsizetype previous(qsizetype position) const;
    // The number of characters in the text.
    qsizetype count() const;

private:
    std::vector<bool> m_boundary; // one entry per position, the end included
};

// The number of characters a person sees in `text`.
qsizetype countCharacters(QStringView text);

// The characters of `text` in order, as views into it.
QList<QStringView> splitCharacters(QStringView text);

// `text` read backwards by characters, each passed through `turn`. What would change its
// grouping if moved stays in place: a lone regional indicator after a row of flags stays
// last in its row (so the flags do not pair differently), and a mark with no letter before
// it already travels with its character. Reversing twice with a `turn` that is its own
// inverse gives the text back.
QString reversedCharacters(QStringView text, const std::function<QString(QStringView)> &turn);
