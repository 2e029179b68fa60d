#pragma once

#include "platform/form.h"

class QFrame;
class QLabel;
class PictureBox;
class ToolBarButton;

// The maker's e-mail address on the given web host.
QString ContactMailFor(const QString &host);

// The about box: banner, the program's icon, name, version, the maker's lines and the terms.
class Thakkinda_frm : public Form
{
    Q_OBJECT
public:
    explicit Thakkinda_frm(QWidget *parent = nullptr);

    void FormCreate();
    void SpeedButton1Click();

private:
    QLabel *AddLabel(const char *name, const QString &text, QPoint topLeft);

    PictureBox *Image1;
    PictureBox *Image2;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label8;
    QFrame *Panel1;
    QLabel *Label9;
    ToolBarButton *SpeedButton1;
};
