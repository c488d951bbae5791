#include "cli/commands.h"

#include <ostream>

namespace mensurio::cli {

int runSet(const Args&, std::ostream&, std::ostream& err)
{
    err << "mensurio-cli set: nog niet beschikbaar\n";
    return ExitBadInput;
}

}  // namespace mensurio::cli
