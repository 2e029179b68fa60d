#include "platform/download.h"

#include "platform/application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

constexpr int kProgressSteps = 1000; // per mille: a byte count may not fit the bar's int
constexpr int kMaxRedirects = 10;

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

// The transfer cannot be cancelled, so this box has no button and ignores Escape and its
// title bar; being modal, it keeps every other window from taking input meanwhile.
class ProgressBox : public QDialog
{
public:
    ProgressBox()
        : QDialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                    : QApplication::activeWindow(),
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_text(new QLabel(this)), m_bar(new QProgressBar(this))
    {
        setObjectName(QStringLiteral("DownloadProgress"));
        setWindowTitle(applicationTitle());
        setWindowModality(Qt::ApplicationModal);
        m_text->setObjectName(QStringLiteral("text"));
        m_bar->setObjectName(QStringLiteral("bar"));
        m_bar->setTextVisible(false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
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

protected:
    void reject() override { }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }

private:
    QLabel *m_text;
    QProgressBar *m_bar;
};

class Transfer
{
public:
    Transfer(const QString &fileName, std::chrono::milliseconds silenceLimit) : m_file(fileName)
    {
        m_silence.setSingleShot(true);
        m_silence.setInterval(silenceLimit);
        QObject::connect(
            &m_silence, &QTimer::timeout, [this] { abortTransfer(DownloadResult::Stalled); });
    }

    DownloadResult run(const QString &address)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            return DownloadResult::CannotWrite;
        m_progress.show();
        QUrl url(address);
        for (int hop = 0; hop <= kMaxRedirects; ++hop) {
            fetch(url);
            const QUrl next = redirectTarget(url);
            if (next.isEmpty())
                break;
            url = next;
        }
        m_silence.stop();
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
        if (m_failure || !m_reply->isReadable())
            return;
        const QByteArray chunk = m_reply->readAll();
        if (chunk.isEmpty())
            return;
        m_silence.start();
        if (!isSuccessStatus(httpStatus()))
            return; // an error page is not the file
        if (m_file.write(chunk) != chunk.size()) {
            abortTransfer(DownloadResult::CannotWrite);
            return;
        }
        m_received += chunk.size();
        m_progress.showProgress(m_received, announcedSize());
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
        return DownloadResult::Ok;
    }

    QSaveFile m_file;
    QTimer m_silence;
    QEventLoop m_loop;
    ProgressBox m_progress;
    qint64 m_received = 0;
    std::optional<DownloadResult> m_failure;
    // Last, so the reply and its manager go first, while everything the handlers touch lives.
    QNetworkAccessManager m_manager;
    std::unique_ptr<QNetworkReply> m_reply;
};

} // namespace

DownloadResult downloadUrlToFile(
    const QString &address, const QString &fileName, std::chrono::milliseconds silenceLimit)
{
    Transfer transfer(fileName, silenceLimit);
    return transfer.run(address);
}
