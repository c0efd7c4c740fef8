/*
 * Reads and writes whole files and hands out scratch paths. The scratch folders lie in one root,
 * which is made at the first request and removed with its contents at normal program exit.
 */
#include "files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {
namespace {

class ScratchRoot
{
public:
    ScratchRoot()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX";
        // mkdtemp() writes the final name over the X's, so the pattern is the real path
        // afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create " + pattern);
        m_path = pattern;
    }

    ~ScratchRoot()
    {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, ignored);
    }

    Path newFolder()
    {
        const Path folder = m_path / std::to_string(++m_folders);
        std::filesystem::create_directory(folder);
        return folder;
    }

private:
    Path m_path;
    int m_folders = 0;
};

} // namespace

Path scratchFolder()
{
    static ScratchRoot root;
    return root.newFolder();
}

Path scratchFile(std::string_view name)
{
    return scratchFolder() / name;
}

std::string readFile(const Path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    // A bare file name has no parent path; made absolute, it gets the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace test
