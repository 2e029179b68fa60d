#include "composer/composerwindow.h"

#include "composer/nicknamepreview.h"
#include "composer/palettepictures.h"
#include "platform/controls.h"
#include "text/emoticons.h"

#include <QGroupBox>

namespace {

constexpr int kColumns = 14;
constexpr int kPitch = 24;
constexpr int kBoxSize = 19;

} // namespace

void ComposerWindow::createPalette()
{
    m_paletteGroup = new QGroupBox(QStringLiteral("Gülücükler"), m_client);
    m_paletteGroup->setObjectName(QStringLiteral("emoticonPalette"));
    m_paletteGroup->setGeometry(8, 111, 353, 170);

    for (int entry = 0; entry < int(emoticons().size()); ++entry) {
        const Emoticon &emoticon = emoticons()[entry];
        const QString name = QStringLiteral("emoticon%1").arg(entry + 1);
        auto *box = new PictureBox(m_paletteGroup, Qt::AlignCenter);
        box->setObjectName(name);
        box->setGeometry(
            8 + kPitch * (entry % kColumns), 16 + kPitch * (entry / kColumns), kBoxSize, kBoxSize);
        box->setPicture(palettePicture(entry, 1), [entry] { return palettePicture(entry, 2); });
        box->setClickable(true);
        box->setAccessibleName(QString::fromLatin1(emoticon.code) + QLatin1Char(' ')
            + QString::fromUtf16(emoticon.picture));
        box->setAccessibleDescription(QString::fromUtf16(emoticon.picture));
        connect(box, &PictureBox::clicked, this, [this, entry] { appendEmoticon(entry); });
        m_pictures.append(box);
    }
}

void ComposerWindow::appendEmoticon(int entry)
{
    appendToNick(QString::fromLatin1(emoticons()[entry].code));
}

void ComposerWindow::createPreview()
{
    // What a contact will see, under the code; it follows every change of the field.
    m_previewGroup = new QGroupBox(QStringLiteral("Önizleme"), m_client);
    m_previewGroup->setObjectName(QStringLiteral("previewGroup"));
    m_previewGroup->setGeometry(8, 456, 353, 111);
    m_preview = new NicknamePreview(m_previewGroup);
    m_preview->setObjectName(QStringLiteral("nicknamePreview"));
    m_preview->setGeometry(8, 41, 337, 64);

    // The twice-size pictures only where the screen can show them; elsewhere they would cost
    // start-up time for nothing.
    const bool dense = devicePixelRatioF() > 1;
    QList<QPixmap> pictures;
    for (const PictureBox *box : std::as_const(m_pictures))
        pictures.append(dense ? box->sharpestPicture() : box->pixmap());
    m_preview->setPictures(pictures);
    m_preview->setModel(m_nickname);
}
