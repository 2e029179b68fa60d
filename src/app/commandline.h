#pragma once

#include <optional>

// Answers the options the program handles itself (help, version) and rejects the ones it does
// not know, before any window system is touched, so that both work without a display. The
// options Qt reads for every program (-platform, -style, -reverse, ...) are let through.
// Returns the exit code when the program must end at once, nothing when it should start.
std::optional<int> handleCommandLine(int argc, char **argv);
