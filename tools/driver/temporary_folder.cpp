/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "tools/driver/temporary_folder.hpp"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "hijinks-XXXXXX";
    // Overwrites the X's in `name` with the actual ending.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking an error code keeps filesystem errors from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}
