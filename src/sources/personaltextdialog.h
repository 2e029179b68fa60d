#pragma once

#include "platform/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The personalised text dialog. Its fields and "Ekle" buttons are still being tried out, so a
// notice panel lies over them; they stay usable from the keyboard.
class PersonalTextDialog : public Form
{
    Q_OBJECT
public:
    explicit PersonalTextDialog(QWidget *parent = nullptr);

    void addFirst(); // "Ekle" beside the first field
    void addSecond(); // "Ekle" beside the second field
    void addThird(); // "Ekle" beside the third field
    void dismiss(); // "Kapat"
    void clearFields(); // "Temizle"

signals:
    // The user chose this text for the nickname.
    void textChosen(const QString &text);

private:
    void makeContents();

    QLineEdit *m_topEdit = nullptr;
    QGroupBox *m_personalGroup = nullptr;
    QLineEdit *m_firstEdit = nullptr;
    QPushButton *m_firstAddButton = nullptr;
    QLineEdit *m_secondEdit = nullptr;
    QLineEdit *m_thirdEdit = nullptr;
    QPushButton *m_secondAddButton = nullptr;
    QPushButton *m_thirdAddButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QLabel *m_noticePanel = nullptr;
};
