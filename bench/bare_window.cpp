// The yardstick for start-up time and memory: a bare Qt window with a menu bar, a toolbar and
// a painted widget. Like the program, it ends its process right after its first paint when
// MELVORE_QUIT_AFTER_FIRST_PAINT is set.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>

namespace {

class PaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawLine(10, 10, 200, 200);
        painter.drawText(20, 40, "Painted");
        if (!m_painted && qEnvironmentVariableIsSet("MELVORE_QUIT_AFTER_FIRST_PAINT")) {
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        m_painted = true;
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    window.addToolBar("Tools")->addAction("Action");
    window.setCentralWidget(new PaintedWidget);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
