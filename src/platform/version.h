#pragma once

#include <QString>

// The program's version as the project states it (project() in CMakeLists.txt), e.g. "1.2".
QString programVersion();

// "Quorvel 1.2": the composer's caption, and what --version prints.
inline QString programNameAndVersion()
{
    return QStringLiteral("Quorvel ") + programVersion();
}
