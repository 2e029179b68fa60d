#pragma once

#include "platform/application.h"
#include "testwindows.h"

#include <QTest>

// Offscreen, Qt for Windows draws text with FreeType hinted fully, which widens Wine's Tahoma
// a pixel here and there beyond the design. The tests measure as on the Linux desktop, with
// the glyphs hinted vertically only.
inline void hintAsTheDesktopsDo()
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
    }
#endif
}

// Every test program runs on the real application object, prepared as the program does it.
#define QUORVEL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        prepareApplication();                                                                      \
        hintAsTheDesktopsDo();                                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
