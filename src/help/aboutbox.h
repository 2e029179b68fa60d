#pragma once

#include "platform/form.h"

class QFrame;
class QLabel;
class PictureBox;
class ToolBarButton;

// The maker's e-mail address on the given web host.
QString contactMailFor(const QString &host);

// The about box: banner, the program's icon, name, version, the maker's lines and the terms.
class AboutBox : public Form
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    void showProgramIcon();
    void dismiss();

private:
    QLabel *addLabel(const char *name, const QString &text, QPoint topLeft);

    PictureBox *m_banner;
    PictureBox *m_programIcon;
    QLabel *m_makerLabel;
    QLabel *m_nameLabel;
    QLabel *m_versionLabel;
    QLabel *m_copyrightLabel;
    QLabel *m_webLabel;
    QFrame *m_divider;
    QLabel *m_termsLabel;
    ToolBarButton *m_okButton;
};
