/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, with its
 * contents, when the object goes.
 */
#include "app/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumo-parkour-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code is used because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
