#include "text/nicknamemodel.h"

#include "text/targetlook.h"

NicknameModel::NicknameModel(const QStringList &emoticonCodes, QObject *parent)
    : QObject(parent), m_markup(emoticonCodes)
{
    read();
}

void NicknameModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    read();
    emit changed();
}

void NicknameModel::setEmoticonCodes(const QStringList &codes)
{
    m_markup.setEmoticonCodes(codes);
    read();
    emit changed();
}

const ParsedNickname &NicknameModel::wholeReading() const
{
    if (!m_reading.truncated)
        return m_reading;
    if (!m_wholeReading)
        m_wholeReading = m_markup.parse(m_text);
    return *m_wholeReading;
}

void NicknameModel::setTarget(Target target)
{
    if (target == m_target)
        return;
    m_target = target;
    checkAgainstTarget();
    emit changed();
}

void NicknameModel::read()
{
    m_reading = m_markup.parse(m_text, kReadCharacterLimit);
    m_wholeReading.reset();
    checkAgainstTarget();
}

void NicknameModel::checkAgainstTarget()
{
    if (m_target == Target::Messenger) {
        m_check = { m_text, m_reading.writtenLength, 0, 0, {} };
        m_shown = m_reading;
        return;
    }
    m_check = checkForTarget(m_target, m_text, wholeReading());
    QList<char32_t> leftOut;
    for (const TargetRemark &remark : m_check.remarks) {
        if (remark.kind == RemarkKind::LeftOut)
            leftOut += remark.characters;
    }
    m_shown = readingAsShown(
        targetRules(m_target).display, m_reading, m_check.copied, leftOut, kReadCharacterLimit);
}
