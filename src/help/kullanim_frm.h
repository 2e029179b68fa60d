#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class ToolBarButton;

// The usage window: a short fixed help text on using the composed nicknames.
class Tkullanim_frm : public Form
{
    Q_OBJECT
public:
    explicit Tkullanim_frm(QWidget *parent = nullptr);

    void SpeedButton1Click();

private:
    QPlainTextEdit *Memo1;
    ToolBarButton *SpeedButton1;
};
