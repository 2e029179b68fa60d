// Must not build: the dialogs hand their text over by signal and never reach the composer.
#include "composer/composerwindow.h"
int main() { return 0; }
