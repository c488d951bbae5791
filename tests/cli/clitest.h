// Runs the real mensurio-cli for the command-line tests.
#pragma once
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QStringList>

namespace testing {

struct CliResult {
    int code = -1;  // -1: did not finish, -2: crashed
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `args` in the caller's environment less any display
// (the program must work without one) and less every variable that picks
// the language, plus `env`: the language is what `env` says, whatever the
// developer's desktop language.
inline CliResult runProgram(const QString& program, const QStringList& args,
                            const QMap<QString, QString>& env)
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (auto it = env.begin(); it != env.end(); ++it)
        environment.insert(it.key(), it.value());
    p.setProcessEnvironment(environment);
    p.start(program, args);
    CliResult r;
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// `args` starts with the sub-command; the texts are Dutch, the numbers follow `locale`.
inline CliResult runCli(const QStringList& args, const QString& locale)
{
    return runProgram(QStringLiteral(MENSURIO_CLI), args, {{QStringLiteral("LC_ALL"), locale}});
}

}  // namespace testing
