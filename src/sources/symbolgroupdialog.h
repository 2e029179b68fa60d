#pragma once

#include "platform/form.h"

class QLineEdit;
class QPushButton;
class SimpleComboBox;

// The symbol group builder: frames a working text between a group and its mirror image and
// appends it to the nickname.
class SymbolGroupDialog : public Form
{
    Q_OBJECT
public:
    explicit SymbolGroupDialog(QWidget *parent = nullptr);

    void openGroup(); // open the group: in front of the working text
    void closeGroup(); // close the group: its mirror behind the working text
    void addToNickname(); // append the working text to the nickname and close
    void clearWorkingText(); // clear the working text
    void dismiss(); // close without adding

signals:
    // The user chose this text for the nickname.
    void textChosen(const QString &text);

private:
    void makeContents();

    SimpleComboBox *m_groupList = nullptr;
    QLineEdit *m_workingEdit = nullptr;
    QPushButton *m_openGroupButton = nullptr;
    QPushButton *m_closeGroupButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
