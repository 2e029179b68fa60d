#pragma once

#include "platform/form.h"

class QFrame;
class QIcon;
class QLabel;
class QPixmap;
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

    void dismiss();

private:
    void makeContents(const QIcon &icon);
    QLabel *addLabel(const char *name, const QString &text, QPoint topLeft);

    PictureBox *m_banner = nullptr;
    PictureBox *m_programIcon = nullptr;
    QLabel *m_makerLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    QLabel *m_webLabel = nullptr;
    QFrame *m_divider = nullptr;
    QLabel *m_termsLabel = nullptr;
    ToolBarButton *m_okButton = nullptr;
};
