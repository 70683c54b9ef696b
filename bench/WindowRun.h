#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Window1;

namespace bench {

// The main window (offscreen) running a batch as a user starts one: the files listed, the form
// filled, a click on Process. Times the click's handling, and the stretches without a paint of the
// window's status line meanwhile, which is asked for a repaint every 20 ms.
class WindowRun {
  public:
    using FormFiller = std::function<void(Window1&)>;
    // Called while none of the run's ExifTool runs is under way, with how many have ended so far.
    using BetweenToolRuns = std::function<void(qsizetype ended)>;

    explicit WindowRun(FormFiller fill);

    // Runs with the ExifTool (stored form) over the files; nanoseconds from the click to its end.
    qint64 process(const QStringList& files, const QString& exiftool);
    // The same with `between` called between the run's ExifTool runs, as often as the event loop
    // turns there (it is asked to every millisecond). Its time is left out of the run's, and the
    // stretches without a paint are not counted.
    qint64 process(const QStringList& files, const QString& exiftool, const BetweenToolRuns& between);
    // The longest stretch in milliseconds without a paint, over the runs without `between` so far.
    qint64 longestGap() const { return m_longestGap; }
    // The "shellCmd : " lines of the last run's log, one per ExifTool write.
    static QStringList loggedCommands();

  private:
    FormFiller m_fill;
    qint64 m_longestGap = 0;
};

} // namespace bench
