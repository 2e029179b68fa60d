#pragma once

#include <QObject>

class LongTextEdit;
class QAction;
struct FormReading;

// "Biçimli yapıştır" in the nickname field: Ctrl+Shift+V, and the entry beside "Yapıştır" in
// the field's context menu, read the clipboard's decorated text (its HTML flavour first, as a
// web page or chat program copies it) back into the nickname's tags and put them at the caret,
// in place of the selection, as one step the user can undo. A notice says which form was read,
// unless it was plain text.
class FormattedPaste : public QObject
{
    Q_OBJECT
public:
    explicit FormattedPaste(LongTextEdit *edit);

    QAction *action() const { return m_action; }
    void paste();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LongTextEdit *m_edit;
    QAction *m_action;
};

// What the user is told after a formatted paste; empty when there is nothing to say.
QString formattedPasteNotice(const FormReading &reading);
