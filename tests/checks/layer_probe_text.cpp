// Must not build: the text engines stand below the platform layer.
#include "platform/form.h"
int main() { return 0; }
