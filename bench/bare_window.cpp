// The yardstick for start-up: the least a Qt Widgets program with a menu and one edit costs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare 1.2"));
    auto *menu = new QMenuBar(&window);
    QAction *exit = menu->addMenu(QStringLiteral("Dosya"))->addAction(QStringLiteral("Çıkış"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(8, 408, 353, 21);
    window.setFixedSize(370, 478);
    window.show();
    return QApplication::exec();
}
