#pragma once

#include "platform/form.h"

class QLineEdit;
class QPushButton;
class SimpleComboBox;

// The mirror image of a symbol group: the group reversed, with "(" and ")", "k" and "m",
// "‰" and "‹" exchanged. Works on code points, so a surrogate pair stays whole.
QString MirrorGroup(const QString &group);

// The symbol group builder: frames a working text between a group and its mirror image and
// appends it to the nickname.
class Thazirk_frm : public Form
{
    Q_OBJECT
public:
    explicit Thazirk_frm(QWidget *parent = nullptr);

    void Button1Click(); // open the group: in front of the working text
    void Button2Click(); // close the group: its mirror behind the working text
    void Button3Click(); // append the working text to the nickname and close
    void Button4Click(); // clear the working text
    void Button5Click(); // close

private:
    SimpleComboBox *combobox1 = nullptr;
    QLineEdit *edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
};
