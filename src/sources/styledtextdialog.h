#pragma once

#include "platform/form.h"
#include "text/styledletters.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// "Süslü yazı": shows the user's text in every style of Unicode styled letters, one row each,
// and hands the chosen row on. With nothing typed, each row shows its style's name in that
// style. The text stays in the edit from one opening to the next.
class StyledTextDialog : public Form
{
    Q_OBJECT
public:
    explicit StyledTextDialog(QWidget *parent = nullptr);

signals:
    // The user's text in the style of the chosen row; the dialog closes right after.
    void textChosen(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeContents();
    void updateRows();
    void addChosenRow();
    void turnIntoPlainText();

    QLineEdit *m_textEdit = nullptr;
    QListWidget *m_styleList = nullptr;
    QPushButton *m_addButton = nullptr;
};

// The style's name, as the user sees it in the list and hears it from a screen reader.
QString letterStyleName(LetterStyle style);
