// Reads one text per line (a JSON string, so that any text can be given) and writes X's
// weighted count of each, one a line, as the program works it out.
#include "text/xcount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

int main()
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    for (QString line; in.readLineInto(&line);) {
        const QJsonDocument document = QJsonDocument::fromJson(("[" + line + "]").toUtf8());
        out << (document.isArray() ? xWeightedLength(document.array().first().toString()) : -1)
            << '\n';
    }
    return 0;
}
