#pragma once

#include "platform/form.h"

class QPushButton;
class SimpleComboBox;

// The ready nicknames: the user picks or types a text and appends it to the nickname.
class Thazirnick_frm : public Form
{
    Q_OBJECT
public:
    explicit Thazirnick_frm(QWidget *parent = nullptr);

    void Button1Click(); // append the chosen text and close
    void Button2Click(); // cancel

private:
    SimpleComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};
