#pragma once

#include "platform/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The personalised text dialog. Its fields and "Ekle" buttons are still being tried out, so a
// notice panel lies over them; they stay usable from the keyboard.
class Tkyazi_frm : public Form
{
    Q_OBJECT
public:
    explicit Tkyazi_frm(QWidget *parent = nullptr);

    void Button1Click(); // "Ekle" beside Edit2
    void Button2Click(); // "Ekle" beside Edit3
    void Button3Click(); // "Ekle" beside Edit4
    void Button4Click(); // "Kapat"
    void Button5Click(); // "Temizle"

private:
    QLineEdit *Edit1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QLabel *Panel1 = nullptr;
};
