#include "text/nicknamemodel.h"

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

void NicknameModel::read()
{
    m_reading = m_markup.parse(m_text, kReadCharacterLimit);
    m_wholeReading.reset();
}
