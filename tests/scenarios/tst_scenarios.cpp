// Replays each scenario through the real quenvalle-scenario binary, in a fresh
// temporary folder (exports land there), and compares what it prints with the
// expected output kept beside the scenario.

#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

class ScenarioTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replay_data();
    void replay();
    void missingFileIsAClearError();
    void readsStandardInput();
    void readsInputWithoutASizeToTheEnd_data();
    void readsInputWithoutASizeToTheEnd();
    void readsAProcFileToTheEnd();
    void exportPathWithANulIsRefused_data();
    void exportPathWithANulIsRefused();

private:
    struct Result
    {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
        QStringList files; // what the run left in its working folder
    };
    static Result runRunner(const QStringList &arguments, const QByteArray &input = {});
    static Result runProcess(const QString &program, const QStringList &arguments, const QByteArray &input);
};

ScenarioTest::Result ScenarioTest::runRunner(const QStringList &arguments, const QByteArray &input)
{
    return runProcess(QString::fromUtf8(SCENARIO_RUNNER), arguments, input);
}

ScenarioTest::Result ScenarioTest::runProcess(const QString &program, const QStringList &arguments,
                                              const QByteArray &input)
{
    QTemporaryDir workDir;
    QProcess process;
    process.setWorkingDirectory(workDir.path());
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError(), QDir(workDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)};
}

// The suite is also run under a zone with summer time (see CMakeLists.txt);
// without that zone's data the run would show nothing.
void ScenarioTest::initTestCase()
{
    const QByteArray zone = qgetenv("TZ");
    if (!zone.isEmpty()) {
        QVERIFY2(QTimeZone(zone).isValid(), zone.constData());
        QCOMPARE(QTimeZone::systemTimeZoneId(), zone);
    }
}

void ScenarioTest::replay_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("expected");
    const QDir dir(QString::fromUtf8(SCENARIO_DIR));
    const QStringList scenarios = dir.entryList({u"*.scn"_s}, QDir::Files, QDir::Name);
    QVERIFY(!scenarios.isEmpty());
    for (const QString &name : scenarios) {
        const QString base = name.chopped(4);
        QTest::newRow(qPrintable(base)) << dir.filePath(name) << dir.filePath(base + u".out"_s);
    }
}

void ScenarioTest::replay()
{
    QFETCH(QString, scenario);
    QFETCH(QString, expected);

    QFile expectedFile(expected);
    QVERIFY2(expectedFile.open(QIODevice::ReadOnly), qPrintable(expected));
    const QList<QByteArray> expectedLines = expectedFile.readAll().split('\n');

    const Result result = runRunner({scenario});
    const QList<QByteArray> lines = result.output.split('\n');
    for (qsizetype i = 0; i < qMin(lines.size(), expectedLines.size()); ++i) {
        if (lines[i] != expectedLines[i])
            QFAIL(qPrintable(u"line %1:\n  got:      %2\n  expected: %3"_s.arg(i + 1).arg(
                QString::fromUtf8(lines[i]), QString::fromUtf8(expectedLines[i]))));
    }
    QCOMPARE(lines.size(), expectedLines.size());
    // A scenario with a line the runner cannot read ends with exit code 1.
    QCOMPARE(result.exitCode, result.output.contains("\nerror ") || result.output.startsWith("error ") ? 1 : 0);
    QVERIFY(result.errors.isEmpty());
}

void ScenarioTest::missingFileIsAClearError()
{
    const Result result = runRunner({u"no-such-scenario.scn"_s});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.output.isEmpty());
    QVERIFY(result.errors.contains("no-such-scenario.scn"));
}

void ScenarioTest::readsStandardInput()
{
    const Result result = runRunner({}, "minutes 1\nclick start\nrun 61\n");
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.output.endsWith("@61.000 start-disabled false\n"));
}

// A FIFO, a pipe and a process substitution have no size, and are read to
// their end all the same; so is a last line without its line break.
void ScenarioTest::readsInputWithoutASizeToTheEnd_data()
{
    QTest::addColumn<QString>("script"); // $1 is the runner, $2 the scenario
    QTest::newRow("named file") << u"\"$1\" \"$2\""_s;
    QTest::newRow("FIFO") << u"mkfifo fifo && { cat \"$2\" > fifo & } && \"$1\" fifo"_s;
    QTest::newRow("pipe as /dev/stdin") << u"cat \"$2\" | \"$1\" /dev/stdin"_s;
    QTest::newRow("process substitution") << u"\"$1\" <(cat \"$2\")"_s;
    QTest::newRow("pipe as standard input") << u"cat \"$2\" | \"$1\""_s;
    QTest::newRow("file as standard input") << u"\"$1\" < \"$2\""_s;
}

void ScenarioTest::readsInputWithoutASizeToTheEnd()
{
    if (QSysInfo::kernelType() == u"winnt"_s)
        QSKIP("Feeds the runner through a Unix shell (bash, mkfifo, /dev/stdin), which Windows does not have");
    QFETCH(QString, script);
    const QDir dir(QString::fromUtf8(SCENARIO_DIR));
    QFile source(dir.filePath(u"worked-example.scn"_s));
    QFile expected(dir.filePath(u"worked-example.out"_s));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QByteArray scenario = source.readAll();
    QVERIFY(scenario.endsWith("\nshow\n")); // the last line shows what happened
    scenario.chop(1);
    QTemporaryFile scenarioFile;
    QVERIFY(scenarioFile.open());
    scenarioFile.write(scenario);
    scenarioFile.close();

    const Result result = runProcess(
        u"bash"_s, {u"-c"_s, script, u"bash"_s, QString::fromUtf8(SCENARIO_RUNNER), scenarioFile.fileName()}, {});
    QCOMPARE(result.errors, QByteArray());
    QCOMPARE(result.output, expected.readAll());
    QCOMPARE(result.exitCode, 0);
}

// /proc/version is no scenario, and has no size: each of its lines is read and
// refused.
void ScenarioTest::readsAProcFileToTheEnd()
{
    if (QSysInfo::kernelType() == u"winnt"_s)
        QSKIP("Windows has no /proc");
    QFile version(u"/proc/version"_s);
    QVERIFY(version.open(QIODevice::ReadOnly));
    const QByteArray text = version.readAll();
    QVERIFY(!text.isEmpty());
    QByteArray expected;
    for (const QByteArray &line : text.trimmed().split('\n'))
        expected += "error " + line + '\n';

    const Result result = runRunner({version.fileName()});
    QCOMPARE(result.output, expected);
    QCOMPARE(result.exitCode, 1);
}

// A NUL byte in an export path is refused, from a file and from standard input
// alike, and no file is written under the name up to the NUL.
void ScenarioTest::exportPathWithANulIsRefused_data()
{
    QTest::addColumn<bool>("throughStandardInput");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("refused");
    for (const bool throughStandardInput : {false, true}) {
        const char *how = throughStandardInput ? "standard input" : "file";
        QTest::addRow("NUL inside, %s", how) << throughStandardInput << QByteArray("a\0b", 3) << true;
        QTest::addRow("NUL at the end, %s", how) << throughStandardInput << QByteArray("ab\0", 3) << true;
        QTest::addRow("no NUL, %s", how) << throughStandardInput << QByteArray("ab") << false;
    }
}

void ScenarioTest::exportPathWithANulIsRefused()
{
    QFETCH(bool, throughStandardInput);
    QFETCH(QByteArray, path);
    QFETCH(bool, refused);

    const QByteArray scenario = "click export " + path + '\n';
    Result result;
    if (throughStandardInput) {
        result = runRunner({}, scenario);
    } else {
        QTemporaryFile scenarioFile;
        QVERIFY(scenarioFile.open());
        scenarioFile.write(scenario);
        scenarioFile.close();
        result = runRunner({scenarioFile.fileName()});
    }
    if (refused) {
        QCOMPARE(result.output, "error " + scenario);
        QCOMPARE(result.files, QStringList());
        QCOMPARE(result.exitCode, 1);
    } else {
        QCOMPARE(result.output, u"message 信息： | 恭喜，保存成功！\n"_s.toUtf8());
        QCOMPARE(result.files, QStringList{QString::fromUtf8(path)});
        QCOMPARE(result.exitCode, 0);
    }
}

QTEST_GUILESS_MAIN(ScenarioTest)
#include "tst_scenarios.moc"
