/*
 * Reads whole files into memory and replaces files in one step. A replacement is written to a
 * temporary file in the target's folder, flushed to disk, closed and then renamed over the target.
 * When a step before the rename fails, the destructor of the temporary file removes it and the
 * target stays as it was. Failures travel as std::system_error inside, and the two public
 * functions turn them into OpenError or HostError.
 */
#include "diskfile.h"

#include "pdfrecords.h"

#include <cstdio>
#include <random>
#include <unistd.h>

namespace host::pdf {

namespace {

namespace fs = std::filesystem;

struct FileCloser
{
    // Not called for a null pointer, so a failed fopen closes nothing. The result of fclose is
    // lost here, which is why `moveTo` closes by hand.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so the call being checked must be the last one made before this.
void check(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

File openFile(const fs::path& path, const char* mode)
{
    File file(std::fopen(path.c_str(), mode));
    check(file != nullptr);
    return file;
}

/// A new file that is removed again unless it is moved into place.
class TemporaryFile
{
public:
    // The "x" makes fopen fail if the name is taken. The destructor does not run then, so a file
    // of that name that was already there is not removed.
    explicit TemporaryFile(const fs::path& folder)
        : m_path(folder / (".quorvane-" + std::to_string(std::random_device()()) + ".tmp")),
          m_file(openFile(m_path, "wbx"))
    {
    }

    // After `moveTo` nothing is left under this name, and the removal does nothing.
    ~TemporaryFile()
    {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

    void setPermissions(fs::perms permissions)
    {
        // Some file systems have none to set.
        std::error_code ignored;
        fs::permissions(m_path, permissions, ignored);
    }

    void write(std::string_view bytes)
    {
        check(std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size());
        // fflush hands the bytes to the system and fsync puts them on the disk. Both come before
        // the rename, or a crash could leave the target's name on incomplete data.
        check(std::fflush(m_file.get()) == 0 && fsync(fileno(m_file.get())) == 0);
    }

    void moveTo(const fs::path& path)
    {
        // `release` keeps the deleter from closing the file a second time.
        check(std::fclose(m_file.release()) == 0);
        fs::rename(m_path, path);
    }

private:
    // Must be declared before `m_file`, whose initializer opens this path.
    fs::path m_path;
    File m_file;
};

} // namespace

std::string readFile(const fs::path& path)
{
    try {
        std::string bytes(fs::file_size(path), '\0');
        const File file = openFile(path, "rb");
        // Cuts the string to what was really read, in case the file has shrunk since it was
        // measured.
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
        check(!std::ferror(file.get()));
        return bytes;
    } catch (const std::system_error& error) {
        const bool isMissing = error.code() == std::errc::no_such_file_or_directory;
        throw OpenError(OpenError::Reason::Unreadable,
                        isMissing ? "The file does not exist."
                                  : "The file cannot be read (" + error.code().message() + ").");
    }
}

void replaceFile(const fs::path& path, std::string_view bytes)
{
    try {
        // Follows symbolic links, so that the rename replaces the file behind a link and not the
        // link. The file itself need not exist yet.
        const fs::path target = fs::weakly_canonical(fs::absolute(path));
        const fs::file_status old = fs::status(target);
        // The target's own folder is used because a rename cannot cross file systems.
        TemporaryFile temporary(target.parent_path());
        if (fs::exists(old)) {
            // A rename would replace a device or a write-protected file as readily as any other.
            if (!fs::is_regular_file(old))
                throw HostError("it is not an ordinary file");
            check(access(target.c_str(), W_OK) == 0);
            temporary.setPermissions(old.permissions());
        }
        temporary.write(bytes);
        temporary.moveTo(target);
    } catch (const std::system_error& error) {
        throw HostError(error.code().message());
    }
}

} // namespace host::pdf
