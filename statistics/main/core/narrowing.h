#pragma once

#include "platform/core/files.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Desktop;
}

// Narrowing the archive orbex.arh into the working selection orbex.old: the items of "&Szűkít"
// and the writer behind the arbitrary selection window. Only orbex.old is ever written.
namespace orbex {

// "Teljes": orbex.old becomes a byte-for-byte copy of orbex.arh.
void narrowTeljes(const platform::UserFolder& folder, platform::Desktop& desktop);
// "Első", "Utolsó", "Tól-ig": ask through the input box, then write the chosen weeks
// renumbered from 0001. Cancel or an answer that is no number ends without writing.
void narrowElso(const platform::UserFolder& folder, platform::Desktop& desktop);
void narrowUtolso(const platform::UserFolder& folder, platform::Desktop& desktop);
void narrowTolig(const platform::UserFolder& folder, platform::Desktop& desktop);

// The whole prompt of a question: the question, a carriage return and the archive's count.
QString narrowingPrompt(const QString& question, int records);

// An answer as the narrowing items take it: nullopt when it ends the item (Cancel, empty, no
// number); otherwise whether it is a whole number from low to high (asked again when not).
struct NarrowingAnswer {
    bool accepted = false;
    int value = 0;
};
std::optional<NarrowingAnswer> readNarrowingAnswer(const QString& answer, int low, int high);

// Writes to orbex.old the archive records first to last (counted from 1), renumbered from 0001.
enum class WriteResult { NoArchive, Written, Failed };
WriteResult writeRange(const platform::UserFolder& folder, int first, int last);

// The arbitrary selection: the list item for a typed serial, lowered to the archive's count.
QString tetszolItem(const QString& typed, int archivdb);
// Writes the archive records whose numbers the list names (items in ascending order, as the
// sorted list holds them), in archive order, each once, renumbered from 0001.
WriteResult writeListed(const platform::UserFolder& folder, const QStringList& items);

// The message of a failed write of orbex.old.
QString selectionWriteFailedMessage(const platform::UserFolder& folder);

}  // namespace orbex
