#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

// What a URL-to-file download ended with. Only Ok (0) means the file is there, whole.
enum class DownloadResult {
    Ok = 0,
    CannotWrite, // the target or its folder cannot be written
    NetworkError, // no connection, or it broke off
    HttpError, // the server answered with a status other than 2xx
    Incomplete, // fewer bytes than the server announced
    Stalled, // nothing arrived for the silence interval
    TooSlow, // less than the least rate arrived over one rate window
    Empty, // the server answered with success but sent no bytes
    Cancelled, // the user pressed the progress box's cancel button
};

constexpr std::chrono::milliseconds kDownloadSilenceLimit = std::chrono::seconds(30);
constexpr std::chrono::milliseconds kDownloadRateWindow = std::chrono::seconds(60);
constexpr qint64 kDownloadLeastBytesPerSecond = 1024;

// When a transfer that has not ended is given up. Tests shorten them.
struct DownloadLimits
{
    // Longest time without a single byte.
    std::chrono::milliseconds silence = kDownloadSilenceLimit;
    // A trickle resets the silence limit with every byte; so the transfer is also measured
    // over consecutive windows of this length, each of which must bring at least this rate.
    std::chrono::milliseconds rateWindow = kDownloadRateWindow;
    qint64 leastBytesPerSecond = kDownloadLeastBytesPerSecond;
};

// Downloads the address into the file, following redirects, and returns once the transfer
// has ended. The body is streamed, in bounded memory, to a temporary file beside the target
// that replaces the target only when complete and not empty, so a failed or cancelled
// download never damages a file already there. Meanwhile a modal progress box keeps the
// program drawing and takes every input; its cancel button (also Escape and its close box)
// stops the transfer at once.
DownloadResult downloadUrlToFile(
    const QString &address, const QString &fileName, const DownloadLimits &limits = {});
