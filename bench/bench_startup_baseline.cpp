// The yardstick for the batch tool's start-up: a program that does nothing
// but is linked with the Qt libraries tessoral-batch links (Qt GUI and what
// it pulls in), so that the dynamic loader does the same work for both.
// Time it against `tessoral-batch --help` as whole processes (see README.md).
#include <QImage>

int main(int argc, char**) {
    // Never taken: keeps a reference to Qt GUI, so no linker drops the library.
    if (argc > 1000) return QImage(1, 1, QImage::Format_RGB32).isNull() ? 1 : 2;
    return 0;
}
