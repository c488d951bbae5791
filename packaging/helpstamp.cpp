// Build tool: copies the help collection with its clock readings fixed, so
// that two builds of the same pages install the same bytes. qhelpgenerator
// stores the time it ran (CreationTime, LastRegisterTime) and the time of
// the pages file (TimeStampTable); the help engine only compares these with
// the files it finds and re-reads the pages when they differ.
//   helpstamp <in.HLP> <out.HLP>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
// 2000-01-01 00:00:00 UTC, as seconds and as the engine writes its times.
const char* const kSeconds = "946684800";
const char* const kTime = "2000-01-01T00:00:00";
const char* const kTimeMs = "2000-01-01T00:00:00.000";

bool run(QSqlDatabase& db, const QString& statement, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: helpstamp <in.HLP> <uit.HLP>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QFile::remove(out);
    if (!QFile::copy(in, out)) {
        std::fprintf(stderr, "helpstamp: %s kan niet naar %s worden gekopieerd\n", argv[1], argv[2]);
        return 1;
    }
    QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QString error;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("help"));
        db.setDatabaseName(out);
        ok = db.open();
        if (!ok)
            error = db.lastError().text();
        ok = ok &&
             run(db,
                 QStringLiteral("UPDATE SettingsTable SET Value='%1' WHERE Key='CreationTime'")
                     .arg(QLatin1String(kSeconds)),
                 &error) &&
             run(db,
                 QStringLiteral("UPDATE SettingsTable SET Value='%1' WHERE Key='LastRegisterTime'")
                     .arg(QLatin1String(kTimeMs)),
                 &error) &&
             run(db, QStringLiteral("UPDATE TimeStampTable SET TimeStamp='%1'").arg(QLatin1String(kTime)),
                 &error) &&
             run(db, QStringLiteral("VACUUM"), &error);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("help"));
    if (!ok) {
        QFile::remove(out);
        std::fprintf(stderr, "helpstamp: %s: %s\n", argv[1], qUtf8Printable(error));
        return 1;
    }
    return 0;
}
