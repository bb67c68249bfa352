/*
 * Creates a directory with mkdtemp, which replaces the X's of the template in place, so _path then
 * holds the real name.
 */
#include "tests/support/sdk/temporary_directory.h"

#include <cstdlib>
#include <filesystem>

#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"

namespace Vantor {

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "vellmoor-XXXXXX") {
    if (!::mkdtemp(_path.data())) throw IOException("Could not create '" + _path + "'");
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryDirectory::PathOf(std::string_view name) const {
    return JoinPath(_path, name);
}

} // namespace Vantor
