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
    // How long a transfer may go on without bytes, or below the least rate, before it is
    // given up; tests make these short.
    void setSilenceLimit(std::chrono::milliseconds limit) { m_limits.silence = limit; }
    void setRateLimit(std::chrono::milliseconds window, qint64 leastBytesPerSecond)
    {
        m_limits.rateWindow = window;
        m_limits.leastBytesPerSecond = leastBytesPerSecond;
    }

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
    DownloadLimits m_limits;
};

// The user's download folder, or the home folder where there is none.
QString downloadFolder();

// As downloadUrlToFile, but never throws: anything thrown ends as a network error.
DownloadResult downloadWithoutThrowing(
    const QString &address, const QString &fileName, const DownloadLimits &limits = {});

// True exactly when the whole file arrived and was stored under the name; never throws.
bool downloadToFile(
    const QString &address, const QString &fileName, const DownloadLimits &limits = {});
