/*
 * Checks which addresses a Browser passes on and how they reach the desktop. The recording mode
 * only collects what would be opened. For the system mode, a script in a temporary folder takes
 * the place of xdg-open and reports what it was given.
 */
#include "platform/system/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/system/files.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

TEST(BrowserTest, OpensOnlyTheAllowedSchemes) {
    const std::vector<std::string> allowed = {"http://a.example", "HTTPS://a.example/?b=c", "mailto:a@b.example",
                                              "market://details?id=a"};
    Browser browser(Browser::Mode::Recording);
    for (const std::string& url : allowed) browser.Open(url);
    for (const char* url : {"", "http", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help",
                            " http://a.example", "httpx://a", "http://a.example\nb"}) {
        browser.Open(url);
    }
    EXPECT_EQ(browser.Opened(), allowed);
}

TEST(BrowserTest, HandsTheAddressToTheDesktopWithoutAShell) {
    const TempFolder folder;
    // Opening a named pipe for reading waits for its writer, so the test needs no polling for the
    // script's answer.
    ASSERT_EQ(mkfifo((folder / "xdg-open.out").c_str(), S_IRWXU), 0);
    ASSERT_FALSE(WriteFileAtomically(folder / "xdg-open", "#!/bin/sh\nprintf '%s %s' $# \"$1\" >\"$0.out\"\n"));
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);

    // Copied into a string, since setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    Browser(Browser::Mode::System).Open("https://a.example/$(id); 'b'");
    setenv("PATH", path.c_str(), 1);

    std::string received;
    std::getline(std::ifstream(folder / "xdg-open.out"), received);
    // The leading 1 is the script's argument count: spaces, quotes and $() came through as one
    // untouched argument.
    EXPECT_EQ(received, "1 https://a.example/$(id); 'b'");
}

}  // namespace
}  // namespace harvelle
