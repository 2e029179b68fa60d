#pragma once

#include "platform/application.h"
#include "testwindows.h"

#include <QTest>

// Every test program runs on the real application object, prepared as the program does it.
#define QUORVEL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        prepareApplication();                                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
