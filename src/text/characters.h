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
        return position >= 0 && position <= textSize() && m_boundary[size_t(position)] != 0;
    }
    // The first boundary after `position`, or -1 when `position` is the end or past it.
    qsizetype next(qsizetype position) const;
    // The last boundary before `position`, or -1 when `position` is 0 or before it.
    qsizetype previous(qsizetype position) const;
    // The number of characters in the text.
    qsizetype count() const;

private:
    // One entry per position, the end included: 1 at a boundary. Bytes rather than bits, as
    // walking them is most of the work on long texts.
    std::vector<unsigned char> m_boundary;
};

// For long texts, where segmenting the whole text at every step would cost too much: the
// same answers, found in the stretch around `position` only. The stretch starts where the
// character rules start afresh (after a space or a line break), looking back a few thousand
// units at most.
bool isCharacterBoundary(QStringView text, qsizetype position);
// The first boundary after `position`, or -1 at the end; the last before it, or -1 at 0.
qsizetype nextCharacterBoundary(QStringView text, qsizetype position);
qsizetype previousCharacterBoundary(QStringView text, qsizetype position);

// One code point of a text: a lone surrogate stands for itself.
struct CodePoint
{
    char32_t value;
    qsizetype length; // 1, or 2 for a surrogate pair
};
// The code point that begins at `at`, which must lie inside `text`.
CodePoint codePointAt(QStringView text, qsizetype at);

// The number of characters a person sees in `text`.
qsizetype countCharacters(QStringView text);

// The characters of `text` in order, as views into it.
QList<QStringView> splitCharacters(QStringView text);

// `text` read backwards by characters, each passed through `turn`. What would change its
// grouping if moved stays in place: a lone regional indicator after a row of flags stays
// last in its row (so the flags do not pair differently), and a character that begins with a
// mark stays first in the text, or right after the line break or control before it. Reversing
// twice with a `turn` that is its own inverse gives the text back.
QString reversedCharacters(QStringView text, const std::function<QString(QStringView)> &turn);
