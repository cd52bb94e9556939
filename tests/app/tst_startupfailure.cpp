// The real program started where the window system cannot be reached: it
// ends with -1 and one line naming the cause, not with Qt's abort.

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class StartupFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void endsWithOneLine_data();
    void endsWithOneLine();
};

void StartupFailureTest::endsWithOneLine_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE, or NAME alone to unset it
    QTest::addColumn<QString>("line");

    QTest::newRow("no display") << QStringList{u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}
                                << u"程序无法启动：没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）"_s;
    // A display number nobody serves: no socket, no lock file.
    QTest::newRow("display not answering")
        << QStringList{u"DISPLAY=:9876"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}
        << u"程序无法启动：无法连接到显示 :9876"_s;
    QTest::newRow("platform plugin missing") << QStringList{u"QT_QPA_PLATFORM=no-such-platform"_s}
                                             << u"程序无法启动：图形平台插件 no-such-platform 无法启动"_s;
}

void StartupFailureTest::endsWithOneLine()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, line);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : std::as_const(environment)) {
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    env.insert(u"LANG"_s, u"C.UTF-8"_s);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUENVALLE_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 255);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), line + u'\n');
}

QTEST_GUILESS_MAIN(StartupFailureTest)
#include "tst_startupfailure.moc"
