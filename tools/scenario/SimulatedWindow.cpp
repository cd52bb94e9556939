/*
 * Stands in for the program's window while recording, as text lines, what the work period does to
 * it. Each setter keeps the new value and reports a line naming the change. Timer periods go to
 * the two SimulatedTimers, timed against the virtual clock's elapsed milliseconds. Questions and
 * save dialogs report nothing of the user's input; they return answers stored beforehand. Window
 * texts are GBK bytes, turned back into Unicode and escaped so that every report stays on one
 * line.
 */
#include "SimulatedWindow.h"

#include "Gbk.h"
#include "Texts.h"
#include "VirtualClock.h"

using namespace Qt::Literals::StringLiterals;

// Backslashes are doubled as well as CR and LF being written out, so the text can be turned back
// without ambiguity. For example, the bytes a, CR, LF, b, backslash become the seven characters
// a\r\nb\\.
QString escapedText(const QByteArray &gbk)
{
    QString escaped;
    const QString text = Gbk::toUnicode(gbk);
    for (const QChar c : text) {
        if (c == u'\r')
            escaped += u"\\r"_s;
        else if (c == u'\n')
            escaped += u"\\n"_s;
        else if (c == u'\\')
            escaped += u"\\\\"_s;
        else
            escaped += c;
    }
    return escaped;
}

static QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

SimulatedWindow::SimulatedWindow(const VirtualClock &clock, LineSink sink)
    : m_clock(clock)
    , m_sink(std::move(sink))
    , m_minutes(texts().initialMinutes)
    , m_display(texts().resetDisplay)
    , m_log(texts().initialLog)
{ }

void SimulatedWindow::setDisplayText(const QByteArray &text)
{
    m_display = text;
    report(u"display "_s + escapedText(text));
}

void SimulatedWindow::setStartDisabled(bool disabled)
{
    m_startDisabled = disabled;
    report(u"start-disabled "_s + flag(disabled));
}

void SimulatedWindow::setEndDisabled(bool disabled)
{
    m_endDisabled = disabled;
    report(u"end-disabled "_s + flag(disabled));
}

void SimulatedWindow::setReminderOptionTicked(bool ticked)
{
    m_reminderTicked = ticked;
    report(u"reminder-ticked "_s + flag(ticked));
}

// The timer is set before the line is reported. When TimerPeriod::change decides on a restart, the
// first event is due one period after the current elapsed count; for example, 1000 at 5000 ms
// makes it due at 6000. The report gives the requested period even when the rule changes nothing.
void SimulatedWindow::setCountdownTimerPeriod(int milliseconds)
{
    m_countdownTimer.setPeriod(milliseconds, m_clock.elapsedMs());
    report(u"countdown-timer "_s + QString::number(milliseconds));
}

void SimulatedWindow::setReminderTimerPeriod(int milliseconds)
{
    m_reminderTimer.setPeriod(milliseconds, m_clock.elapsedMs());
    report(u"reminder-timer "_s + QString::number(milliseconds));
}

// m_log keeps every appended piece, but the report shows only the newly appended bytes.
void SimulatedWindow::appendToLog(const QByteArray &text)
{
    m_log += text;
    report(u"log "_s + escapedText(text));
}

void SimulatedWindow::showMessage(const QByteArray &text, const QByteArray &caption)
{
    report(u"message "_s + escapedText(caption) + u" | "_s + escapedText(text));
}

void SimulatedWindow::showNotification(const PopupRequest &request)
{
    report(u"popup "_s + escapedText(request.title) + u" | "_s + escapedText(request.body) + u" | "_s
           + QString::number(request.displayMs));
}

// The answer is whatever was stored last, and storing it does not clear it, so every later
// question gets the same answer until it is changed.
bool SimulatedWindow::askQuestion(const QByteArray &text, const QByteArray &caption)
{
    report(u"question "_s + escapedText(caption) + u" | "_s + escapedText(text));
    return m_nextQuestionAnswer;
}

// The suggested name is ignored. An empty optional plays the part of a cancelled dialog.
std::optional<QString> SimulatedWindow::askSavePath(const QString &)
{
    return m_nextSavePath;
}
