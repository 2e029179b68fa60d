#pragma once

#include <QString>

#include <chrono>

// What a URL-to-file download ended with. Only Ok (0) means the file is there, whole.
enum class DownloadResult {
    Ok = 0,
    CannotWrite, // the target or its folder cannot be written
    NetworkError, // no connection, or it broke off
    HttpError, // the server answered with a status other than 2xx
    Incomplete, // fewer bytes than the server announced
    Stalled, // nothing arrived for the silence interval
};

constexpr std::chrono::milliseconds kDownloadSilenceLimit = std::chrono::seconds(30);

// Downloads the address into the file, following redirects, and returns once the transfer
// has ended. The body goes to a temporary file beside the target that replaces the target
// only when complete, so a failed download never damages a file already there. Meanwhile a
// modal progress box keeps the program drawing but takes every input; nothing cancels it.
DownloadResult downloadUrlToFile(const QString &address, const QString &fileName,
    std::chrono::milliseconds silenceLimit = kDownloadSilenceLimit);
