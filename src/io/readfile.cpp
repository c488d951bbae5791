#include "io/readfile.h"

#include "core/translate.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mensurio {

namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOENT: return translatedText("ReadFile", "het bestand bestaat niet");
    case EISDIR: return translatedText("ReadFile", "dit is een map, geen bestand");
    case EACCES:
    case EPERM: return translatedText("ReadFile", "geen toestemming om het bestand te lezen");
    case ENOTDIR: return translatedText("ReadFile", "een deel van het pad is geen map");
    case ENAMETOOLONG: return translatedText("ReadFile", "de bestandsnaam is te lang");
    default: return std::strerror(err);
    }
}

}  // namespace

std::string readUserFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    bool missing = false;
    return readUserFile(path, limit, bytes, missing);
}

std::string readUserFile(const std::string& path, std::size_t limit, std::string& bytes, bool& missing)
{
    bytes.clear();
    missing = path.empty();
    if (missing)
        return reasonFor(ENOENT);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        missing = err == ENOENT;
        return reasonFor(err);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return reasonFor(err);
    }
    // A folder opens for reading; a pipe or device could block for ever.
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? reasonFor(EISDIR)
                                   : translatedText("ReadFile", "dit is geen gewoon bestand");
    }
    const std::size_t want = limit + 1;
    char buffer[65536];
    while (bytes.size() < want) {
        const std::size_t chunk = std::min(sizeof buffer, want - bytes.size());
        const ssize_t got = ::read(fd, buffer, chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            bytes.clear();
            return reasonFor(err);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return {};
}

}  // namespace mensurio
