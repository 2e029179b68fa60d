#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class ToolBarButton;

// The usage window: a short fixed help text on using the composed nicknames.
class UsageDialog : public Form
{
    Q_OBJECT
public:
    explicit UsageDialog(QWidget *parent = nullptr);

    void dismiss();

private:
    void makeContents();

    QPlainTextEdit *m_usageText = nullptr;
    ToolBarButton *m_okButton = nullptr;
};
