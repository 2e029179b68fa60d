// Must not build: the text engines are pure text, with no widgets.
#include <QWidget>
int main() { return 0; }
