#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;

// The sayings dialog: a collection of sayings to read, in a field the user may edit; what the
// user changes stays until the program ends and is saved nowhere.
class SayingsDialog : public Form
{
    Q_OBJECT
public:
    explicit SayingsDialog(QWidget *parent = nullptr);

    void dismiss(); // "Kapat"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeContents(const QString &text);

    QPlainTextEdit *m_sayingsText = nullptr;
    QPushButton *m_closeButton = nullptr;
};
