#pragma once

#include "platform/form.h"

class QLabel;
class QUrl;
class LinkLabel;
class ToolBarButton;

// The maker's web site as the browser gets it: plain HTTP, the configured host (and port)
// alone, whatever path the configured address carries.
QUrl SiteAddressFrom(const QString &configured);
// The web site of this build.
QUrl SiteAddress();

// The update window: its link opens the maker's web site in the desktop's browser.
class Tguncelle_frm : public Form
{
    Q_OBJECT
public:
    explicit Tguncelle_frm(QWidget *parent = nullptr);

    void Label2Click();
    void SpeedButton1Click();

private:
    QLabel *Label1;
    LinkLabel *Label2;
    ToolBarButton *SpeedButton1;
};
