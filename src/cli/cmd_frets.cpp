#include "cli/commands.h"

#include <ostream>

namespace mensurio::cli {

int runFrets(const Args&, std::ostream&, std::ostream& err)
{
    err << "mensurio-cli frets: nog niet beschikbaar\n";
    return ExitBadInput;
}

}  // namespace mensurio::cli
