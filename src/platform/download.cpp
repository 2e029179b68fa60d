#include "platform/download.h"

#include "platform/application.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

constexpr int kProgressSteps = 1000; // per mille: a byte count may not fit the bar's int
constexpr int kMaxRedirects = 10;
constexpr qint64 kReadBufferSize = 256 * 1024;

bool isSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

QString progressText(qint64 received, qint64 total)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QString text = QStringLiteral("Dosya indiriliyor...\n") + turkish.toString(received);
    if (total > 0)
        text += QStringLiteral(" / %1 bayt (%2%3)")
                    .arg(turkish.toString(total), QStringLiteral("%"))
                    .arg(received * 100 / total);
    else
        text += QStringLiteral(" bayt");
    return text;
}

// Modal, so that no other window takes input meanwhile; the only way out is its cancel
// button, which Escape and the title bar's close box press too (both reach reject()).
class ProgressBox : public QDialog
{
public:
    ProgressBox()
        : QDialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                    : QApplication::activeWindow(),
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint),
          m_text(new QLabel(this)), m_bar(new QProgressBar(this)),
          m_cancelButton(new QPushButton(QStringLiteral("İptal"), this))
    {
        setObjectName(QStringLiteral("DownloadProgress"));
        setWindowTitle(applicationTitle());
        setWindowModality(Qt::ApplicationModal);
        m_text->setObjectName(QStringLiteral("text"));
        m_bar->setObjectName(QStringLiteral("bar"));
        m_bar->setTextVisible(false);
        m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
        m_cancelButton->setMinimumWidth(75);
        // A stray Enter must not throw away a long transfer: only a deliberate press cancels.
        m_cancelButton->setAutoDefault(false);
        connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
        auto *buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        buttonRow->addWidget(m_cancelButton);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
        layout->addSpacing(4);
        layout->addLayout(buttonRow);
        showProgress(0, -1);
        // Its text is always two lines, so its size never changes; fixed, the window
        // manager offers no resizing either.
        setFixedSize(320, sizeHint().height());
    }

    void showProgress(qint64 received, qint64 total)
    {
        m_text->setText(progressText(received, total));
        if (total > 0) {
            m_bar->setRange(0, kProgressSteps);
            m_bar->setValue(int(qMin(received, total) * kProgressSteps / total));
        } else {
            m_bar->setRange(0, 0); // size unknown: a busy bar
        }
    }

private:
    QLabel *m_text;
    QProgressBar *m_bar;
    QPushButton *m_cancelButton;
};

class Transfer
{
public:
    Transfer(const QString &fileName, const DownloadLimits &limits)
        : m_file(fileName),
          m_leastBytesPerWindow(limits.leastBytesPerSecond * limits.rateWindow.count() / 1000)
    {
        m_silence.setSingleShot(true);
        m_silence.setInterval(limits.silence);
        QObject::connect(
            &m_silence, &QTimer::timeout, [this] { abortTransfer(DownloadResult::Stalled); });
        m_rateWindow.setInterval(limits.rateWindow);
        QObject::connect(&m_rateWindow, &QTimer::timeout, [this] { checkRate(); });
        QObject::connect(
            &m_progress, &QDialog::rejected, [this] { abortTransfer(DownloadResult::Cancelled); });
    }

    DownloadResult run(const QString &address)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            return DownloadResult::CannotWrite;
        m_progress.show();
        if (m_leastBytesPerWindow > 0)
            m_rateWindow.start();
        QUrl url(address);
        for (int hop = 0; hop <= kMaxRedirects; ++hop) {
            fetch(url);
            const QUrl next = redirectTarget(url);
            if (next.isEmpty())
                break;
            url = next;
        }
        m_silence.stop();
        m_rateWindow.stop();
        m_progress.hide();
        DownloadResult result = judge(); // a redirect still pending at the end is an error status
        if (result == DownloadResult::Ok && !m_file.commit())
            result = DownloadResult::CannotWrite;
        return result; // an uncommitted QSaveFile removes its temporary file
    }

private:
    // Redirects are followed here, one reply per hop: Qt's own following can leave the
    // headers of the hops merged into the final reply, Content-Length included.
    void fetch(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // The bytes as served: no transparent decompression, and Content-Length stays comparable.
        request.setRawHeader("Accept-Encoding", "identity");
        m_reply.reset(m_manager.get(request));
        QNetworkReply *reply = m_reply.get();
        // Unbounded by default: a file faster from the network than to the disk would pile
        // up in memory whole. Bounded, the network side waits until the chunk is written.
        reply->setReadBufferSize(kReadBufferSize);
        QObject::connect(
            reply, &QNetworkReply::metaDataChanged, reply, [this] { m_silence.start(); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
        m_silence.start();
        if (!reply->isFinished())
            m_loop.exec();
        receive();
    }

    QUrl redirectTarget(const QUrl &from) const
    {
        const int status = httpStatus();
        if (m_failure || status < 300 || status >= 400)
            return {};
        const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl resolved = from.resolved(target);
        // Only to web addresses, and never from an encrypted one to a plain one.
        const bool web = resolved.scheme() == QLatin1String("http")
            || resolved.scheme() == QLatin1String("https");
        const bool downgrade
            = from.scheme() == QLatin1String("https") && resolved.scheme() == QLatin1String("http");
        if (!target.isValid() || !web || downgrade)
            return {};
        return resolved;
    }

    int httpStatus() const
    {
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    qint64 announcedSize() const
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() ? length.toLongLong() : -1;
    }

    void receive()
    {
        // Chunk by chunk, so that no more than the read buffer is held at any time.
        const qint64 receivedBefore = m_received;
        while (!m_failure && m_reply->isReadable() && m_reply->bytesAvailable() > 0) {
            const QByteArray chunk = m_reply->read(kReadBufferSize);
            if (chunk.isEmpty())
                return;
            m_silence.start();
            m_windowBytes += chunk.size();
            if (!isSuccessStatus(httpStatus()))
                continue; // an error page is not the file
            if (m_file.write(chunk) != chunk.size()) {
                abortTransfer(DownloadResult::CannotWrite);
                return;
            }
            m_received += chunk.size();
        }
        if (m_received != receivedBefore)
            m_progress.showProgress(m_received, announcedSize());
    }

    void checkRate()
    {
        if (m_windowBytes < m_leastBytesPerWindow)
            abortTransfer(DownloadResult::TooSlow);
        m_windowBytes = 0;
    }

    void abortTransfer(DownloadResult why)
    {
        if (m_failure)
            return;
        m_failure = why;
        m_reply->abort();
    }

    DownloadResult judge() const
    {
        if (m_failure)
            return *m_failure;
        const int status = httpStatus();
        if (status != 0 && !isSuccessStatus(status))
            return DownloadResult::HttpError;
        if (m_reply->error() != QNetworkReply::NoError)
            return DownloadResult::NetworkError;
        if (status == 0)
            return DownloadResult::HttpError;
        const qint64 announced = announcedSize();
        if (announced >= 0 && announced != m_received)
            return DownloadResult::Incomplete;
        // A 204, or a 200 with nothing in it, is no file: the one already there is kept.
        if (m_received == 0)
            return DownloadResult::Empty;
        return DownloadResult::Ok;
    }

    QSaveFile m_file;
    const qint64 m_leastBytesPerWindow;
    QTimer m_silence;
    QTimer m_rateWindow;
    QEventLoop m_loop;
    ProgressBox m_progress;
    qint64 m_received = 0;
    qint64 m_windowBytes = 0; // arrived since the rate window last began
    std::optional<DownloadResult> m_failure;
    // Last, so the reply and its manager go first, while everything the handlers touch lives.
    QNetworkAccessManager m_manager;
    std::unique_ptr<QNetworkReply> m_reply;
};

} // namespace

DownloadResult downloadUrlToFile(
    const QString &address, const QString &fileName, const DownloadLimits &limits)
{
    Transfer transfer(fileName, limits);
    return transfer.run(address);
}
