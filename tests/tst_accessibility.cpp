#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/form.h"
#include "sources/styledtextdialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Where an element sits, for the failure message: its widget's object name and class, and
// its role and place among its parent's children.
QString describeElement(QAccessibleInterface *element, const QString &path)
{
    const QObject *object = element->object();
    const QString what = object
        ? object->metaObject()->className() + QStringLiteral(" ") + object->objectName()
        : QStringLiteral("item");
    return path + QStringLiteral(" / ") + what + QStringLiteral(" role ")
        + QString::number(int(element->role()), 16);
}

bool isClickable(QAccessibleInterface *element)
{
    switch (element->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
        return true;
    default:
        break;
    }
    const QAccessibleActionInterface *actions = element->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Every element under `root` that takes the keyboard or a click but has no name.
void collectUnnamed(QAccessibleInterface *root, const QString &path, QStringList *unnamed)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child || child->role() == QAccessible::Separator)
            continue;
        const QString where = describeElement(child, path);
        const bool reachable = child->state().focusable || isClickable(child);
        if (reachable && child->text(QAccessible::Name).trimmed().isEmpty())
            *unnamed << where;
        collectUnnamed(child, where, unnamed);
    }
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

template<typename T = QWidget> T *composerControl(const char *name)
{
    return composer()->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    // A screen reader meets each window as a frame or a dialog named by its caption.
    void windowsAreFramesAndDialogs()
    {
        QStringList seen;
        for (Form *window : allWindows()) {
            QAccessibleInterface *element = accessibleOf(window);
            QVERIFY(element);
            const QAccessible::Role role = element->role();
            seen << window->objectName() + u' '
                    + (role == QAccessible::Window ? QStringLiteral("window")
                            : role == QAccessible::Dialog
                            ? QStringLiteral("dialog")
                            : QStringLiteral("role %1").arg(int(role)))
                    + u' ' + element->text(QAccessible::Name);
        }
        QCOMPARE(seen,
            QStringList({ "composerWindow window Quorvel " QUORVEL_VERSION,
                "readyNicknamesDialog dialog Hazır nickler",
                "personalTextDialog dialog Kişiselleştirilmiş Yazı",
                "symbolGroupDialog dialog Hazır karakter grupları",
                "aboutBox window Quorvel Hakkında...", "sayingsDialog dialog Güzel Sözler",
                "addonDownloadDialog dialog Nickler anlamsız görünüyor",
                "usageDialog dialog Kullanım", "updateDialog dialog Güncelle",
                "styledTextDialog dialog Süslü yazı", "symbolFinderDialog dialog Simge bul" }));
    }

    // Everything that takes the keyboard or a click has a name a listener understands, in
    // every window and in every menu.
    void everyReachableElementHasAName()
    {
        composerControl<QPushButton>("gradientToggle")->click(); // the panel's controls too
        QStringList unnamed;
        for (Form *window : allWindows()) {
            collectUnnamed(accessibleOf(window), window->objectName(), &unnamed);
            for (QMenu *menu : window->findChildren<QMenu *>())
                collectUnnamed(accessibleOf(menu), menu->objectName(), &unnamed);
        }
        composer()->setRecentCopies({ QStringLiteral("bir"), QStringLiteral("iki") });
        collectUnnamed(accessibleOf(composerControl<QMenu>("recentMenu")),
            QStringLiteral("recentMenu"), &unnamed);
        composerControl<QPushButton>("gradientToggle")->click();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }

    // The parts of the composer a listener could not tell apart before.
    void composerPartsAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("panel") << "gradientPanel"
                               << "Geçişli renk paneli";
        QTest::newRow("start colour") << "gradientStartSwatch"
                                      << "Baş renk: #000000";
        QTest::newRow("end colour") << "gradientEndSwatch"
                                    << "Son renk: #000000";
        QTest::newRow("sample") << "gradientSample"
                                << "Geçişli renk örneği";
        QTest::newRow("colour") << "colorSwatch"
                                << "Renk: #000000";
        QTest::newRow("preview") << "preview"
                                 << "Önizleme";
    }
    void composerPartsAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QWidget *control = composer()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(accessibleOf(control)->text(QAccessible::Name), accessibleName);
    }

    // The preview is read as the contact sees the text, a picture by its code; each styled
    // row by the text it holds.
    void previewAndStyledRowsAreRead()
    {
        auto *field = composerControl<QLineEdit>("nickEdit");
        field->setText(QStringLiteral("[b]Çağrı[/b] (L)"));
        QAccessibleInterface *preview = accessibleOf(composerControl("preview"));
        QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("Çağrı (L)"));
        field->clear();

        auto *list = styledTextDialog()->findChild<QListWidget *>(QStringLiteral("styleList"));
        QVERIFY(list);
        QCOMPARE(
            accessibleOf(list)->text(QAccessible::Name), QStringLiteral("Süslü yazı biçimleri"));
        auto *edit = styledTextDialog()->findChild<QLineEdit *>(QStringLiteral("textEdit"));
        edit->setText(QStringLiteral("Çağ"));
        QCOMPARE(
            list->item(0)->data(Qt::AccessibleDescriptionRole).toString(), list->item(0)->text());
        QVERIFY(list->item(0)->text() != QStringLiteral("Çağ"));
        edit->clear();
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
