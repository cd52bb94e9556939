// What a screen reader finds in the main window and the popup: every control
// by name and role, the display following the countdown, the popup as an
// alert with its title and body, and no trace of the never-shown button.

#include "AccessibleInterfaces.h"
#include "Gbk.h"
#include "MainWindow.h"
#include "PopupRequest.h"
#include "PopupWindow.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// One object as a reader finds it: its accessible name and role.
struct Node
{
    QString name;
    QAccessible::Role role;
};

// Every object below root as a reader walks to it: through child(i).
void walk(QAccessibleInterface *root, QList<Node> &nodes)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // A child the interface cannot give is skipped, together with everything below it.
        if (!child)
            continue;
        // Depth first: each child is listed before its own children and before its next sibling.
        nodes.append({child->text(QAccessible::Name), child->role()});
        walk(child, nodes);
    }
}

QList<Node> tree(QWidget *window)
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    // The window itself comes first, so the data's window row can find it as well.
    QList<Node> nodes{{root->text(QAccessible::Name), root->role()}};
    walk(root, nodes);
    return nodes;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Installed once, before any window exists, so every window in every test is read through
    // these interfaces.
    void initTestCase() { installAccessibleInterfaces(); }
    void init();
    void cleanup() { m_window.reset(); }

    void everyControlHasItsName_data();
    void everyControlHasItsName();
    void theHiddenButtonIsNotThere();
    void theDisplayFollowsItsText();
    void thePopupIsAnAlert();

private:
    std::unique_ptr<MainWindow> m_window;
};

void AccessibilityTest::init()
{
    // Each test gets a new main window, shown and exposed before anything is read; cleanup
    // destroys it.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void AccessibilityTest::everyControlHasItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << u"Quenvalle"_s << QAccessible::Window;
    QTest::newRow("minutes entry") << u"番茄时间"_s << QAccessible::EditableText;
    QTest::newRow("work-content entry") << u"工作安排"_s << QAccessible::EditableText;
    QTest::newRow("log") << u"我的番茄工作记录"_s << QAccessible::EditableText;
    QTest::newRow("display") << u"倒计时： 00 ：00"_s << QAccessible::EditableText;
    QTest::newRow("开始") << u"开始"_s << QAccessible::Button;
    QTest::newRow("结束") << u"结束"_s << QAccessible::Button;
    QTest::newRow("暂停") << u"暂停"_s << QAccessible::Button;
    QTest::newRow("清空") << u"清空"_s << QAccessible::Button;
    QTest::newRow("导出") << u"导出"_s << QAccessible::Button;
    QTest::newRow("reminder option") << u"6分钟提醒记录 一次工作"_s << QAccessible::CheckBox;
    QTest::newRow("overtime option") << u"工作时间超时，是否记录？"_s << QAccessible::CheckBox;
}

void AccessibilityTest::everyControlHasItsName()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    const QList<Node> nodes = tree(m_window.get());
    // Exactly one match is required: a missing control fails, and so does a second object with the
    // same name and role.
    const auto found = std::count_if(nodes.begin(), nodes.end(),
                                     [&](const Node &node) { return node.name == name && node.role == role; });
    QCOMPARE(found, 1);
}

void AccessibilityTest::theHiddenButtonIsNotThere()
{
    // The name is looked for under every role, so the test fails however the button is exposed.
    for (const Node &node : tree(m_window.get()))
        QVERIFY2(node.name != u"test"_s, "the never-shown button is reachable");
    // The group box still holds it, hidden.
    QCOMPARE(m_window->hiddenTestButton->parentWidget(), m_window->group);
    QVERIFY(!m_window->hiddenTestButton->isVisible());
}

void AccessibilityTest::theDisplayFollowsItsText()
{
    QLineEdit *display = m_window->display;
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(display);
    // A reader must find the display read-only before its name is checked against the text.
    QVERIFY(reader->state().readOnly);

    display->setText(u"倒计时： 24 ：59"_s);
    // The change is announced too: the end-to-end test through AT-SPI hears
    // it, as no platform here delivers accessibility events.
    QCOMPARE(reader->text(QAccessible::Name), u"倒计时： 24 ：59"_s);
}

void AccessibilityTest::thePopupIsAnAlert()
{
    SkinPieceArray pieces;
    // The popup gets no parent; present fills the slots of pieces with its border pieces.
    auto *popup = new PopupWindow; // deletes itself on closing
    // Title, body and a display time of 10000 milliseconds.
    popup->present({texts().popupTitle, texts().completionBody, 10000}, pieces);
    popup->show();
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(popup);
    QCOMPARE(reader->role(), QAccessible::AlertMessage);
    QCOMPARE(reader->text(QAccessible::Name), Gbk::toUnicode(texts().popupTitle));
    // The expected description is the body decoded from GBK, with its CRLF line ends turned into
    // LF and the outer whitespace trimmed.
    const QString body = Gbk::toUnicode(texts().completionBody).replace(u"\r\n"_s, u"\n"_s).trimmed();
    QCOMPARE(reader->text(QAccessible::Description), body);
    // Closed at the end, so the event loop destroys it and the window does not stay open.
    popup->closePopup();
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
