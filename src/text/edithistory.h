#pragma once

#include <QString>

#include <functional>
#include <vector>

// A single-line text with its caret and selection, before or after a step.
struct EditState
{
    QString text;
    int cursor = 0;
    int selectionStart = -1; // -1 without a selection
    int selectionLength = 0;
};

// The undo history of a single-line field, in whole steps: a text replaced at once (a large
// paste, a command's new text) is one step, and so is the typing between two such steps.
//
// Typing is left to the field, which records and undoes it its own way; the history is told
// of each change the user types (noteTyping) and only makes a step of it when a whole step
// follows or the history is stepped through. A field that undoes typing itself may leave its
// text anywhere between the last whole step and the newest typing.
//
// Steps hold whole texts, shared with the field and with each other wherever they are the
// same text, so a step of a huge text costs no copy of its own. The history keeps its oldest
// steps only while the texts it holds stay within kHistoryChars characters or four times the
// current text, whichever is more, and at most kHistorySteps steps; the newest step is always
// kept.
class EditHistory
{
public:
    static constexpr qsizetype kHistoryChars = 8 * 1024 * 1024;
    static constexpr int kHistorySteps = 1000;

    // Puts a state in the field and gives back the text the field then holds (a field with a
    // length limit may have cut it).
    using Show = std::function<QString(const EditState &state)>;

    // A new history from the field as it stands.
    void start(const EditState &current);
    // The user typed; `current` is the field now. What was undone can no longer be redone.
    void noteTyping(const EditState &current);

    // A whole step from the field as it stands (`now`, typing included) to `after`, which is
    // then shown in the field.
    void push(const EditState &now, EditState after, const Show &show);
    // Takes back the newest done step, or does again the oldest undone one, and shows its
    // state; false when there is none.
    bool undo(const EditState &now, const Show &show);
    bool redo(const Show &show);

    bool canUndo() const;
    bool canRedo() const;

    // Characters of text the history holds beside `fieldText`, each shared text counted once.
    qsizetype charactersHeld(const QString &fieldText) const;

private:
    struct Step
    {
        EditState before;
        EditState after;
    };

    void keepTypingAsStep(const EditState &now);
    void show(const EditState &state, const Show &show);
    void trim();

    std::vector<Step> m_steps;
    size_t m_stepsDone = 0;
    // The field as the last whole step left it, and the newest text typed since; typing
    // undone by the field can still be done again from there.
    EditState m_base;
    EditState m_typed;
};
