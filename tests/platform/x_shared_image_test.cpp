#include "platform/x_shared_image.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// A display reached over the network would refuse the shared picture with an X error: the presenter falls
// back to SDL's window surface there without asking.
TEST(XSharedImage, SharesMemoryOnlyWithAServerOnThisMachine) {
    const struct {
        std::string_view name;
        bool shares;
    } cases[] = {{":0", true},
                 {":1.0", true},
                 {"unix:2", true},
                 {"localhost:10.0", false},
                 {"remote.example:0", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::SharesMemory(c.name), c.shares) << c.name;
}

TEST(XSharedImage, NoWindowHasNoSharedPicture) {
    EXPECT_EQ(platform::XSharedImage::For(nullptr, 800, 600), nullptr);
}

} // namespace
