// The yardstick for melvore-cli's start-up: a trivial program on Qt Core that prints a line.
#include <QString>
#include <cstdio>

int main(int argc, char**) {
    const QString line = QStringLiteral("C major %1").arg(argc);
    std::puts(line.toUtf8().constData());
}
