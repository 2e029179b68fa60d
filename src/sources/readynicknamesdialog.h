#pragma once

#include "platform/form.h"

class QPushButton;
class SimpleComboBox;

// The ready nicknames: the user picks or types a text and appends it to the nickname.
class ReadyNicknamesDialog : public Form
{
    Q_OBJECT
public:
    explicit ReadyNicknamesDialog(QWidget *parent = nullptr);

    void addSelected(); // append the chosen text and close
    void dismiss(); // close without adding

signals:
    // The user chose this text for the nickname.
    void textChosen(const QString &text);

private:
    void makeContents();

    SimpleComboBox *m_nicknameList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
