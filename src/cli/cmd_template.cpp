#include "cli/commands.h"

#include <ostream>

namespace mensurio::cli {

int runTemplate(const Args&, std::ostream&, std::ostream& err)
{
    err << "mensurio-cli template: nog niet beschikbaar\n";
    return ExitBadInput;
}

}  // namespace mensurio::cli
