// Saving never leaves a half-written file and never reports a failure as
// success.
#include "io/atomicfile.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

using namespace mensurio;

namespace {

std::string slurp(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("set.json");
        writeFileAtomically(path.toStdString(), "eerste");
        writeFileAtomically(path.toStdString(), "tweede");
        QCOMPARE(slurp(path), std::string("tweede"));
        QCOMPARE(entries(dir.path()), QStringList{"set.json"});
    }

    void failuresSayWhatAndWhere_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "/dev/full"
                                   << "de schijf is vol";
        QTest::newRow("a folder") << "@DIR@"
                                  << "dit is een map";
        QTest::newRow("no such folder") << "@DIR@/nergens/x.csv"
                                        << "de map bestaat niet";
        QTest::newRow("read-only file system") << "/proc/mensurio-test.csv"
                                               << "";
    }
    void failuresSayWhatAndWhere()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        target.replace("@DIR@", dir.path());
        try {
            writeFileAtomically(target.toStdString(), std::string(1 << 16, 'x'));
            QFAIL("a failed write was reported as success");
        } catch (const WriteError& e) {
            const QString msg = QString::fromStdString(e.what());
            QVERIFY2(msg.startsWith("Kan '" + target + "' niet opslaan: "), qPrintable(msg));
            QVERIFY2(msg.contains(reason), qPrintable(msg));
        }
        QCOMPARE(entries(dir.path()), QStringList{});
    }

    void failedProducerKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mal.pdf");
        writeFileAtomically(path.toStdString(), "oud");
        const auto produce = [](const std::string& temp) { std::ofstream(temp) << "%PDF-1.4 half"; };
        QVERIFY_THROWS_EXCEPTION(WriteError,
                                 produceFileAtomically(path.toStdString(), produce, checkPdfComplete));
        QCOMPARE(slurp(path), std::string("oud"));
        QCOMPARE(entries(dir.path()), QStringList{"mal.pdf"});
    }

    void completeProducerIsRenamedIntoPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mal.pdf");
        produceFileAtomically(
            path.toStdString(), [](const std::string& temp) { std::ofstream(temp) << "%PDF-1.4\n%%EOF\n"; },
            checkPdfComplete);
        QCOMPARE(slurp(path), std::string("%PDF-1.4\n%%EOF\n"));
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
    }

    void producerToAFullDeviceFails()
    {
        QVERIFY_THROWS_EXCEPTION(
            WriteError,
            produceFileAtomically(
                "/dev/full", [](const std::string& temp) { std::ofstream(temp) << "%PDF-1.4\n%%EOF\n"; },
                checkPdfComplete));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_io_atomicfile.moc"
