#pragma once

#include <functional>
#include <string>

namespace testsupport {

// What a body run in a child process under a file-size limit gave back.
struct ChildRun {
    bool finished = false;  // the body ran to its end (no crash, no hang)
    std::string report;     // the text the body returned
    std::string failure;    // why the child did not finish, for the test's message
    int signal = 0;         // the signal that ended the child, 0 when none did
};

// How runInChild sets up its child.
struct ChildSetup {
    long limitBytes = 0;       // the file-size limit; -1 for none
    bool killAtLimit = false;  // SIGXFSZ left to end the child in the middle of that write
    bool asUser = false;       // run as an ordinary user when the tests run as root, so that
                               // permission bits apply
};

// Runs body in a forked child whose files cannot grow past limitBytes, with SIGXFSZ ignored, so
// every write beyond the limit fails the way it fails on a full disk, even for root. The child
// shares the file system with the test, so the test checks the files afterwards; what the child
// saw (messages, results) comes back as the text body returns. Test assertions inside body are
// lost with the child: report what matters in the text. The child ends with _exit, so no
// destructor of the test (temporary folders) runs in it.
ChildRun runWithFileSizeLimit(const std::function<std::string()>& body, long limitBytes = 0);

// The same with the child set up as given.
ChildRun runInChild(const std::function<std::string()>& body, const ChildSetup& setup);

}  // namespace testsupport
