#pragma once

#include "platform/download.h"
#include "platform/form.h"

#include <chrono>

class LinkLabel;
class QFileDialog;
class QLabel;
class QPushButton;

// Explains why the markup may show up raw in the messenger and downloads the add-on's
// installer from the maker's web site on request.
class Tanlam_frm : public Form
{
    Q_OBJECT
public:
    explicit Tanlam_frm(QWidget *parent = nullptr);

    void Label2Click();
    void Button1Click();

    // The site's address is fixed at build time; tests point the window at their own server.
    QString DownloadAddress() const { return m_downloadAddress; }
    void SetDownloadAddress(const QString &address) { m_downloadAddress = address; }
    void SetSilenceLimit(std::chrono::milliseconds limit) { m_silenceLimit = limit; }

    QFileDialog *SaveDialog();

private:
    bool AskFileName();
    void RunFile(const QString &fileName);

    QLabel *Label1;
    LinkLabel *Label2;
    QPushButton *Button1;
    QFileDialog *SaveDialog1 = nullptr;
    QString m_fileName;
    QString m_downloadAddress;
    std::chrono::milliseconds m_silenceLimit;
};

// True exactly when the whole file arrived and was stored under the name; never throws.
bool DownloadToFile(const QString &address, const QString &fileName,
    std::chrono::milliseconds silenceLimit = kDownloadSilenceLimit);
