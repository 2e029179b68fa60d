// Must not build: the platform layer stands below the dialogs.
#include "sources/sayingsdialog.h"
int main() { return 0; }
