// Files the program writes are never left half-written: the bytes go to a
// temporary file in the target's folder, are flushed to disk and checked, and
// only then renamed over the target. On any failure the temporary file is
// removed, the old target is untouched and a WriteError says what failed.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace mensurio {

// The Dutch message names the file and the reason, e.g.
// "Kan 'x.pdf' niet opslaan: de schijf is vol."
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to `path` as described above. Throws WriteError.
void writeFileAtomically(const std::string& path, const std::string& bytes);

// For writers that need a file name of their own (a PDF printer, say): makes
// an empty temporary file beside `path`, lets `produce` fill it, then checks
// it with `verify` (which returns an empty string when the file is complete,
// else the Dutch reason) and renames it into place. Throws WriteError; the
// temporary file never survives a failure.
void produceFileAtomically(const std::string& path,
                           const std::function<void(const std::string& tempPath)>& produce,
                           const std::function<std::string(const std::string& tempPath)>& verify);

// Empty when the file at `path` is a complete PDF (starts with "%PDF-" and
// ends with "%%EOF"), else the Dutch reason.
std::string checkPdfComplete(const std::string& path);

}  // namespace mensurio
