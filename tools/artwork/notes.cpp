// resources/ARTWORK.md, written from the same tables that make the pictures
// so the notes cannot drift from what was drawn.

#include "artwork.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace artwork {

namespace {

const char *const header = R"(# Artwork

Every picture in this folder is drawn by `quorvel_artwork` (sources in
`tools/artwork/`). Change the tool, not the pictures, and run it again:

    cmake -S tools -B build-art && cmake --build build-art -j2
    build-art/quorvel_artwork resources

| file | made by | source | licence |
| --- | --- | --- | --- |
| `emoticons/emoticonN.png`, `emoticons/emoticonN@2x.png`, `emoticons.qrc` | `emoticons.cpp`, `emoticon_drawings.cpp` | see the table below | see below |
| `gradient_sample.png`, `gradient_sample@2x.png` | `gradient.cpp` | the word "Quorvel" set in DejaVu Sans Bold | project's own work; font under the DejaVu/Bitstream Vera licence |
| `icons/quorvel-16/32/48/256.png`, `icons/quorvel.ico` | `icon.cpp`, `icofile.cpp` | drawn by hand with QPainter | project's own work |
| `banner.jpg`, `banner@2x.jpg` | `banner.cpp` | drawn with QPainter, text in DejaVu Sans | project's own work; font under the DejaVu/Bitstream Vera licence |
| `art.qrc` | `qrc.cpp` | | |

Screens of high pixel density: every picture but the icon also comes as
`name@2x.png` (`banner@2x.jpg`), drawn at twice the size from the same
sources, never enlarged from the small one. The program shows it on such
screens. The icon needs none: its sizes are drawn one by one.

Licences:

- Noto Color Emoji, Copyright Google Inc., SIL Open Font License 1.1
  (Debian package `fonts-noto-color-emoji`). Emoticons marked "Noto" are
  glyphs of this font rendered large and reduced to 19 x 19 (38 x 38 for
  the `@2x` pictures); some are recoloured or have parts drawn over them.
- Everything "drawn by hand" is drawn by our own QPainter code and is the
  project's own work, under the project's licence.

## Emoticons

| file | code | source |
| --- | --- | --- |
)";

} // namespace

bool writeArtworkNotes(const QDir &resources)
{
    QFile file(resources.filePath("ARTWORK.md"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write ARTWORK.md\n");
        return false;
    }
    QTextStream out(&file);
    out << header;
    for (const EmoticonSource &e : emoticonSources()) {
        QString code = e.code;
        code.replace("|", "\\|");
        out << "| emoticon" << e.place << ".png | `" << code << "` | " << e.source << " |\n";
    }
    return true;
}

} // namespace artwork
