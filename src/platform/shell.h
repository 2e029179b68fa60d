#pragma once

class QUrl;

// Hands a web address or a file to the desktop's own handler, as the shell's "open" does.
bool shellOpen(const QUrl &target);

// Opens a web page in the desktop's browser. When none can be started the user is told so,
// with the address, which is also put on the clipboard to paste into a browser.
void openWebPage(const QUrl &address);
