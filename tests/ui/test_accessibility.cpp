// What a screen reader and a keyboard user get: every control of every
// window through Qt's accessibility interfaces with a role and a name of its
// own, windows as windows, and every mouse action also on the keyboard.
#include "guitest.h"

#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/stringsetwindow.h"

#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

using namespace testing;

namespace {

bool activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Roles a user reads or operates; layout parts (panels, scroll bars, the
// menu bar's separators) are not controls.
bool isControl(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Grouping:
    case QAccessible::List:
    case QAccessible::Graphic:
    case QAccessible::Chart:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::SpinBox: return true;
    default: return false;
    }
}

struct Entry {
    QString path;
    QAccessible::Role role;
    QString name;
};

void collect(QAccessibleInterface* iface, const QString& path, QList<Entry>& out, int depth = 0)
{
    if (!iface || depth > 12)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        QObject* o = child->object();
        const QString name = o && !o->objectName().isEmpty() ? o->objectName() : QStringLiteral("#%1").arg(i);
        const QString childPath = path + QLatin1Char('/') + name;
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isVisibleTo(w->window()))
            continue;
        if (isControl(child->role()))
            out.append({childPath, child->role(), child->text(QAccessible::Name)});
        collect(child, childPath, out, depth + 1);
    }
}

QString roleName(QAccessible::Role r)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(r));
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    testing::SeamRecorder seams;

    QList<QWidget*> windows()
    {
        mensurio::WindowSet* s = windowSet();
        // The "Extra" windows exist once opened.
        if (!s->fretTemplateWindow())
            s->showFretTemplate();
        if (!s->stringSetWindow())
            s->showStringSet();
        if (!s->fretMeasureWindow())
            s->showFretMeasure();
        return {s->mainWindow(),         s->fretWindow(),      s->chartWindow(),      s->aboutBox(),
                s->fretTemplateWindow(), s->stringSetWindow(), s->fretMeasureWindow()};
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        seams.install();
        freshWindows();
    }
    void cleanupTestCase()
    {
        seams.uninstall();
        destroyWindows();
    }

    // Every control has a role and a spoken name, and a list is not named
    // by its value; the list goes to the log. The "Extra" windows are
    // listed too, their gaps as warnings.
    void everyControlNamed()
    {
        QStringList unnamed;
        int count = 0;
        const QList<QWidget*> all = windows();
        for (int k = 0; k < all.size(); ++k) {
            QWidget* window = all[k];
            const bool strict = k < 4;  // main, fret, chart and About window
            QVERIFY(window);
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
            QVERIFY(root);
            QList<Entry> entries;
            collect(root, window->objectName(), entries);
            QStringList gaps;
            for (const Entry& e : entries) {
                qInfo("%s  %s  \"%s\"", qPrintable(e.path), qPrintable(roleName(e.role)), qPrintable(e.name));
                QAccessibleInterface* iface = nullptr;
                if (e.role == QAccessible::ComboBox)
                    for (QWidget* c : window->findChildren<QComboBox*>())
                        if (e.path.endsWith(QLatin1Char('/') + c->objectName()))
                            iface = QAccessible::queryAccessibleInterface(c);
                if (e.name.trimmed().isEmpty())
                    gaps << e.path;
                else if (iface && iface->text(QAccessible::Name) == iface->text(QAccessible::Value) &&
                         !static_cast<QComboBox*>(iface->object())->accessibleName().isEmpty())
                    gaps << e.path + QStringLiteral(" (named by its value)");
                ++count;
            }
            if (strict)
                unnamed << gaps;
            else if (!gaps.isEmpty())
                qWarning("%s: %s", qPrintable(window->objectName()),
                         qPrintable(gaps.join(QStringLiteral(", "))));
        }
        QVERIFY(count > 60);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Group boxes, lists and pictures by their own name, not the box around.
    void ownNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("Lengte") << "InvoerForm"
                                << "Stringlength"
                                << "Lengte";
        QTest::newRow("Diameter") << "InvoerForm"
                                  << "diktebox"
                                  << "Diameter";
        QTest::newRow("Spanning") << "InvoerForm"
                                  << "Tension"
                                  << "Spanning";
        QTest::newRow("Frequentie") << "InvoerForm"
                                    << "Freqbox"
                                    << "Frequentie";
        QTest::newRow("Dichtheid") << "InvoerForm"
                                   << "Gewicht"
                                   << "Dichtheid";
        QTest::newRow("Stemming") << "FretsForm"
                                  << "ComboBox1"
                                  << "Stemming";
        QTest::newRow("fingerboard") << "FretsForm"
                                     << "Image1"
                                     << "Toets";
        QTest::newRow("chart") << "GrafiekForm"
                               << "Image1"
                               << "Grafiek snaarspanning tegen snaarlengte";
    }
    void ownNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* win = nullptr;
        for (QWidget* w : windows())
            if (w->objectName() == window)
                win = w;
        QVERIFY(win);
        auto* w = win->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    void windowRoles()
    {
        for (QWidget* w : windows()) {
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(w)->role();
            QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog,
                     qPrintable(w->objectName() + QStringLiteral(": ") + roleName(role)));
        }
    }

    // Every control that takes input can take the focus.
    void everyControlFocusable()
    {
        QStringList unreachable;
        for (QWidget* window : windows())
            for (QWidget* c : window->findChildren<QWidget*>()) {
                // The board takes clicks; the marker strips beside it only show.
                const bool operable =
                    qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                    qobject_cast<QComboBox*>(c) || qobject_cast<ChartPicture*>(c) ||
                    (qobject_cast<ImageControl*>(c) && c->objectName() == QLatin1String("Image1"));
                // A table's corner button is Qt's own; Ctrl+A does its work.
                if (c->inherits("QTableCornerButton"))
                    continue;
                if (operable && c->isVisibleTo(window) && !(c->focusPolicy() & Qt::TabFocus))
                    unreachable << window->objectName() + QLatin1Char('/') + c->objectName() +
                                       QLatin1Char(' ') + QLatin1String(c->metaObject()->className()) +
                                       QLatin1Char(' ') + c->parentWidget()->objectName();
            }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral(", "))));
    }

    // Space on a focused octave button shifts the octave as a click does.
    void octaveButtonsByKeyboard()
    {
        freshWindows();
        MainWindow* m = mainWindow();
        QVERIFY(activate(m));
        auto* up = control<QToolButton>(m, "SpeedButton1");
        int clicks = 0;
        connect(up, &QToolButton::clicked, this, [&clicks] { ++clicks; });
        control<NumericEdit>(m, "Frequentie")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), up);
        QTest::keyClick(up, Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // Arrows and Space on the board switch exactly the frets a mouse press
    // at the cursor's column switches.
    void fingerboardByKeyboard()
    {
        for (int steps : {1, 2, 3, 5, 8}) {
            // By mouse, at the column the keyboard cursor will reach.
            freshWindows();
            QVERIFY(activate(fretWindow()));
            QTest::mouseClick(control<RadioGroup>(fretWindow(), "RadioGroup1")->button(1), Qt::LeftButton);
            auto* board = control<ImageControl>(fretWindow(), "Image1");
            board->setFocus();
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(board, Qt::Key_Right);
            const int x = board->cursorColumn();
            QVERIFY(x > 0);
            QTest::keyClick(board, Qt::Key_Space);
            const auto byKey = std::vector<int>(std::begin(fretWindow()->frets().FretEnabled),
                                                std::end(fretWindow()->frets().FretEnabled));
            const QImage keyImage = board->image();
            // Space again takes the added fret away, as the right button does.
            QTest::keyClick(board, Qt::Key_Space);
            const auto removed = std::vector<int>(std::begin(fretWindow()->frets().FretEnabled),
                                                  std::end(fretWindow()->frets().FretEnabled));

            freshWindows();
            QVERIFY(activate(fretWindow()));
            QTest::mouseClick(control<RadioGroup>(fretWindow(), "RadioGroup1")->button(1), Qt::LeftButton);
            board = control<ImageControl>(fretWindow(), "Image1");
            const auto before = std::vector<int>(std::begin(fretWindow()->frets().FretEnabled),
                                                 std::end(fretWindow()->frets().FretEnabled));
            QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(x, 20));
            const auto byMouse = std::vector<int>(std::begin(fretWindow()->frets().FretEnabled),
                                                  std::end(fretWindow()->frets().FretEnabled));
            QCOMPARE(byKey, byMouse);
            QCOMPARE(keyImage, board->image());
            QTest::mouseClick(board, Qt::RightButton, {}, QPoint(x, 20));
            const auto mouseRemoved = std::vector<int>(std::begin(fretWindow()->frets().FretEnabled),
                                                       std::end(fretWindow()->frets().FretEnabled));
            QCOMPARE(removed, mouseRemoved);
            if (byMouse != before)
                QCOMPARE(removed, before);
        }
    }

    // Arrows move the read-out a pixel (a grid step with Ctrl), Enter copies
    // the read-outs into the main window as a left click does.
    void chartByKeyboard()
    {
        freshWindows();
        QVERIFY(activate(chartWindow()));
        auto* picture = control<ChartPicture>(chartWindow(), "Image1");
        picture->setFocus();
        QVERIFY(picture->hasFocus());
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(picture, Qt::Key_Right);
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(picture, Qt::Key_Down);
        QCOMPARE(picture->cursorPoint(), QPoint(30, 7));
        QTest::keyClick(picture, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(picture->cursorPoint(), QPoint(30, 7 + 4));  // grid step of a 400-pixel picture
        QTest::keyClick(picture, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(picture->cursorPoint(), QPoint(26, 11));
        // Never off the picture.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(picture, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(picture->cursorPoint(), QPoint(26, 0));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(picture, Qt::Key_Down);
        const QString kg = control<QLineEdit>(chartWindow(), "Edit1")->text();
        const QString cm = control<QLineEdit>(chartWindow(), "Edit2")->text();
        QVERIFY(!kg.isEmpty() && !cm.isEmpty());
        QTest::keyClick(picture, Qt::Key_Return);
        QCOMPARE(control<NumericEdit>(mainWindow(), "Kg")->text(), kg);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), QStringLiteral("64,8"));
        // Shift+Enter: the length, as the right button.
        QTest::keyClick(picture, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), cm);
        QVERIFY(seams.dialogs.isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
