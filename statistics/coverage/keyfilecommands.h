#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace controls {
class Form;
class ListBox;
}  // namespace controls

namespace orbex {

class Orbex;

// The key-file buttons "Létrehoz", "Bővít", "Db", "?" and the hidden viewer list, which both
// number-grid windows carry for a key file of their own in the program folder.
class KeyFileCommands {
  public:
    struct Instance {
        QString fileName;     // "ykulcs.txt"
        QString shownName;    // "YKULCS.TXT", as the tips name it
        int viewerWidth = 0;  // twips
        int viewerHeight = 0;
        int viewerLeftShift = 0;   // twips taken off the centred left edge
        bool widenViewer = false;  // sideways scrolling over four list widths
    };

    KeyFileCommands(Orbex& app, controls::Form& window, controls::ListBox& viewer,
                    Instance instance);

    QString createTip() const;
    QString appendTip() const;

    // Each does nothing for an empty set. A failed write is said and leaves the file as it
    // was; after a write the viewer, when shown, is read again.
    void create(const std::vector<int>& numbers);
    void append(const std::vector<int>& numbers);
    void count();
    void show();
    void viewerKeyUp(int key);
    void viewerDblClick();

  private:
    // The key file's fields; a file too large to be one is refused, naming it.
    std::optional<QStringList> readFields();
    QString path() const;
    // The file's name as it stands on disk, for the messages.
    QString diskName() const;
    void written(bool ok);
    void saveFailed();

    Orbex& app_;
    controls::Form& window_;
    controls::ListBox& viewer_;
    Instance instance_;
};

}  // namespace orbex
