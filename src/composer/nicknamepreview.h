#pragma once

#include "text/nicknamemodel.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

struct PreviewEmoticon
{
    QString code;
    QPixmap picture;
};

// What a contact will see of the nickname: the text drawn with its tags in effect, on the
// ground of an edit field, wrapped at word boundaries and scrolled when it is longer than
// two lines; under it a line with the length as the target's place counts it (for the
// messenger, the written and the visible length), and one naming what the place refuses or
// changes in this nickname.
//
// The text can be selected with the mouse and the keyboard and copied as plain text, with
// emoticons as their codes. Each character (grapheme cluster) is placed on its own, left to
// right, as a gradient colours them one by one. Only the first kDrawnCharacterLimit
// characters are drawn, followed by "…" (which stands for, and copies as, the rest), so that
// a huge nickname costs no more to show than a short one; the counts always cover all of it.
//
// The children are named "preview" (the text view), "lengthLabel" (the count line) and
// "remarksLabel".
class NicknamePreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr qsizetype kDrawnCharacterLimit = NicknameModel::kReadCharacterLimit;

    explicit NicknamePreview(QWidget *parent = nullptr);
    ~NicknamePreview() override;

    // The nickname shown is the model's, followed change by change; until one is given, the
    // preview reads a model of its own.
    void setModel(NicknameModel *model);
    void setNickname(const QString &nickname) { m_model->setText(nickname); }
    QString nickname() const { return m_model->text(); }

    // The pictures are drawn scaled to the height of a text line, matched by the model's
    // codes; setEmoticons gives the model these codes too.
    void setPictures(const QList<QPixmap> &pictures);
    void setEmoticons(const QList<PreviewEmoticon> &emoticons);

    // The selection as the contact would see it, emoticons as their codes.
    QString selectedText() const;
    void selectAll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class TextView;

    void showReading();
    void showRemarks();

    NicknameModel *m_model = nullptr;
    TextView *m_view = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_remarksLabel = nullptr;
    QString m_remarks;
};
