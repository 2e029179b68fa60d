#pragma once

class QUrl;

// Hands a web address or a file to the desktop's own handler, as the shell's "open" does.
bool shellOpen(const QUrl &target);
