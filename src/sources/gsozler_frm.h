#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;

// The sayings dialog: a collection of sayings to read, in a field the user may edit; what the
// user changes stays until the program ends and is saved nowhere.
class Tgsozler_frm : public Form
{
    Q_OBJECT
public:
    explicit Tgsozler_frm(QWidget *parent = nullptr);

    void Button1Click(); // "Kapat"

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
};
