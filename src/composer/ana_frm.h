#pragma once

#include "platform/form.h"

#include <QList>

class ColorDialog;
class ColorSwatch;
class PictureBox;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The composer window: the nickname field, the markup commands, the emoticon palette, the
// Tools group, copy and clear, and the main menu. It is the main window.
class Tana_frm : public Form
{
    Q_OBJECT
public:
    explicit Tana_frm(QWidget *parent = nullptr);
    ~Tana_frm() override;

    // The one way commands change the nickname: each replaces the field's whole text at once.
    void AppendToNick(const QString &text);
    void WrapNick(const QString &prefix, const QString &suffix);

    QWidget *ClientArea() const { return m_client; }

    // Tools group and menu
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Hazrnickler1Click();
    void Kiiselletirilmi1Click();
    void GzelSzler1Click();
    void Hazrkaraktergruplar1Click();
    void Gncelle1Click();
    void Nickleranlamszgrnyor1Click();
    void Kullanm1Click();
    void Hakknda1Click();
    void Button15Click(); // copy
    void Button16Click(); // clear
    void k1Click();       // exit

    // Markup commands
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();

    // Emoticon palette: one handler for the 75 pictures, looking the code up in the table.
    void ImageClick(int entry);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateMenu();
    void CreateMarkupGroup();
    void CreateGradientPanel();
    void CreatePalette();
    void CreateNickField();
    void CreateToolsGroup();
    void CreateCopyAndClear();

    // Markup: shows a colour dialog and puts its colour on the swatch; the panel and its toggle.
    void PickColor(ColorDialog *dialog, ColorSwatch *swatch);
    void SetGradientPanelShown(bool shown);

    QMenuBar *MainMenu1 = nullptr;
    QWidget *m_client = nullptr;

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    ColorSwatch *Edit1 = nullptr;
    QPushButton *Button8 = nullptr;

    QGroupBox *GroupBox2 = nullptr;
    QList<PictureBox *> m_pictures;

    QFrame *Panel1 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button7 = nullptr;
    ColorSwatch *Edit2 = nullptr;
    ColorSwatch *Edit3 = nullptr;
    QLabel *Label1 = nullptr;
    PictureBox *Image4 = nullptr;
    QPushButton *Button10 = nullptr;
    QPushButton *Button9 = nullptr;

    QLineEdit *nick = nullptr;
    QLabel *nickLabel = nullptr;

    QGroupBox *GroupBox3 = nullptr;
    QPushButton *Button11 = nullptr;
    QPushButton *Button12 = nullptr;
    QPushButton *Button13 = nullptr;
    QPushButton *Button14 = nullptr;
    QPushButton *Button15 = nullptr;
    QPushButton *Button16 = nullptr;

    ColorDialog *ColorDialog1 = nullptr;
    ColorDialog *ColorDialog2 = nullptr;
    ColorDialog *ColorDialog3 = nullptr;
};

// The six upper-case hex digits of a colour given with red in the lowest byte, then green,
// then blue; the highest byte is ignored.
QString ColorToHexText(quint32 colorRef);
