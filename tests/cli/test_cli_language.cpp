// The command line's language: the rule that picks it from the environment,
// the --language option, and the real program speaking it (English from the
// catalogue module beside it, Dutch exactly as it always was).
#include "cli/clilanguage.h"
#include "cli/commands.h"
#include "clitest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

using namespace mensurio::cli;

namespace {

using Env = QMap<QString, QString>;

// "-" stands for a variable that is not set.
const char* variable(const QByteArray& value) { return value == "-" ? nullptr : value.constData(); }

Env environment(const QStringList& assignments)
{
    Env env;
    for (const QString& a : assignments)
        env.insert(a.section('=', 0, 0), a.section('=', 1));
    return env;
}

testing::CliResult cli(const QStringList& args, const Env& env)
{
    return testing::runProgram(QStringLiteral(MENSURIO_CLI), args, env);
}

// A command's help as the code holds it: nothing translated in this process.
QByteArray dutchHelp(const QString& command)
{
    using Run = int (*)(const Args&, std::ostream&, std::ostream&);
    const QMap<QString, Run> commands = {
        {"frets", runFrets}, {"template", runTemplate}, {"set", runSet}, {"identify", runIdentify}};
    std::ostringstream out, err;
    commands.value(command)({"--help"}, out, err);
    return QByteArray::fromStdString(out.str());
}

const QByteArray DutchUsage = "Gebruik: mensurio-cli OPDRACHT [OPTIES]\n"
                              "\n"
                              "Opdrachten:\n"
                              "  frets     fretafstanden voor een mensuur en stemming\n"
                              "  template  fretmal op ware grootte als PDF, SVG of DXF\n"
                              "  set       spanningen van een snarenset (JSON-bestand)\n"
                              "  identify  stemming en mensuur uit gemeten fretafstanden\n"
                              "\n"
                              "  mensurio-cli OPDRACHT --help  toont de opties van een opdracht.\n"
                              "  --language nl|en              taal van teksten en meldingen.\n";

// The option names a help text mentions, which a translation must keep.
QSet<QString> optionNames(const QByteArray& help)
{
    QSet<QString> names;
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (auto it = option.globalMatch(QString::fromUtf8(help)); it.hasNext();)
        names.insert(it.next().captured());
    return names;
}

}  // namespace

class TestCliLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void languageOption_data();
    void languageOption();
    void helpInTheChosenLanguage_data();
    void helpInTheChosenLanguage();
    void messagesInTheChosenLanguage_data();
    void messagesInTheChosenLanguage();
    void englishTextKeepsTheLocaleNumbers();
    void withoutTheModuleTextsStayDutch();
};

void TestCliLanguage::languageFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray("-")
                                 << false;
    QTest::newRow("all empty") << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("")
                               << false;
    QTest::newRow("LANGUAGE en_GB") << QByteArray("en_GB") << QByteArray("-") << QByteArray("-")
                                    << QByteArray("-") << true;
    QTest::newRow("LANGUAGE over LC_ALL nl")
        << QByteArray("en_GB:nl") << QByteArray("nl_NL.UTF-8") << QByteArray("nl_NL.UTF-8")
        << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("LANGUAGE nl over LC_ALL en") << QByteArray("nl:en_GB") << QByteArray("en_US.UTF-8")
                                                << QByteArray("-") << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("LANGUAGE first entry only")
        << QByteArray("de:nl") << QByteArray("-") << QByteArray("-") << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("empty LANGUAGE passes on") << QByteArray("") << QByteArray("en_US.UTF-8")
                                              << QByteArray("-") << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QByteArray("-") << QByteArray("de_DE.UTF-8") << QByteArray("nl_NL.UTF-8")
        << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("LC_ALL nl over LC_MESSAGES en")
        << QByteArray("-") << QByteArray("nl_NL.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("en_US")
        << false;
    QTest::newRow("LC_ALL C over LANG en")
        << QByteArray("-") << QByteArray("C") << QByteArray("-") << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("empty LC_ALL passes on") << QByteArray("-") << QByteArray("") << QByteArray("en_US.UTF-8")
                                            << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray("-") << QByteArray("-") << QByteArray("en_US.UTF-8")
                                           << QByteArray("nl_NL.UTF-8") << true;
    QTest::newRow("LC_MESSAGES nl_BE over LANG")
        << QByteArray("-") << QByteArray("-") << QByteArray("nl_BE") << QByteArray("en_US") << false;
    for (const char* lang : {"C", "C.UTF-8", "POSIX", "nl_NL.UTF-8", "nl_BE", "nl"})
        QTest::addRow("LANG %s", lang)
            << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray(lang) << false;
    for (const char* lang : {"de_DE", "de_DE.UTF-8", "en_US", "en_GB.UTF-8", "fr_BE"})
        QTest::addRow("LANG %s", lang)
            << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray(lang) << true;
}

void TestCliLanguage::languageFromTheEnvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, english);
    const Language got =
        languageFromEnvironment(variable(language), variable(lcAll), variable(lcMessages), variable(lang));
    QCOMPARE(got == Language::English, english);
}

void TestCliLanguage::languageOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("startEnglish");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("rest");
    QTest::addColumn<QString>("error");
    QTest::newRow("--language en") << QStringList{"--language", "en", "frets", "--help"} << false << true
                                   << true << QStringList{"frets", "--help"} << QString();
    QTest::newRow("--language=nl among options")
        << QStringList{"frets", "--language=nl", "--length", "648"} << true << true << false
        << QStringList{"frets", "--length", "648"} << QString();
    QTest::newRow("the last one counts") << QStringList{"--language=en", "set", "--language", "nl"} << false
                                         << true << false << QStringList{"set"} << QString();
    QTest::newRow("a longer name is not it")
        << QStringList{"frets", "--languages", "en"} << true << true << true
        << QStringList{"frets", "--languages", "en"} << QString();
    QTest::newRow("missing value") << QStringList{"frets", "--language"} << false << false << false
                                   << QStringList() << QString("--language verwacht nl of en");
    QTest::newRow("bad value") << QStringList{"--language", "de", "frets"} << false << false << false
                               << QStringList() << QString("--language verwacht nl of en, niet 'de'");
    QTest::newRow("empty value") << QStringList{"--language=", "frets"} << true << false << true
                                 << QStringList() << QString("--language verwacht nl of en, niet ''");
    QTest::newRow("upper case") << QStringList{"--language", "EN"} << false << false << false << QStringList()
                                << QString("--language verwacht nl of en, niet 'EN'");
}

void TestCliLanguage::languageOption()
{
    QFETCH(QStringList, args);
    QFETCH(bool, startEnglish);
    QFETCH(bool, ok);
    QFETCH(bool, english);
    QFETCH(QStringList, rest);
    QFETCH(QString, error);
    Args a;
    for (const QString& s : args)
        a.push_back(s.toStdString());
    Language language = startEnglish ? Language::English : Language::Dutch;
    std::string message;
    QCOMPARE(takeLanguageOption(a, language, message), ok);
    QCOMPARE(QString::fromStdString(message), error);
    if (!ok)
        return;
    QCOMPARE(language == Language::English, english);
    QStringList left;
    for (const std::string& s : a)
        left << QString::fromStdString(s);
    QCOMPARE(left, rest);
}

void TestCliLanguage::helpInTheChosenLanguage_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<bool>("english");
    QTest::newRow("LANGUAGE=en_GB") << QStringList{"LANGUAGE=en_GB", "LC_ALL=nl_NL.UTF-8"} << QStringList()
                                    << true;
    QTest::newRow("LC_ALL=nl_NL.UTF-8") << QStringList{"LC_ALL=nl_NL.UTF-8"} << QStringList() << false;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << QStringList() << true;
    QTest::newRow("no language set") << QStringList() << QStringList() << false;
    QTest::newRow("--language en") << QStringList{"LC_ALL=nl_NL.UTF-8"} << QStringList{"--language", "en"}
                                   << true;
    QTest::newRow("--language=nl over LANGUAGE=en_GB")
        << QStringList{"LANGUAGE=en_GB", "LC_ALL=en_US.UTF-8"} << QStringList{"--language=nl"} << false;
}

void TestCliLanguage::helpInTheChosenLanguage()
{
    QFETCH(QStringList, env);
    QFETCH(QStringList, option);
    QFETCH(bool, english);
    // The option before the command and after it.
    const testing::CliResult usage = cli(option + QStringList{"--help"}, environment(env));
    QCOMPARE(usage.code, 0);
    // No note: under English the catalogue module is found beside the program.
    QCOMPARE(usage.err, QByteArray());
    if (english)
        QVERIFY(usage.out.startsWith("Usage: mensurio-cli COMMAND [OPTIONS]\n"));
    else
        QCOMPARE(usage.out, DutchUsage);
    QCOMPARE(optionNames(usage.out), optionNames(DutchUsage));

    for (const QString command : {"frets", "template", "set", "identify"}) {
        const testing::CliResult help = cli(QStringList{command, "--help"} + option, environment(env));
        QCOMPARE(help.code, 0);
        QCOMPARE(help.err, QByteArray());
        const QByteArray dutch = dutchHelp(command);
        if (english) {
            QVERIFY2(help.out.startsWith("Usage: mensurio-cli " + command.toLatin1() + ' '),
                     help.out.constData());
            // Every option is still named, in a layout of the same lines.
            QCOMPARE(optionNames(help.out), optionNames(dutch));
            QCOMPARE(help.out.count('\n'), dutch.count('\n'));
        } else {
            QCOMPARE(help.out, dutch);
        }
    }
}

void TestCliLanguage::messagesInTheChosenLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QByteArray>("message");
    const QStringList english{"LANGUAGE=en", "LC_ALL=nl_NL.UTF-8"};
    const QStringList dutch{"LC_ALL=nl_NL.UTF-8"};
    QTest::newRow("scale length, English")
        << QStringList{"frets", "--length", "5"} << english
        << QByteArray("mensurio-cli frets: --length: the scale length must be between 10 and 2000 mm\n");
    QTest::newRow("scale length, Dutch")
        << QStringList{"frets", "--length", "5"} << dutch
        << QByteArray("mensurio-cli frets: --length: de mensuur moet tussen 10 en 2000 mm liggen\n");
    QTest::newRow("unknown option, --language en")
        << QStringList{"identify", "--lenght", "3", "--language", "en"} << dutch
        << QByteArray("mensurio-cli identify: unknown option '--lenght'\n");
    QTest::newRow("missing file, English")
        << QStringList{"set"} << english
        << QByteArray("mensurio-cli set: FILE is missing (mensurio-cli set "
                      "--help)\n");
    // The option's own message speaks the language the environment asks for.
    QTest::newRow("bad --language, English")
        << QStringList{"--language", "xx", "frets"} << english
        << QByteArray("mensurio-cli: --language expects nl or en, not 'xx'\n");
    QTest::newRow("bad --language, Dutch")
        << QStringList{"frets", "--language=xx"} << dutch
        << QByteArray("mensurio-cli: --language verwacht nl of en, niet 'xx'\n");
}

void TestCliLanguage::messagesInTheChosenLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(QByteArray, message);
    const testing::CliResult r = cli(args, environment(env));
    QCOMPARE(r.code, ExitBadInput);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, message);
}

void TestCliLanguage::englishTextKeepsTheLocaleNumbers()
{
    const QStringList args{"frets", "--length", "648", "--frets", "3"};
    const testing::CliResult comma = cli(args, environment({"LANGUAGE=en", "LC_ALL=nl_NL.UTF-8"}));
    const testing::CliResult dutch = cli(args, environment({"LC_ALL=nl_NL.UTF-8"}));
    const testing::CliResult point = cli(args, environment({"LANGUAGE=en", "LC_ALL=C.UTF-8"}));
    for (const testing::CliResult* r : {&comma, &dutch, &point}) {
        QCOMPARE(r->code, 0);
        QCOMPARE(r->err, QByteArray());
    }
    const QList<QByteArray> lines = comma.out.split('\n');
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines[0].startsWith("Scale length 648,000 mm, temperament ") && lines[0].endsWith(", chromatic"),
             lines[0].constData());
    QCOMPARE(lines[1],
             QByteArray("fret          mm      inch     cents      cents vs. equal       mm vs. equal"));
    QCOMPARE(lines[2],
             QByteArray("  1       36,369    1,4319    100,00                 0,00              0,000"));
    // Only the words change with the language: every number line is the Dutch one.
    const QList<QByteArray> dutchLines = dutch.out.split('\n');
    QVERIFY(dutchLines[0].startsWith("Mensuur 648,000 mm, stemming "));
    QCOMPARE(lines.mid(2), dutchLines.mid(2));
    QCOMPARE(point.out.split('\n')[2],
             QByteArray("  1       36.369    1.4319    100.00                 0.00              0.000"));
}

void TestCliLanguage::withoutTheModuleTextsStayDutch()
{
    // The program alone in a folder, without the catalogue module beside it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lone = dir.filePath("mensurio-cli");
    QVERIFY(QFile::copy(QStringLiteral(MENSURIO_CLI), lone));
    QVERIFY(QFile::setPermissions(lone, QFileInfo(QStringLiteral(MENSURIO_CLI)).permissions()));
    const testing::CliResult r = testing::runProgram(lone, {"--language", "en", "frets", "--help"},
                                                     environment({"LC_ALL=nl_NL.UTF-8"}));
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, dutchHelp("frets"));
    QVERIFY2(r.err.startsWith("mensurio-cli: English texts unavailable (mensurio-translations.so: "),
             r.err.constData());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith(")\n"));
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "test_cli_language.moc"
