/*
 * Pins down how a path is split, which digest the hash call yields and which links get opened. The
 * link test puts in a browser in recording mode, so the opened addresses can be compared as a
 * list.
 */
#include "foundation/utils.h"

#include <gmock/gmock.h>

#include "foundation/link.h"
#include "platform/system/browser.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

// In "a.b/c" the dot stands before the slash, so it stays with the folder. "x." and "name" both
// give an empty extension: the parts don't tell a trailing dot from none.
TEST(Utils, ExplodePathSplitsAtTheLastSeparatorAndTheLastDotAfterIt) {
    const std::pair<const char*, Utils::PathParts> cases[]{
        {"a/b.tar.gz", {"a/", "b.tar", "gz"}},
        {"dir\\name.png", {"dir\\", "name", "png"}},
        {"name", {"", "name", ""}},
        {"a.b/c", {"a.b/", "c", ""}},
        {"dir/.png", {"dir/", "", "png"}},
        {"x.", {"", "x", ""}},
        {"a/", {"a/", "", ""}},
        {"", {}},
    };
    for (const auto& [path, parts] : cases) EXPECT_EQ(Utils::ExplodePath(path), parts) << path;
}

TEST(Utils, TheCloudDigestIsMd5) {
    // These are 32 hex digits, the length of an MD5 digest; a SHA-1 digest has 40.
    EXPECT_EQ(Utils::SHA1Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Link, OpensOnlyAllowedSchemes) {
    Services services;
    const Browser& browser = Services::Emplace<Browser>(Browser::Mode::Recording);
    Link::OpenURL("file:///etc/passwd");
    Link::OpenURL("https://example.org/film");
    Link::OpenStorePage();
    // ElementsAre fixes count and order, so the file address would show up as an extra element if
    // it were opened.
    EXPECT_THAT(browser.Opened(),
                testing::ElementsAre("https://example.org/film", "market://details?id=com.harvelle.app"));
}

}  // namespace
}  // namespace harvelle
