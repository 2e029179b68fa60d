#include "sources/symbolmemory.h"

namespace {

QStringList cleaned(const QStringList &texts, int limit)
{
    QStringList kept;
    for (const QString &text : texts) {
        if (kept.size() == limit)
            break;
        if (!text.isEmpty() && text.size() <= SymbolMemory::kLongestText && !kept.contains(text))
            kept.append(text);
    }
    return kept;
}

} // namespace

void SymbolMemory::restore(
    const QStringList &recent, const QStringList &favourites, const QString &skinTone)
{
    m_recent = cleaned(recent, kRecentLimit);
    m_favourites = cleaned(favourites, kFavouriteLimit);
    const int tone = skinTone.toInt();
    m_skinTone
        = tone >= 1 && tone <= kSkinToneCount && QString::number(tone) == skinTone ? tone : 0;
}

QString SymbolMemory::skinToneText() const
{
    return m_skinTone == 0 ? QString() : QString::number(m_skinTone);
}

void SymbolMemory::setSkinTone(int tone)
{
    if (tone < 0 || tone > kSkinToneCount || tone == m_skinTone)
        return;
    m_skinTone = tone;
    emit changed();
}

void SymbolMemory::noteInserted(const QString &text)
{
    if (!m_recent.isEmpty() && m_recent.first() == text)
        return;
    m_recent.removeAll(text);
    m_recent.prepend(text);
    if (m_recent.size() > kRecentLimit)
        m_recent.resize(kRecentLimit);
    emit changed();
}

void SymbolMemory::toggleFavourite(const QString &text)
{
    if (m_favourites.removeAll(text) == 0) {
        if (m_favourites.size() >= kFavouriteLimit)
            return;
        m_favourites.append(text);
    }
    emit changed();
}
