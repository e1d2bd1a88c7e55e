// A save is whole on the disk only when the folder that holds its new name is too: the test
// program stands in for fsync and notes what each call synced.
#include "platform/core/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string>& syncedPaths() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

extern "C" int fsync(int fd) {
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    if (n > 0) {
        syncedPaths().emplace_back(path, static_cast<std::size_t>(n));
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real != nullptr ? real(fd) : 0;
}

namespace {

TEST(SafeSave, SyncsTheFileThenItsFolder) {
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    syncedPaths().clear();
    platform::SafeSave save(dir.filePath("orbex.arh"));
    ASSERT_TRUE(save.write("0001\r\n"));
    ASSERT_TRUE(save.commit());
    const std::vector<std::string> synced = syncedPaths();
    ASSERT_FALSE(synced.empty());
    EXPECT_EQ(synced.back(), folder.toStdString()) << "the folder is synced after the rename";
    EXPECT_GE(synced.size(), 2u) << "the file itself first";

    // A save that fails syncs no folder.
    syncedPaths().clear();
    QDir(dir.path()).mkdir("het.txt");
    platform::SafeSave failed(dir.filePath("het.txt"));
    failed.write("1\r\n");
    EXPECT_FALSE(failed.commit());
    for (const std::string& path : syncedPaths()) {
        EXPECT_NE(path, folder.toStdString());
    }
}

}  // namespace
