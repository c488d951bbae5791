#include "cli/commands.h"

#include <ostream>

namespace mensurio::cli {

int runIdentify(const Args&, std::ostream&, std::ostream& err)
{
    err << "mensurio-cli identify: nog niet beschikbaar\n";
    return ExitBadInput;
}

}  // namespace mensurio::cli
