#pragma once

#include "platform/form.h"

class QLabel;
class QUrl;
class LinkLabel;
class ToolBarButton;

// The maker's web site as the browser gets it: plain HTTP, the configured host (and port)
// alone, whatever path the configured address carries.
QUrl siteAddressFrom(const QString &configured);
// The web site of this build.
QUrl siteAddress();

// The update window: its link opens the maker's web site in the desktop's browser.
class UpdateDialog : public Form
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget *parent = nullptr);

    void openWebSite();
    void dismiss();

private:
    void makeContents();

    QLabel *m_instructionLabel = nullptr;
    LinkLabel *m_updateLink = nullptr;
    ToolBarButton *m_okButton = nullptr;
};
