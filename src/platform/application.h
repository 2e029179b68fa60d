#pragma once

#include <QApplication>
#include <QFont>

#include <future>

// The application object. An error raised inside a command is caught here, shown in the
// error box, and the program goes on with its windows as the command left them.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The program's title: the caption of every message box. It is kept apart from Qt's
// display name, which the X11 platform would append to every window caption.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// The standard dialogs (colours, saving a file) speak the desktop's language, as they do in
// every other program there, when Qt's catalogue for it is installed.
void loadToolkitTranslations();

// Has the desktop's font configuration read on another thread, where the desktop has one (Qt
// reads it on first use, and that would hold up the first window for a few milliseconds).
// Called first thing in main(); what it returns waits, when it goes, for the reading to end.
std::future<void> startReadingFontConfiguration();

// The windows are laid out in pixels for Tahoma's metrics. Where the system has no Tahoma,
// the metric-compatible one of the Wine fonts is loaded, with the line metrics of Windows, so
// that captions fit as designed.
void loadDesignFonts();
QFont designFont(int pixelHeight = 11);
// Makes the font bold as the design's bold Tahoma is: where no bold face is installed, the
// font engine thickens the regular strokes, and the letters move one pixel further apart, as
// the wider letters of the bold face do.
void setDesignBold(QFont &font);

// The program's icon is drawn at these sizes; the largest is for task switchers.
constexpr int kLargestIconSize = 256;
QString applicationIconFile(int size);
