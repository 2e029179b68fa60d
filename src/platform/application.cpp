#include "platform/application.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

namespace {

QString &titleStorage()
{
    static QString title;
    return title;
}

constexpr const char *kWineFontDir = "/usr/share/wine/fonts";
constexpr const char *kDesignFontFiles[] = { "tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf" };

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) { }

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
    return false;
}

void setApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

QString applicationTitle()
{
    return titleStorage();
}

std::future<void> startReadingFontConfiguration()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The fontconfig Qt itself loads: reading its configuration is safe from any thread.
    using Initialize = int (*)();
    const auto initialize = reinterpret_cast<Initialize>(
        QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
    if (initialize)
        return std::async(std::launch::async, [initialize] { initialize(); });
#endif
    return {};
}

void loadDesignFonts()
{
    const QStringList families = QFontDatabase::families();
    const bool haveTahoma = families.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    const bool haveSansSerif
        = families.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
    if (haveTahoma && haveSansSerif)
        return;
    const QDir dir(QString::fromLatin1(kWineFontDir));
    for (const char *file : kDesignFontFiles) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont designFont(int pixelHeight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void loadToolkitTranslations()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
