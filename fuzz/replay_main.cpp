// Feeds every file of the corpora named on the command line to the fuzz target once, so that the
// corpora run as plain tests without the fuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Defined by the fuzz target linked with this main, so one source serves each target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// False means only that the file could not be opened. A property that fails aborts inside the
// target and does not come back here.
bool replayFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Printed before the call, so that after an abort the last line names the input that caused
    // it.
    std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(path),
                 static_cast<long long>(bytes.size()));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            // Files directly in the folder only, sorted by name so that each replay takes the same
            // order.
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                if (!replayFile(dir.filePath(name))) {
                    return 1;
                }
                ++replayed;
            }
        } else {
            if (!replayFile(arg)) {
                return 1;
            }
            ++replayed;
        }
    }
    // An empty corpus counts as a failure; otherwise a test that ran nothing would pass.
    if (replayed == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return 0;
}
