#pragma once

#include <QString>

// The program's message boxes: modal, captioned with the application title, centred on the
// screen, the text wrapped at half the screen's width.
enum class Answer {
    // Closed by the title-bar box or Alt+F4: neither Yes nor No. It comes first because a
    // dialog's loop that ends without an answer yields 0, and that must never read as Yes.
    Closed,
    Yes,
    No,
};

// Buttons "&Yes" (the default: Enter) and "&No" (also Escape); the keys Y and N answer too,
// with or without Alt.
Answer askYesNo(const QString &question);
// A single "OK", pressed by Enter and by Escape.
void showNotice(const QString &text);
// As ShowNotice, with the stop icon: an error caught while a command ran.
void showError(const QString &text);
