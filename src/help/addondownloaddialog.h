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
class AddonDownloadDialog : public Form
{
    Q_OBJECT
public:
    explicit AddonDownloadDialog(QWidget *parent = nullptr);

    void download();
    void dismiss();

    // The site's address is fixed at build time; tests point the window at their own server.
    QString downloadAddress() const { return m_downloadAddress; }
    void setDownloadAddress(const QString &address) { m_downloadAddress = address; }
    void setSilenceLimit(std::chrono::milliseconds limit) { m_silenceLimit = limit; }

    QFileDialog *saveDialog();

private:
    void makeContents();
    bool askFileName();
    void runFile(const QString &fileName);

    QLabel *m_explanationLabel = nullptr;
    LinkLabel *m_downloadLink = nullptr;
    QPushButton *m_closeButton = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    QString m_fileName;
    QString m_downloadAddress;
    std::chrono::milliseconds m_silenceLimit;
};

// True exactly when the whole file arrived and was stored under the name; never throws.
bool downloadToFile(const QString &address, const QString &fileName,
    std::chrono::milliseconds silenceLimit = kDownloadSilenceLimit);
