#include "app/commandline.h"

#include "platform/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#endif

namespace {

constexpr int kExitUsage = 2; // the shell's convention for a command used wrongly

// Wrapped by hand to stay within a terminal's 80 columns.
const char16_t kDescription[]
    = u"Windows Live Messenger için süslü nickler ve kişisel ileti satırları oluşturur:\n"
      u"Messenger Plus! Live biçim etiketleri, ifade kodları, hazır nickler ve simge\n"
      u"çerçeveleri; sonuç panoya kopyalanır.";
const char16_t kToolkitNote[]
    = u"Qt programlarının ortak seçenekleri (örneğin -platform, -style, -reverse) de\n"
      u"kabul edilir.";

// Read by QGuiApplication and QApplication themselves; listed so that they are not taken for
// unknown options, and kept out of the help.
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};

// clang-format off
static constexpr ToolkitOption kToolkitOptions[] = {
    {"platform",           true},
    {"platformpluginpath", true},
    {"platformtheme",      true},
    {"plugin",             true},
    {"qwindowgeometry",    true},
    {"qwindowicon",        true},
    {"qwindowtitle",       true},
    {"geometry",           true},
    {"title",              true},
    {"icon",               true},
    {"display",            true},
    {"name",               true},
    {"session",            true},
    {"style",              true},
    {"stylesheet",         true},
    {"reverse",            false},
    {"widgetcount",        false},
    {"nograb",             false},
    {"dograb",             false},
    {"sync",               false},
};
// clang-format on

#ifdef Q_OS_WIN
// A program built for the Windows GUI has no console of its own: what it prints goes to the
// console it was started from, unless its output was redirected to a file or a pipe.
void useParentConsole()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const auto redirected = [](DWORD handle) {
        const HANDLE h = GetStdHandle(handle);
        return h != nullptr && h != INVALID_HANDLE_VALUE;
    };
    const bool outRedirected = redirected(STD_OUTPUT_HANDLE);
    const bool errRedirected = redirected(STD_ERROR_HANDLE);
    if ((outRedirected && errRedirected) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected)
        std::freopen("CONOUT$", "w", stderr);
}
#endif

void print(FILE *stream, const QString &text)
{
#ifdef Q_OS_WIN
    useParentConsole();
    // A console takes the text as UTF-16, whatever its code page; files and pipes get UTF-8.
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode)) {
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(console, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString helpText(const QString &program, const QList<QCommandLineOption> &options)
{
    QStringList columns;
    qsizetype width = 0;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << dashed(name);
        columns << names.join(QStringLiteral(", "));
        width = std::max(width, columns.constLast().size());
    }
    QString text = QStringLiteral("Kullanım: %1 [seçenekler]\n%2\n\nSeçenekler:\n")
                       .arg(program, QString::fromUtf16(kDescription));
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(columns.at(i).leftJustified(width), options.at(i).description());
    text += QLatin1Char('\n') + QString::fromUtf16(kToolkitNote) + QLatin1Char('\n');
    return text;
}

// The option named by one argument as it was typed ("--style=x" names "--style"), or nothing.
QString typedOptionName(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
        return {};
    return argument.section(QLatin1Char('='), 0, 0);
}

QString bareName(const QString &typedName)
{
    return typedName.mid(typedName.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// The parser's own messages are in English; this says the same in the program's language,
// quoting the option as it was typed.
QString errorText(const QCommandLineParser &parser, const QStringList &arguments,
    const QList<QCommandLineOption> &options)
{
    const QStringList unknown = parser.unknownOptionNames();
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != QStringLiteral("--"); ++i) {
        const QString typed = typedOptionName(arguments.at(i));
        if (typed.isEmpty())
            continue;
        const QString name = bareName(typed);
        if (unknown.contains(name))
            return QStringLiteral("bilinmeyen seçenek: %1").arg(typed);
        const auto known = std::find_if(options.cbegin(), options.cend(),
            [&](const QCommandLineOption &option) { return option.names().contains(name); });
        if (known == options.cend())
            continue;
        const bool hasValue = arguments.at(i).contains(QLatin1Char('='));
        if (known->valueName().isEmpty() && hasValue)
            return QStringLiteral("%1 seçeneği değer almaz").arg(typed);
        if (!known->valueName().isEmpty() && !hasValue && i + 1 == arguments.size())
            return QStringLiteral("%1 seçeneğinden sonra bir değer gerekir").arg(typed);
    }
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("beklenmeyen argüman: %1")
            .arg(parser.positionalArguments().constFirst());
    return parser.errorText();
}

} // namespace

std::optional<int> handleCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << QStringLiteral("quorvel");
    QString program = QFileInfo(arguments.constFirst()).fileName();
    if (program.isEmpty())
        program = QStringLiteral("quorvel");

    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Bu yardımı gösterir."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Sürüm bilgisini gösterir."));
    QList<QCommandLineOption> options = { help, version };
    for (const ToolkitOption &toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        if (toolkit.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    QCommandLineParser parser;
    // Qt's own options are single words after one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        print(stderr,
            program + QStringLiteral(": ") + errorText(parser, arguments, options)
                + QLatin1Char('\n'));
        print(stderr, helpText(program, { help, version }));
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        print(stdout, helpText(program, { help, version }));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, programNameAndVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}
