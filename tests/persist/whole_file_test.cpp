/*
 * Checks replacing a file's contents and reading a file back up to a size limit, using real files.
 * The tests use relative names and count the entries of ".", so each makes its temp_directory
 * before touching a file. Replaced contents are checked through read_whole_file, so a fault in
 * reading can fail the replacing test too.
 */
#include "persist/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// These expectations do not stop the test: after a failed open the read still runs on the bad
// descriptor and the caller compares whatever is in bytes.
std::vector<uint8_t> read_back(const char* path, size_t largest) {
    std::vector<uint8_t> bytes;
    int fd = open(path, O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(read_whole_file(fd, bytes, largest));
    close(fd);
    return bytes;
}

size_t files_in(const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

TEST(WholeFile, ReplacingWritesTheBytesWithTheModeAndLeavesNoOtherFile) {
    temp_directory dir;
    write_file("list", "old contents");
    const std::vector<uint8_t> bytes = {1, 2, 3, 0, 250};
    ASSERT_EQ(replace_whole_file("list", bytes, 0640), replace_result::replaced);
    EXPECT_EQ(read_back("list", 100), bytes);
    struct stat info {};
    ASSERT_EQ(stat("list", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(files_in("."), 1u) << "the new file took the old one's name";

    // an empty list is a file of no bytes, not a failure
    ASSERT_EQ(replace_whole_file("list", {}, 0600), replace_result::replaced);
    EXPECT_TRUE(read_back("list", 100).empty());
}

TEST(WholeFile, AFolderThatIsNotThereCannotTakeTheFile) {
    temp_directory dir;
    EXPECT_EQ(replace_whole_file("missing/list", {1}, 0600), replace_result::cannot_create);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(files_in("."), 0u);
}

TEST(WholeFile, ReadingStopsAtTheLimit) {
    temp_directory dir;
    write_file("big", std::string(20000, 'x'));
    std::vector<uint8_t> bytes;
    int fd = open("big", O_RDONLY);
    ASSERT_GE(fd, 0);
    // The limit is one byte short of the file's 20000; the read_back below shows that a limit
    // equal to the size is enough.
    EXPECT_FALSE(read_whole_file(fd, bytes, 19999));
    EXPECT_EQ(errno, EFBIG);
    close(fd);
    EXPECT_EQ(read_back("big", 20000).size(), 20000u);
}

} // namespace
