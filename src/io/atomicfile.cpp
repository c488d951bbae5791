#include "io/atomicfile.h"

#include "core/translate.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace mensurio {

namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT: return translatedText("AtomicFile", "de schijf is vol");
    case EACCES:
    case EPERM: return translatedText("AtomicFile", "geen toestemming om in deze map te schrijven");
    case EROFS: return translatedText("AtomicFile", "het bestandssysteem is alleen-lezen");
    case ENOENT: return translatedText("AtomicFile", "de map bestaat niet");
    case EISDIR: return translatedText("AtomicFile", "dit is een map, geen bestand");
    case ENOTDIR: return translatedText("AtomicFile", "een deel van het pad is geen map");
    case ENAMETOOLONG: return translatedText("AtomicFile", "de bestandsnaam is te lang");
    default: return std::strerror(err);
    }
}

[[noreturn]] void fail(const std::string& path, const std::string& reason)
{
    throw WriteError(fillText(translatedText("AtomicFile", "Kan '%1' niet opslaan: %2."), {path, reason}));
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A target that exists and is no regular file (a device such as /dev/full, a
// pipe) is written in place: renaming over it would replace the device.
bool isSpecialFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

void writeAll(int fd, const std::string& target, const char* p, size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(target, reasonFor(errno));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

void writeInPlace(const std::string& target, const std::string& bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        fail(target, reasonFor(errno));
    try {
        writeAll(fd, target, bytes.data(), bytes.size());
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        fail(target, reasonFor(errno));
}

std::string readWhole(const std::string& path, const std::string& target)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        fail(target, reasonFor(errno));
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Owns the temporary file until it is renamed into place.
class TempFile {
public:
    // `folder` empty: beside the target.
    explicit TempFile(const std::string& target, const std::string& folder = {}) : m_target(target)
    {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            fail(target, reasonFor(EISDIR));
        std::string name = (folder.empty() ? folderOf(target) : folder) + "/.mensurio-XXXXXX";
        std::vector<char> buf(name.begin(), name.end());
        buf.push_back('\0');
        m_fd = ::mkstemp(buf.data());
        if (m_fd < 0)
            fail(target, reasonFor(errno));
        m_path = buf.data();
        // mkstemp makes the file private; a saved file gets the usual mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_fd, 0666 & ~mask);
    }
    ~TempFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return m_path; }
    int fd() const { return m_fd; }

    void write(const std::string& bytes) { writeAll(m_fd, m_target, bytes.data(), bytes.size()); }

    void closeFile()
    {
        if (::fsync(m_fd) != 0 && errno != EINVAL)
            fail(m_target, reasonFor(errno));
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(m_target, reasonFor(errno));
    }

    void commit()
    {
        if (::rename(m_path.c_str(), m_target.c_str()) != 0)
            fail(m_target, reasonFor(errno));
        m_committed = true;
    }

private:
    std::string m_target;
    std::string m_path;
    int m_fd = -1;
    bool m_committed = false;
};

}  // namespace

void writeFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        fail(path, translatedText("AtomicFile", "geen bestandsnaam"));
    if (isSpecialFile(path)) {
        writeInPlace(path, bytes);
        return;
    }
    TempFile temp(path);
    temp.write(bytes);
    temp.closeFile();
    temp.commit();
}

void produceFileAtomically(const std::string& path, const std::function<void(const std::string&)>& produce,
                           const std::function<std::string(const std::string&)>& verify)
{
    if (path.empty())
        fail(path, translatedText("AtomicFile", "geen bestandsnaam"));
    const bool special = isSpecialFile(path);
    const char* tmpdir = std::getenv("TMPDIR");
    TempFile temp(path, special ? std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") : std::string());
    temp.closeFile();
    produce(temp.path());
    // The producer may have reported success without writing everything.
    const int fd = ::open(temp.path().c_str(), O_RDONLY);
    if (fd < 0)
        fail(path, reasonFor(errno));
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0 && err != EINVAL)
        fail(path, reasonFor(err));
    const std::string reason = verify(temp.path());
    if (!reason.empty())
        fail(path, reason);
    if (special)
        writeInPlace(path, readWhole(temp.path(), path));
    else
        temp.commit();
}

std::string checkPdfComplete(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return reasonFor(errno);
    char head[5] = {};
    const bool headOk = ::pread(fd, head, 5, 0) == 5 && std::memcmp(head, "%PDF-", 5) == 0;
    struct stat st {};
    ::fstat(fd, &st);
    // "%%EOF" may be followed by a line end.
    char tail[16] = {};
    const off_t from = st.st_size > 16 ? st.st_size - 16 : 0;
    const ssize_t n = ::pread(fd, tail, sizeof tail, from);
    ::close(fd);
    const std::string end(tail, n > 0 ? static_cast<size_t>(n) : 0);
    if (!headOk || end.find("%%EOF") == std::string::npos)
        return translatedText("AtomicFile", "het PDF-bestand is onvolledig (is de schijf vol?)");
    return {};
}

}  // namespace mensurio
