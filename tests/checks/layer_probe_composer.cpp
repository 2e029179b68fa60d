// Must not build: the composer stands below the program's own wiring in src/app.
#include "app/session.h"
int main() { return 0; }
