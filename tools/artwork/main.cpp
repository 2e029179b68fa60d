// quorvel_artwork RESOURCES_DIR [--sheet FILE.png] [--emoji-font FILE.ttf] [--site URL]
// Draws every picture the program ships and writes it under RESOURCES_DIR.

#include "artwork.h"
#include "emoji.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws Quorvel's pictures into the resources folder.");
    parser.addHelpOption();
    parser.addPositionalArgument("resources", "The resources folder to write into.");
    const QCommandLineOption sheet("sheet", "Also write a contact sheet of everything to <file>.", "file");
    const QCommandLineOption emojiFont("emoji-font", "Noto Color Emoji font file.", "file",
                                       "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const QCommandLineOption site("site", "The web site printed on the about banner; give the "
                                          "same as the build's QUORVEL_SITE.", "url",
                                  "http://quorvel.example");
    parser.addOption(site);
    parser.addOption(sheet);
    parser.addOption(emojiFont);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    if (!artwork::loadEmojiFont(parser.value(emojiFont))
        || !artwork::looksColoured(artwork::glyphImage(QString::fromUtf8("🙂")))) {
        std::fprintf(stderr, "the colour emoji font %s does not render in colour\n", qPrintable(parser.value(emojiFont)));
        return 1;
    }

    const QDir resources(parser.positionalArguments().first());
    resources.mkpath(".");
    const bool written = artwork::writeEmoticons(resources) && artwork::writeGradientSample(resources)
                         && artwork::writeIcons(resources) && artwork::writeBanner(resources, parser.value(site))
                         && artwork::writeArtQrc(resources) && artwork::writeArtworkNotes(resources);
    if (!written)
        return 1;
    if (parser.isSet(sheet) && !artwork::writeContactSheet(resources, parser.value(sheet)))
        return 1;
    return 0;
}
