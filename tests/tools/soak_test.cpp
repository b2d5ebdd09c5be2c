#include "engine/content/library.hpp"
#include "tests/support/shell.hpp"

namespace {

// A short slice of the long runs: the monkey, with adverts, the network and the app failing at random.
TEST(Soak, TheMonkeyAmongMishapsLeavesNoFaultNorDebtNorDeadEnd) {
    const std::string soak = (engine::content::ProjectFolder() / "tools/soak").string();
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hijinks-drive";
    const ShellResult result = RunShell(fmt::format("DRIVE='{}' '{}' 4 11 12 2>&1", drive.string(), soak));
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
