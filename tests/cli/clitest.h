// Runs the real mensurio-cli for the command-line tests.
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace testing {

struct CliResult {
    int code = -1;  // -1: did not finish, -2: crashed
    QByteArray out;
    QByteArray err;
};

// `args` starts with the sub-command. No display of any kind is passed on:
// the program must work without one.
inline CliResult runCli(const QStringList& args, const QString& locale)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert("LC_ALL", locale);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MENSURIO_CLI), args);
    CliResult r;
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

}  // namespace testing
