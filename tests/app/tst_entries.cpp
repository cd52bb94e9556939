// The minutes and work-content entries: no length limit, and one line only,
// whichever way text comes in; and what the work period reads from them.

#include "Clock.h"
#include "FixedClock.h"
#include "Gbk.h"
#include "LogEdit.h"
#include "MainWindow.h"
#include "MainWindowBinding.h"
#include "Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The ways text gets into an entry besides setText().
enum class Way { Insert, Paste, Typing, InputMethod, Drop };

// Gives each way the name used in the data-row tags, so a failing row reads like "content, paste,
// CR LF".
const char *nameOf(Way way)
{
    switch (way) {
    case Way::Insert: return "insert";
    case Way::Paste: return "paste";
    case Way::Typing: return "typing";
    case Way::InputMethod: return "input method";
    case Way::Drop: return "drop";
    }
    // Reached only for a value outside the five enumerators, since each enumerator returns inside
    // the switch.
    return "";
}

// Puts text in at the entry's caret, as the user or a program would.
void putIn(QLineEdit *entry, Way way, const QString &text)
{
    // Each branch reaches the line edit by a different route, so the one-line rule is checked on
    // every route, not just on insert().
    switch (way) {
    case Way::Insert: entry->insert(text); break;
    case Way::Paste: // Ctrl+V and the context menu's Paste both end in paste()
        // The text replaces the application clipboard's text before the paste key sequence reads
        // it back.
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(entry, QKeySequence::Paste);
        break;
    case Way::Typing: // a key event carrying the text
        // Key_unknown with a text carries the whole string in one press, so a string with line
        // breaks arrives in a single event rather than one character at a time.
        QTest::sendKeyEvent(QTest::Press, entry, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, entry, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    case Way::InputMethod: {
        // A commit string with no preedit text puts the text in at the caret, as when an input
        // method finishes composing.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(entry, &event);
        break;
    }
    case Way::Drop: { // dragged in and dropped at the caret
        QMimeData data;
        data.setText(text);
        // Dropping at the centre of the caret's rectangle places the text where the caret already
        // is, so the expected results are the same as for the other ways; enter, move and drop are
        // sent in the order a real drag produces them.
        const QPoint at = entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &drop);
        break;
    }
    }
}

} // namespace

class EntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsTheFirstLineOfWhatComesIn_data();
    void keepsTheFirstLineOfWhatComesIn();
    void setTextKeepsTheFirstLine_data();
    void setTextKeepsTheFirstLine();
    void keepsALongText_data();
    void keepsALongText();
    void periodReadsOneLineFromTheEntries_data();
    void periodReadsOneLineFromTheEntries();

private:
    QLineEdit *entry(const QString &name) const;

    // The binding reads the time from this clock, so the start line that
    // periodReadsOneLineFromTheEntries expects in the log is always the same.
    FixedClock m_clock;
    // Made in init and reset in cleanup, which Qt Test runs around every data row, so each row
    // starts from a new window.
    std::unique_ptr<MainWindow> m_window;
};

void EntriesTest::init()
{
    m_window = std::make_unique<MainWindow>();
    // The pointer is not kept here; the empty callback drops every popup request, which these
    // tests do not look at.
    new MainWindowBinding(*m_window, m_clock, [](const PopupRequest &) {});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void EntriesTest::cleanup()
{
    m_window.reset();
}

QLineEdit *EntriesTest::entry(const QString &name) const
{
    // Any name other than "minutes" selects the content entry; the data functions pass only
    // "minutes" and "content".
    return name == u"minutes"_s ? m_window->minutesEntry : m_window->contentEntry;
}

// "before" marks the caret with "|"; text after it stays where it is.
void EntriesTest::keepsTheFirstLineOfWhatComesIn_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("after");

    struct Case
    {
        const char *name;
        QString before, incoming, after;
    };
    // Traced for "CR LF between texts": "x|yz" gives the text "xyz" with the caret at 1, only "a"
    // of "a\r\nb" is kept, and it lands at 1, giving "xayz".
    const Case cases[] = {
        {"CR LF", u"|"_s, u"a\r\nb"_s, u"a"_s},
        {"LF", u"|"_s, u"a\nb"_s, u"a"_s},
        {"CR", u"|"_s, u"a\rb"_s, u"a"_s},
        {"empty first line", u"|"_s, u"\r\nb"_s, u""_s},
        {"no break", u"|"_s, u"ab"_s, u"ab"_s},
        {"several breaks", u"|"_s, u"整理\r\n2015年3月7日9时5分7秒 结束工作！\r\n"_s, u"整理"_s},
        {"CR LF between texts", u"x|yz"_s, u"a\r\nb"_s, u"xayz"_s},
        {"empty first line between texts", u"x|yz"_s, u"\nb"_s, u"xyz"_s},
        {"no break between texts", u"x|yz"_s, u"ab"_s, u"xabyz"_s},
    };
    // Two entries, five ways and nine cases make 90 rows.
    for (const QString &entryName : {u"minutes"_s, u"content"_s}) {
        for (const Way way : {Way::Insert, Way::Paste, Way::Typing, Way::InputMethod, Way::Drop}) {
            for (const Case &c : cases) {
                QTest::addRow("%s, %s, %s", qPrintable(entryName), nameOf(way), c.name)
                    << entryName << way << c.before << c.incoming << c.after;
            }
        }
    }
}

void EntriesTest::keepsTheFirstLineOfWhatComesIn()
{
    QFETCH(QString, entryName);
    QFETCH(Way, way);
    QFETCH(QString, before);
    QFETCH(QString, incoming);
    QFETCH(QString, after);

    QLineEdit *const e = entry(entryName);
    // The marker's index equals the number of characters before it, so once it is removed that
    // index is the caret position, for example 1 for "x|yz".
    const qsizetype caret = before.indexOf(u'|');
    e->setText(QString(before).remove(caret, 1));
    e->setCursorPosition(int(caret));
    putIn(e, way, incoming);
    QCOMPARE(e->text(), after);
}

void EntriesTest::setTextKeepsTheFirstLine_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    for (const QString &entryName : {u"minutes"_s, u"content"_s}) {
        QTest::addRow("%s, CR LF", qPrintable(entryName)) << entryName << u"a\r\nb"_s << u"a"_s;
        QTest::addRow("%s, empty first line", qPrintable(entryName)) << entryName << u"\nb"_s << u""_s;
        QTest::addRow("%s, no break", qPrintable(entryName)) << entryName << u"ab"_s << u"ab"_s;
    }
}

void EntriesTest::setTextKeepsTheFirstLine()
{
    QFETCH(QString, entryName);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    entry(entryName)->setText(text);
    QCOMPARE(entry(entryName)->text(), kept);
}

// Longer than Qt's default limit of 32767 characters.
void EntriesTest::keepsALongText_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<int>("way"); // a Way, or -1 for setText()
    for (const QString &entryName : {u"minutes"_s, u"content"_s}) {
        QTest::addRow("%s, setText", qPrintable(entryName)) << entryName << -1;
        // Typing is not among these rows; the way is stored as an int so that -1 can stand for
        // setText().
        for (const Way way : {Way::Insert, Way::Paste, Way::InputMethod, Way::Drop})
            QTest::addRow("%s, %s", qPrintable(entryName), nameOf(way)) << entryName << int(way);
    }
}

void EntriesTest::keepsALongText()
{
    QFETCH(QString, entryName);
    QFETCH(int, way);
    QString text;
    // Each piece is ten characters: four Han characters, a space, "012", a space and one digit, so
    // 4000 pieces give 40000, above the 32767 limit.
    for (int i = 0; i < 4000; ++i)
        text += u"番茄工作 012 %1"_s.arg(i % 10);
    QCOMPARE(text.size(), 40000);

    QLineEdit *const e = entry(entryName);
    if (way < 0) {
        e->setText(text);
    } else {
        // The minutes entry starts out holding "25"; clearing it first makes the entry hold only
        // the text put in.
        e->clear();
        putIn(e, Way(way), text);
    }
    // The sizes are compared first, so a cut-off text fails with two counts instead of a diff of
    // 40000 characters.
    QCOMPARE(e->text().size(), text.size());
    QCOMPARE(e->text(), text);
}

// Started with what was pasted, the period logs the work content as one line
// and counts down the minutes of the first line.
void EntriesTest::periodReadsOneLineFromTheEntries_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("contentLine");
    QTest::newRow("entry-like second line")
        << u"1"_s << u"整理资料\r\n2015年3月7日9时5分7秒 结束工作！"_s << u"倒计时： 01 ：00"_s << u"整理资料"_s;
    QTest::newRow("empty first line") << u"1\n0"_s << u"\r\n 任务总耗时： 25 分 00 秒！！"_s << u"倒计时： 01 ：00"_s
                                      << QString();
    // The display still shows the minutes typed, and the whole 40000-character content reaches the
    // log.
    QTest::newRow("40,000 characters") << u"25"_s << QString(40000, u'字') << u"倒计时： 25 ：00"_s
                                       << QString(40000, u'字');
}

void EntriesTest::periodReadsOneLineFromTheEntries()
{
    QFETCH(QString, minutes);
    QFETCH(QString, content);
    QFETCH(QString, display);
    QFETCH(QString, contentLine);
    MainWindow &w = *m_window;
    // Clearing removes the initial "25", so the paste gives the whole minutes text; the content
    // entry starts out empty.
    w.minutesEntry->clear();
    // For "1\n0" only "1" is kept, which is why that row expects a countdown of 01:00.
    putIn(w.minutesEntry, Way::Paste, minutes);
    putIn(w.contentEntry, Way::Paste, content);
    QTest::mouseClick(w.startButton, Qt::LeftButton);

    QCOMPARE(w.display->text(), display);
    // The log is compared as GBK bytes: the initial log, a CRLF and the start line stamped by the
    // fixed clock, the content prefix, then the kept line, which is empty in the "empty first
    // line" row.
    QCOMPARE(w.log->gbkText(),
             texts().initialLog + Gbk::fromUnicode(u"\r\n2015年3月7日9时5分7秒 开始工作！") + texts().contentPrefix
                 + Gbk::fromUnicode(contentLine));
}

QTEST_MAIN(EntriesTest)
#include "tst_entries.moc"
