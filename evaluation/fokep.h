#pragma once

#include "controls/button3d.h"
#include "controls/checkbox.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/picturebox.h"
#include "controls/textbox.h"
#include "evaluation/core/keylisting.h"
#include "evaluation/core/rangechoice.h"
#include "evaluation/entrylist.h"
#include "platform/core/files.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
class Desktop;
}

namespace common {
class nyeroszam;
}

namespace druvan {

// Druvan's main window: the key files of the program folder, the range of weeks, and the
// results of "Kezdés" (one key over the range) and "Összes" (every listed key, one week).
class FOKEP : public controls::Form {
    Q_OBJECT

  public:
    FOKEP(const platform::UserFolder& folder, platform::Desktop& desktop,
          QWidget* parent = nullptr);
    ~FOKEP() override;

    // Start-up: the key-file list, the archive in the winning-numbers window, the last serial.
    // False when the archive is missing: the message was shown and the program ends.
    bool Form_Load();

    void Form_DblClick() override;
    void Form_Unload();

    void Command3D1_Click();  // "Kezdés"
    void Command3D2_Click();  // "Vége"
    void Command3D3_Click();  // "Kulcs választás"
    void Command3D4_Click();  // "Név"
    void Command3D5_Click();  // "Dátum"
    void Command3D6_Click();  // "Összes"
    void List1_Click();
    void List1_DblClick();
    void List4_Click();
    void List4_DblClick();
    void List4_KeyUp(int key);
    void List7_DblClick();
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_DblClick();

    // The winning-numbers window, created by start-up.
    common::nyeroszam* nyeroszam() const { return nyeroszam_.get(); }
    int utolsosorszam() const { return utolsosorszam_; }
    // The full names behind List4's items in the order shown.
    QStringList nevsor() const;
    QStringList datumsor() const;

    controls::Button3D Command3D4;
    controls::Button3D Command3D5;
    controls::Button3D Command3D6;
    controls::ListBox List4;
    controls::ListBox List2;
    controls::ListBox List1;
    controls::ListBox List7;
    EntryList List3;
    controls::Label Label12;
    controls::TextBox Text1;
    controls::Label Label3;
    controls::TextBox Text3;
    controls::Label Label4;
    controls::TextBox Text2;
    controls::Label Label6;
    controls::Label Label5;
    controls::Label Label7;
    controls::Label Label9;
    controls::Label Label10;
    controls::ListBox List8;
    controls::Button3D Command3D3;
    controls::Label Label8;
    controls::CheckBox Check1;
    controls::Label Label2;
    controls::Label Label1;
    controls::Label Label11;
    controls::Button3D Command3D1;
    controls::Button3D Command3D2;
    QFrame Shape1;
    controls::PictureBox Picture1;

  private:
    bool nameOrderShown() const { return Command3D5.isEnabled(); }
    QString keyPath(const QString& fullName) const;
    void showKeyItems();
    void showWeekProgress(int week);
    void showRangeBoxes(const RangeBoxes& boxes);

    const platform::UserFolder& folder_;
    platform::Desktop& desktop_;
    std::unique_ptr<common::nyeroszam> nyeroszam_;

    // The listed key files in name order (nevsor) and in date order (datumsor), each item
    // with its file, so that a row always stands for the file it shows.
    std::vector<KeyFileItem> nameItems_;
    std::vector<KeyFileItem> dateItems_;
    int utolsosorszam_ = 0;
    // The open dialog keeps the file name of its previous use (a chosen file with its path).
    QString dialogFileName_;
    QElapsedTimer progressTimer_;
};

}  // namespace druvan
