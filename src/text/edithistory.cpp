#include "text/edithistory.h"

#include <QSet>

#include <algorithm>

namespace {

// Adds up the lengths of texts, a text shared with one already counted adding nothing.
class SharedTally
{
public:
    explicit SharedTally(const QString &alreadyHeld) : m_counted { alreadyHeld.constData() } { }

    void add(const QString &text)
    {
        if (!m_counted.contains(text.constData())) {
            m_counted.insert(text.constData());
            m_held += text.size();
        }
    }
    qsizetype held() const { return m_held; }

private:
    QSet<const QChar *> m_counted;
    qsizetype m_held = 0;
};

} // namespace

void EditHistory::start(const EditState &current)
{
    m_steps.clear();
    m_stepsDone = 0;
    m_base = current;
    m_typed = m_base;
}

void EditHistory::noteTyping(const EditState &current)
{
    m_steps.resize(m_stepsDone);
    m_typed = current;
}

// Typing since the last whole step becomes a step of its own, done or (when the field has
// taken it back) undone, so that the whole step that follows or precedes it keeps it.
void EditHistory::keepTypingAsStep(const EditState &now)
{
    if (m_typed.text == m_base.text)
        return;
    const bool typingUndone = now.text == m_base.text;
    // Typing partly taken back by the field ends where the text now stands.
    const EditState typed = typingUndone ? m_typed : now;
    m_steps.resize(m_stepsDone);
    EditState before = m_base;
    // The caret goes back to where the typing began.
    const qsizetype common = std::mismatch(before.text.cbegin(), before.text.cend(),
                                 typed.text.cbegin(), typed.text.cend())
                                 .first
        - before.text.cbegin();
    before.cursor = int(common);
    before.selectionStart = -1;
    before.selectionLength = 0;
    m_steps.push_back({ std::move(before), typed });
    if (!typingUndone) {
        ++m_stepsDone;
        m_base = typed;
    }
    m_typed = m_base;
}

void EditHistory::push(const EditState &now, EditState after, const Show &show)
{
    keepTypingAsStep(now);
    m_steps.resize(m_stepsDone);
    m_steps.push_back({ now, std::move(after) });
    ++m_stepsDone;
    this->show(m_steps.back().after, show);
    trim();
}

bool EditHistory::undo(const EditState &now, const Show &show)
{
    keepTypingAsStep(now);
    if (m_stepsDone == 0)
        return false;
    --m_stepsDone;
    this->show(m_steps[m_stepsDone].before, show);
    return true;
}

bool EditHistory::redo(const Show &show)
{
    if (m_stepsDone >= m_steps.size())
        return false;
    this->show(m_steps[m_stepsDone].after, show);
    ++m_stepsDone;
    return true;
}

bool EditHistory::canUndo() const
{
    return m_stepsDone > 0 || m_typed.text != m_base.text;
}

bool EditHistory::canRedo() const
{
    return m_stepsDone < m_steps.size();
}

// The field holds the text it was given (or what it kept of it), with the caret and
// selection of the step.
void EditHistory::show(const EditState &state, const Show &show)
{
    m_base = { show(state), state.cursor, state.selectionStart, state.selectionLength };
    m_typed = m_base;
}

// Drops the oldest steps once the texts they hold pass the limit; texts shared between steps
// or with the field count once.
void EditHistory::trim()
{
    const qsizetype limit = qMax(kHistoryChars, 4 * m_base.text.size());
    SharedTally tally(m_base.text);
    size_t keep = 0;
    for (size_t i = m_steps.size(); i-- > 0;) {
        tally.add(m_steps[i].before.text);
        tally.add(m_steps[i].after.text);
        if (keep >= 1 && (tally.held() > limit || keep >= size_t(kHistorySteps)))
            break;
        ++keep;
    }
    const size_t dropped = m_steps.size() - keep;
    if (dropped == 0)
        return;
    m_steps.erase(m_steps.begin(), m_steps.begin() + qsizetype(dropped));
    m_stepsDone -= qMin(m_stepsDone, dropped);
}

qsizetype EditHistory::charactersHeld(const QString &fieldText) const
{
    SharedTally tally(fieldText);
    for (const Step &step : m_steps) {
        tally.add(step.before.text);
        tally.add(step.after.text);
    }
    tally.add(m_base.text);
    tally.add(m_typed.text);
    return tally.held();
}
