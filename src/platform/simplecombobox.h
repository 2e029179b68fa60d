#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// A simple-style combo box: an edit field with its item list always open beneath it and no
// drop-down button. A click on an item copies its text into the edit; the user may also type
// there freely. Commands read text() at the moment they run.
class SimpleComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget *parent);

    void addItem(const QString &text);
    QString text() const;
    void setText(const QString &text);

    QLineEdit *edit() const { return m_edit; }
    QListWidget *list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyItem(const QListWidgetItem *item);
    bool stepSelection(int step);

    QLineEdit *m_edit = nullptr;
    QListWidget *m_list = nullptr;
};
