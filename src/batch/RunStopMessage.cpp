/*
 * Puts the message together from top to bottom: why the log stopped, how many files were written,
 * then the failed files, the files not reached and the passes left out, these last three where
 * they apply. The first two parts are there for every stop, with a wording of its own for no file
 * written.
 */
#include "batch/RunStopMessage.h"

#include "texts/AppTexts.h"
#include "texts/Placeholders.h"

#include <QStringList>

namespace batch {

QString runStopMessage(const RunStop& stop) {
    QStringList lines{
        texts::fillPlaceholders(AppTexts::ltMsgRunLogStopped(),
                                {{QStringLiteral("%1"), stop.logPath}, {QStringLiteral("%2"), stop.reason}})};
    lines << (stop.written > 0
                  ? texts::fillPlaceholders(AppTexts::ltMsgRunWritten(),
                                            {{QStringLiteral("%1"), QString::number(stop.written)}})
                  : AppTexts::ltMsgRunNoneWritten());
    if (stop.failed > 0 && stop.unloggedFile.isEmpty())
        lines << texts::fillPlaceholders(AppTexts::ltMsgRunFailedStay(),
                                         {{QStringLiteral("%1"), QString::number(stop.failed)}});
    // Takes the place of the line above when a failed file's record is missing from the log. The
    // note is split at its line feeds because the message parts its lines with carriage returns:
    // "a\nb" becomes two lines of the list.
    if (stop.failed > 0 && !stop.unloggedFile.isEmpty())
        lines << texts::fillPlaceholders(AppTexts::ltMsgRunFailedUnlogged(),
                                         {{QStringLiteral("%1"), QString::number(stop.failed)},
                                          {QStringLiteral("%2"), stop.unloggedFile}})
              << stop.unloggedNote.split(u'\n');
    if (stop.untouched > 0)
        lines << texts::fillPlaceholders(AppTexts::ltMsgRunUntouched(),
                                         {{QStringLiteral("%1"), QString::number(stop.untouched)},
                                          {QStringLiteral("%2"), stop.firstUntouched}});
    if (stop.passesDue)
        lines << AppTexts::ltMsgRunNoPasses();
    return lines.join(u'\r');
}

} // namespace batch
