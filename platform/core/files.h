#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// The user's folder, where Orbex, Druvan and Tomvik keep the user's files (userfolder.h finds
// it); injected into every program so that tests work in a temporary folder.
class UserFolder {
  public:
    explicit UserFolder(QString dir);

    // The folder as the platform reports it (no trailing separator).
    const QString& path() const { return dir_; }

    // The folder joined with a file name. An existing file is found whatever the case of its
    // name (files copied from Windows may read "ORBEX.ARH"); otherwise the name as given.
    QString programFile(const QString& name) const;
    // The name of that file as messages show it: as it stands on disk, or as given when the
    // folder has no such file.
    QString shownName(const QString& name) const;

  private:
    QString dir_;
};

// Where a file dialog opens for a remembered path (filenev.txt, the file of an earlier dialog):
// the path's folder, and its file name found there whatever its case. A path whose folder does
// not exist here (one remembered on Windows: "C:\LOTTO\KULCS1.TXT") or a bare name stands for
// that name in the user's folder.
struct DialogStart {
    QString dir;
    QString fileName;
};
DialogStart rememberedFile(const UserFolder& folder, const QString& remembered);

// Finds an existing file in dir whatever the case of its name; the joined name when none.
QString findCaseInsensitive(const QString& dir, const QString& name);

bool fileExists(const QString& path);

// Copies src onto dst, replacing dst only when the copy is complete.
bool copyFileOverwrite(const QString& src, const QString& dst);

bool removeFile(const QString& path);

// Attributes to normal: on Linux, the owner may read and write the file. A missing file is no
// failure the caller needs to see; the result says whether the file now is writable.
bool setNormalAttributes(const QString& path);

// The file's last modification time; invalid when the file is missing.
QDateTime fileDateTime(const QString& path);

// The system's temporary folder joined with a name (the fixed c:\temp\... paths map here).
QString tempFile(const QString& name);

// A program file name from the suite's tables ("orbex.exe") as a path to start on this system:
// when the .exe file is missing and the same name without extension exists, that one.
QString resolveProgramFile(const QString& path);

}  // namespace platform
