// mensurio-cli: the calculations of Mensurio without a window.
#include "cli/commands.h"

#include <clocale>
#include <cstring>
#include <iostream>

namespace {

const char* const Usage = "Gebruik: mensurio-cli OPDRACHT [OPTIES]\n"
                          "\n"
                          "Opdrachten:\n"
                          "  frets     fretafstanden voor een mensuur en stemming\n"
                          "  template  fretmal op ware grootte als PDF, SVG of DXF\n"
                          "  set       spanningen van een snarenset (JSON-bestand)\n"
                          "  identify  stemming en mensuur uit gemeten fretafstanden\n"
                          "\n"
                          "  mensurio-cli OPDRACHT --help  toont de opties van een opdracht.\n";

}  // namespace

int main(int argc, char* argv[])
{
    // Text output follows the locale's decimal separator, like the windows.
    std::setlocale(LC_ALL, "");
    using namespace mensurio::cli;
    if (argc < 2) {
        std::cerr << Usage;
        return ExitBadInput;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << Usage;
        return ExitOk;
    }
    const Args args(argv + 2, argv + argc);
    if (command == "frets")
        return runFrets(args, std::cout, std::cerr);
    if (command == "template")
        return runTemplate(args, std::cout, std::cerr);
    if (command == "set")
        return runSet(args, std::cout, std::cerr);
    if (command == "identify")
        return runIdentify(args, std::cout, std::cerr);
    std::cerr << "mensurio-cli: onbekende opdracht '" << command << "' (zie mensurio-cli --help)\n";
    return ExitBadInput;
}
