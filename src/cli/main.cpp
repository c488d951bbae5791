// mensurio-cli: the calculations of Mensurio without a window.
#include "cli/clilanguage.h"
#include "cli/commands.h"
#include "core/translate.h"

#include <clocale>
#include <cstring>
#include <iostream>

namespace {

const char* const Usage =
    MENSURIO_TRANSLATE_NOOP("cli", "Gebruik: mensurio-cli OPDRACHT [OPTIES]\n"
                                   "\n"
                                   "Opdrachten:\n"
                                   "  frets     fretafstanden voor een mensuur en stemming\n"
                                   "  template  fretmal op ware grootte als PDF, SVG of DXF\n"
                                   "  set       spanningen van een snarenset (JSON-bestand)\n"
                                   "  identify  stemming en mensuur uit gemeten fretafstanden\n"
                                   "\n"
                                   "  mensurio-cli OPDRACHT --help  toont de opties van een opdracht.\n"
                                   "  --language nl|en              taal van teksten en meldingen.\n");

}  // namespace

int main(int argc, char* argv[])
{
    // Text output follows the locale's decimal separator, like the windows.
    std::setlocale(LC_ALL, "");
    using namespace mensurio::cli;
    Args all(argv + 1, argv + argc);
    Language language = environmentLanguage();
    std::string error;
    const Args given = all;
    const bool languageOk = takeLanguageOption(all, language, error);
    if (language == Language::English) {
        std::string missing;
        if (!installEnglish(missing)) {
            std::cerr << "mensurio-cli: English texts unavailable (" << missing << ")\n";
        } else if (!languageOk) {
            // The message was made before the English texts were in: make it again.
            Args again = given;
            Language ignored = environmentLanguage();
            takeLanguageOption(again, ignored, error);
        }
    }
    if (!languageOk) {
        std::cerr << "mensurio-cli: " << error << '\n';
        return ExitBadInput;
    }
    const std::string usage = mensurio::translatedText("cli", Usage);
    if (all.empty()) {
        std::cerr << usage;
        return ExitBadInput;
    }
    const std::string command = all.front();
    if (command == "--help" || command == "-h") {
        std::cout << usage;
        return ExitOk;
    }
    const Args args(all.begin() + 1, all.end());
    if (command == "frets")
        return runFrets(args, std::cout, std::cerr);
    if (command == "template")
        return runTemplate(args, std::cout, std::cerr);
    if (command == "set")
        return runSet(args, std::cout, std::cerr);
    if (command == "identify")
        return runIdentify(args, std::cout, std::cerr);
    std::cerr << "mensurio-cli: "
              << mensurio::fillText(
                     mensurio::translatedText("cli", "onbekende opdracht '%1' (zie mensurio-cli --help)"),
                     {command})
              << '\n';
    return ExitBadInput;
}
