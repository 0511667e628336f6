#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs every test in a fresh working folder of its own, removed when the test ends: a file that code under
// test writes beside it by mistake can never reach another test, nor the folder the tests were started in.
class FreshWorkingFolder : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        started_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-work-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("glassfall_tests: no temporary working folder");
            std::abort();
        }
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::filesystem::current_path(started_);
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path started_;
    std::filesystem::path folder_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkingFolder);
    return RUN_ALL_TESTS();
}
