#pragma once

#include "text/markuppreview.h"
#include "text/targets.h"

#include <QObject>

#include <optional>

// The nickname being composed and its one reading, shared by everything that shows or copies
// it: the preview draws shownReading(), the length line shows check()'s figures, and every copy
// form is written from wholeReading(). The text is read once per change, and checked once per
// change against the place it is composed for (the target).
class NicknameModel : public QObject
{
    Q_OBJECT
public:
    // Runs and characters are read up to here on every change: more than a preview can show,
    // so that a huge nickname costs no more per keystroke than a long one.
    static constexpr qsizetype kReadCharacterLimit = 4096;

    explicit NicknameModel(const QStringList &emoticonCodes, QObject *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }

    void setEmoticonCodes(const QStringList &codes);
    const QStringList &emoticonCodes() const { return m_markup.emoticonCodes(); }

    // Runs and characters for the first kReadCharacterLimit characters; the counts and the
    // visible text cover the whole nickname.
    const ParsedNickname &reading() const { return m_reading; }
    // The whole nickname's reading: reading() itself unless the nickname is longer than the
    // limit, then read once, when first asked for after a change.
    const ParsedNickname &wholeReading() const;

    void setTarget(Target target);
    Target target() const { return m_target; }
    // The nickname checked against the target: what copying for it gives, the place's count,
    // limit and remarks. For the messenger the copy is the text as typed and the count its
    // written length, with no whole reading needed.
    const TargetCheck &check() const { return m_check; }
    // What the preview draws: the reading as the target's place shows it.
    const ParsedNickname &shownReading() const { return m_shown; }

signals:
    void changed();

private:
    void read();
    void checkAgainstTarget();

    MarkupPreview m_markup;
    QString m_text;
    ParsedNickname m_reading;
    mutable std::optional<ParsedNickname> m_wholeReading;
    Target m_target = Target::Messenger;
    TargetCheck m_check;
    ParsedNickname m_shown;
};
